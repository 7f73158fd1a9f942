/*
 * Checks folder listings, the searches that go down through sub-folders, and the functions that
 * work on paths. The listing tests build small trees in a temporary folder and sort what they get,
 * because a file system promises no order. A listing is walked with start, then hasEntry and next.
 * The path tests are plain text work, apart from those of makeDirs and createEmptyFile, which
 * change the disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/dir_list.h"
#include "base/file_search.h"
#include "base/folder_paths.h"
#include "base/wide_string_list.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using vornik::test::TempDir;

TWideString text(const std::string& utf8)
{
    return TWideString(utf8, true);
}

// The folder's path with a trailing "/", as listings report it.
std::string folderOf(const TempDir& dir)
{
    return dir.path().string() + "/";
}

std::vector<std::string> sorted(const TWideStringList& list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list.count(); ++i) {
        items.push_back(list[i].toUTF8());
    }
    std::sort(items.begin(), items.end());
    return items;
}

// Writes one byte, so that a file emptied later can be told from an untouched one.
void touch(const fs::path& path)
{
    std::ofstream(path, std::ios::binary) << "x";
}

// a.dat, b.ldr and the folder p (holding s/ and x.DAT).
void makeTree(const TempDir& dir)
{
    touch(dir / "a.dat");
    touch(dir / "b.ldr");
    fs::create_directories(dir / "p" / "s");
    // The mixed case lets the extension search show that it ignores case.
    touch(dir / "p" / "X.Dat");
    touch(dir / "p" / "s" / "y.dat");
}

// The folder is passed without its trailing "/", as the position check in the loop adds 1 for it:
// in "/t/a.dat" the name starts at 2 + 1 = 3.
std::vector<std::string> listing(const TWideString& folder, bool files, bool folders)
{
    TDirList list(folder, files, folders);
    std::vector<std::string> found;
    if (!list.start()) {
        // The marker tells a folder that cannot be opened from one with no matching entries.
        return {"(not opened)"};
    }
    for (; list.hasEntry; list.next()) {
        found.push_back(list.fullPath.toUTF8());
        EXPECT_EQ(list.fullPath.toUTF8().rfind(list.name.toUTF8()), folder.toUTF8().size() + 1)
            << "fullPath is the folder followed by the name";
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(DirList, ReportsFilesFoldersOrBoth)
{
    TempDir dir;
    makeTree(dir);
    const std::string root = folderOf(dir);
    const TWideString folder = text(dir.path().string());
    EXPECT_EQ(listing(folder, true, false), (std::vector<std::string>{root + "a.dat", root + "b.ldr"}));
    // Folders are reported with a trailing "/", and only those directly inside: p/s is not listed.
    EXPECT_EQ(listing(folder, false, true), (std::vector<std::string>{root + "p/"}));
    EXPECT_EQ(listing(folder, true, true), (std::vector<std::string>{root + "a.dat", root + "b.ldr", root + "p/"}));
    EXPECT_EQ(listing(folder, false, false), (std::vector<std::string>{}));
    EXPECT_EQ(listing(text(root + "missing"), true, true), (std::vector<std::string>{"(not opened)"}));
}

TEST(DirList, NormalisesTheFolderAndRestarts)
{
    TempDir dir;
    touch(dir / ".hidden");
    // Blanks around the path are dropped and the missing "/" is added.
    TDirList list(text("  " + dir.path().string() + "  "), true, false);
    EXPECT_EQ(list.folder.toUTF8(), folderOf(dir));
    // The second round shows that start begins again after the end was reached. With one file in
    // the folder, next must fail at once, so "." and ".." are not reported either.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(list.start());
        ASSERT_TRUE(list.hasEntry);
        EXPECT_EQ(list.name.text, L".hidden");  // hidden entries are listed like any other
        EXPECT_TRUE(list.isFile);
        EXPECT_FALSE(list.next());
        EXPECT_FALSE(list.hasEntry);
    }
    list.close();
    EXPECT_EQ(list.dir, nullptr);
}

TEST(DirList, UnreadableEntriesCountAsFiles)
{
    TempDir dir;
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    TDirList list(text(dir.path().string()), false, true);
    ASSERT_TRUE(list.start());
    // start succeeds even when nothing matches, so hasEntry has to be tested before the first
    // entry is used.
    EXPECT_FALSE(list.hasEntry);  // a dangling link is no folder
    EXPECT_EQ(listing(text(dir.path().string()), true, false),
              (std::vector<std::string>{folderOf(dir) + "dangling"}));
}

TEST(DirList, EmptyFoldersAndRemoval)
{
    TempDir dir;
    fs::create_directory(dir / "empty");
    touch(dir / "full.txt");
    EXPECT_TRUE(isDirEmpty(text((dir / "empty").string())));
    EXPECT_FALSE(isDirEmpty(text(dir.path().string())));
    // A missing folder does not count as empty.
    EXPECT_FALSE(isDirEmpty(text((dir / "missing").string())));

    // With the last argument false, even an empty folder stays.
    EXPECT_FALSE(removeDirIfEmpty(text(folderOf(dir) + "empty/"), false));
    EXPECT_TRUE(fs::exists(dir / "empty"));
    // With it true, a folder that still holds something stays as well.
    EXPECT_FALSE(removeDirIfEmpty(text(dir.path().string()), true));
    EXPECT_TRUE(removeDirIfEmpty(text(folderOf(dir) + "empty/"), true));
    EXPECT_FALSE(fs::exists(dir / "empty"));

    EXPECT_TRUE(fileExistsIn(text(folderOf(dir)), text("full.txt")));
    EXPECT_FALSE(fileExistsIn(text(folderOf(dir)), text("other.txt")));
}

TEST(DirList, SubFolders)
{
    TempDir dir;
    makeTree(dir);
    fs::create_directory(dir / "q");
    const std::string root = folderOf(dir);
    TWideStringList list;
    // This entry must be gone afterwards: loadSubDirs replaces the list.
    list.add(TWideString("stale"));

    // The flags in order: go down into sub-folders, give bare names instead of paths, include the
    // folder itself, end names with "/".
    list.loadSubDirs(text(root), true, false, true, false);
    EXPECT_EQ(list[0].toUTF8(), root);  // the folder itself first, as given
    EXPECT_EQ(sorted(list), (std::vector<std::string>{root, root + "p", root + "p/s", root + "q"}));
    // Depth first: a folder's sub-folders follow it directly.
    const int p = list.indexOf(text(root + "p"));
    EXPECT_EQ(list[p + 1].toUTF8(), root + "p/s");

    list.loadSubDirs(text(root), false, false, false, true);
    EXPECT_EQ(sorted(list), (std::vector<std::string>{root + "p/", root + "q/"}));
    // With bare names p/s is just "s/", and the folder itself is left out although the third flag
    // asks for it.
    list.loadSubDirs(text(root), true, true, true, true);
    EXPECT_EQ(sorted(list), (std::vector<std::string>{"p/", "q/", "s/"}));
    list.loadSubDirs(text(root + "missing"), true, true, false, false);
    // A folder that cannot be read leaves the list empty, not with its former entries.
    EXPECT_EQ(list.count(), 0);
}

TEST(DirList, FolderLoopsAreNotFollowedForever)
{
    TempDir dir;
    fs::create_directories(dir / "a" / "b");
    // up points back to a, so following it would give a/b/up/b/up and so on. The link itself is
    // listed but not entered a second time.
    fs::create_directory_symlink(dir / "a", dir / "a" / "b" / "up");
    touch(dir / "a" / "f.dat");
    TWideStringList list;
    list.loadSubDirs(text(dir.path().string()), true, true, false, false);
    EXPECT_EQ(sorted(list), (std::vector<std::string>{"a", "b", "up"}));

    TFileSearch search;
    search.search(text(dir.path().string()), true, true, false);
    // The file is found once, not again by way of a/b/up.
    EXPECT_EQ(sorted(search.results), (std::vector<std::string>{"a/f.dat"}));
}

TEST(FileSearch, FindsFilesByExtension)
{
    TempDir dir;
    makeTree(dir);
    const std::string root = folderOf(dir);
    TFileSearch search;
    TWideStringList extensions;
    extensions.add(TWideString("DAT"));
    search.setExtensions(extensions);
    // Extensions are stored in lower case, which is how DAT comes to match both a.dat and X.Dat.
    EXPECT_EQ(search.extensions[0].text, L"dat");

    // The flags in order: go down into sub-folders, give paths relative to the folder, skip names
    // already in the results.
    search.search(text(dir.path().string()), false, false, false);
    EXPECT_EQ(sorted(search.results), (std::vector<std::string>{root + "a.dat"}));
    // search adds to the results, so they are cleared between unrelated searches.
    search.results.clear();
    search.search(text(dir.path().string()), true, true, false);
    EXPECT_EQ(sorted(search.results), (std::vector<std::string>{"a.dat", "p/X.Dat", "p/s/y.dat"}));
    // With unique names, a second search adds nothing already found.
    search.search(text(dir.path().string()), true, true, true);
    EXPECT_EQ(search.results.count(), 3);
    search.search(text(dir.path().string()), true, true, false);
    // Without unique names the same three files are added again: 3 + 3 = 6.
    EXPECT_EQ(search.results.count(), 6);

    TFileSearch all;
    // With no extensions set, any file matches; s/y.dat is missing only because the search stays
    // in p.
    all.search(text(root + "p"), false, true, false);
    EXPECT_EQ(sorted(all.results), (std::vector<std::string>{"X.Dat"}));
    all.search(text(root + "missing"), true, true, false);
    // The failed search keeps the one result from before.
    EXPECT_EQ(all.results.count(), 1);
}

TEST(FolderPaths, RelativePaths)
{
    struct Case {
        const char* path;
        const char* base;
        const char* expected;
    };
    // The base counts up to its last "/", so model.ldr is ignored. Against /lib/models/ the shared
    // part is /lib/; the one base folder left over becomes one "../", and parts/s/x.dat follows.
    // An empty base or a relative path leaves the path as it is.
    const Case cases[] = {
        {"/lib/parts/s/x.dat", "/lib/models/", "../parts/s/x.dat"},
        {"/lib/parts/s/x.dat", "/lib/parts/", "s/x.dat"},
        {"/lib/parts/s/x.dat", "", "/lib/parts/s/x.dat"},
        {"/lib/parts/s/x.dat", "/lib/parts/model.ldr", "s/x.dat"},
        {"/lib/x.dat", "/other/deep/", "../../lib/x.dat"},
        {"x.dat", "/lib/", "x.dat"},
        {"/a/x.dat", "/a/", "x.dat"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(makeRelPath(TWideString(c.path), TWideString(c.base)).toUTF8(), c.expected)
            << c.path << " against " << c.base;
    }
}

TEST(FolderPaths, AbsolutePaths)
{
    struct Case {
        const char* path;
        const char* base;
        bool ok;
        const char* expected;
    };
    // Each leading "../" takes one folder off the base: /home/u/lib/ becomes /home/u/. Four of
    // them are too many for /a/b/, so the call fails and the path stays unchanged. A ".." further
    // inside, as in s/../x.dat, is kept. The base "lib" gets a "/" at both ends.
    const Case cases[] = {
        {"../p/x.dat", "/home/u/lib/", true, "/home/u/p/x.dat"},
        {"./x.dat", "/home/u/lib/", true, "/home/u/lib/x.dat"},
        {"../../../../x.dat", "/a/b/", false, "../../../../x.dat"},
        {"x.dat", "lib", true, "/lib/x.dat"},
        {"", "/a/", false, ""},
        {"./.", "/a/", false, "./."},
        {"s/../x.dat", "/a/", true, "/a/s/../x.dat"},
        {"a/b.dat", "", false, "a/b.dat"},
    };
    for (const Case& c : cases) {
        TWideString path(c.path);
        EXPECT_EQ(path.resolveRelPath(TWideString(c.base)), c.ok) << c.path;
        EXPECT_EQ(path.toUTF8(), c.expected) << c.path;
    }
    // Paths that are already absolute, in Unix, network or drive form, are left alone and count as
    // success. So does the empty path, which resolveRelPath refuses.
    for (const char* unchanged : {"/abs/x.dat", "\\\\server\\x.dat", "C:\\x.dat", ""}) {
        TWideString path(unchanged);
        EXPECT_TRUE(path.makeAbsPath(TWideString("/base/")));
        EXPECT_EQ(path.toUTF8(), unchanged);
    }
    TWideString relative("x.dat");
    EXPECT_TRUE(relative.makeAbsPath(TWideString("/base/")));
    EXPECT_EQ(relative.toUTF8(), "/base/x.dat");
}

TEST(FolderPaths, MakeDirsAndEmptyFiles)
{
    TempDir dir;
    const std::string root = dir.path().string();
    // With false the last part is taken for a file name and only the folders above it are made;
    // with true it becomes a folder too.
    EXPECT_TRUE(makeDirs(text(root + "/a/b/c.png"), false));
    EXPECT_TRUE(fs::is_directory(dir / "a" / "b"));
    EXPECT_FALSE(fs::exists(dir / "a" / "b" / "c.png"));
    EXPECT_TRUE(makeDirs(text(root + "/a/b/c.png"), true));
    EXPECT_TRUE(fs::is_directory(dir / "a" / "b" / "c.png"));
    EXPECT_TRUE(makeDirs(text(root + "/a"), false));  // nothing to create

    touch(dir / "file");
    // A plain file stands where a folder is needed, so this fails.
    EXPECT_FALSE(makeDirs(text(root + "/file/sub/x"), true));

    EXPECT_FALSE(createEmptyFile(TWideString(), true));
    // The last argument allows missing folders to be created on the way.
    EXPECT_FALSE(createEmptyFile(text(root + "/n/m/e.txt"), false));
    EXPECT_TRUE(createEmptyFile(text(root + "/n/m/e.txt"), true));
    EXPECT_EQ(fs::file_size(dir / "n" / "m" / "e.txt"), 0u);
    EXPECT_TRUE(createEmptyFile(text(root + "/file"), false));
    // The file held one byte: an existing file is cut to nothing.
    EXPECT_EQ(fs::file_size(dir / "file"), 0u);
}

TEST(FolderPaths, PathParts)
{
    struct Case {
        int index;
        bool slash;
        const char* expected;
    };
    // Parts count from 0 at the left and from -1 at the right, and the doubled "/" adds no empty
    // part. Of a, b and c, -3 is therefore a, while 3 and -4 lie outside and give an empty text.
    const Case cases[] = {{-1, false, "c"}, {0, false, "a"}, {3, false, ""}, {-4, false, ""},
                          {-1, true, "c/"}, {1, true, "b/"}, {-3, false, "a"}};
    for (const Case& c : cases) {
        EXPECT_EQ(getPathPart(TWideString("/a//b/c"), c.index, c.slash).toUTF8(), c.expected) << c.index;
    }
}

}  // namespace

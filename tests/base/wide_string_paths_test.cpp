#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "base/file_utils.h"
#include "base/path_utils.h"
#include "base/wide_string.h"
#include "support/byte_files.h"
#include "support/test_data.h"
#include "support/wide_text.h"

namespace {

using vornik::test::W;

// --- path text ---

TEST(PathText, FixDir)
{
    struct Case {
        const wchar_t* in;
        bool trailingSlash;
        bool keepRelative;
        const wchar_t* out;
    };
    const Case cases[] = {
        {L"  C:\\a\\b\\  ", true, true, L"C:/a/b/"},
        {L"a/b", false, false, L"/a/b"},
        {L"a/b/", false, true, L"a/b"},
        {L"a/b//", false, true, L"a/b/"},  // one slash only
        {L"a/b", true, false, L"/a/b/"},
        {L"/", false, false, L"/"},
        {L"/", false, true, L""},
        {L"", true, false, L""},
        {L"   ", true, false, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TWideString(c.in).toUTF8());
        TWideString s(c.in);
        s.fixDir(c.trailingSlash, c.keepRelative);
        EXPECT_EQ(s.text, c.out);
    }
}

TEST(PathText, Extensions)
{
    struct SetCase {
        const wchar_t* in;
        const wchar_t* ext;
        const wchar_t* out;
    };
    const SetCase sets[] = {
        {L"a.txt", L"png", L"a.png"}, {L"a.txt", L".png", L"a.png"}, {L"a", L"png", L"a.png"},
        {L"a", L".png", L"a.png"},    {L"a.txt", L"", L"a.txt"},     {L"a.", L"dat", L"a.dat"},
        // A '.' in a folder name is no extension: the folder stays intact.
        {L"/x.y/part", L"dat", L"/x.y/part.dat"},
    };
    for (const SetCase& c : sets) {
        TWideString s(c.in);
        s.setExt(W(c.ext));
        EXPECT_EQ(s.text, c.out);
    }

    struct ForceCase {
        const wchar_t* in;
        const wchar_t* ext;
        int caseMode;
        const wchar_t* out;
        bool unchanged;
    };
    const ForceCase forces[] = {
        {L"part", L"dat", 1, L"part.DAT", false},
        {L"part.", L"Dat", -1, L"part.dat", false},
        {L"part.Dat", L"ldr", -1, L"part.dat", false},
        {L"part.dat", L"ldr", -1, L"part.dat", true},
        {L"part.dat", L"ldr", 0, L"part.dat", true},
        {L"/my.dir/part", L"dat", 0, L"/my.dir/part.dat", false},
    };
    for (const ForceCase& c : forces) {
        SCOPED_TRACE(TWideString(c.in).toUTF8());
        TWideString s(c.in);
        EXPECT_EQ(s.forceExt(W(c.ext), c.caseMode), c.unchanged);
        EXPECT_EQ(s.text, c.out);
    }

    EXPECT_EQ(extractFileExt(W(L"/a.b/c")).text, L"");
    EXPECT_EQ(extractFileExt(W(L"C.DAT"), -1, true).text, L".dat");
    EXPECT_EQ(extractFileExt(W(L"x/a.b.Ldr"), 1, false).text, L"LDR");
    EXPECT_EQ(extractFileExt(W(L".hidden")).text, L"hidden");
    EXPECT_EQ(extractFileExt(W(L"noext")).text, L"");
    EXPECT_EQ(extractFileBaseName(W(L"/home/u/.cfg/readme")).text, L"readme");
    EXPECT_EQ(extractFileBaseName(W(L"x/a.b.c")).text, L"a.b");
    EXPECT_EQ(extractFileBaseName(W(L".hidden")).text, L"");

    EXPECT_TRUE(hasLDrawExt(W(L"model.MPD")));
    EXPECT_TRUE(hasLDrawExt(W(L"p/3001.dat")));
    EXPECT_TRUE(hasLDrawExt(W(L"a.Ldr")));
    EXPECT_FALSE(hasLDrawExt(W(L"model.mpd.bak")));
    EXPECT_FALSE(hasLDrawExt(W(L"mpd")));
    EXPECT_TRUE(hasPNGExt(W(L"t.PNG")));
    EXPECT_FALSE(hasPNGExt(W(L"t.pn")));
    EXPECT_TRUE(hasLuaExt(W(L"s.lua")));
}

TEST(PathText, SplittingPaths)
{
    TWideString folder, name;
    W(L"file.ldr").splitPath(folder, name, true);
    EXPECT_EQ(folder.text, L"");
    EXPECT_EQ(name.text, L"");
    W(L"/a/b/file.ldr").splitPath(folder, name, true);
    EXPECT_EQ(folder.text, L"/a/b/");
    EXPECT_EQ(name.text, L"file.ldr");
    TWideString s(L"/a/b/file.ldr");
    s.splitPath(s, name, false);
    EXPECT_EQ(s.text, L"/a/b");
    EXPECT_EQ(name.text, L"file.ldr");

    EXPECT_EQ(extractFileName(W(L"file.ldr")).text, L"file.ldr");
    EXPECT_EQ(extractFileName(W(L"/a/file.ldr")).text, L"file.ldr");
    EXPECT_EQ(extractFileName(W(L"/a/")).text, L"");
    EXPECT_EQ(extractFileDir(W(L"/a/b/c.dat"), true).text, L"/a/b/");
    EXPECT_EQ(extractFileDir(W(L"/a/b/c.dat"), false).text, L"/a/b");
    EXPECT_EQ(extractFileDir(W(L"c.dat"), true).text, L"");
}

TEST(PathText, ParentFolders)
{
    struct Case {
        const wchar_t* path;
        int levels;
        const wchar_t* out;
    };
    const Case cases[] = {
        {L"/a/b/c/", 1, L"/a/b"}, {L"/a/b/c", 1, L"/a/b"}, {L"/a/b/c/", 2, L"/a"},
        {L"/a/b/c", 3, L""},      {L"/a/b/c", 4, L""},     {L"/a/b/c", 0, L"/a/b/c"},
        {L"/a/b/c", -1, L"/a/b/c"}, {L"a/b", 1, L"a"},     {L"", 1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << TWideString(c.path).toUTF8() << " " << c.levels);
        EXPECT_EQ(extractParentDir(W(c.path), c.levels).text, c.out);
    }
}

TEST(PathText, RelativeAbsoluteAndValidity)
{
    struct Case {
        const wchar_t* path;
        bool abs;
        bool parentRel;
        bool valid;
    };
    const Case cases[] = {
        {L"C:\\x", true, false, false}, {L"\\x", true, false, true}, {L"/x", true, false, true},
        {L"C:/x", false, false, false}, {L"x/y", false, false, true}, {L"../x", false, true, true},
        {L"..\\x", false, true, true},  {L"..", false, false, true},  {L"..x", false, false, true},
        {L"./x", false, false, true},   {L"", false, false, false},   {L"a?b", false, false, false},
        {L"a*", false, false, false},   {L"a\\b", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TWideString(c.path).toUTF8());
        EXPECT_EQ(W(c.path).isAbsPath(), c.abs);
        EXPECT_EQ(W(c.path).isParentRel(), c.parentRel);
        EXPECT_EQ(W(c.path).isValidPath(), c.valid);
    }
}

TEST(PathText, FileNamesAndSeparators)
{
    TWideString s(L"a:b/c");
    EXPECT_FALSE(s.fixFileName(L'_'));
    EXPECT_EQ(s.text, L"a_b_c");
    s = W(L"x\\y?z*");
    EXPECT_FALSE(s.fixFileName(L'-'));
    EXPECT_EQ(s.text, L"x-y-z-");
    s = W(L"abc");
    EXPECT_TRUE(s.fixFileName(L'_'));

    s = W(L"a\\b/c");
    EXPECT_TRUE(s.flipPathSeps(false));
    EXPECT_EQ(s.text, L"a/b/c");
    EXPECT_FALSE(s.flipPathSeps(false));
    EXPECT_TRUE(s.flipPathSeps(true));
    EXPECT_EQ(s.text, L"a\\b\\c");
}

TEST(PathText, CamelIdentifiers)
{
    struct Case {
        const wchar_t* in;
        const wchar_t* out;
    };
    const Case cases[] = {
        {L"my brick 2x4.dat", L"myBrick2X4.dat"}, {L"3001 Brick", L"brick"}, {L"My_Part", L"my_Part"},
        {L"dir/Technic Axle.LDR", L"technicAxle.ldr"}, {L"a--b", L"a--B"}, {L"", L""},
        {L"name.1x", L"name.x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(makeCamelIdent(W(c.in)).text, c.out);
    }
}

// --- files ---

void writeAll(const std::filesystem::path& p, const std::string& data)
{
    std::ofstream(p, std::ios::binary) << data;
}

TEST(FileOps, ExistenceSizeAndDeletion)
{
    vornik::test::TempDir dir;
    const std::string file = (dir / "f\xC3\xA9.txt").string();
    const std::string folder = dir.path().string();
    writeAll(file, "hello");

    EXPECT_TRUE(fileExists(file));
    EXPECT_TRUE(fileExists(folder));
    EXPECT_TRUE(dirExists(folder));
    EXPECT_FALSE(dirExists(file));
    EXPECT_EQ(getFileSize(file), 5);
    EXPECT_EQ(getFileSize(folder + "/missing"), 0);
    EXPECT_FALSE(fileExists(folder + "/missing"));

    EXPECT_TRUE(delFile(file));
    EXPECT_FALSE(fileExists(file));
    EXPECT_FALSE(delFile(file));
}

TEST(FileOps, Times)
{
    vornik::test::TempDir dir;
    const std::string file = (dir / "t.txt").string();
    writeAll(file, "x");

    EXPECT_TRUE(setFileTime(1000000000, file, true));
    EXPECT_TRUE(setFileTime(1200000000, file, false));  // access time; modification time stays
    int64_t t = -1;
    EXPECT_TRUE(getFileTime(t, file));
    EXPECT_EQ(t, 1000000000);
    struct stat info;
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_atime, 1200000000);

    EXPECT_FALSE(getFileTime(t, file + ".missing"));
    EXPECT_EQ(t, 0);
    EXPECT_FALSE(setFileTime(5, file + ".missing", true));

    const std::string sub = (dir / "sub").string();
    std::filesystem::create_directory(sub);
    ASSERT_TRUE(setFileTime(1100000000, sub, true));
    EXPECT_EQ(getFileModTime(TWideString(sub + "/", true)), 1100000000);
    EXPECT_EQ(getFileModTime(TWideString(file, true)), 1000000000);
    EXPECT_EQ(getFileModTime(W(L"")), 0);
    EXPECT_EQ(getFileModTime(W(L"/")), 0);
    EXPECT_EQ(getFileModTime(TWideString(file + ".missing", true)), 0);
}

TEST(FileOps, StampsKeepNanosecondsSizeAndWhichFile)
{
    vornik::test::TempDir dir;
    const std::string file = (dir / "t.txt").string();
    writeAll(file, "xyz");
    constexpr long quarterSecond = 250000000;
    ASSERT_TRUE(vornik::test::setWriteTime(file, 1000000000, quarterSecond));

    const TFileStamp stamp = getFileStamp(TWideString(file, true));
    EXPECT_TRUE(stamp.exists);
    EXPECT_EQ(stamp.modTime, 1000000000LL * 1000000000LL + quarterSecond);
    EXPECT_EQ(stamp.size, 3);
    struct stat info;
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(stamp.inode, static_cast<uint64_t>(info.st_ino));
    EXPECT_EQ(stamp.device, static_cast<uint64_t>(info.st_dev));
    EXPECT_EQ(getFileStamp(TWideString(file, true)), stamp);

    const std::string sub = (dir / "sub").string();
    std::filesystem::create_directory(sub);
    EXPECT_EQ(getFileStamp(TWideString(sub + "/", true)), getFileStamp(TWideString(sub, true)));
    EXPECT_TRUE(getFileStamp(TWideString(sub, true)).exists);
    for (const TWideString& nothing : {W(L""), W(L"/"), TWideString(file + ".missing", true)}) {
        EXPECT_EQ(getFileStamp(nothing), TFileStamp());
    }
}

TEST(FileOps, CopyAndMove)
{
    vornik::test::TempDir dir;
    const std::string source = (dir / "src.bin").string();
    const std::string dest = (dir / "dst.bin").string();
    // More than one copy block, with every byte value.
    std::string data;
    for (int i = 0; i < 200000; ++i) data += static_cast<char>(i * 7);
    writeAll(source, data);
    writeAll(dest, std::string(300000, 'x'));  // longer old file: must be truncated

    EXPECT_TRUE(copyFile(source, dest));
    EXPECT_EQ(vornik::test::readBytes(dest), data);

    writeAll(source, "");
    EXPECT_TRUE(copyFile(source, dest));
    EXPECT_EQ(getFileSize(dest), 0);

    EXPECT_FALSE(copyFile(source + ".missing", dest));
    EXPECT_FALSE(copyFile(source, (dir / "no/such/folder").string()));
    // Reading a folder fails: the copy must report it, not write an empty file and succeed.
    EXPECT_FALSE(copyFile(dir.path().string(), (dir / "fromdir").string()));

    writeAll(source, "moved");
    ASSERT_TRUE(setFileTime(1000000000, source, true));
    EXPECT_TRUE(moveFile(source, dest));
    EXPECT_FALSE(fileExists(source));
    EXPECT_EQ(vornik::test::readBytes(dest), "moved");
    int64_t t = 0;
    getFileTime(t, dest);
    EXPECT_EQ(t, 1000000000);
    EXPECT_FALSE(moveFile(source, dest));
    EXPECT_EQ(vornik::test::readBytes(dest), "moved");
}

}  // namespace

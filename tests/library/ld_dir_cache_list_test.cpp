// Roots of the search paths and the resolution of reference names through
// the directory caches, against folder libraries and zipped ones written by
// the tests.
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_dir_cache_list.h"
#include "library/ld_folder_cache.h"
#include "library/ld_lib_location.h"
#include "library/ld_shadow_library.h"
#include "library/ld_zip_folder_cache.h"
#include "location_fixture.h"
#include "support/scoped_global.h"
#include "test_installation.h"

namespace {

using vornik::test::LocationFixture;
using vornik::test::wideFolder;
using vornik::test::widePath;
using vornik::test::writeText;
using vornik::test::writeZip;

// What resolveReference answered, in plain text.
struct TResolved {
    // The start values describe a miss. Both pointers are borrowed: the cache belongs to the
    // manager's list and the sub-file to its document.
    bool found = false;
    std::string dir;
    std::string name;
    int kind = 0;
    TLDDirCache* cache = nullptr;
    TLDSubFile* subFile = nullptr;
};

class DirCaches : public LocationFixture {
protected:
    // gtest calls just the most derived SetUp, so the base fixture's preparation has to be called
    // explicitly. Nothing here is a search path yet; the tests name their own through useLines.
    void SetUp() override
    {
        LocationFixture::SetUp();
        lib = dir / "lib";
        for (const char* name : {"parts/3001.dat", "parts/s/3001s01.dat", "parts/s/3001s02.dat", "p/4-4cyli.dat",
                                 "p/48/1-4cyli.dat", "Unofficial/parts/99999.dat", "Unofficial/p/u.dat",
                                 "models/m.ldr"}) {
            writeText(lib / name, "0 " + std::string(name) + "\n");
        }
        // Has the same name as a library part, so the folder in the answer tells which of the two
        // was taken.
        writeText(dir / "user" / "3001.dat", "0 Own brick\n");
        // Lies beside lib and user and so outside both. It is the target of the names that must be
        // refused.
        writeText(dir / "secret.dat", "0 Not for references\n");
    }

    // nameText goes both ways: it enters as the name looked for and comes back in its resolved
    // spelling. An empty baseFolder leaves out the referencing file's own folder, and from is
    // needed only for the sub-files of a document.
    TResolved resolve(const std::string& name, const TWideString& baseFolder, TLDSubFile* from = nullptr)
    {
        TResolved out;
        TWideString dirText;
        TWideString nameText(name, true);
        out.found = manager.dirCaches.resolveReference(from, baseFolder, dirText, nameText, out.subFile, out.kind,
                                                       out.cache);
        out.dir = dirText.toUTF8();
        out.name = nameText.toUTF8();
        return out;
    }

    // The text ends in a slash, as the paths of the roots do, so the two can be compared directly.
    std::string folder(const std::filesystem::path& path) const { return wideFolder(path).toUTF8(); }

    std::filesystem::path lib;
};

TEST_F(DirCaches, OfficialFolderLibraryGetsFourRootsInOrderOthersTwoOrOne)
{
    writeText(dir / "unoff" / "parts" / "1.dat", "0 1\n");
    writeText(dir / "unoff" / "p" / "2.dat", "0 2\n");
    // An Unofficial folder inside an unofficial library adds no roots: the expected list below has
    // none for it.
    writeText(dir / "unoff" / "Unofficial" / "parts" / "3.dat", "0 3\n");
    writeText(dir / "donors" / "d.dat", "0 d\n");
    // The order of these lines is the search order. The user path is given without a closing slash
    // and still yields the same root as one with it.
    useLines({"off->" + folder(lib), "unOff->" + folder(dir / "unoff"), "user->" + widePath(dir / "user").toUTF8(),
              "donors->" + folder(dir / "donors")});
    EXPECT_EQ(rootPaths(), (std::vector<std::string>{
                               folder(lib / "parts"), folder(lib / "p"), folder(lib / "Unofficial" / "parts"),
                               folder(lib / "Unofficial" / "p"), folder(dir / "unoff" / "parts"),
                               folder(dir / "unoff" / "p"), folder(dir / "user"), folder(dir / "donors")}));
    // The kinds run parallel to the paths above. The Unofficial folders of the official library
    // get the same kinds as a separate unofficial library.
    EXPECT_EQ(rootKinds(), (std::vector<int>{lkOffLibParts, lkOffLibPrims, lkUnOffLibParts, lkUnOffLibPrims,
                                             lkUnOffLibParts, lkUnOffLibPrims, lkUsrSrc, lkDonors}));
}

TEST_F(DirCaches, MissingFoldersLeaveTheirRootsOutWithAWarning)
{
    // Only "parts" exists, so the official line keeps one root instead of losing all of them, and
    // the user line loses its single one.
    writeText(dir / "half" / "parts" / "1.dat", "0 1\n");
    useLines({"off->" + folder(dir / "half"), "user->" + folder(dir / "gone")});
    EXPECT_EQ(rootPaths(), (std::vector<std::string>{folder(dir / "half" / "parts")}));
    EXPECT_TRUE(logHas("Directory \"" + folder(dir / "half" / "p") + "\" does not exist."));
    EXPECT_TRUE(logHas("Directory \"" + folder(dir / "gone") + "\" does not exist."));
}

TEST_F(DirCaches, NamesResolveInSearchOrderToTheirRealSpelling)
{
    // The spellings on disk differ from the names asked for below, so a direct file lookup on a
    // case-sensitive file system would miss them.
    writeText(lib / "parts" / "s" / "3002S01.DAT", "0 upper case\n");
    writeText(lib / "parts" / "Custom" / "X.Dat", "0 mixed case\n");
    useLines({"off->" + folder(lib)});
    const std::string parts = folder(lib / "parts");
    const std::string prims = folder(lib / "p");
    // Both separators are accepted and a doubled one counts as one. The answer uses backslashes
    // and the spelling on disk: "CUSTOM/x.dat" comes back as "Custom\X.Dat". A bare folder name
    // such as "s" counts as found too.
    struct TCase {
        const char* name;
        bool found;
        std::string dir;
        const char* resolved;
        int kind;
    } cases[] = {
        {"3001.dat", true, parts, "3001.dat", lkOffLibParts},
        {"S\\3001S01.DAT", true, parts, "s\\3001s01.dat", lkOffLibParts},
        {"s/3001s01.dat", true, parts, "s\\3001s01.dat", lkOffLibParts},
        {"s\\3002s01.dat", true, parts, "s\\3002S01.DAT", lkOffLibParts},
        {"CUSTOM/x.dat", true, parts, "Custom\\X.Dat", lkOffLibParts},
        {"4-4CYLI.DAT", true, prims, "4-4cyli.dat", lkOffLibPrims},
        {"48\\1-4cyli.dat", true, prims, "48\\1-4cyli.dat", lkOffLibPrims},
        {"99999.dat", true, folder(lib / "Unofficial" / "parts"), "99999.dat", lkUnOffLibParts},
        {"s\\\\3001s01.dat", true, parts, "s\\3001s01.dat", lkOffLibParts},
        // Not there: the name comes back lower-cased.
        {"NoThing.DAT", false, "", "nothing.dat", 0},
        {"s\\nothing.dat", false, "", "s\\nothing.dat", 0},
        // A file is no folder, and no name is empty.
        {"3001.dat\\x.dat", false, "", "3001.dat\\x.dat", 0},
        {"", false, "", "", 0},
        {"s", true, parts, "s", lkOffLibParts},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a base folder only the roots are searched. "4-4CYLI.DAT" is missing in "parts"
        // and so is found in "p".
        const TResolved r = resolve(c.name, TWideString());
        EXPECT_EQ(r.found, c.found);
        EXPECT_EQ(r.dir, c.dir);
        EXPECT_EQ(r.name, c.resolved);
        EXPECT_EQ(r.kind, c.kind);
        // The cache pointer is set exactly when the name was found, so a caller may use it after a
        // hit.
        EXPECT_EQ(r.cache != nullptr, c.found);
        EXPECT_EQ(r.subFile, nullptr);
    }
}

TEST_F(DirCaches, TheReferencingFilesOwnFolderComesFirst)
{
    writeText(dir / "models" / "3001.dat", "0 Model's own brick\n");
    // The library is searched before the user folder, so any hit in the user folder below is due
    // to the referencing file, not to the order of the roots.
    useLines({"off->" + folder(lib), "user->" + folder(dir / "user")});
    // A folder that is no root gets a plain node of its own.
    TResolved r = resolve("3001.DAT", wideFolder(dir / "models"));
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.dir, folder(dir / "models"));
    EXPECT_EQ(r.kind, lkNormal);
    EXPECT_EQ(r.cache->kind, lkNormal);
    // A user root is its own folder too, even though the library comes first.
    r = resolve("3001.dat", wideFolder(dir / "user"));
    EXPECT_EQ(r.dir, folder(dir / "user"));
    EXPECT_EQ(r.kind, lkUsrSrc);
    // Without the name there, the roots are searched.
    r = resolve("4-4cyli.dat", wideFolder(dir / "models"));
    EXPECT_EQ(r.dir, folder(lib / "p"));
    // The same folder is never given a second node.
    const int nodes = manager.dirCaches.count;
    resolve("3001.dat", wideFolder(dir / "models"));
    EXPECT_EQ(manager.dirCaches.count, nodes);
}

TEST_F(DirCaches, NamesFoundThroughALibrarySubFolderAreExpressedAgainstItsRoot)
{
    useLines({"off->" + folder(lib)});
    // A sub-part referencing its sibling from the "s" folder.
    const TResolved r = resolve("3001s02.dat", wideFolder(lib / "parts" / "s"));
    EXPECT_TRUE(r.found);
    // The plain name gains the "s\" prefix, so the file has the same name whether it is referenced
    // from its own folder or through the root.
    EXPECT_EQ(r.name, "s\\3001s02.dat");
    EXPECT_EQ(r.dir, folder(lib / "parts"));
    EXPECT_EQ(r.kind, lkOffLibParts);
    // The answer carries the node of the root, not one for the "s" sub-folder. Name, folder and
    // cache therefore belong together.
    EXPECT_EQ(r.cache, manager.dirCaches[0]);
}

TEST_F(DirCaches, AFolderGainingAFileIsListedAgain)
{
    useLines({"off->" + folder(lib)});
    // These misses make the caches list both folders before the new files exist, so the hits below
    // need a second listing.
    EXPECT_FALSE(resolve("new.dat", TWideString()).found);
    EXPECT_FALSE(resolve("s\\new.dat", TWideString()).found);
    // Within the same second as the listing: the listing still notices.
    writeText(lib / "parts" / "new.dat", "0 New\n");
    writeText(lib / "parts" / "s" / "new.dat", "0 New\n");
    EXPECT_TRUE(resolve("new.dat", TWideString()).found);
    EXPECT_TRUE(resolve("s\\new.dat", TWideString()).found);
    // At least two listings of "parts": the one for the miss and the one that found the new file.
    // More are allowed, as the number of checks is not fixed.
    EXPECT_GE(logCount("(re)caching file listing of \"" + folder(lib / "parts") + "\""), 2);
}

TEST_F(DirCaches, SubFilesOfTheSameDocumentComeBeforeTheLibrary)
{
    useLines({"off->" + folder(lib)});
    TLDFile document(widePath(dir / "user" / "car.mpd"), TWideString(), lkNormal, skModel, true);
    document.isMPD = true;
    TLDSubFile* main = document.subFiles[0];
    // Three files could answer to this name: this sub-file, the one in the user folder and the one
    // in the library.
    TLDSubFile* brick = document.addSubFile(TWideString("3001.dat"));
    TLDSubFile* data = document.addSubFile(TWideString("image.png"));
    data->isData = true;
    // The sub-file passed as the referencing one leads the search to its document and the other
    // sub-files there. The comparison ignores case here too.
    TResolved r = resolve("3001.DAT", wideFolder(dir / "user"), main);
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.subFile, brick);
    EXPECT_EQ(r.name, "3001.dat");
    // For a sub-file the folder is the document's path followed by "?". No directory is involved,
    // so the cache stays null.
    EXPECT_EQ(r.dir, widePath(dir / "user" / "car.mpd").toUTF8() + "?");
    EXPECT_EQ(r.cache, nullptr);
    r = resolve("image.png", wideFolder(dir / "user"), main);
    EXPECT_FALSE(r.found);
    // The data sub-file is handed back although the answer is false. A caller has to go by the
    // return value before treating subFile as a hit.
    EXPECT_EQ(r.subFile, data);
    EXPECT_TRUE(logHas("Loading \"image.png\" as LDraw content is not supported."));
    // A file that is not a multi-part document has no sub-files to offer.
    document.isMPD = false;
    // The base folder is empty, so the brick in the user folder is no candidate either and the
    // library's part is left.
    r = resolve("3001.dat", TWideString(), main);
    EXPECT_EQ(r.subFile, nullptr);
    EXPECT_EQ(r.dir, folder(lib / "parts"));
}

TEST_F(DirCaches, AbsoluteAndParentRelativeNamesStayInsideTheLibraryAndTheOwnFolder)
{
    useLines({"off->" + folder(lib)});
    const TWideString user = wideFolder(dir / "user");
    const std::string top = dir.path().string();
    // For refused names dir must come back empty. Their resolved name is not checked.
    struct TCase {
        std::string name;
        TWideString base;
        bool found;
        std::string dir;
        std::string resolved;
    } cases[] = {
        // Into a root: found relative to it.
        {top + "/lib/parts/3001.dat", user, true, folder(lib / "parts"), "3001.dat"},
        {top + "/lib/p/48/1-4cyli.dat", user, true, folder(lib / "p"), "48\\1-4cyli.dat"},
        {"..\\lib\\parts\\s\\3001s01.dat", user, true, folder(lib / "parts"), "s\\3001s01.dat"},
        // Into the search path's folder, beside the roots.
        {top + "/lib/models/m.ldr", user, true, folder(lib / "models"), "m.ldr"},
        // Into the referencing file's own folder.
        {top + "/user/3001.dat", user, true, folder(dir / "user"), "3001.dat"},
        {"..\\user\\3001.dat", user, true, folder(dir / "user"), "3001.dat"},
        // Anywhere else is refused, however the name gets there.
        {top + "/secret.dat", user, false, "", ""},
        {"..\\secret.dat", user, false, "", ""},
        {"../secret.dat", user, false, "", ""},
        {top + "/lib/parts/../../secret.dat", user, false, "", ""},
        {"..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\etc\\passwd", user, false, "", ""},
        {"/etc/passwd", user, false, "", ""},
        {"C:\\LDraw\\parts\\3001.dat", user, false, "", ""},
        {"..\\3001.dat", TWideString(), false, "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A name is judged by where it ends up, not by how it starts: "lib/parts/../../secret.dat"
        // begins with a root's path but comes down to secret.dat beside the library. "..\3001.dat"
        // without a base folder has nothing to step up from.
        const TResolved r = resolve(c.name, c.base);
        EXPECT_EQ(r.found, c.found);
        EXPECT_EQ(r.dir, c.dir);
        if (c.found) {
            EXPECT_EQ(r.name, c.resolved);
        }
    }
    // One line for each of the eight refused rows, so a refusal is reported once and an accepted
    // name not at all.
    EXPECT_EQ(logCount("leads outside the library and the folder of the referencing file"), 8);
    // No node was made for a refused folder.
    EXPECT_EQ(manager.dirCaches.findByPath(wideFolder(dir.path()), false), nullptr);
}

TEST_F(DirCaches, ZippedLibrariesResolveThroughTheirIndex)
{
    // The first archive keeps its library below "ldraw", the second has neither "parts" nor "p".
    writeZip(dir / "complete.zip", {{"ldraw/parts/3001.dat", "0 Brick\n"},
                                    {"ldraw/parts/s/3001s01.dat", "0 Sub\n"},
                                    {"ldraw/p/4-4cyli.dat", "0 Cyl\n"}});
    writeZip(dir / "loose.zip", {{"5.dat", "0 Five\n"}, {"x/6.dat", "0 Six\n"}});
    useLines({"off->" + widePath(dir / "complete.zip").toUTF8(), "unOff->" + widePath(dir / "loose.zip").toUTF8()});
    const std::string zip = widePath(dir / "complete.zip").toUTF8();
    const std::string loose = widePath(dir / "loose.zip").toUTF8();
    // The roots of the complete archive are its inner "parts" and "p". The loose one becomes a
    // single root at its top, searched as unofficial parts.
    EXPECT_EQ(rootPaths(), (std::vector<std::string>{zip + "/ldraw/parts/", zip + "/ldraw/p/", loose + "/"}));
    EXPECT_EQ(rootKinds(), (std::vector<int>{lkOffLibParts, lkOffLibPrims, lkUnOffLibParts}));
    // Three roots but two locations: the roots inside one archive share its location.
    EXPECT_EQ(manager.libLocations.count, 2);

    TResolved r = resolve("S\\3001S01.DAT", TWideString());
    EXPECT_EQ(r.dir, zip + "/ldraw/parts/");
    EXPECT_EQ(r.name, "s\\3001s01.dat");
    EXPECT_EQ(r.cache->getArchivePath().toUTF8(), zip);
    TWideStringList lines;
    // readLines takes the name relative to the node, just as resolve returned it. The backslash is
    // accepted although the archive stores the entry with a slash.
    ASSERT_TRUE(r.cache->readLines(TWideString(r.name, true), lines, nullptr));
    EXPECT_EQ(lines[0], TWideString("0 Sub"));
    r = resolve("x\\6.dat", TWideString());
    EXPECT_EQ(r.dir, loose + "/");
    EXPECT_EQ(r.kind, lkUnOffLibParts);
    // A file of the archive referencing a sibling, from the archive's folder.
    r = resolve("3001s01.dat", TWideString(zip + "/ldraw/parts/s/", true));
    // As with folders, a sibling found from "s" is named against the root of the archive.
    EXPECT_EQ(r.name, "s\\3001s01.dat");
    EXPECT_EQ(r.dir, zip + "/ldraw/parts/");
    // An archive is listed once; its nodes do not ask again.
    for (int i = 0; i < manager.dirCaches.count; i++) {
        // Nodes whose list is still empty are skipped, since they may not have been listed yet.
        if (manager.dirCaches[i]->isArchive && !manager.dirCaches[i]->entries.isEmpty()) {
            EXPECT_FALSE(manager.dirCaches[i]->needsRefresh());
        }
    }
    // The second line of the same archive reuses the opened archive.
    EXPECT_EQ(manager.getLibLocation(TWideString(zip, true)), manager.libLocations[0]);
}

TEST_F(DirCaches, PathsAreSplitIntoTheirLocationAndName)
{
    vornik::test::TTestInstallation installation;
    installation.userFolders[ldufTemplates] = wideFolder(dir / "templates");
    // The shorter location is added first, so a search that stopped at the first fitting one would
    // give "deep\y.ldr" instead of "y.ldr".
    manager.templateLocations.add(wideFolder(dir / "mine"));
    manager.templateLocations.add(wideFolder(dir / "mine" / "deep"));
    useLines({"off->" + folder(lib), "user->" + folder(dir / "user")});
    // The split needs no file on disk: user/a/car.ldr, for example, is not written by the test. A
    // path outside all locations is still divided into folder and file name, with kind lkNormal
    // and the answer false.
    struct TCase {
        std::filesystem::path path;
        bool found;
        std::string root;
        const char* name;
        int kind;
    } cases[] = {
        {lib / "parts" / "s" / "3001s01.dat", true, folder(lib / "parts"), "s\\3001s01.dat", lkOffLibParts},
        {lib / "Unofficial" / "p" / "u.dat", true, folder(lib / "Unofficial" / "p"), "u.dat", lkUnOffLibPrims},
        {dir / "user" / "a" / "car.ldr", true, folder(dir / "user"), "a\\car.ldr", lkUsrSrc},
        {dir / "templates" / "t" / "x.ldr", true, folder(dir / "templates"), "t\\x.ldr", lkDefTemplate},
        // The longest user template location wins.
        {dir / "mine" / "deep" / "y.ldr", true, folder(dir / "mine" / "deep"), "y.ldr", lkUsrTemplate},
        {dir / "mine" / "z.ldr", true, folder(dir / "mine"), "z.ldr", lkUsrTemplate},
        {dir / "elsewhere" / "w.ldr", false, folder(dir / "elsewhere"), "w.ldr", lkNormal},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.path.string());
        TWideString root;
        TWideString name;
        int kind = -1;
        TLDDirCache* cache = nullptr;
        // root, name and kind are filled in on both answers, so a caller can use them even when
        // the path belongs to no location.
        EXPECT_EQ(manager.splitFullPath(widePath(c.path), root, name, kind, &cache), c.found);
        EXPECT_EQ(root.toUTF8(), c.root);
        EXPECT_EQ(name.toUTF8(), c.name);
        EXPECT_EQ(kind, c.kind);
        if (c.kind == lkDefTemplate || c.kind == lkUsrTemplate) {
            // Template folders are not searched for references and therefore have no node to
            // return.
            EXPECT_EQ(cache, nullptr);
        }
        if (c.kind == lkOffLibParts) {
            EXPECT_EQ(cache, manager.dirCaches[0]);
        }
    }
    TWideString rel;
    EXPECT_TRUE(manager.getRootRelativeName(widePath(lib / "parts" / "s" / "3001s01.dat"), rel));
    // This name uses a slash where splitFullPath gives a backslash for the same file, so the two
    // must not be compared as text.
    EXPECT_EQ(rel, TWideString("s/3001s01.dat"));
    EXPECT_FALSE(manager.getRootRelativeName(widePath(dir / "elsewhere" / "w.ldr"), rel));
    // rel still held the name from the call before. A miss clears it, so no stale name is left
    // behind.
    EXPECT_TRUE(rel.isEmpty());
    // The library folder is the one given in the search path, not the "parts" root below it.
    EXPECT_EQ(manager.dirCaches.getLibraryFolder(), wideFolder(lib));
}

TEST_F(DirCaches, ArchivesAreFoundByThePathsInsideThem)
{
    writeZip(dir / "complete.zip", {{"ldraw/parts/3001.dat", "0 Brick\n"}, {"ldraw/LDConfig.ldr", "0 C\n"}});
    useLines({"off->" + widePath(dir / "complete.zip").toUTF8()});
    const TWideString zip = widePath(dir / "complete.zip");
    EXPECT_EQ(manager.findLocationIndex(zip), 0);
    // The whole path has to match. One more character is enough for a miss, so an archive whose
    // name merely starts the same is not mistaken for this one.
    EXPECT_EQ(manager.findLocationIndex(zip + TWideString("x")), -1);
    TWideString rel;
    // Two views of the same entry: here the name is relative to the library inside the archive,
    // without "ldraw". findArchiveOfPath below gives it relative to the archive itself and keeps
    // that folder.
    EXPECT_EQ(manager.findLocationOfPath(zip + TWideString("/ldraw/parts/3001.dat"), rel), manager.libLocations[0]);
    EXPECT_EQ(rel, TWideString("parts/3001.dat"));
    EXPECT_EQ(manager.findArchiveOfPath(zip + TWideString("/ldraw/parts/3001.dat"), rel), manager.libLocations[0]);
    EXPECT_EQ(rel, TWideString("ldraw/parts/3001.dat"));
    EXPECT_EQ(manager.findLocationOfPath(widePath(dir / "other.dat"), rel), nullptr);
    EXPECT_TRUE(rel.isEmpty());
    // The node holding an entry of the archive; a file at the library's top
    // gets the node of the internal root.
    TWideString name("parts\\3001.dat");
    // name goes both ways: "parts\3001.dat" selects the node of "parts" and comes back shortened
    // to "3001.dat", ready for that node's readLines.
    EXPECT_EQ(manager.dirCaches.findZipCacheOf(manager.libLocations[0], name), manager.dirCaches[0]);
    EXPECT_EQ(name, TWideString("3001.dat"));
    name = TWideString("LDConfig.ldr");
    TLDDirCache* top = manager.dirCaches.findZipCacheOf(manager.libLocations[0], name);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->path, zip + TWideString("/ldraw/"));
    EXPECT_EQ(name, TWideString("LDConfig.ldr"));
    TWideStringList lines;
    EXPECT_TRUE(top->readLines(name, lines, nullptr));
}

TEST_F(DirCaches, SearchOrderIsLoggedAsTextWithShadowFolders)
{
    // The percent signs would be taken for placeholders if the path were used as a format string.
    // The log has to show them unchanged.
    const auto odd = dir / "lib%s%d";
    writeText(odd / "parts" / "1.dat", "0 1\n");
    writeText(odd / "p" / "2.dat", "0 2\n");
    writeText(dir / "shadow" / "parts" / "1.dat", "0 shadow\n");
    // The second "->" names the shadow library belonging to this search path.
    useLines({"off->" + folder(odd) + "->" + folder(dir / "shadow")});
    manager.logSearchOrder(logMainContext);
    // Two directories, because this library has no Unofficial folder and so contributes only
    // "parts" and "p".
    EXPECT_TRUE(logHas("Current search order (2 directories):"));
    EXPECT_TRUE(logHas("\"" + folder(odd / "parts") + "\" (using shadow: \"" + folder(dir / "shadow" / "parts") +
                       "\")"));
    // The shadow library has no "p" folder: that root loses its sub-folder
    // and is left with the shadow library's top.
    EXPECT_TRUE(logHas("Directory \"" + folder(dir / "shadow" / "p") + "\" does not exist."));
    EXPECT_TRUE(logHas("| \"" + folder(odd / "p") + "\" (using shadow: \"" + folder(dir / "shadow") + "\")\n"));
    // The name is carried over to the shadow folder with its backslash turned into a slash. The
    // shadow file itself does not exist here, so the call gives a path, not proof of a file.
    EXPECT_EQ(manager.dirCaches[0]->getShadowFileName(TWideString("s\\1s01.dat")),
              wideFolder(dir / "shadow" / "parts") + TWideString("s/1s01.dat"));
    EXPECT_TRUE(manager.dirCaches[0]->hasFolderShadow());

    TLDLibraryManager empty;
    // Declared after the empty manager, so it is destroyed before it, while that manager still
    // exists.
    vornik::test::TScopedGlobal useEmpty(libMan, &empty);
    empty.initLocations(logMainContext);
    empty.logSearchOrder(logMainContext);
    EXPECT_TRUE(logHas("No search paths known."));
}

TEST_F(DirCaches, ShadowLibrariesAreSharedPerFolderAndMadePerArchive)
{
    const TLDSearchPath entry(spkOff, wideFolder(lib));
    // An empty shadow text means no shadow library: the answer is -1 and nothing is added, as the
    // next call still gets index 0.
    EXPECT_EQ(manager.addShadowLibrary(entry, TWideString()), -1);
    EXPECT_EQ(manager.addShadowLibrary(entry, TWideString("/s/shadow")), 0);
    EXPECT_EQ(manager.shadowLibraries[0]->folder, TWideString("/s/shadow/"));
    // The first call stored the folder with a closing slash, so this spelling matches it and
    // shares index 0.
    EXPECT_EQ(manager.addShadowLibrary(entry, TWideString("/s/shadow/")), 0);
    EXPECT_EQ(manager.addShadowLibrary(entry, TWideString("/s/offLibShadow.CSL")), 1);
    // A path to an archive is split into its folder and file name. The extension in capitals is
    // recognised as well.
    EXPECT_EQ(manager.shadowLibraries[1]->folder, TWideString("/s/"));
    EXPECT_EQ(manager.shadowLibraries[1]->archiveName, TWideString("offLibShadow.CSL"));
    // The same archive a second time gets an entry of its own, index 2, unlike a folder, which is
    // shared.
    EXPECT_EQ(manager.addShadowLibrary(entry, TWideString("/s/offLibShadow.CSL")), 2);
    EXPECT_EQ(manager.findShadowLibrary(TWideString("/s/shadow/")), 0);
    // Shadow folders are compared case-sensitively, unlike the names of references.
    EXPECT_EQ(manager.findShadowLibrary(TWideString("/S/shadow/")), -1);
}

TEST_F(DirCaches, PartFilesAreCollectedOneLevelDeepWithoutSubParts)
{
    writeText(lib / "parts" / "3002.DAT", "0\n");
    writeText(lib / "parts" / "readme.txt", "0\n");
    writeText(lib / "parts" / "custom" / "c.dat", "0\n");
    // Two levels below the root, one deeper than the collection goes, so it must not appear in the
    // list.
    writeText(lib / "parts" / "custom" / "deeper" / "d.dat", "0\n");
    useLines({"off->" + folder(lib)});
    TWideStringList out;
    // The names already listed. The set has to be passed along with the list to each call, as it
    // is what keeps a second call from adding them again.
    std::unordered_set<std::wstring> known;
    manager.dirCaches[0]->collectPartFiles(out, known);
    std::vector<std::string> names;
    for (int i = 0; i < out.count(); i++) {
        names.push_back(out[i].toUTF8());
        // Each name carries the node it came from, so the folder can be found again from the list
        // alone.
        EXPECT_EQ(out.getObject(i), manager.dirCaches[0]);
    }
    // The order of a folder listing depends on the file system, so the names are sorted before
    // they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"3001.dat", "3002.DAT", "custom\\c.dat"}));
    // The extension list decides; names already listed are not added again.
    manager.partInvExt.add(TWideString("txt"));
    // The three names from before are known, so only readme.txt is added and the count goes from 3
    // to 4.
    manager.dirCaches[0]->collectPartFiles(out, known);
    EXPECT_EQ(out.count(), 4);
    TWideString ext;
    // A static check that does not look at the manager's extension list: "b.txt" is refused
    // although "txt" has just been added there. The extension comes back without its dot and in
    // its own spelling.
    EXPECT_TRUE(TLDLibraryManager::isLDrawFileName(TWideString("a\\b.MPD"), ext));
    EXPECT_EQ(ext, TWideString("MPD"));
    EXPECT_FALSE(TLDLibraryManager::isLDrawFileName(TWideString("b.txt"), ext));
}

}  // namespace

// Shadow libraries: how a search path's shadow text becomes one, reading
// shadow files from folders and archives at load, the folders the clean-up
// takes its files from, and the archive checks beside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_dir_cache.h"
#include "library/ld_lib_location.h"
#include "library/ld_shadow_library.h"
#include "location_fixture.h"

namespace {

using vornik::test::LocationFixture;
using vornik::test::readBytes;
using vornik::test::wideFolder;
using vornik::test::widePath;
using vornik::test::writeText;
using vornik::test::writeZip;

// The tests build their libraries as real files below the inherited dir and read them through the
// inherited manager. Shadow libraries are addressed by index, so the order in which a test
// registers them matters to its later checks.
class ShadowLibraries : public LocationFixture {
protected:
    std::string folder(const char* name) const { return wideFolder(dir / name).toUTF8(); }
    // Libraries made here hold the same two files, so when two of them are in use, the order of
    // the search paths decides which one answers for "3001.dat".
    void library(const char* name)
    {
        writeText(dir / name / "parts" / "3001.dat", "0 Brick  2 x  4\r\n");
        writeText(dir / name / "p" / "4-4cyli.dat", "0 Cylinder 1.0\r\n");
    }
    TLDSubFile* open(const char* name)
    {
        // The job results are processed before the pointer is returned, so a test can look at the
        // file's lines and shadow lines straight away.
        TLDSubFile* subFile = manager.getRefSubFile(TWideString(name), nullptr, nullptr);
        manager.processJobResults();
        return subFile;
    }
    // The texts of the active lines behind the marker.
    static std::vector<std::string> shadowTexts(const TLDSubFile* subFile)
    {
        std::vector<std::string> out;
        for (int i = 0; i < subFile->getShadowLineCount(); i++) {
            const TLDLine* line = subFile->getShadowLine(i);
            // Lines in another state are left out, so an empty result does not mean that the file
            // has no shadow lines.
            if (line->state == lsActive) out.push_back(line->text.wide().toUTF8());
        }
        return out;
    }
};

TEST_F(ShadowLibraries, ShadowTextDecidesFolderOrArchiveAndFoldersAreShared)
{
    std::filesystem::create_directories(dir / "shadow");
    writeZip(dir / "arch" / "s.CSL", {{"parts/3001.dat", "0 x\r\n"}});
    const TLDSearchPath first(spkOff, TWideString("/lib1/"));
    const TLDSearchPath second(spkOff, TWideString("/lib2/"));
    struct Case {
        std::string text;
        std::string folder;
        std::string archiveName;
    };
    const std::string shadow = widePath(dir / "shadow").toUTF8();
    const std::vector<Case> cases = {
        {shadow, shadow + "/", ""},                                   // a folder gets its trailing "/"
        {widePath(dir / "arch" / "s.CSL").toUTF8(), folder("arch"), "s.CSL"},   // the extension in any case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The result is a position in shadowLibraries. The two cases take 0 and 1, and the checks
        // behind the loop count on these numbers.
        const int index = manager.addShadowLibrary(first, TWideString(c.text, true));
        ASSERT_EQ(index, manager.shadowLibraries.count - 1);
        const TLDShadowLibrary* made = manager.shadowLibraries[index];
        EXPECT_EQ(made->index, index);
        // The base path comes from the search path, while folder and archiveName are cut from the
        // shadow text: "arch/s.CSL" gives the folder "arch/" and the name "s.CSL".
        EXPECT_EQ(made->basePath, TWideString("/lib1/"));
        EXPECT_EQ(made->folder.toUTF8(), c.folder);
        EXPECT_EQ(made->archiveName.toUTF8(), c.archiveName);
        EXPECT_EQ(made->archive != nullptr, made->isArchive());
    }
    // A folder already in folder form is shared; an archive is opened once per search path.
    const int folderIndex = manager.addShadowLibrary(second, TWideString(shadow + "/", true));
    // The text matches the folder stored for index 0, trailing "/" included, so the existing
    // library is reused although this search path has another base path.
    EXPECT_EQ(folderIndex, 0);
    const int archiveIndex = manager.addShadowLibrary(second, TWideString(cases[1].text, true));
    // Index 2 also shows that sharing the folder added nothing. With a second folder library in
    // the list, the archive would have landed at 3.
    EXPECT_EQ(archiveIndex, 2);
    EXPECT_NE(manager.shadowLibraries[2]->archive, manager.shadowLibraries[1]->archive);
    // An empty shadow text makes no library. Callers have to test for -1 before they use the
    // result as an index.
    EXPECT_EQ(manager.addShadowLibrary(second, TWideString()), -1);

    // A folder that does not exist leaves an empty shadow library behind.
    const int missing = manager.addShadowLibrary(first, TWideString(folder("nowhere") + "s.zip", true));
    // The message names the folder with its trailing "/" and not the archive "s.zip", because the
    // folder is what could not be found.
    EXPECT_TRUE(logHas("Could not locate shadow \"" + folder("nowhere") + "\"."));
    // The returned index is still usable here, so code going through the list has to expect a null
    // archive even where the shadow text named a zip file.
    EXPECT_EQ(manager.shadowLibraries[missing]->archive, nullptr);
    TWideStringList lines;
    TWideString path;
    EXPECT_FALSE(manager.shadowLibraries[missing]->readFile(TWideString("parts/3001.dat"), lines, path, nullptr));
}

TEST_F(ShadowLibraries, ShadowFilesAreMergedFromFoldersAndArchives)
{
    library("lib");
    library("zlib");
    writeText(dir / "shadow" / "parts" / "3001.dat", "0 !VORNIK SNAP_CYL [ID=stud]\r\n0 !VORNIK SNAP_CLEAR\r\n");
    // The archive keeps its folders below "offLibShadow/". The entry for "parts/" has no content
    // and only puts that folder next to "p/" under the same inner root.
    writeZip(dir / "zshadow" / "shadow.zip", {{"offLibShadow/p/4-4cyli.dat", "0 !VORNIK SNAP_CYL [ID=axle]\r\n"},
                                              {"offLibShadow/parts/", ""}});
    // The official library comes first, so both files opened below are found in "lib". The same
    // order makes the shadow folder index 0 and the shadow archive index 1.
    useLines({"off -> " + folder("lib") + " -> " + folder("shadow"),
              "unOff -> " + folder("zlib") + " -> " + widePath(dir / "zshadow" / "shadow.zip").toUTF8()});

    TLDSubFile* brick = open("3001.dat");
    ASSERT_TRUE(brick->holdsShadowContent());
    // The lines arrive in file order and without their "\r\n". SNAP_CLEAR stays in the list as a
    // line of its own and does not remove the line before it.
    EXPECT_EQ(shadowTexts(brick), (std::vector<std::string>{"0 !VORNIK SNAP_CYL [ID=stud]", "0 !VORNIK SNAP_CLEAR"}));
    EXPECT_EQ(brick->file->shadowPath.toUTF8(), folder("shadow") + "parts/3001.dat");
    EXPECT_TRUE(logHas("Using shadow file \"" + folder("shadow") + "parts/3001.dat\"."));

    // The primitive is found in the official library first, which has no shadow file for it.
    TLDSubFile* cylinder = open("4-4cyli.dat");
    EXPECT_TRUE(cylinder->holdsShadowContent());
    // A library's shadow serves the files found in that library. The cylinder comes from "lib", so
    // the [ID=axle] line in the shadow of "zlib" must not turn up here.
    EXPECT_TRUE(shadowTexts(cylinder).empty());
    // Having no shadow file is the normal case for a part and must not be logged as a read error.
    EXPECT_FALSE(logHas("Could not read shadow file"));

    // Reading the archive's entry directly below its inner root.
    const TLDShadowLibrary* zipped = manager.shadowLibraries[1];
    TWideStringList lines;
    TWideString path;
    ASSERT_TRUE(zipped->readFile(TWideString("p/4-4cyli.dat"), lines, path, nullptr));
    EXPECT_EQ(lines[0].toUTF8(), "0 !VORNIK SNAP_CYL [ID=axle]");
    // Names are passed in relative to the inner root, but the path handed back is the archive's
    // path, a "/" and the full entry name with "offLibShadow/" in it.
    EXPECT_EQ(path.toUTF8(), widePath(dir / "zshadow" / "shadow.zip").toUTF8() + "/offLibShadow/p/4-4cyli.dat");
    EXPECT_FALSE(zipped->readFile(TWideString("parts/none.dat"), lines, path, nullptr));
}

TEST_F(ShadowLibraries, SourceFoldersAreTheFolderShadowsOfLibraryRoots)
{
    library("lib");
    library("unoff");
    library("zlib");
    std::filesystem::create_directories(dir / "shadow" / "parts");
    std::filesystem::create_directories(dir / "shadow" / "p");
    std::filesystem::create_directories(dir / "ushadow" / "parts");
    std::filesystem::create_directories(dir / "ushadow" / "p");
    // This archive has "parts/" and "p/" as well, so its absence from the expected lists comes
    // from being an archive and not from lacking the folders.
    writeZip(dir / "z" / "s.zip", {{"parts/", ""}, {"p/", ""}});
    useLines({"off -> " + folder("lib") + " -> " + folder("shadow"),
              "unOff -> " + folder("unoff") + " -> " + folder("ushadow"),
              "unOff -> " + folder("zlib") + " -> " + widePath(dir / "z" / "s.zip").toUTF8()});
    struct Case {
        bool officialOnly;
        std::vector<std::string> folders;
    };
    const Case cases[] = {
        {true, {folder("shadow") + "parts/", folder("shadow") + "p/"}},
        {false, {folder("shadow") + "parts/", folder("shadow") + "p/", folder("ushadow") + "parts/",
                 folder("ushadow") + "p/"}},
    };
    for (const Case& c : cases) {
        TWideStringList out;
        manager.dirCaches.listShadowSourceFolders(out, c.officialOnly);
        std::vector<std::string> got;
        for (int i = 0; i < out.count(); i++) got.push_back(out[i].toUTF8());
        // Comparing whole vectors checks the order too: search path order first, then "parts/"
        // before "p/". Of the three libraries, one counts with officialOnly set and two without
        // it, giving 2 and 4 folders.
        EXPECT_EQ(got, c.folders) << c.officialOnly;
    }
}

TEST_F(ShadowLibraries, ArchivesAreCheckedAndEntriesExtracted)
{
    writeZip(dir / "lib.zip", {{"ldraw/parts/3001.dat", "0 Brick\r\n"}, {"ldraw/p/", ""}});
    writeZip(dir / "other.zip", {{"readme.txt", "x"}});
    EXPECT_TRUE(manager.isValidLibLocation(widePath(dir / "lib.zip")));
    EXPECT_FALSE(manager.isValidLibLocation(widePath(dir / "other.zip")));
    EXPECT_FALSE(manager.isValidLibLocation(widePath(dir / "none.zip")));
    EXPECT_EQ(manager.libLocations.count, 0);   // tested, not registered

    TLDLibLocation* archive = manager.getLibLocation(widePath(dir / "lib.zip"));
    EXPECT_EQ(manager.getLibLocation(widePath(dir / "lib.zip")), archive);
    EXPECT_TRUE(manager.isValidLibLocation(widePath(dir / "lib.zip")));
    // The preset text shows whether a call touches the error: success has to leave it alone, and
    // both failures below replace it.
    TWideString error("untouched");
    ASSERT_TRUE(archive->extractEntryToFile(TWideString("parts/3001.dat"), widePath(dir / "out.dat"), error));
    EXPECT_EQ(readBytes(dir / "out.dat"), "0 Brick\r\n");
    EXPECT_EQ(error, TWideString("untouched"));

    EXPECT_FALSE(archive->extractEntryToFile(TWideString("parts/none.dat"), widePath(dir / "x.dat"), error));
    EXPECT_EQ(error.toUTF8(), "Could not decompress data from file \"" + widePath(dir / "lib.zip").toUTF8() + "\".");
    // The folder "no" does not exist and extracting does not create it. This message names the
    // target file, while the one for a missing entry names the archive.
    EXPECT_FALSE(archive->extractEntryToFile(TWideString("parts/3001.dat"), widePath(dir / "no" / "x.dat"), error));
    EXPECT_EQ(error.toUTF8(), "Could not open or write to file \"" + widePath(dir / "no" / "x.dat").toUTF8() + "\".");
}

}  // namespace

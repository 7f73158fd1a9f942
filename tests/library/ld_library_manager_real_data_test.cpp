// The real models against the real official library, zipped and unpacked:
// every reference resolves, and both forms give the same files and messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/byte_buffer.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_lib_location.h"
#include "library/ld_thread_manager.h"
#include "location_fixture.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::LocationFixture;
using vornik::test::widePath;
using vornik::test::writeText;

// Opens models and turns the resulting state into sorted text without library paths, so that runs
// on differently stored libraries can be compared directly.
class RealLibrary : public LocationFixture {
protected:
    // Opens the model with eight workers and waits until everything it uses is loaded.
    static TLDSubFile* openModel(TLDLibraryManager& library, const std::filesystem::path& model)
    {
        library.defThreadCount = 8;
        library.threadManager->start();
        TLDSubFile* main = library.openFilePath(widePath(model), false);
        // The wait only lets the workers finish; their results are completed by processJobResults
        // on this thread. Reading the open files before that could show them half loaded.
        library.threadManager->waitForFileLoads();
        library.processJobResults();
        return main;
    }
    TLDSubFile* openModel(const std::filesystem::path& model) { return openModel(manager, model); }

    // Each open file as "path below the library | sub-files | lines", sorted.
    static std::vector<std::string> tree(const TLDLibraryManager& library, const std::string& libraryPrefix)
    {
        std::vector<std::string> out;
        for (TLDFile* file : library.openFiles) {
            std::string path = (file->folder + file->fileName).toUTF8();
            // rfind with position 0 tests for a prefix. With the prefix "/x/ldraw/",
            // "/x/ldraw/parts/3001.dat" becomes "<lib>/parts/3001.dat". Files outside the library,
            // such as the model, keep their full path.
            if (path.rfind(libraryPrefix, 0) == 0) path = "<lib>/" + path.substr(libraryPrefix.size());
            out.push_back(path + " | " + std::to_string(file->subFiles.count) + " | " +
                          std::to_string(file->lines.count));
        }
        // With eight workers the order in which files are opened can differ between runs, so it
        // must not affect the comparison.
        std::sort(out.begin(), out.end());
        return out;
    }

    // The warnings and errors of a log, with the library's folder replaced.
    static std::vector<std::string> problems(const std::string& logText, const std::string& libraryPrefix)
    {
        std::vector<std::string> out;
        std::istringstream log(logText);
        for (std::string line; std::getline(log, line);) {
            if (line.find("| Warning ") == std::string::npos && line.find("| Error ") == std::string::npos) continue;
            // The inner find gives the first bar and the outer one the second, where the text is
            // cut: "12 | 10:15 | Warning x" becomes "| Warning x". Number and time would differ
            // between any two runs.
            line = line.substr(line.find('|', line.find('|') + 1));   // without the number and time
            // Replaces each occurrence in the line. The search restarts at the front each time and
            // ends because "<lib>/" doesn't contain the prefix, which therefore must not be empty.
            for (size_t at = line.find(libraryPrefix); at != std::string::npos; at = line.find(libraryPrefix)) {
                line.replace(at, libraryPrefix.size(), "<lib>/");
            }
            out.push_back(line);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(RealLibrary, EveryModelResolvesEveryReference)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    useLines({"off -> " + (dataDir / "ldraw" / "complete.zip").string()});
    int models = 0;
    for (const auto& item : std::filesystem::directory_iterator(dataDir / "models")) {
        if (item.path().extension() != ".mpd") continue;
        // All models are opened in the same manager and write to the same log, so the checks after
        // the loop cover them together.
        TLDSubFile* main = openModel(item.path());
        ASSERT_NE(main, nullptr) << item.path();
        EXPECT_GT(main->file->subFiles.count, 0) << item.path();
        models++;
    }
    // Without a minimum, a folder with no models would pass unnoticed.
    EXPECT_GE(models, 5);
    const std::string log = logText();
    const size_t first = log.find("Could not locate");
    EXPECT_EQ(logCount("Could not locate"), 0) << log.substr(first == std::string::npos ? 0 : first - 200, 600);
    EXPECT_EQ(manager.missingFiles.count(), 0);
}

TEST_F(RealLibrary, ZippedAndUnpackedLibrariesGiveTheSameFilesAndMessages)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::filesystem::path model = dataDir / "models" / "889-1-RadarTruck.mpd";
    const std::string zipPath = (dataDir / "ldraw" / "complete.zip").string();
    useLines({"off -> " + zipPath});
    openModel(model);
    // Paths inside the archive start with the zip's own path followed by its root folder, so this
    // prefix plays the part that the folder's path plays for the unpacked library.
    const std::string zipRoot = zipPath + "/ldraw/";
    const std::vector<std::string> zippedTree = tree(manager, zipRoot);
    const std::vector<std::string> zippedProblems = problems(logText(), zipRoot);
    ASSERT_GT(zippedTree.size(), 10u);

    // The same library files, unpacked.
    const std::filesystem::path unpacked = dir / "ldraw";
    TLDLibLocation* archive = manager.libLocations[0];
    // Only the files the model led to are unpacked. If the folder library needed another one, it
    // would be missing there and the results would differ.
    for (const std::string& row : zippedTree) {
        if (row.rfind("<lib>/", 0) != 0) continue;
        // The 6 is the length of "<lib>/". In "<lib>/parts/3001.dat | 0 | 12" the separator is at
        // 20, so 14 characters are taken: "parts/3001.dat".
        const std::string name = row.substr(6, row.find(" | ") - 6);
        TByteBuffer bytes;
        ASSERT_TRUE(archive->readZipEntry(TWideString(name, true), bytes, true, nullptr, nullptr, true)) << name;
        writeText(unpacked / name, std::string(reinterpret_cast<const char*>(bytes.data), bytes.size));
    }
    // Makes sure that p exists even if the model used no primitives; nothing happens if it is
    // already there.
    std::filesystem::create_directories(unpacked / "p");

    TLDLibraryManager folderManager;
    vornik::test::TScopedGlobal useFolderManager(libMan, &folderManager);
    {
        // A second manager, logging to a log of its own.
        deleteLogger();
        new TLogger();
        ASSERT_TRUE(logger->open(widePath(logDir / "folder-log.txt")));
    }
    auto entry = std::make_unique<TLDSearchPath>();
    entry->parseLine(TWideString("off -> " + unpacked.string() + "/", true));
    folderManager.searchPaths.add(std::move(entry));
    folderManager.initLocations(nullptr);
    openModel(folderManager, model);

    const std::string folderRoot = unpacked.string() + "/";
    // Equal rows mean the same files with the same numbers of sub-files and lines, whichever way
    // the library is stored.
    EXPECT_EQ(tree(folderManager, folderRoot), zippedTree);
    EXPECT_EQ(problems(vornik::test::readBytes(logDir / "folder-log.txt"), folderRoot), zippedProblems);
}

TEST_F(RealLibrary, AMissingPartGivesOnePlaceholderAndOneMessagePerName)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    useLines({"off -> " + (dataDir / "ldraw" / "complete.zip").string()});
    writeText(dir / "broken.ldr",
              "0 Broken\r\n"
              "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
              "1 4 0 0 0 1 0 0 0 1 0 0 0 1 nosuch-part.dat\r\n"
              "1 4 0 0 0 1 0 0 0 1 0 0 0 1 NOSUCH-PART.DAT\r\n"
              "1 4 0 0 0 1 0 0 0 1 0 0 0 1 other-missing.dat\r\n");
    TLDSubFile* main = openModel(dir / "broken.ldr");
    ASSERT_NE(main, nullptr);
    // Three references fail but only two names are missing, since case doesn't count. Each name is
    // logged once.
    EXPECT_EQ(manager.missingFiles.count(), 2);
    EXPECT_EQ(logCount("Could not locate"), 2);
    // Both spellings lead to the same placeholder object, not to two equal ones.
    EXPECT_EQ(main->getLine(2)->getRefSubFile(), main->getLine(3)->getRefSubFile());
    EXPECT_NE(main->getLine(1)->getRefSubFile()->state, sfMissing);
}

}  // namespace

// The parts and templates inventories: the cache file layout, the start-up
// validation against the listings with header loads for new and changed
// files only, the listings themselves, header reading from folders and
// archives, and the lookups and collections.
#include <gtest/gtest.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/app_environment.h"
#include "base/path_utils.h"
#include "bins/part_bin_entry.h"
#include "bins/part_bin_manager.h"
#include "ldraw/documents/header_line_list.h"
#include "ldraw/documents/ld_file.h"
#include "library/ld_dir_cache.h"
#include "library/ld_folder_cache.h"
#include "library/ld_header_reader.h"
#include "library/ld_inventory.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_lib_location.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_thread_manager.h"
#include "library/ld_zip_folder_cache.h"
#include "library/location_fixture.h"
#include "support/inventory_run.h"
#include "support/scoped_global.h"
#include "support/scoped_log.h"

namespace {

namespace fs = std::filesystem;
using vornik::test::readBytes;
using vornik::test::wideFolder;
using vornik::test::widePath;
using vornik::test::writeText;

const std::string cacheComment = "<This is a cache file DO NOT EDIT, if deleted it will be regenerated>";
const char* const outOfDate = "Inventory is not up-to-date, will (re)load LDraw file headers where needed.";
const char* const wrongVersion = "File uses an older or non supported version, inventory will be regenerated.";

std::vector<std::string> listTexts(const TWideStringList& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); i++) out.push_back(list[i].toUTF8());
    return out;
}

// The lines of cache text, each without its line feed.
std::vector<std::string> splitText(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

std::vector<std::string_view> views(const std::vector<std::string>& lines)
{
    return std::vector<std::string_view>(lines.begin(), lines.end());
}

TWideStringList& fillList(TWideStringList& list, const std::vector<std::string>& texts)
{
    list.clear();
    for (const std::string& text : texts) list.add(TWideString(text, true));
    return list;
}

std::string partText(const std::string& description, const std::string& moreHeader = std::string())
{
    return "0 " + description + "\r\n0 Name: x.dat\r\n0 Author: Tester\r\n0 !LDRAW_ORG Part UPDATE 2020-01\r\n" +
           moreHeader + "\r\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 stud.dat\r\n";
}

// Moves the file's modification time by the seconds (negative: back).
void shiftModTime(const fs::path& path, int seconds)
{
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(seconds));
}

// Writes new content while keeping the old modification time: a validation
// that trusts its cache cannot see the change.
void rewriteKeepingTime(const fs::path& path, const std::string& text)
{
    const auto time = fs::last_write_time(path);
    writeText(path, text);
    fs::last_write_time(path, time);
}

// The log, an environment with a configuration and a template folder, a part
// bin, and library managers started one after another as separate runs would.
class Inventories : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(log.open(widePath(logDir / "log.txt")));
        fs::create_directories(dir / "config");
        appEnv->cfgDir = wideFolder(dir / "config");
        appEnv->userFolders[ufTemplates] = wideFolder(dir / "templates");
    }
    void TearDown() override { closeManager(); }

    void closeManager()
    {
        useManager.reset();
        manager.reset();
    }

    // A new manager (the previous one gone) with the search path lines.
    TLDLibraryManager& newManager(const std::vector<std::string>& searchLines)
    {
        closeManager();
        manager = std::make_unique<TLDLibraryManager>();
        useManager = std::make_unique<vornik::test::TScopedGlobal<TLDLibraryManager>>(libMan, manager.get());
        for (const std::string& line : searchLines) {
            auto entry = std::make_unique<TLDSearchPath>();
            entry->parseLine(TWideString(line, true));
            manager->searchPaths.add(std::move(entry));
        }
        manager->initLocations(nullptr);
        return *manager;
    }

    // One start-up of the inventories with its header batch run to the end;
    // answers the number of header loads it ran. prepare may set the
    // manager's settings first.
    int startRun(const std::vector<std::string>& searchLines, bool workers = false,
                 const std::function<void(TLDLibraryManager&)>& prepare = {})
    {
        TLDLibraryManager& current = newManager(searchLines);
        if (prepare) prepare(current);
        if (workers) current.threadManager->start();
        const int before = headerLoadCount();
        current.loadInventories(true);
        vornik::test::awaitInventoryHandover(current);
        current.threadManager->waitUntilIdle();
        // The header batch ends in saveInventories, which starts the part
        // bin's sync; the end of that comes with the next results.
        for (int round = 0; round < 3; round++) current.processJobResults();
        return headerLoadCount() - before;
    }
    int startLibrary(bool workers = false) { return startRun({"off -> " + (dir / "lib").string() + "/"}, workers); }

    TLDInventory& parts() { return *manager->getInventory(0); }
    TLDInventory& templates() { return *manager->getInventory(1); }
    TLDInventoryEntry* partEntry(const std::string& name) { return parts().findByName(TWideString(name, true), false); }
    std::string description(const std::string& name)
    {
        const TLDInventoryEntry* entry = partEntry(name);
        return entry ? entry->description.toUTF8() : std::string("<none>");
    }

    std::string logText() const { return readBytes(logDir / "log.txt"); }
    int logCount(const std::string& text) const
    {
        const std::string log = logText();
        int found = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) found++;
        return found;
    }
    // Header loads so far: each opens its file section with "Starting".
    int headerLoadCount() const
    {
        std::istringstream log(logText());
        int found = 0;
        for (std::string line; std::getline(log, line);) {
            if (line.find("LDraw file header load | ") != std::string::npos &&
                line.find("| Starting") != std::string::npos) {
                found++;
            }
        }
        return found;
    }
    std::string cacheText(const char* name) const { return readBytes(dir / "config" / name); }
    bool cacheExists(const char* name) const { return fs::exists(dir / "config" / name); }

    void writeLibrary()
    {
        writeText(dir / "lib/parts/3001.dat",
                  partText("Brick  2 x  4", "0 !KEYWORDS Wall, Classic\r\n0 !KEYWORDS Red Thing\r\n"));
        writeText(dir / "lib/parts/3002.dat", partText("Brick  2 x  3"));
        writeText(dir / "lib/parts/3003.dat", partText("Brick  2 x  2", "0 !CATEGORY Bricks Special\r\n"));
        writeText(dir / "lib/parts/extra/9001.dat", partText("Plate  1 x  1 Round"));
        writeText(dir / "lib/parts/s/3001s01.dat", partText("~Brick  2 x  4 without Front Face"));
        writeText(dir / "lib/parts/readme.txt", "not a part\n");
        writeText(dir / "lib/p/stud.dat", "0 Stud\r\n0 !LDRAW_ORG Primitive UPDATE 2012-01\r\n");
    }

    vornik::test::TempDir dir;
    vornik::test::TempDir logDir;
    TPartBinManager partBin;
    std::unique_ptr<TLDLibraryManager> manager;
    std::unique_ptr<vornik::test::TScopedGlobal<TLDLibraryManager>> useManager;
    TAppEnvironment environment{TWideString("/inst")};
    vornik::test::TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    vornik::test::TScopedGlobal<TPartBinManager> usePartBin{partBinMan, &partBin};
    vornik::test::TScopedLog log;
};

// ---- One entry in the cache file ----

struct TEntryCase {
    const char* what;
    std::vector<std::string> keywords;
    bool flags[5];
    std::vector<std::string> expectedTail;   // from the keyword count on
    std::string expectedFlags;
};

TEST_F(Inventories, AnEntryIsWrittenAsItsLinesAndReadBackTheSame)
{
    const TEntryCase cases[] = {
        {"ordinary part", {}, {true, false, false, false, false}, {"0", ""}, "1,0,0,0,0"},
        {"three keywords", {"Wall", "Classic", "Red Thing"}, {false, true, true, true, true},
         {"3", "Wall", "Classic", "Red Thing", ""}, "0,1,1,1,1"},
    };
    newManager({});
    for (const TEntryCase& c : cases) {
        TLDInventoryEntry entry;
        entry.path = TWideString("/lib/parts/extra/9001.dat");
        entry.modTime = 1700000000;
        entry.name = TWideString("extra\\9001.dat");
        entry.description = TWideString("Plate  1 x  1 Round");
        entry.category = TWideString("Plate");
        entry.fileType = TWideString("Part UPDATE 2020-01");
        entry.locationKind = lkDonors;
        for (const std::string& keyword : c.keywords) entry.keywords.add(TWideString(keyword, true));
        entry.hasOtherLines = c.flags[0];
        entry.isAlias = c.flags[1];
        entry.isShortcut = c.flags[2];
        entry.isPhysicalColour = c.flags[3];
        entry.isHidden = c.flags[4];
        std::string text;
        entry.writeToLines(text);
        std::vector<std::string> lines = splitText(text);
        std::vector<std::string> expected = {"/lib/parts/extra/9001.dat", "1700000000", "donors", "fs", "",
                                             c.expectedFlags, "extra\\9001.dat", "Plate  1 x  1 Round", "Plate",
                                             "Part UPDATE 2020-01"};
        expected.insert(expected.end(), c.expectedTail.begin(), c.expectedTail.end());
        EXPECT_EQ(lines, expected) << c.what;

        lines.push_back("next entry");
        TLDInventoryEntry back;
        int pos = 0;
        back.readFromLines(views(lines), pos);
        EXPECT_EQ(pos, static_cast<int>(expected.size())) << c.what;
        EXPECT_EQ(back.path.toUTF8(), "/lib/parts/extra/9001.dat") << c.what;
        EXPECT_EQ(back.modTime, 1700000000) << c.what;
        EXPECT_EQ(back.getKind(), lkDonors) << c.what;
        // The part bin's copy matches the texts lower-cased.
        const TPartBinEntry copy(back);
        EXPECT_EQ(copy.nameLower.toUTF8(), "extra\\9001.dat") << c.what;
        EXPECT_EQ(copy.descriptionLower.toUTF8(), "plate  1 x  1 round") << c.what;
        EXPECT_EQ(copy.categoryLower.toUTF8(), "plate") << c.what;
        EXPECT_EQ(copy.fileTypeLower.toUTF8(), "part update 2020-01") << c.what;
        EXPECT_EQ(listTexts(back.keywords), c.keywords) << c.what;
        EXPECT_EQ(copy.keywordsLower.count(), static_cast<int>(c.keywords.size())) << c.what;
        const bool flags[5] = {back.hasOtherLines, back.isAlias, back.isShortcut, back.isPhysicalColour,
                               back.isHidden};
        for (int i = 0; i < 5; i++) EXPECT_EQ(flags[i], c.flags[i]) << c.what << ", flag " << i;
    }
}

TEST_F(Inventories, EntryLinesAreReadLeniently)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool flags[5];
        int kind;
        std::vector<std::string> keywords;
        int endPos;
    };
    // The keyword that is there and the empty ones a cut-short file may add.
    std::vector<std::string> keywordAndEmpties(16);
    keywordAndEmpties[0] = "k";
    const Case cases[] = {
        {"two flags, both set", {"/a.dat", "5", "offLibParts", "fs", "", "1,1", "a.dat", "", "", "", "0", ""},
         {true, true, false, false, false}, lkOffLibParts, {}, 12},
        {"a word is no flag", {"/a.dat", "5", "donors", "fs", "", "1, yes ,1,1,1,1,1", "a.dat", "", "", "", "0", ""},
         {true, false, true, true, true}, lkDonors, {}, 12},
        {"unknown names read as the first", {"/a.dat", "x", "Donors", "tape", "", "", "a.dat", "", "", "", "0", ""},
         {false, false, false, false, false}, lkNormal, {}, 12},
        {"cut short inside the keywords", {"/a.dat", "5", "usrTemplate", "fs", "", "0,0,0,0,1", "a.dat", "d", "c",
                                           "t", "3", "first"},
         {false, false, false, false, true}, lkUsrTemplate, {"first", "", ""}, 12},
        {"only a path", {"/a.dat"}, {false, false, false, false, false}, lkNormal, {}, 1},
        // A damaged file read a time as the count: no billion keywords.
        {"a count far beyond the file", {"/a.dat", "5", "nor", "fs", "", "0,0,0,0,0", "a.dat", "", "", "",
                                         "1700000000", "k"},
         {false, false, false, false, false}, lkNormal, keywordAndEmpties, 12},
    };
    newManager({});
    for (const Case& c : cases) {
        TLDInventoryEntry entry;
        int pos = 0;
        entry.readFromLines(views(c.lines), pos);
        const bool flags[5] = {entry.hasOtherLines, entry.isAlias, entry.isShortcut, entry.isPhysicalColour,
                               entry.isHidden};
        for (int i = 0; i < 5; i++) EXPECT_EQ(flags[i], c.flags[i]) << c.what << ", flag " << i;
        EXPECT_EQ(entry.dirCache, nullptr) << c.what;
        EXPECT_EQ(entry.getKind(), c.kind) << c.what;
        EXPECT_EQ(listTexts(entry.keywords), c.keywords) << c.what;
        EXPECT_EQ(pos, c.endPos) << c.what;
    }
}

TEST_F(Inventories, EntriesFindTheirLocationAgainOnlyWithTheSameKindAndStorage)
{
    writeLibrary();
    vornik::test::writeZip(dir / "lib.zip", {{"parts/3001.dat", partText("Brick  2 x  4")}, {"p/stud.dat", "0 S\n"}});
    newManager({"off -> " + (dir / "lib").string() + "/", "unOff -> " + (dir / "lib.zip").string()});
    const std::string folderRoot = (dir / "lib/parts/").string();
    const std::string zipRoot = (dir / "lib.zip").string() + "/parts/";
    struct Case {
        const char* what;
        std::string path, kindName, storage, archive;
        bool found;
        int kind;
    };
    const Case cases[] = {
        {"folder root", folderRoot + "3001.dat", "offLibParts", "fs", "", true, lkOffLibParts},
        {"folder root under another kind", folderRoot + "3001.dat", "donors", "fs", "", false, lkDonors},
        {"folder root said to be zipped", folderRoot + "3001.dat", "offLibParts", "zip", (dir / "lib.zip").string(),
         false, lkOffLibParts},
        {"archive root", zipRoot + "3001.dat", "unOffLibParts", "zip", (dir / "lib.zip").string(), true,
         lkUnOffLibParts},
        {"archive not registered", zipRoot + "3001.dat", "unOffLibParts", "zip", (dir / "zipped.zip").string(),
         false, lkUnOffLibParts},
        {"folder that is no root", (dir / "lib/parts/extra/").string() + "3001.dat", "offLibParts", "fs", "", false,
         lkOffLibParts},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = {c.path,     "1", c.kindName, c.storage, c.archive, "1,0,0,0,0",
                                                "3001.dat", "",  "",         "",        "0",       ""};
        TLDInventoryEntry entry;
        int pos = 0;
        entry.readFromLines(views(lines), pos);
        EXPECT_EQ(entry.dirCache != nullptr, c.found) << c.what;
        EXPECT_EQ(entry.locationKind, c.found ? noLocationKind : c.kind) << c.what;
        EXPECT_EQ(entry.getKind(), c.kind) << c.what;
        if (entry.dirCache) {
            EXPECT_EQ(entry.dirCache->path.toUTF8() + "3001.dat", c.path) << c.what;
            EXPECT_EQ(entry.dirCache->isArchive, c.storage == "zip" ? 1 : 0) << c.what;
        }
    }
}

// ---- The cache file ----

TEST_F(Inventories, TheCacheFileHoldsHeaderCountAndSortedEntries)
{
    newManager({});
    TLDInventory inventory;
    inventory.lastHeaderLoad = 1600000000;
    for (const char* path : {"/t/b.ldr", "/t/B.ldr", "/t/a.ldr"}) {
        auto* entry = new TLDInventoryEntry(&inventory);
        entry->path = TWideString(path);
        entry->name = extractFileName(entry->path);
        entry->locationKind = lkUsrTemplate;
        entry->hasOtherLines = true;
        inventory.entries.add(entry->path, 0, entry);
    }
    inventory.changed = true;
    const TWideString path = widePath(dir / "config" / "templates.inv");
    ASSERT_TRUE(inventory.writeCacheFile(path, true));
    EXPECT_FALSE(inventory.changed);
    std::string expected = cacheComment + "\n12\n1600000000\n3\n\n";
    for (const char* name : {"B.ldr", "a.ldr", "b.ldr"}) {
        expected += std::string("/t/") + name + "\n0\nusrTemplate\nfs\n\n1,0,0,0,0\n" + name + "\n\n\n\n0\n\n";
    }
    EXPECT_EQ(readBytes(dir / "config" / "templates.inv"), expected);
    EXPECT_EQ(logCount("Saving inventory cache \""), 2);   // its start and its end
    EXPECT_EQ(logCount("done (succes)."), 1);

    TLDInventory back;
    back.changed = true;
    ASSERT_TRUE(back.readCacheFile(path));
    EXPECT_FALSE(back.changed);
    EXPECT_EQ(back.lastHeaderLoad, 1600000000);
    ASSERT_EQ(back.count(), 3);
    for (int i = 0; i < 3; i++) EXPECT_EQ(back.getEntry(i)->path, inventory.getEntry(i)->path);
    EXPECT_EQ(back.getEntry(2)->state, iesPending);
}

TEST_F(Inventories, CacheFilesThatCannotBeUsedLeaveTheInventoryEmpty)
{
    struct Case {
        const char* what;
        std::string text;
        bool result;
        int entries;
        const char* logged;
    };
    const std::string entry = "/x/a.dat\n1\nnor\nfs\n\n1,0,0,0,0\na.dat\nA\nA\n\n0\n\n";
    const Case cases[] = {
        {"older version", cacheComment + "\n11\n5\n1\n\n" + entry, false, 0, wrongVersion},
        {"damaged version line", cacheComment + "\ntwelve\n5\n1\n\n" + entry, false, 0, wrongVersion},
        {"empty file", "", false, 0, wrongVersion},
        {"more entries announced than held", cacheComment + "\n12\n5\n4\n\n" + entry, true, 1, nullptr},
        {"fewer entries announced than held", cacheComment + "\n12\n5\n1\n\n" + entry + entry, true, 1, nullptr},
    };
    newManager({});
    for (const Case& c : cases) {
        writeText(dir / "config" / "parts.inv", c.text);
        TLDInventory inventory;
        auto* old = new TLDInventoryEntry(&inventory);
        old->path = TWideString("/old.dat");
        inventory.entries.add(old->path, 0, old);
        const int versionLines = logCount(wrongVersion);
        EXPECT_EQ(inventory.readCacheFile(widePath(dir / "config" / "parts.inv")), c.result) << c.what;
        EXPECT_EQ(inventory.count(), c.entries) << c.what;
        EXPECT_EQ(logCount(wrongVersion) - versionLines, c.logged ? 1 : 0) << c.what;
    }

    // Nothing at the path: nothing read, nothing logged, the entries stay.
    TLDInventory inventory;
    auto* kept = new TLDInventoryEntry(&inventory);
    kept->path = TWideString("/kept.dat");
    inventory.entries.add(kept->path, 0, kept);
    EXPECT_TRUE(inventory.readCacheFile(widePath(dir / "config" / "none.inv")));
    EXPECT_EQ(inventory.count(), 1);
    EXPECT_EQ(logCount("none.inv"), 0);
}

// A damaged cache may hold two entries of one path; sorted by path they
// would swap places on every write and read. The first is kept.
TEST_F(Inventories, ADuplicateEntryOfTheCacheIsReadOnce)
{
    const std::string first = "/x/a.dat\n1\nnor\nfs\n\n1,0,0,0,0\na.dat\nFirst\n\n\n0\n\n";
    const std::string second = "/x/a.dat\n1\nnor\nfs\n\n0,1,0,0,0\na.dat\nSecond\n\n\n0\n\n";
    const std::string other = "/x/b.dat\n1\nnor\nfs\n\n0,0,0,0,0\nb.dat\nOther\n\n\n0\n\n";
    newManager({});
    writeText(dir / "config" / "parts.inv", cacheComment + "\n12\n5\n4\n\n" + first + other + second + first);
    TLDInventory inventory;
    ASSERT_TRUE(inventory.readCacheFile(widePath(dir / "config" / "parts.inv")));
    ASSERT_EQ(inventory.count(), 2);
    EXPECT_EQ(inventory.getEntry(0)->description.toUTF8(), "First");
    EXPECT_EQ(inventory.getEntry(1)->description.toUTF8(), "Other");
    EXPECT_TRUE(inventory.changed);
    EXPECT_EQ(logCount("Duplicate entry \"/x/a.dat\" ignored."), 2);
}

TEST_F(Inventories, ACacheFileThatCannotBeWrittenKeepsTheChange)
{
    newManager({});
    TLDInventory inventory;
    inventory.changed = true;
    EXPECT_FALSE(inventory.writeCacheFile(widePath(dir / "no" / "such" / "parts.inv"), true));
    EXPECT_TRUE(inventory.changed);
    EXPECT_EQ(logCount("Could not open or write to file."), 1);
    EXPECT_EQ(logCount("done (failed)."), 1);
}

// ---- Start-up runs against a folder library ----

TEST_F(Inventories, AFirstStartLoadsEveryHeaderAndWritesTheCache)
{
    writeLibrary();
    EXPECT_EQ(startLibrary(), 4);
    EXPECT_EQ(logCount(outOfDate), 1);
    ASSERT_EQ(parts().count(), 4);
    const TLDInventoryEntry* brick = partEntry("3001.dat");
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->description.toUTF8(), "Brick  2 x  4");
    EXPECT_EQ(brick->category.toUTF8(), "Brick");
    EXPECT_EQ(brick->fileType.toUTF8(), "Part UPDATE 2020-01");
    EXPECT_EQ(listTexts(brick->keywords), (std::vector<std::string>{"Wall", "Classic", "Red Thing"}));
    EXPECT_EQ(listTexts(TPartBinEntry(*brick).keywordsLower),
              (std::vector<std::string>{"wall", "classic", "red thing"}));
    EXPECT_TRUE(brick->hasOtherLines);
    EXPECT_EQ(brick->state, iesCurrent);
    EXPECT_EQ(brick->getKind(), lkOffLibParts);
    EXPECT_EQ(partEntry("3003.dat")->category.toUTF8(), "Bricks Special");
    EXPECT_EQ(description("extra\\9001.dat"), "Plate  1 x  1 Round");
    EXPECT_EQ(partEntry("extra\\9001.dat")->path.toUTF8(), (dir / "lib/parts/extra/9001.dat").string());
    EXPECT_EQ(description("s\\3001s01.dat"), "<none>");

    EXPECT_FALSE(parts().changed);
    EXPECT_FALSE(parts().loading);
    const std::string text = cacheText("parts.inv");
    EXPECT_EQ(text.rfind(cacheComment + "\n12\n", 0), 0u);
    EXPECT_NE(text.find("\n4\n\n"), std::string::npos);
    EXPECT_NE(text.find("\n3\nWall\nClassic\nRed Thing\n\n"), std::string::npos);
    EXPECT_EQ(logCount("Done loading LDraw file headers."), 1);
    // every finished header batch synchronised the part bin, which holds no group
    EXPECT_EQ(partBin.refreshCount, 1);
}

TEST_F(Inventories, ASecondStartTrustsTheCacheAndReloadsOnlyWhatChanged)
{
    writeLibrary();
    startLibrary();
    const std::string firstCache = cacheText("parts.inv");
    const int64_t firstHeaderLoad = parts().lastHeaderLoad;

    // Unchanged times: nothing loaded, nothing written, the sync still runs.
    rewriteKeepingTime(dir / "lib/parts/3002.dat", partText("Changed unseen"));
    const auto cacheTime = fs::last_write_time(dir / "config" / "parts.inv");
    EXPECT_EQ(startLibrary(), 0);
    EXPECT_EQ(logCount(outOfDate), 1);
    EXPECT_EQ(description("3002.dat"), "Brick  2 x  3");
    EXPECT_EQ(partEntry("3001.dat")->keywords.count(), 3);
    EXPECT_EQ(partEntry("3001.dat")->dirCache, manager->dirCaches[0]);
    EXPECT_EQ(parts().lastHeaderLoad, firstHeaderLoad);
    EXPECT_EQ(fs::last_write_time(dir / "config" / "parts.inv"), cacheTime);
    // every finished header batch synchronised the part bin, which holds no group
    EXPECT_EQ(partBin.refreshCount, 2);

    // One file touched: exactly that one is loaded again.
    rewriteKeepingTime(dir / "lib/parts/3003.dat", partText("Also changed unseen"));
    shiftModTime(dir / "lib/parts/3002.dat", 10);
    EXPECT_EQ(startLibrary(), 1);
    EXPECT_EQ(logCount(outOfDate), 2);
    EXPECT_EQ(description("3002.dat"), "Changed unseen");
    EXPECT_EQ(description("3003.dat"), "Brick  2 x  2");
    EXPECT_NE(cacheText("parts.inv"), firstCache);
    EXPECT_NE(cacheText("parts.inv").find("\nChanged unseen\n"), std::string::npos);

    // A time that went back is a change as well.
    shiftModTime(dir / "lib/parts/3003.dat", -100);
    EXPECT_EQ(startLibrary(), 1);
    EXPECT_EQ(description("3003.dat"), "Also changed unseen");

    // A removed file leaves the cache; a new one joins it.
    fs::remove(dir / "lib/parts/3001.dat");
    writeText(dir / "lib/parts/4000.dat", partText("Brick  1 x  1"));
    EXPECT_EQ(startLibrary(), 1);
    EXPECT_EQ(description("3001.dat"), "<none>");
    EXPECT_EQ(description("4000.dat"), "Brick  1 x  1");
    EXPECT_EQ(cacheText("parts.inv").find("3001.dat"), std::string::npos);
    EXPECT_EQ(parts().count(), 4);
}

TEST_F(Inventories, AnOlderCacheIsRegeneratedAsVersion12)
{
    writeLibrary();
    writeText(dir / "config" / "parts.inv", cacheComment + "\n11\n5\n0\n\n");
    EXPECT_EQ(startLibrary(), 4);
    EXPECT_EQ(logCount(wrongVersion), 1);
    EXPECT_EQ(logCount(outOfDate), 1);
    EXPECT_EQ(cacheText("parts.inv").rfind(cacheComment + "\n12\n", 0), 0u);
    EXPECT_EQ(parts().count(), 4);
}

TEST_F(Inventories, AFileThatCannotBeReadKeepsAnEntryWithoutHeader)
{
    writeLibrary();
    newManager({"off -> " + (dir / "lib").string() + "/"});
    TLDInventory& inventory = parts();
    auto* entry = new TLDInventoryEntry(&inventory);
    entry->path = widePath(dir / "lib/parts/gone.dat");
    entry->name = TWideString("gone.dat");
    entry->description = TWideString("Old text");
    entry->isAlias = true;
    entry->keywords.add(TWideString("old"));
    entry->loadHeader();
    EXPECT_EQ(entry->name.toUTF8(), "gone.dat");
    EXPECT_EQ(entry->description.toUTF8(), "");
    EXPECT_EQ(entry->keywords.count(), 0);
    EXPECT_FALSE(entry->isAlias);
    EXPECT_EQ(entry->locationKind, noLocationKind);
    std::string text;
    entry->writeToLines(text);
    const std::vector<std::string> lines = splitText(text);
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines[2], "none");
    EXPECT_EQ(lines[5], "0,0,0,0,0");
    delete entry;

    // Without a name the last component of the path stands in.
    TLDInventoryEntry unnamed;
    unnamed.path = TWideString("/x/y/z.ldr");
    unnamed.setFromSubFile(nullptr);
    EXPECT_EQ(unnamed.name.toUTF8(), "z.ldr");
    EXPECT_EQ(TPartBinEntry(unnamed).nameLower.toUTF8(), "z.ldr");
}

TEST_F(Inventories, HeaderFlagsFollowTheFileTypeAndTheDescription)
{
    struct Case {
        const char* file;
        std::string text;
        bool alias, shortcut, physicalColour, hidden;
    };
    const Case cases[] = {
        {"plain.dat", partText("Brick  2 x  4"), false, false, false, false},
        {"alias.dat", "0 =Brick  2 x  4\r\n0 !LDRAW_ORG Part Alias UPDATE 2020-01\r\n\r\n"
                      "1 16 0 0 0 1 0 0 0 1 0 0 0 1 plain.dat\r\n", true, false, false, false},
        {"colour.dat", "0 _Brick  2 x  4 Red\r\n0 !LDRAW_ORG Part Physical_Colour UPDATE 2020-01\r\n\r\n"
                       "1 4 0 0 0 1 0 0 0 1 0 0 0 1 plain.dat\r\n", false, false, true, false},
        {"short.dat", "0 Minifig Torso\r\n0 !LDRAW_ORG Shortcut UPDATE 2020-01\r\n", false, true, false, false},
        {"moved.dat", "0 ~Moved to plain\r\n0 !LDRAW_ORG Part UPDATE 2020-01\r\n", true, false, false, true},
    };
    for (const Case& c : cases) writeText(dir / "lib/parts" / c.file, c.text);
    fs::create_directories(dir / "lib/p");
    startLibrary();
    for (const Case& c : cases) {
        const TLDInventoryEntry* entry = partEntry(c.file);
        ASSERT_NE(entry, nullptr) << c.file;
        EXPECT_EQ(entry->isAlias, c.alias) << c.file;
        EXPECT_EQ(entry->isShortcut, c.shortcut) << c.file;
        EXPECT_EQ(entry->isPhysicalColour, c.physicalColour) << c.file;
        EXPECT_EQ(entry->isHidden, c.hidden) << c.file;
    }
}

TEST_F(Inventories, WorkerThreadsLoadTheHeadersOfABatch)
{
    for (int i = 0; i < 200; i++) {
        writeText(dir / "lib/parts" / (std::to_string(10000 + i) + ".dat"), partText("Part " + std::to_string(i)));
    }
    fs::create_directories(dir / "lib/p");
    EXPECT_EQ(startLibrary(true), 200);
    ASSERT_EQ(parts().count(), 200);
    for (int i = 0; i < 200; i += 37) EXPECT_EQ(description(std::to_string(10000 + i) + ".dat"), "Part " + std::to_string(i));
    EXPECT_EQ(startLibrary(true), 0);
    // every finished header batch synchronised the part bin, which holds no group
    EXPECT_EQ(partBin.refreshCount, 2);
}

TEST_F(Inventories, ThePartsInventoryIsValidatedOnAWorkerAndTakesItsPlaceWholeWithTheResults)
{
    writeLibrary();
    startLibrary(true);
    TLDLibraryManager& current = newManager({"off -> " + (dir / "lib").string() + "/"});
    current.threadManager->start();
    current.loadInventories(true);
    // Until the GUI thread takes the results, the inventory in place is the
    // empty one and counts as loading, so the part bin copies nothing of it.
    EXPECT_EQ(parts().count(), 0);
    EXPECT_TRUE(parts().loading);
    vornik::test::awaitInventoryHandover(current);
    ASSERT_EQ(parts().count(), 4);
    EXPECT_FALSE(parts().loading);
    for (int i = 0; i < parts().count(); i++) EXPECT_EQ(parts().getEntry(i)->inventory, &parts()) << i;
    EXPECT_EQ(description("3002.dat"), "Brick  2 x  3");
    EXPECT_EQ(partEntry("3001.dat")->dirCache, current.dirCaches[0]);
    EXPECT_EQ(parts().findByDescription(TWideString("Brick  2 x  4"), false), partEntry("3001.dat"));
}

// ---- Zipped locations ----

TEST_F(Inventories, AChangedArchiveMakesEveryEntryOfItStale)
{
    const std::vector<vornik::test::TEntrySpec> files = {
        {"parts/3001.dat", partText("Brick  2 x  4")}, {"parts/3002.dat", partText("Brick  2 x  3")},
        {"p/stud.dat", "0 Stud\n"}};
    vornik::test::writeZip(dir / "lib.zip", files);
    fs::create_directories(dir / "lib/parts");
    writeText(dir / "lib/parts/5000.dat", partText("Folder part"));
    fs::create_directories(dir / "lib/p");
    const std::vector<std::string> paths = {"unOff -> " + (dir / "lib.zip").string(),
                                            "off -> " + (dir / "lib").string() + "/"};
    EXPECT_EQ(startRun(paths), 3);
    const TLDInventoryEntry* zipped = partEntry("3001.dat");
    ASSERT_NE(zipped, nullptr);
    EXPECT_EQ(zipped->getKind(), lkUnOffLibParts);
    EXPECT_NE(cacheText("parts.inv").find("\nunOffLibParts\nzip\n" + (dir / "lib.zip").string() + "\n"),
              std::string::npos);
    EXPECT_EQ(startRun(paths), 0);

    shiftModTime(dir / "lib.zip", 10);
    EXPECT_EQ(startRun(paths), 2);
    EXPECT_EQ(description("5000.dat"), "Folder part");
}

// ---- Reading headers only ----

TEST_F(Inventories, HeadersAreReadUpToTheirFirstContentLine)
{
    std::string big = "0 Big part\r\n0 !LDRAW_ORG Part UPDATE 2020-01\r\n\r\n";
    for (int i = 0; i < 20000; i++) big += "3 16 0 0 0 1 0 0 0 1 0 \r\n0 // inside\r\n";
    const std::string small = "0 Small part\n0 Name: small.dat";
    // A stored and a deflated copy of each file.
    vornik::test::writeZip(dir / "stored.zip", {{"parts/big.dat", big}, {"parts/small.dat", small}});
    {
        wxFFileOutputStream file(wxString::FromUTF8((dir / "deflated.zip").string()));
        wxZipOutputStream zip(file, 9);
        for (const auto& [name, text] : {std::pair{"parts/big.dat", big}, std::pair{"parts/small.dat", small}}) {
            zip.PutNextEntry(wxString::FromUTF8(name));
            zip.Write(text.data(), text.size());
        }
        zip.Close();
    }
    writeText(dir / "lib/parts/big.dat", big);
    writeText(dir / "lib/parts/small.dat", small);
    fs::create_directories(dir / "lib/p");
    TLDLibraryManager& current = newManager({"off -> " + (dir / "lib").string() + "/",
                                             "unOff -> " + (dir / "stored.zip").string(),
                                             "unOff -> " + (dir / "deflated.zip").string()});
    const std::vector<std::string> bigHeader = {"0 Big part", "0 !LDRAW_ORG Part UPDATE 2020-01", ""};
    for (int root : {0, 2, 4}) {
        TLDDirCache& cache = *current.dirCaches[root];
        THeaderLineList lines;
        ASSERT_TRUE(readLibraryHeader(cache, TWideString("big.dat"), lines, nullptr)) << root;
        EXPECT_EQ(listTexts(lines), bigHeader) << root;
        ASSERT_TRUE(readLibraryHeader(cache, TWideString("small.dat"), lines, nullptr)) << root;
        EXPECT_EQ(listTexts(lines), (std::vector<std::string>{"0 Small part", "0 Name: small.dat"})) << root;
        EXPECT_FALSE(readLibraryHeader(cache, TWideString("none.dat"), lines, nullptr)) << root;
    }
}

TEST_F(Inventories, ReadingAHeaderLeavesNoPagesOfTheArchiveInMemory)
{
    {
        wxFFileOutputStream file(wxString::FromUTF8((dir / "lib.zip").string()));
        wxZipOutputStream zip(file, 9);
        zip.PutNextEntry(wxString("parts/part.dat"));
        zip.Write("0 A part\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 s.dat\n", 45);
        zip.Close();
    }
    TLDLibraryManager& current = newManager({"off -> " + (dir / "lib.zip").string()});
    THeaderLineList lines;
    ASSERT_TRUE(readLibraryHeader(*current.dirCaches[0], TWideString("part.dat"), lines, nullptr));
    EXPECT_EQ(listTexts(lines), (std::vector<std::string>{"0 A part"}));
    EXPECT_EQ(vornik::test::mappedResidentKiB(dir / "lib.zip"), 0);
}

TEST_F(Inventories, ADamagedArchiveEntryIsNotTakenAsItsHeader)
{
    // Long enough for the archive to deflate it rather than store it.
    std::string text = "0 Damaged part\n0 !LDRAW_ORG Part UPDATE 2020-01\n";
    for (int i = 0; i < 100; i++) text += "0 // the same line again\n";
    {
        wxFFileOutputStream file(wxString::FromUTF8((dir / "lib.zip").string()));
        wxZipOutputStream zip(file, 9);
        zip.PutNextEntry(wxString("parts/bad.dat"));
        zip.Write(text.data(), text.size());
        zip.PutNextEntry(wxString("p/stud.dat"));
        zip.Write("0 S\n", 4);
        zip.Close();
    }
    // The deflated data of the first entry is overwritten with bytes that do
    // not inflate.
    std::string archive = readBytes(dir / "lib.zip");
    auto le16 = [&archive](size_t at) {
        return static_cast<size_t>(static_cast<unsigned char>(archive[at])) |
               static_cast<size_t>(static_cast<unsigned char>(archive[at + 1])) << 8;
    };
    const size_t data = 30 + le16(26) + le16(28);
    for (size_t i = data; i < data + 8; i++) archive[i] = static_cast<char>(0xff);
    writeText(dir / "lib.zip", archive);
    TLDLibraryManager& current = newManager({"off -> " + (dir / "lib.zip").string()});
    THeaderLineList lines;
    EXPECT_FALSE(readLibraryHeader(*current.dirCaches[0], TWideString("bad.dat"), lines, nullptr));
    EXPECT_EQ(lines.count(), 0);
}

// ---- Listings ----

TEST_F(Inventories, TemplatesComeFromTheDefaultFolderTreeAndTheUserFoldersTop)
{
    writeText(dir / "templates/model.ldr", "0 Model\n");
    writeText(dir / "templates/deep/part.dat", "0 Deep\n");
    writeText(dir / "templates/notes.txt", "text\n");
    writeText(dir / "mine/model.ldr", "0 Mine\n");
    writeText(dir / "mine/own.LDR", "0 Own\n");
    writeText(dir / "mine/sub/hidden.ldr", "0 Hidden\n");
    writeText(dir / "yours/own.LDR", "0 Yours\n");
    writeText(dir / "yours/extra.dat", "0 Extra\n");
    TLDLibraryManager& current = newManager({});
    current.templateLocations.add(wideFolder(dir / "mine"));
    current.templateLocations.add(wideFolder(dir / "yours"));
    TWideStringList files;
    current.listTemplateFiles(files);
    struct Listed {
        std::string name;
        std::string folder;
        int kind;
    };
    std::vector<Listed> listed;
    for (int i = 0; i < files.count(); i++) {
        auto* cache = static_cast<TLDDirCache*>(files.getObject(i));
        listed.push_back({files[i].toUTF8(), cache->path.toUTF8(), cache->kind});
        delete cache;
    }
    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) { return a.name < b.name; });
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"deep\\part.dat", "templates"}, {"extra.dat", "yours"}, {"model.ldr", "templates"}, {"own.LDR", "mine"}};
    ASSERT_EQ(listed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); i++) {
        EXPECT_EQ(listed[i].name, expected[i].first);
        EXPECT_EQ(listed[i].folder, (dir / expected[i].second).string() + "/") << listed[i].name;
        EXPECT_EQ(listed[i].kind, expected[i].second == "templates" ? lkDefTemplate : lkUsrTemplate) << listed[i].name;
    }
}

TEST_F(Inventories, TemplateEntriesKeepTheirKindWithoutALocation)
{
    writeText(dir / "templates/deep/part.dat", partText("Template part"));
    writeText(dir / "mine/model.ldr", "0 Mine\n0 !KEYWORDS Starter\n");
    const auto useMine = [this](TLDLibraryManager& current) {
        current.templateLocations.add(wideFolder(dir / "mine"));
    };
    EXPECT_EQ(startRun({}, false, useMine), 2);
    ASSERT_EQ(templates().count(), 2);
    const TLDInventoryEntry* deep = templates().findByName(TWideString("deep\\part.dat"), false);
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->dirCache, nullptr);
    EXPECT_EQ(deep->getKind(), lkDefTemplate);
    EXPECT_EQ(deep->description.toUTF8(), "Template part");
    EXPECT_EQ(deep->path.toUTF8(), (dir / "templates/deep/part.dat").string());
    EXPECT_EQ(templates().findByName(TWideString("model.ldr"), false)->getKind(), lkUsrTemplate);
    const std::string text = cacheText("templates.inv");
    EXPECT_NE(text.find("\ndefTemplate\nfs\n\n"), std::string::npos);
    EXPECT_NE(text.find("\nusrTemplate\nfs\n\n"), std::string::npos);

    // The next start finds both current, with their kinds read back.
    EXPECT_EQ(startRun({}, false, useMine), 0);
    ASSERT_EQ(templates().count(), 2);
    EXPECT_EQ(templates().findByName(TWideString("deep\\part.dat"), false)->getKind(), lkDefTemplate);
    EXPECT_EQ(templates().findByName(TWideString("model.ldr"), false)->keywords.count(), 1);
}

// ---- Lookups and collections ----

TEST_F(Inventories, LookupsAndCollectionsWalkTheEntriesInOrder)
{
    newManager({});
    struct Fields {
        const char* path;
        const char* description;
        const char* category;
        std::vector<std::string> keywords;
    };
    const Fields partFields[] = {
        {"/l/a.dat", "Brick  1 x  2", "Brick", {"Wall", "wall"}},
        {"/l/b.dat", "brick  1 x  2", "brick", {"Wall", "Arch"}},
        {"/l/c.dat", "Plate", "", {}},
    };
    const Fields templateFields[] = {
        {"/t/a.ldr", "Model", "Brick", {"Arch", "Starter"}},
        {"/t/b.ldr", "Other", "Model", {}},
    };
    auto fill = [](TLDInventory& inventory, const Fields* fields, int count) {
        for (int i = 0; i < count; i++) {
            auto* entry = new TLDInventoryEntry(&inventory);
            entry->path = TWideString(fields[i].path);
            entry->name = extractFileName(entry->path);
            entry->description = TWideString(fields[i].description);
            entry->category = TWideString(fields[i].category);
            for (const std::string& keyword : fields[i].keywords) entry->keywords.add(TWideString(keyword, true));
            inventory.entries.add(entry->path, 0, entry);
        }
    };
    fill(parts(), partFields, 3);
    fill(templates(), templateFields, 2);

    EXPECT_EQ(parts().findByDescription(TWideString("brick  1 x  2"), true)->path.toUTF8(), "/l/a.dat");
    EXPECT_EQ(parts().findByDescription(TWideString("brick  1 x  2"), false)->path.toUTF8(), "/l/b.dat");
    EXPECT_EQ(parts().findByDescription(TWideString("Brick  1 X  2"), false), nullptr);
    EXPECT_EQ(manager->findByDescription(TWideString("plate"), true)->path.toUTF8(), "/l/c.dat");
    EXPECT_EQ(manager->findByDescription(TWideString("Model"), false), nullptr);
    EXPECT_EQ(parts().findByName(TWideString("b.dat"), true)->path.toUTF8(), "/l/b.dat");
    EXPECT_EQ(parts().findByName(TWideString("B.dat"), false), nullptr);

    TWideStringList list;
    list.add(TWideString("stale"));
    manager->getInventoryCategories(list);
    EXPECT_EQ(listTexts(list), (std::vector<std::string>{"Brick", "brick", "Model"}));
    manager->getInventoryKeywords(list);
    EXPECT_EQ(listTexts(list), (std::vector<std::string>{"Wall", "wall", "Arch", "Starter"}));

    TWideStringList lower;
    fillList(list, {"Arch"});
    parts().collectKeywords(list, &lower, false);
    EXPECT_EQ(listTexts(list), (std::vector<std::string>{"Arch", "Wall", "wall"}));
    EXPECT_EQ(listTexts(lower), (std::vector<std::string>{"wall", "wall"}));
    templates().collectCategories(list, &lower, true);
    EXPECT_EQ(listTexts(list), (std::vector<std::string>{"Brick", "Model"}));
    EXPECT_EQ(listTexts(lower), (std::vector<std::string>{"brick", "model"}));
    EXPECT_EQ(manager->getInventory(2), nullptr);
}

}  // namespace

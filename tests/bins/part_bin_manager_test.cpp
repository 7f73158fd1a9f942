// The part bin manager's start-up and shutdown over temporary folders, the
// bins it finds, the group information file, the shipped seed, its settings
// and a synchronisation without any worker.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/app_environment.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/set_aside_files.h"
#include "bins/part_bin_filter_group.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_group_item.h"
#include "bins/part_bin_sys_root_group.h"
#include "bins/part_bin_vocabulary.h"
#include "edit/edit_manager.h"
#include "edit/edit_vocabulary.h"
#include "part_bin_fixture.h"
#include "support/stored_zip.h"

namespace vornik::test {
namespace {

namespace fs = std::filesystem;
using Manager = PartBinFixture;

// Joins the item names of the root group in list order, with a blank after each one, so a single
// string comparison checks both which bins are there and how they are sorted. Two bins give
// "bricks tools " with the blank at the end, and an empty root gives an empty string.
std::string rootItems(TPartBinManager& manager)
{
    std::string out;
    for (TPartBinItem* item : manager.rootGroup->getItems()) out += item->getName().toUTF8() + " ";
    return out;
}

// Starts over folders that hold no bin at all. The root group must still exist, with its built-in
// name and caption, and be the one group of the manager. Shutdown then writes the favourites and
// the history, but neither the root nor the group information.
TEST_F(Manager, WithoutBinsTheRootIsFreshAndNothingOfItIsWritten)
{
    start();
    ASSERT_NE(manager->rootGroup, nullptr);
    EXPECT_EQ(manager->rootGroup->name.toUTF8(), "sysRoot");
    EXPECT_EQ(manager->rootGroup->caption.toUTF8(), "Bin selection");
    EXPECT_EQ(manager->groupCount(), 1);
    EXPECT_TRUE(logHas("File not found."));
    stop();
    EXPECT_FALSE(exists("bins/sysRoot.pbg"));
    EXPECT_FALSE(exists("config/partBinGroups.inf"));   // no stamp recorded or pruned
    EXPECT_TRUE(exists("config/partBin.fav"));
    EXPECT_TRUE(exists("config/partBin.his"));
}

// Covers the ways a folder can relate to the stored root: listed and present (tools), present but
// not listed (bricks), listed but gone (gone), ignored (hidden), and a folder that is no bin
// (noRoot).
TEST_F(Manager, TheRootFollowsTheBinFoldersAndIsWrittenWhenItChanged)
{
    writeText("bins/tools/root.pbg", "[options]\nkind=basic\n");
    writeText("bins/bricks/root.pbg", "[options]\nkind=basic\n");
    // A folder counts as a bin by its root.pbg. This one has a group file of another name, so it
    // must not show up among the root's items.
    writeText("bins/noRoot/other.pbg", "[options]\nkind=basic\n");
    // Has a root.pbg like the two real bins, so the <ignore> section of the stored root is what
    // keeps it out.
    writeText("bins/hidden/root.pbg", "[options]\nkind=basic\n");
    writeText("bins/sysRoot.pbg", "[options]\nkind=sysRoot\n\n\n<ignore>\nhidden\n\n\n<items>\ngone\ntools\n");
    start();
    // the vanished bin leaves, the new one joins, and the root is sorted
    EXPECT_EQ(rootItems(*manager), "bricks tools ");
    // The cast relies on each item of the root linking to a group. The linked group's key is the
    // folder name plus "/root", so the item "tools" leads to the key "tools/root".
    for (TPartBinItem* item : manager->rootGroup->getItems()) {
        TPartBinGroup* top = static_cast<TPartBinGroupItem*>(item)->linkedGroup();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->getKey().toUTF8(), item->getName().toUTF8() + "/root");
    }
    stop();
    const std::string root = readText("bins/sysRoot.pbg");
    EXPECT_NE(root.find("<items>\nbricks\ntools\n"), std::string::npos);
    // Rewriting the items must carry the ignore list over, or the hidden bin would come back on
    // the next start.
    EXPECT_NE(root.find("<ignore>\nhidden\n"), std::string::npos);
    const std::string info = readText("config/partBinGroups.inf");
    // Searching backwards from position 0 can match at the very beginning and nowhere else, so the
    // result 0 means that the file starts with this text. The stamp after "sysRoot=" differs from
    // run to run and is left out of the comparison.
    EXPECT_EQ(info.rfind("[info]\nversion=3\n\n\n<timeStamps>\nsysRoot=", 0), 0u);

    // a second run finds nothing new and writes nothing
    const auto written = fs::last_write_time(dir / "bins/sysRoot.pbg");
    start();
    EXPECT_EQ(rootItems(*manager), "bricks tools ");
    stop();
    EXPECT_EQ(fs::last_write_time(dir / "bins/sysRoot.pbg"), written);
}

// The root here is new and therefore changed, which in a writable installation would have it
// written at shutdown. With the read-only flag set the bin is still found and listed, but no file
// may appear.
TEST_F(Manager, AReadOnlyInstallationWritesNothing)
{
    TAppEnvironment environment{TWideString("/inst")};
    environment.readOnly = true;
    // The environment has to be in place before start(), and it stays declared ahead of this guard
    // so that it outlives it.
    TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    writeText("bins/tools/root.pbg", "[options]\nkind=basic\n");
    start();
    EXPECT_EQ(rootItems(*manager), "tools ");
    stop();
    EXPECT_FALSE(exists("bins/sysRoot.pbg"));
    EXPECT_FALSE(exists("config/partBin.fav"));
    EXPECT_FALSE(exists("config/partBinGroups.inf"));
}

TEST_F(Manager, TheGroupInformationFileKeepsOnlyItsOwnVersion)
{
    // One file content together with the stamp looked up afterwards. The warns flag stands for
    // content that was ignored because of its version, which also leaves the information marked as
    // changed.
    struct Case {
        const char* name;
        const char* text;
        bool warns;
        const char* key;
        int64_t stamp;
    };
    // In the first text " a/b = 12 " must lose its blanks on both sides and give the key "a/b"
    // with 12, while "=5" has no key and is dropped. A missing [info] section is treated like an
    // old version: the stamp of "a/b" reads as 0, not 12.
    const Case cases[] = {
        {"version 3", "[info]\nversion=3\n\n\n<timeStamps>\n a/b = 12 \n=5\nlonely\n", false, "a/b", 12},
        {"a line without \"=\" is a key", "[info]\nversion=3\n\n\n<timeStamps>\nlonely\n", false, "lonely", 0},
        {"version 2", "[info]\nversion=2\n\n\n<timeStamps>\na/b=12\n", true, "a/b", 0},
        {"no info", "<timeStamps>\na/b=12\n", true, "a/b", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeText("config/partBinGroups.inf", c.text);
        TPartBinGroupInfo info;
        // Loading succeeds even when the version is refused. The content is dropped, but this is
        // no failure to the caller.
        EXPECT_TRUE(info.load(TWideString((dir / "config/partBinGroups.inf").string(), true)));
        EXPECT_EQ(info.getStamp(TWideString(c.key)), c.stamp);
        // The changed mark is what makes shutdown write the file anew after its content was
        // ignored. A file of the right version stays unmarked.
        EXPECT_EQ(info.dirty, c.warns);
        EXPECT_EQ(info.stamps.count(""), 0u);
    }
    EXPECT_TRUE(logHas("Version not supported, ignoring content. This will trigger re-caching of all part bin group items."));
    // an old version is written again as version 3 at shutdown
    start();
    // The file on disk at this point is the one from the last case, without an [info] section, so
    // the start ignored it and the shutdown has to replace it.
    stop();
    EXPECT_EQ(readText("config/partBinGroups.inf").rfind("[info]\nversion=3\n", 0), 0u);
}

// A part bin file the program cannot use is set aside beside itself, never
// written over: a bin's top group gets the seed's copy in its place, a list
// starts empty. The other files are read as they are.
TEST_F(Manager, DamagedFilesAreSetAsideAndTheSeedStandsIn)
{
    // The same text serves as the seed's copy and as the intact file on disk. Whichever of the two
    // a case ends up reading, the bin shows the caption "Library" and two items.
    const std::string seeded = "[options]\nkind=basic\ncaption=Library\n\n\n<items>\n3001.dat\n3003.dat\n";
    TAppEnvironment environment{TWideString("/inst")};
    environment.seedsDir = folder("seeds");
    environment.userFolders[ufPartBin] = folder("bins");
    TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    // The path inside the archive is relative to the bins folder, so "library/root.pbg" stands in
    // for bins/library/root.pbg.
    writeStoredZip(dir / "seeds" / "partBin.sf", {{"library/root.pbg", seeded}});
    writeText("bins/sysRoot.pbg", "[options]\nkind=sysRoot\n\n\n<items>\nlibrary\n");
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
    };
    // The cut after 40 bytes keeps the options whole: they take 37 bytes, two line breaks follow,
    // and the 40th byte is the "<" of "<items>". Kind and caption are thus readable and the file
    // must still be refused. The junk bytes are given with their length because they contain
    // zeros, at which a plain literal would end.
    const Case cases[] = {
        {"a top group cut short", "bins/library/root.pbg", seeded.substr(0, 40)},
        {"a top group of junk", "bins/library/root.pbg", std::string("PK\x03\x04\x14\0\0\0\x08\0", 10)},
        {"a top group of the root's kind", "bins/library/root.pbg", "[options]\nkind=sysRoot\n"},
        {"an empty top group", "bins/library/root.pbg", ""},
        {"favourites of junk", "config/partBin.fav", std::string(4096, '\xAB') + "\n"},
        {"favourites with a line that is no record", "config/partBin.fav", "3001.dat:4\n3003.dat:red\n"},
        {"a history with a line of too many parts", "config/partBin.his", "3001.dat:4:100:7\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the list of files set aside so far, so that the count of one below belongs to
        // this case alone.
        takeSetAsideFiles();
        writeText("bins/library/root.pbg", seeded);
        writeText("config/partBin.fav", "3001.dat:4\n");
        writeText("config/partBin.his", "3003.dat:1:100\n");
        // Comes after the three intact files are written and replaces one of them, so that each
        // case has one damaged file and two good ones.
        writeText(c.file, c.bytes);
        start();
        const std::vector<TSetAsideFile> setAside = takeSetAsideFiles();
        ASSERT_EQ(setAside.size(), 1u) << logText();
        EXPECT_EQ(setAside[0].path.toUTF8(), (dir / c.file).string());
        // The copy must hold the damaged bytes unchanged, since it is all that remains of what the
        // user had.
        EXPECT_EQ(readBytes(setAside[0].copy.toUTF8()), c.bytes);
        TPartBinGroup* top = static_cast<TPartBinGroupItem*>(manager->rootGroup->getItems()[0])->linkedGroup();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->caption.toUTF8(), "Library");
        EXPECT_EQ(top->getItems().count, 2);
        const bool favourites = std::string(c.file) == "config/partBin.fav";
        const bool history = std::string(c.file) == "config/partBin.his";
        stop();
        EXPECT_EQ(readText("bins/library/root.pbg"), seeded);
        // One bad line discards the list as a whole: with "3001.dat:4" and "3003.dat:red" the good
        // first record is not kept either, and the file is written empty at shutdown.
        EXPECT_EQ(readText("config/partBin.fav"), favourites ? "" : "3001.dat:4\n");
        EXPECT_EQ(readText("config/partBin.his"), history ? "" : "3003.dat:1:100\n");
        EXPECT_EQ(readBytes(setAside[0].copy.toUTF8()), c.bytes);
        // Several cases damage the same file, so the copy is removed to let the next one start
        // without an older copy beside it.
        fs::remove(setAside[0].copy.toUTF8());
    }
}

// The seed the program ships loads without a failure: every kind it names is
// known, and nothing of it is rewritten by a run that changed nothing.
TEST_F(Manager, TheShippedSeedLoadsWithoutErrors)
{
    // the tools' template lines
    TEditManager edits;
    TScopedGlobal<TEditManager> useEdits{editMan, &edits};
    // Works on a copy in the temporary folder, so nothing that the run writes can reach the seed
    // itself.
    fs::copy(VORNIK_PARTBIN_SEED_DIR, dir / "bins", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // a run before left its files, so that any error line is the seed's
    writeText("config/partBin.fav", "");
    writeText("config/partBin.his", "");
    writeText("config/partBinGroups.inf", "[info]\nversion=3\n");
    start();
    EXPECT_EQ(logText().find("| Error    |"), std::string::npos) << logText();
    EXPECT_EQ(rootItems(*manager), "library ");
    TPartBinGroup* top = static_cast<TPartBinGroupItem*>(manager->rootGroup->getItems()[0])->linkedGroup();
    ASSERT_NE(top, nullptr);
    // Groups behind the links are loaded on demand. Without this call the counts below would not
    // include them.
    top->loadLinkedGroups();
    int kinds[pbgkCount] = {};
    for (int i = 0; i < manager->groupCount(); i++) kinds[manager->groupAt(i)->kind]++;
    // The counts add up to twelve: the root, the bin's top group and the ten groups behind the
    // links whose names are checked further down.
    EXPECT_EQ(kinds[pbgkSysRoot], 1);
    EXPECT_EQ(kinds[pbgkBasic], 1);
    EXPECT_EQ(kinds[pbgkSearch], 1);
    EXPECT_EQ(kinds[pbgkFavorites], 1);
    EXPECT_EQ(kinds[pbgkHistory], 1);
    EXPECT_EQ(kinds[pbgkOverview], 1);
    EXPECT_EQ(kinds[pbgkCatList], 1);
    EXPECT_EQ(kinds[pbgkFilter], 4);
    EXPECT_EQ(kinds[pbgkTools], 1);
    // Asked a second time because the linked groups were loaded after the first look at the log.
    EXPECT_EQ(logText().find("| Error    |"), std::string::npos) << logText();
    // the link items of the seed's top group, by their ids
    std::string order;
    for (TPartBinItem* item : top->getItems()) order += item->getName().toUTF8() + " ";
    EXPECT_EQ(order, "search favorites history overview categories bricks plates technic tools templates ");
    // the templates group lists the templates inventory
    TPartBinItem* templates = top->getItems()[top->getItems().count - 1];
    auto* templatesGroup = dynamic_cast<TPartBinFilterGroup*>(static_cast<TPartBinGroupItem*>(templates)->linkedGroup());
    ASSERT_NE(templatesGroup, nullptr);
    EXPECT_EQ(templatesGroup->sourceInv, pbsiTemplates);
    // every tool names a line kind that can be inserted, and the group shows it
    const std::string tools = readText("bins/library/tools.pbg");
    // Skips the 8 characters of "<items>" and its line break and reads to the end of the file, so
    // the items have to be the last section there.
    std::istringstream lines(tools.substr(tools.find("<items>\n") + 8));
    std::string listed;
    for (std::string name; std::getline(lines, name);) {
        const int kind = TWideString(name, true).indexIn(lineItemKindCodeNames, lineItemKindCount, -1, true);
        EXPECT_TRUE(kind >= prototypeKindFirst && kind < prototypeKindCount) << name;
        listed += name + " ";
    }
    // Without this an empty tools file would pass, since the two strings compared below would both
    // be empty.
    EXPECT_FALSE(listed.empty());
    TPartBinGroup* toolsGroup = nullptr;
    for (int i = 0; i < manager->groupCount(); i++) {
        if (manager->groupAt(i)->kind == pbgkTools) toolsGroup = manager->groupAt(i);
    }
    ASSERT_NE(toolsGroup, nullptr);
    std::string shown;
    for (TPartBinItem* item : toolsGroup->getItems()) shown += item->getNameText().toUTF8() + " ";
    EXPECT_EQ(shown, listed);
    const std::string before = readText("bins/library/bricks.pbg");
    stop();
    // Compares the content, not the time of writing: the run may not alter a single character of a
    // group that nobody edited.
    EXPECT_EQ(readText("bins/library/bricks.pbg"), before);
}

// Reads settings that need correcting, then writes them to a second store to show that the
// corrected values are what is saved.
TEST_F(Manager, TheSettingsGroupNormalisesWhatItReads)
{
    TIniFile store;
    TIniKeyList& keys = store.getKeyGroup(TWideString("partBin"))->keys;
    keys.setValue(TWideString("lastExportDir"), TWideString("/home/me/lists"));
    keys.setValue(TWideString("hisMaxAge"), TWideString("30"));
    keys.setValue(TWideString("hisMaxCnt"), TWideString("5"));
    keys.setValue(TWideString("useHotTracking"), TWideString("false"));
    TPartBinManager bins;
    // The flag gives the direction: true reads from the store, false writes to it.
    bins.configIO(store, true);
    // A closing slash is added to the folder, so file names can be appended to it directly.
    EXPECT_EQ(bins.lastExportDir.toUTF8(), "/home/me/lists/");
    EXPECT_EQ(bins.hisMaxAge, 0);   // no age limit is applied
    EXPECT_EQ(bins.hisMaxCnt, 5);
    EXPECT_FALSE(bins.useHotTracking);
    TIniFile written;
    bins.configIO(written, false);
    TWideStringList lines;
    written.getKeyGroup(TWideString("partBin"))->keys.toStrings(lines, TWideString("="), false);
    TWideString text;
    lines.join(text, TWideString("|"));
    // The keys are compared in the order they are written. No value was given for defCellOri, so
    // the expected text takes the default from a manager that has read nothing.
    EXPECT_EQ(text.toUTF8(), "useHotTracking=false|defCellOri=" + [] {
        TIniFile ori;
        TPartBinManager fresh;
        fresh.configIO(ori, false);
        return ori.getKeyGroup(TWideString("partBin"))->keys.getValue(TWideString("defCellOri"), TWideString()).toUTF8();
    }() + "|hisMaxCnt=5|hisMaxAge=0|lastExportDir=/home/me/lists/");
}

// Without a library no worker exists: a synchronisation ends at once and
// every later one begins and ends again.
TEST_F(Manager, ASynchronisationWithoutWorkersEndsAtOnce)
{
    writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n\n\n<items>\nall\n");
    writeText("bins/shelf/all.pbg", "[options]\nkind=search\n");
    start();
    EXPECT_FALSE(manager->ready);
    EXPECT_EQ(manager->syncState, pbssNotSynced);
    manager->startBackgroundSync();
    EXPECT_TRUE(manager->ready);
    EXPECT_EQ(manager->syncState, pbssIdle);
    manager->startBackgroundSync();
    // Five messages for two runs: the first run reports the changed group content between begin
    // and end, the second finds it unchanged and sends just the begin and the end.
    EXPECT_EQ(channels.channels, (std::vector<int>{hubChannelPartBinSyncBegins, hubChannelPartBinGroupContent,
                                                    hubChannelPartBinSyncEnds, hubChannelPartBinSyncBegins,
                                                    hubChannelPartBinSyncEnds}));
    EXPECT_EQ(manager->refreshCount, 2);
    // a synchronisation being prepared or running refuses another
    channels.channels.clear();
    // The state is set by hand because without workers a run is over before startBackgroundSync()
    // returns.
    manager->syncState = pbssRunning;
    manager->startBackgroundSync();
    EXPECT_TRUE(channels.channels.empty());
    // Put back by hand as well, since no run exists that would end and do it.
    manager->syncState = pbssIdle;
}

// While held, the synchronisations asked for wait; the release runs one,
// and a release with none asked for runs nothing.
TEST_F(Manager, AHeldSynchronisationWaitsAndRunsOnceWhenReleased)
{
    writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n\n\n<items>\nall\n");
    writeText("bins/shelf/all.pbg", "[options]\nkind=search\n");
    start();
    manager->holdSync();
    // Asked twice while held, to show that the requests are merged: the release below sends one
    // begin and one end, and refreshes once.
    manager->startBackgroundSync();
    manager->startBackgroundSync();
    EXPECT_FALSE(manager->ready);
    EXPECT_EQ(manager->syncState, pbssNotSynced);
    EXPECT_TRUE(channels.channels.empty());
    manager->releaseSync();
    EXPECT_TRUE(manager->ready);
    EXPECT_EQ(manager->syncState, pbssIdle);
    EXPECT_EQ(channels.channels, (std::vector<int>{hubChannelPartBinSyncBegins, hubChannelPartBinGroupContent,
                                                    hubChannelPartBinSyncEnds}));
    EXPECT_EQ(manager->refreshCount, 1);
    channels.channels.clear();
    // Holding and releasing with no request in between must stay silent, so the refresh count is
    // still 1.
    manager->holdSync();
    manager->releaseSync();
    EXPECT_TRUE(channels.channels.empty());
    EXPECT_EQ(manager->refreshCount, 1);
}

}  // namespace
}  // namespace vornik::test

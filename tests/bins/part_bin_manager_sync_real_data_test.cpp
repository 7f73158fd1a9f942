// The part bin's background synchronisation against the real zipped library:
// the header batch at start-up starts it, the search group's items are sorted
// on the workers and come back through the job result list, and files closed
// while it runs leave the groups' items without a cached sub-file.
#include <chrono>
#include <filesystem>
#include <thread>
#include <memory>
#include <string>

#include "app/shell/app_environment.h"
#include "bins/part_bin_group_item.h"
#include "bins/part_bin_inventory_snapshot.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_sys_root_group.h"
#include "bins/part_bin_vocabulary.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_inventory.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_thread_manager.h"
#include "part_bin_fixture.h"

namespace vornik::test {
namespace {

namespace fs = std::filesystem;

class RealSync : public PartBinFixture {
protected:
    void TearDown() override
    {
        if (library) library->threadManager->stop();
        usePartBin.reset();
        manager.reset();
        useLibrary.reset();
        library.reset();
    }

    // The library over the archive with its workers, and a part bin whose one
    // bin holds a search group.
    void startLibrary(const fs::path& archive)
    {
        environment.cfgDir = folder("config");
        library = std::make_unique<TLDLibraryManager>();
        useLibrary = std::make_unique<TScopedGlobal<TLDLibraryManager>>(libMan, library.get());
        auto entry = std::make_unique<TLDSearchPath>();
        entry->parseLine(TWideString("off -> " + archive.string(), true));
        library->searchPaths.add(std::move(entry));
        library->threadManager->start();
        library->initLocations(nullptr);
    }
    // Drives the result list until the part bin is synchronised.
    void runUntilSynced()
    {
        for (int round = 0; round < 100000 && !(manager->ready && manager->syncState == pbssIdle); round++) {
            library->threadManager->waitUntilIdle();
            library->processJobResults();
        }
    }

    TAppEnvironment environment{TWideString("/inst")};
    TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    std::unique_ptr<TLDLibraryManager> library;
    std::unique_ptr<TScopedGlobal<TLDLibraryManager>> useLibrary;
};

TEST_F(RealSync, TheSearchGroupIsBuiltOnTheWorkersAfterTheHeaderBatch)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n\n\n<items>\nall\n3001.dat\nbricks\ncats\n");
    writeText("bins/shelf/cats.pbg", "[options]\nkind=catList\nstoreGroupsIn=cats\nsortOn=name\n\n\n"
                                     "<basicCatRules>\nexclude flags alias\n\n\n<rules>\ninclude all\n");
    writeText("bins/shelf/all.pbg", "[options]\nkind=search\nsortOn=name\n");
    // a filter group with a stale result in its file
    writeText("bins/shelf/bricks.pbg", "[options]\nkind=filter\nsortOn=name\n\n\n<rules>\nexclude flags alias\n"
                                       "include category brick\n\n\n<items>\n3024.dat\n");
    startLibrary(dataDir / "ldraw" / "complete.zip");
    start();
    bool loaded = false;
    TPartBinGroup* top = manager->loadGroupFile(TWideString("root"), TWideString("shelf"), loaded, false, false);
    ASSERT_NE(top, nullptr);
    top->loadLinkedGroups();
    TPartBinGroup* search = manager->loadGroupFile(TWideString("all"), TWideString("shelf"), loaded, false, false);
    ASSERT_NE(search, nullptr);
    // a part the library holds, resolved and cached before the batch
    auto* brick = static_cast<TPartBinPartItem*>(top->getItems()[1]);
    ASSERT_NE(brick->getSubFile(), nullptr);

    library->loadInventories(true);
    // the end of the header batch starts the synchronisation
    // (the results are taken one batch at a time, as the GUI thread's timer
    // does, so that the workers still sort when the files close)
    for (int round = 0; round < 100000 && manager->syncState == pbssNotSynced; round++) {
        library->processJobResults();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(manager->syncState, pbssRunning);
    // the GUI thread closes files while the workers sort: the items drop them
    TGrowArray<TLDFile*> closing;
    closing.add(brick->cachedSubFile()->file);
    library->closeFiles(closing);
    EXPECT_EQ(brick->cachedSubFile(), nullptr);
    runUntilSynced();

    ASSERT_TRUE(manager->ready);
    const int expected = library->getInventory(pbsiParts)->count() + library->getInventory(pbsiTemplates)->count();
    EXPECT_GT(expected, 10000);
    const auto& items = search->getItems();
    ASSERT_EQ(items.count, expected);
    for (int i = 1; i < items.count; i += 97) {
        EXPECT_LE(items[i - 1]->getNameText().compareNatural(items[i]->getNameText(), true), 0) << i;
    }
    EXPECT_EQ(brick->getDescription().toUTF8(), "Brick  2 x  4");
    TPartBinGroup* bricks = manager->loadGroupFile(TWideString("bricks"), TWideString("shelf"), loaded, false, false);
    ASSERT_NE(bricks, nullptr);
    const auto& brickItems = bricks->getItems();
    EXPECT_GT(brickItems.count, 100);
    bool hasBrick = false;
    for (TPartBinItem* item : brickItems) {
        hasBrick = hasBrick || item->getNameText().toUTF8() == "3001.dat";
        EXPECT_NE(item->getNameText().toUTF8(), "3024.dat");   // a plate
    }
    EXPECT_TRUE(hasBrick);
    // the category list made a filled group for the category
    TPartBinGroup* brickCategory =
        manager->loadGroupFile(TWideString("cats/brick"), TWideString("shelf"), loaded, false, true);
    ASSERT_NE(brickCategory, nullptr);
    EXPECT_EQ(brickCategory->caption.toUTF8(), "Brick");
    EXPECT_EQ(brickCategory->description.toUTF8(), "All parts in the \"Brick\" category");
    bool listsBrick = false;
    for (TPartBinItem* item : brickCategory->getItems()) listsBrick = listsBrick || item->getNameText().toUTF8() == "3001.dat";
    EXPECT_TRUE(listsBrick);
    TPartBinGroup* cats = manager->loadGroupFile(TWideString("cats"), TWideString("shelf"), loaded, false, false);
    ASSERT_NE(cats, nullptr);
    EXPECT_GT(cats->itemCount(), 20);
    EXPECT_EQ(channels.channels.front(), hubChannelPartBinSyncBegins);
    EXPECT_EQ(channels.channels.back(), hubChannelPartBinSyncEnds);
    EXPECT_TRUE(logHas("Done syncing part bin group \"all\" content. It now contains " + std::to_string(expected) +
                       " items."));
    EXPECT_TRUE(logHas("Partbin background syncing is done."));

    // the new result is written with the rules, and a later synchronisation
    // over the unchanged library and file queues nothing
    manager->save();
    const std::string written = readText("bins/shelf/bricks.pbg");
    EXPECT_NE(written.find("<rules>\nexclude flags alias\ninclude category brick\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\n3001.dat\n"), std::string::npos);
    const std::string category = readText("bins/shelf/cats/brick.pbg");
    EXPECT_NE(category.find("<rules>\nexclude flags alias\ninclude category brick\n"), std::string::npos) << category;
    EXPECT_NE(readText("bins/shelf/cats.pbg").find("cats/brick\n"), std::string::npos);
    channels.channels.clear();
    manager->startBackgroundSync();
    EXPECT_EQ(channels.channels, (std::vector<int>{hubChannelPartBinSyncBegins, hubChannelPartBinSyncEnds}));
}

// Shutdown saves the part bin while the workers may still build a group's
// content: it lets the synchronisation end first.
TEST_F(RealSync, ShutdownLetsARunningSynchronisationEnd)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n\n\n<items>\nall\n");
    writeText("bins/shelf/all.pbg", "[options]\nkind=search\nsortOn=description\n");
    startLibrary(dataDir / "ldraw" / "complete.zip");
    start();
    manager->rootGroup->getItems();
    library->loadInventories(true);
    for (int round = 0; round < 100000 && manager->syncState == pbssNotSynced; round++) {
        library->processJobResults();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(manager->syncState, pbssRunning);
    manager->save();
    EXPECT_EQ(manager->syncState, pbssIdle);
    EXPECT_TRUE(manager->ready);
    EXPECT_TRUE(logHas("Partbin background syncing is done."));
}

TEST_F(RealSync, TheInventoryCopyIsFilledASliceAtATimeAndWaitsForHeaderLoads)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    startLibrary(dataDir / "ldraw" / "complete.zip");
    library->loadInventories(true);
    TLDInventory& parts = *library->getInventory(pbsiParts);
    while (parts.loading) {
        library->threadManager->waitUntilIdle();
        library->processJobResults();
    }
    const int entries = parts.count() + library->getInventory(pbsiTemplates)->count();
    ASSERT_GT(entries, 3000);

    TPartBinInventorySnapshot copy;
    EXPECT_FALSE(copy.fill(1000));
    EXPECT_EQ(copy.entries(pbsiParts).count, 1000);
    // header loads change the entries on the workers: nothing is copied meanwhile
    parts.loading = true;
    EXPECT_FALSE(copy.fill(1000));
    EXPECT_EQ(copy.entries(pbsiParts).count, 1000);
    parts.loading = false;
    // a batch that changed the inventory makes the copy start again
    parts.lastHeaderLoad++;
    EXPECT_FALSE(copy.fill(1000));
    EXPECT_EQ(copy.entries(pbsiParts).count, 1000);
    int rounds = 0;
    while (!copy.fill(1000)) rounds++;
    EXPECT_EQ(rounds, (entries - 1) / 1000 - 1);
    EXPECT_TRUE(copy.isComplete());
    EXPECT_EQ(copy.entries(pbsiParts).count + copy.entries(pbsiTemplates).count, entries);
    EXPECT_EQ(copy.entries(pbsiParts)[parts.count() - 1]->name, parts.getEntry(parts.count() - 1)->name);
}

}  // namespace
}  // namespace vornik::test

// The library manager's job result list: posting rules and the processing on
// the GUI thread.
#include <functional>

#include "bins/part_bin_basic_group.h"
#include "bins/part_bin_entry.h"
#include "bins/part_bin_part_item.h"
#include "job_test_fixture.h"
#include "library/ld_inventory_entry.h"
#include "support/scoped_global.h"

namespace vornik::test {
namespace {

using Results = JobFixture;

TEST_F(Results, OnlySubFileResultsOfOneKindMerge)
{
    TLDFile file(TWideString("merge.ldr"), skModel);
    TLDSubFile* a = file.subFiles[0];
    TLDSubFile* b = file.addSubFile(TWideString("b.ldr"));
    TLDInventoryEntry entry;
    TPartBinBasicGroup group{TWideString("g"), TWideString(), pbgkBasic};
    struct Case {
        const char* name;
        std::function<void(TLDLibraryManager&)> post;
        std::vector<int> kinds;
        std::vector<int> extras;
    };
    const std::vector<Case> cases = {
        {"two requests for one sub-file", [&](TLDLibraryManager& m) { m.postJobResult(a, 1, 0); m.postJobResult(a, 1, 0); },
         {1}, {0}},
        {"the pending record keeps its extra",
         [&](TLDLibraryManager& m) { m.postJobResult(a, 2, 1); m.postJobResult(a, 2, 0); }, {2}, {1}},
        {"other sub-file", [&](TLDLibraryManager& m) { m.postJobResult(a, 1, 0); m.postJobResult(b, 1, 0); },
         {1, 1}, {0, 0}},
        {"other kind", [&](TLDLibraryManager& m) { m.postJobResult(a, 1, 0); m.postJobResult(a, 2, 1); },
         {1, 2}, {0, 1}},
        {"header results never merge",
         [&](TLDLibraryManager& m) { m.postHeaderResult(&entry, 4); m.postHeaderResult(&entry, 4); }, {4, 4}, {0, 0}},
        {"group results never merge",
         [&](TLDLibraryManager& m) { m.postGroupResult(&group, 6); m.postGroupResult(&group, 6); }, {6, 6}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLDLibraryManager list;
        c.post(list);
        std::vector<int> kinds, extras;
        for (const TLDJobResult* result : list.jobResults) {
            kinds.push_back(result->kind);
            extras.push_back(result->extra);
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(extras, c.extras);
    }
}

// The waker hears of the first result of each batch only: the drain it
// schedules takes whatever arrives before it runs. A waker set while
// results wait is woken at once.
TEST_F(Results, OnlyAResultLandingInAnEmptyListWakesTheDrain)
{
    TLDLibraryManager list;
    TLDInventoryEntry entry;
    int wakes = 0;
    list.setResultWaker([&wakes] { wakes++; });
    list.postHeaderResult(&entry, jrHeaderLoaded);
    list.postHeaderResult(&entry, jrHeaderLoaded);
    EXPECT_EQ(wakes, 1);
    list.processJobResults();
    list.postHeaderResult(&entry, jrHeaderLoaded);
    EXPECT_EQ(wakes, 2);
    list.processJobResults();
    list.setResultWaker(nullptr);
    list.postHeaderResult(&entry, jrHeaderLoaded);
    EXPECT_EQ(wakes, 2);
    // Results that came before the waker would find no drain otherwise: the
    // next one lands in a list that is not empty.
    list.setResultWaker([&wakes] { wakes++; });
    EXPECT_EQ(wakes, 3);
    list.postHeaderResult(&entry, jrHeaderLoaded);
    EXPECT_EQ(wakes, 3);
    list.processJobResults();
    list.setResultWaker([&wakes] { wakes++; });
    EXPECT_EQ(wakes, 3) << "nothing waits";
}

TEST_F(Results, ColourNotificationsWaitForInitialisationAndMerge)
{
    manager.postNotification(jrColorAdded);
    EXPECT_TRUE(pendingKinds().empty());

    manager.initialised = true;
    manager.postNotification(jrColorAdded);
    manager.postNotification(jrColorAdded);
    EXPECT_EQ(pendingKinds(), std::vector<int>{jrColorAdded});

    EXPECT_FALSE(manager.processJobResults());
    EXPECT_EQ(colors.calls, 1);
    manager.postNotification(jrColorAdded);
    EXPECT_EQ(pendingKinds(), std::vector<int>{jrColorAdded});
}

// A loaded file, a request for a sub-file already being prepared and a colour
// notice: the load completes, the request is dropped, the colour bin hears of
// the colours once the result list is free again, and the edit manager of the file.
TEST_F(Results, MixedBatchCompletesTheLoadAndDropsTheStaleRequest)
{
    TDrivenThreadManager* pool = startDriven();
    TLDFile* file = fileOnDisk("loaded.ldr", "0 Loaded\r\n3 4 0 0 0 1 0 0 0 1 0\r\n");
    ASSERT_TRUE(file->load());
    TLDSubFile* busy = loadedSubFile("busy.ldr");
    busy->state = sfPrepping;
    manager.initialised = true;
    const int changesBefore = manager.changeCount;

    manager.postJobResult(file->subFiles[0], jrFileLoaded, 0);
    manager.postJobResult(busy, jrPrepRequest, 0);
    manager.postNotification(jrColorAdded);

    EXPECT_TRUE(manager.processJobResults());
    EXPECT_TRUE(file->loaded);
    EXPECT_EQ(file->subFiles[0]->state, sfLoaded);
    EXPECT_EQ(busy->state, sfPrepping);
    EXPECT_TRUE(pool->queuedPreps().empty());
    EXPECT_EQ(colors.calls, 1);
    EXPECT_TRUE(colors.resultListFree);
    EXPECT_EQ(edits.loaded, std::vector<TLDFile*>{file});
    EXPECT_TRUE(manager.loadedFiles.isEmpty());
    EXPECT_EQ(manager.changeCount, changesBefore + 1);
    EXPECT_TRUE(pendingKinds().empty());

    // nothing pending: nothing changes
    EXPECT_FALSE(manager.processJobResults());
    EXPECT_EQ(manager.changeCount, changesBefore + 1);
    EXPECT_EQ(edits.loaded.size(), 1u);
}

TEST_F(Results, RenderRequestsAndResultsSetTheLoadState)
{
    TDrivenThreadManager* pool = startDriven();
    struct Case {
        int state;
        int kind;
        int extra;
        int expectedState;
        bool queued;
        bool changed;
    };
    const Case cases[] = {
        {sfLoaded, jrPrepRequest, 0, sfPrepping, true, true},
        // a sub-file still loading asks again once it is loaded
        {sfLoading, jrPrepRequest, 0, sfLoading, false, false},
        {sfPrepping, jrPrepRequest, 0, sfPrepping, false, false},
        {sfReady, jrPrepRequest, 0, sfReady, false, false},
        {sfPrepping, jrPrepDone, 1, sfReady, false, true},
        {sfPrepping, jrPrepDone, 0, sfPrepFailed, false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        TLDSubFile* subFile = loadedSubFile("sub" + std::to_string(n++) + ".ldr");
        subFile->state = c.state;
        manager.postJobResult(subFile, c.kind, c.extra);
        EXPECT_EQ(manager.processJobResults(), c.changed);
        EXPECT_EQ(subFile->state, c.expectedState);
        const std::vector<TLDSubFile*> queued = pool->queuedPreps();
        EXPECT_EQ(queued.size() == 1 && queued[0] == subFile, c.queued);
        if (c.queued) {
            TLDJob job;
            ASSERT_TRUE(pool->takeJob(job));
            pool->renderPrepDone(job.subFile, true);
            EXPECT_EQ(pendingKinds(), std::vector<int>{jrPrepDone});
            manager.processJobResults();
        }
    }
}

TEST_F(Results, HeaderAndGroupResultsReachTheInventoriesAndThePartBin)
{
    TLDInventoryEntry loaded, last;
    TPartBinBasicGroup bricks{TWideString("Bricks"), TWideString(), pbgkBasic};
    for (const char* name : {"3001.dat", "3002.dat", "3003.dat"}) {
        bricks.appendItem(std::make_unique<TPartBinPartItem>(&bricks, TWideString(name), 16u, pbsiParts, 0));
    }
    manager.postHeaderResult(&loaded, jrHeaderLoaded);
    manager.postHeaderResult(&last, jrHeaderBatchDone);
    manager.postGroupResult(&bricks, jrGroupSynced);
    manager.postGroupResult(nullptr, jrGroupBatchDone);
    manager.postHeaderResult(nullptr, 42);   // a kind nobody handles
    const int changesBefore = manager.changeCount;

    // none of these changes what is drawn
    EXPECT_FALSE(manager.processJobResults());
    EXPECT_EQ(loaded.state, iesCurrent);
    EXPECT_EQ(last.state, iesCurrent);
    EXPECT_EQ(manager.inventoriesSaved, 1);
    EXPECT_EQ(manager.changeCount, changesBefore + 1);
    const std::string log = logText();
    EXPECT_NE(log.find("| Progress | Done syncing part bin group \"Bricks\" content. It now contains 3 items."),
              std::string::npos);
    EXPECT_NE(log.find("| Progress | Partbin background syncing is done."), std::string::npos);

    // the end of a batch without entry saves too; an entry alone does not
    manager.postHeaderResult(nullptr, jrHeaderBatchDone);
    manager.processJobResults();
    EXPECT_EQ(manager.inventoriesSaved, 2);
    manager.postHeaderResult(&loaded, jrHeaderLoaded);
    manager.processJobResults();
    EXPECT_EQ(manager.inventoriesSaved, 2);
}

TEST_F(Results, WithoutPartBinManagerTheGroupBatchEndIsOnlyLogged)
{
    vornik::test::TScopedGlobal<TPartBinManager> noPartBin(partBinMan, nullptr);
    vornik::test::TScopedGlobal<TColorBinManager> noColorBin(colorBinMan, nullptr);
    vornik::test::TScopedGlobal<TEditManager> noEditing(editMan, nullptr);
    TPartBinBasicGroup group{TWideString("Plates"), TWideString(), pbgkBasic};
    manager.initialised = true;
    manager.postGroupResult(&group, jrGroupBatchDone);
    manager.postNotification(jrColorAdded);
    TLDFile* file = fileOnDisk("alone.ldr", "0 Alone\r\n");
    ASSERT_TRUE(file->load());
    manager.postJobResult(file->subFiles[0], jrFileLoaded, 0);

    EXPECT_TRUE(manager.processJobResults());
    EXPECT_TRUE(file->loaded);
    const std::string log = logText();
    EXPECT_NE(log.find("Done syncing part bin group \"Plates\" content. It now contains 0 items."), std::string::npos);
    EXPECT_EQ(log.find("Partbin background syncing is done."), std::string::npos);
}

// Without workers a request is prepared right where the batch queues it; its
// result waits for the next batch.
TEST_F(Results, WithoutWorkersARequestIsPreparedAtOnce)
{
    TLDSubFile* subFile = loadedSubFile("now.ldr");
    manager.postJobResult(subFile, jrPrepRequest, 0);

    EXPECT_TRUE(manager.processJobResults());
    EXPECT_EQ(subFile->state, sfPrepping);
    EXPECT_EQ(pendingKinds(), std::vector<int>{jrPrepDone});
    EXPECT_TRUE(manager.processJobResults());
    EXPECT_EQ(subFile->state, sfReady);
    EXPECT_FALSE(manager.threadManager->isBusy());
}

TEST_F(Results, HeaderLoadTakesTheDescriptionOrClearsIt)
{
    std::ofstream(dir / "3001.dat", std::ios::binary) << "0 Brick  2 x  4\r\n0 Name: 3001.dat\r\n"
                                                         "1 16 0 0 0 1 0 0 0 1 0 0 0 1 stud.dat\r\n";
    TLDInventoryEntry entry;
    entry.name = TWideString("3001.dat");
    entry.path = TWideString((dir / "3001.dat").string(), true);
    entry.loadHeader();
    EXPECT_EQ(entry.description.toUTF8(), "Brick  2 x  4");
    EXPECT_EQ(TPartBinEntry(entry).descriptionLower.toUTF8(), "brick  2 x  4");
    EXPECT_EQ(entry.state, iesPending);
    // no reference of a header was resolved
    EXPECT_TRUE(manager.openFiles.isEmpty());

    entry.path = TWideString((dir / "gone.dat").string(), true);
    entry.loadHeader();
    EXPECT_TRUE(entry.description.isEmpty());
    EXPECT_TRUE(TPartBinEntry(entry).descriptionLower.isEmpty());
}

}  // namespace
}  // namespace vornik::test

// The worker pool: thread count, start and stop, the order in which jobs are
// taken, the ends of header and group batches, the waits, the pool without
// workers, and many loads on real workers.
#include <pthread.h>
#include <sched.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <set>
#include <thread>

#include "bins/part_bin_basic_group.h"
#include "bins/part_bin_part_item.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/lines/ld_line.h"
#include "support/test_library.h"
#include "library/ld_dir_cache.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_thread.h"
#include "job_test_fixture.h"

namespace vornik::test {
namespace {

TEST(WorkerThreadCount, FollowsTheHardwareUnlessSet)
{
    struct Case {
        int hardware;
        int setting;
        int expected;
    };
    const Case cases[] = {
        {1, 0, 2}, {2, 0, 3}, {4, 0, 6}, {8, 0, 12}, {16, 0, 24},
        {0, 0, 2},                            // unknown hardware
        {0, 5, 5}, {1, 5, 5}, {16, 5, 5},     // the setting wins on any hardware
        {4, 40, 25}, {4, -3, 6},              // the setting is read clamped to 0..25
    };
    for (const Case& c : cases) {
        EXPECT_EQ(workerThreadCount(c.hardware, c.setting), c.expected)
            << "hardware " << c.hardware << ", setting " << c.setting;
    }
}

// The real count of processors, which the pool's tests replace.
class TProcessorProbe : public TLDThreadManager {
public:
    TProcessorProbe() : TLDThreadManager(nullptr) {}
    int processors() const { return TLDThreadManager::hardwareThreads(); }
};

TEST(WorkerThreadCount, CountsTheProcessorsTheProgramMayRunOn)
{
    // A thread pinned to one processor, as a start pinned with taskset or a
    // container of one processor is, counts one, whatever the machine has.
    int counted = 0;
    std::thread pinned([&] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        if (pthread_setaffinity_np(pthread_self(), sizeof one, &one) == 0) counted = TProcessorProbe().processors();
    });
    pinned.join();
    EXPECT_EQ(counted, 1);
    EXPECT_GE(TProcessorProbe().processors(), 1);
}

using Pool = JobFixture;

// The text behind the section name of a line of the given section.
std::string sectionLine(const char* section, const char* level, const std::string& text)
{
    return std::string("| ") + level + " | " + section + " | " + text;
}

// Each text occurs in the log, in the given order.
void expectInOrder(const std::string& log, const std::vector<std::string>& texts)
{
    size_t from = 0;
    for (const std::string& text : texts) {
        const size_t at = log.find(text, from);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << text << "\n" << log;
        from = at + text.size();
    }
}

TEST_F(Pool, StartAndStopLogEveryThread)
{
    TDrivenThreadManager* pool = drive();
    pool->hardware = 0;
    pool->start();
    pool->stop();
    pool->stop();   // no effect once stopped
    const char* init = "Threads initialization";
    const char* deinit = "Threads deinitialization";
    const std::string log = logText();
    expectInOrder(log, {
        sectionLine(init, "Progress", "Starting"),
        sectionLine(init, "Progress", "System reports 1 hardware processing units, starting 2 threads."),
        sectionLine(init, "Progress", "Thread 0 started successfully."),
        sectionLine(init, "Progress", "Thread 1 started successfully."),
        sectionLine(init, "Progress", "done."),
        sectionLine(deinit, "Progress", "Starting"),
        sectionLine(deinit, "Progress", "Waiting on thread 0 to end...."),
        sectionLine(deinit, "Progress", "Thread 0 ended."),
        sectionLine(deinit, "Progress", "Waiting on thread 1 to end...."),
        sectionLine(deinit, "Progress", "Thread 1 ended."),
        sectionLine(deinit, "Progress", "All threads ended."),
        sectionLine(deinit, "Progress", "done."),
    });
    const std::string stopStart = sectionLine(deinit, "Progress", "Starting");
    EXPECT_EQ(log.find(stopStart, log.find(stopStart) + 1), std::string::npos) << "stopped twice";
}

TEST_F(Pool, TheSettingDecidesTheCountOnAnyHardware)
{
    manager.defThreadCount = 5;
    TDrivenThreadManager* pool = drive();
    pool->hardware = 16;
    pool->start();
    const std::string log = logText();
    EXPECT_NE(log.find("System reports 16 hardware processing units, starting 5 threads."), std::string::npos);
    EXPECT_NE(log.find("Thread 4 started successfully."), std::string::npos);
    EXPECT_EQ(log.find("Thread 5 started"), std::string::npos);
}

// Without any worker, queued work runs on the calling thread at once and
// reports as usual: whether start was never called or every thread was refused.
TEST_F(Pool, WithoutWorkersQueuedJobsRunAtOnce)
{
    for (const bool started : {false, true}) {
        SCOPED_TRACE(started ? "every thread refused" : "not started");
        TDrivenThreadManager* pool = drive();
        if (started) {
            pool->refuse = true;
            pool->start();
        }
        const std::string name = started ? "refused.ldr" : "unstarted.ldr";
        TLDFile* file = fileOnDisk(name, "0 Model\r\n2 24 0 0 0 1 1 1\r\n");
        TLDInventoryEntry entry;
        entry.path = TWideString((dir / name).string(), true);
        TPartBinBasicGroup group{TWideString("g"), TWideString(), pbgkBasic};

        pool->queueFileLoad(file);
        EXPECT_EQ(file->lines.count, 2);
        pool->queueHeaderLoad(&entry);
        EXPECT_EQ(entry.description.toUTF8(), "Model");
        pool->queueHeaderLoad(nullptr);
        pool->queueGroupSync(&group);
        pool->queueGroupSync(nullptr);
        EXPECT_FALSE(pool->isBusy());
        EXPECT_EQ(pendingKinds(), (std::vector<int>{jrFileLoaded, jrHeaderLoaded, jrHeaderBatchDone, jrGroupSynced,
                                                   jrGroupBatchDone}));

        pool->waitUntilIdle();   // returns at once and processes
        EXPECT_TRUE(file->loaded);
        EXPECT_EQ(entry.state, iesCurrent);
        pool->stop();
    }
    const std::string log = logText();
    const char* init = "Threads initialization";
    expectInOrder(log, {
        sectionLine(init, "Progress", "System reports 4 hardware processing units, starting 6 threads."),
        sectionLine(init, "Error   ", "Thread 0 failed to start."),
        sectionLine(init, "Error   ", "Thread 5 failed to start."),
        sectionLine("Threads deinitialization", "Progress", "All threads ended."),
    });
    EXPECT_EQ(log.find("Waiting on thread"), std::string::npos);
}

TEST_F(Pool, FileLoadsGoFirstAndNoPreparationStartsWhileOneRuns)
{
    TDrivenThreadManager* pool = startDriven();
    TLDFile* file = fileOnDisk("first.ldr", "0 First\r\n");
    TLDSubFile* a = loadedSubFile("a.ldr");
    TLDSubFile* b = loadedSubFile("b.ldr");
    TLDInventoryEntry entry;
    TPartBinBasicGroup group{TWideString("g"), TWideString(), pbgkBasic};
    pool->queueGroupSync(&group);
    pool->queueRenderPrep(a);
    pool->queueRenderPrep(b);
    pool->queueHeaderLoad(&entry);
    pool->queueFileLoad(file);
    EXPECT_EQ(pool->queuedLoadCount(), 1);

    TLDJob job;
    ASSERT_TRUE(pool->takeJob(job));
    EXPECT_EQ(job.kind, jkFileLoad);
    EXPECT_EQ(job.file, file);
    EXPECT_EQ(pool->queuedLoadCount(), 0);
    // the preparations wait for the load, the header load does not
    ASSERT_TRUE(pool->takeJob(job));
    EXPECT_EQ(job.kind, jkHeaderLoad);
    EXPECT_EQ(job.entry, &entry);
    ASSERT_TRUE(pool->takeJob(job));
    EXPECT_EQ(job.kind, jkGroupSync);
    EXPECT_EQ(job.group, &group);

    ASSERT_TRUE(file->load());
    pool->fileLoadDone(file);
    // last queued, first prepared
    ASSERT_TRUE(pool->takeJob(job));
    EXPECT_EQ(job.kind, jkRenderPrep);
    EXPECT_EQ(job.subFile, b);
    ASSERT_TRUE(pool->takeJob(job));
    EXPECT_EQ(job.subFile, a);
}

TEST_F(Pool, BusyCountsEverythingButQueuedGroupSyncs)
{
    TDrivenThreadManager* pool = startDriven();
    TPartBinBasicGroup group{TWideString("g"), TWideString(), pbgkBasic};
    TLDInventoryEntry entry;
    TLDFile* file = fileOnDisk("busy.ldr", "0 Busy\r\n");
    TLDJob job;

    pool->queueGroupSync(&group);
    EXPECT_FALSE(pool->isBusy());
    ASSERT_TRUE(pool->takeJob(job));
    EXPECT_TRUE(pool->isBusy());
    pool->groupSyncDone(&group);
    EXPECT_FALSE(pool->isBusy());

    pool->queueHeaderLoad(&entry);
    EXPECT_TRUE(pool->isBusy());
    pool->clearHeaderLoads();
    EXPECT_FALSE(pool->isBusy());

    pool->queueFileLoad(file);
    EXPECT_TRUE(pool->isBusy());
    ASSERT_TRUE(pool->takeJob(job));
    EXPECT_TRUE(pool->isBusy());
    pool->fileLoadDone(file);
    EXPECT_FALSE(pool->isBusy());
}

// The pool side of a batch: queue one object, end the batch, take a job and
// report its end.
struct BatchKind {
    const char* name;
    int doneKind;
    int lastKind;
    std::function<void(TLDThreadManager&, void*)> queue;
    std::function<void(TLDThreadManager&, void*)> done;
    std::function<void*(const TLDJobResult&)> payload;
};

std::vector<BatchKind> batchKinds()
{
    return {
        {"header", jrHeaderLoaded, jrHeaderBatchDone,
         [](TLDThreadManager& p, void* o) { p.queueHeaderLoad(static_cast<TLDInventoryEntry*>(o)); },
         [](TLDThreadManager& p, void* o) { p.headerLoadDone(static_cast<TLDInventoryEntry*>(o)); },
         [](const TLDJobResult& r) -> void* { return r.headerJob; }},
        {"group", jrGroupSynced, jrGroupBatchDone,
         [](TLDThreadManager& p, void* o) { p.queueGroupSync(static_cast<TPartBinGroup*>(o)); },
         [](TLDThreadManager& p, void* o) { p.groupSyncDone(static_cast<TPartBinGroup*>(o)); },
         [](const TLDJobResult& r) -> void* { return r.partBinGroup; }},
    };
}

TEST_F(Pool, ABatchEndsOnceWithWhicheverComesLast)
{
    TLDInventoryEntry entries[2];
    TPartBinBasicGroup groups[2] = {{TWideString("a"), TWideString(), pbgkBasic},
                                     {TWideString("b"), TWideString(), pbgkBasic}};
    for (const BatchKind& batch : batchKinds()) {
        SCOPED_TRACE(batch.name);
        const bool header = batch.doneKind == jrHeaderLoaded;
        void* first = header ? static_cast<void*>(&entries[0]) : static_cast<void*>(&groups[0]);
        void* second = header ? static_cast<void*>(&entries[1]) : static_cast<void*>(&groups[1]);
        TDrivenThreadManager* pool = startDriven();
        TLDJob job;

        // an empty batch ends at once, without payload
        batch.queue(*pool, nullptr);
        std::vector<TLDJobResult> results = pendingResults();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].kind, batch.lastKind);
        EXPECT_EQ(batch.payload(results[0]), nullptr);
        manager.processJobResults();

        // two running when the batch closes: the second to end closes it
        batch.queue(*pool, first);
        batch.queue(*pool, second);
        ASSERT_TRUE(pool->takeJob(job));
        ASSERT_TRUE(pool->takeJob(job));
        batch.queue(*pool, nullptr);
        EXPECT_TRUE(pendingResults().empty());
        batch.done(*pool, first);
        batch.done(*pool, second);
        results = pendingResults();
        ASSERT_EQ(results.size(), 2u);
        EXPECT_EQ(results[0].kind, batch.doneKind);
        EXPECT_EQ(batch.payload(results[0]), first);
        EXPECT_EQ(results[1].kind, batch.lastKind);
        EXPECT_EQ(batch.payload(results[1]), second);
        manager.processJobResults();

        // the last one ends while the batch is still open: the end-of-batch call closes it
        batch.queue(*pool, first);
        ASSERT_TRUE(pool->takeJob(job));
        batch.done(*pool, first);
        batch.queue(*pool, nullptr);
        results = pendingResults();
        ASSERT_EQ(results.size(), 2u);
        EXPECT_EQ(results[0].kind, batch.doneKind);
        EXPECT_EQ(results[1].kind, batch.lastKind);
        EXPECT_EQ(batch.payload(results[1]), nullptr);
        manager.processJobResults();
        pool->stop();
    }
}

// A header load still running when the queue is cleared ends without taking
// the count below zero, so a later load still counts as running.
TEST_F(Pool, ClearedHeaderLoadsKeepTheCountSound)
{
    TDrivenThreadManager* pool = startDriven();
    TLDInventoryEntry stale, fresh;
    TLDJob job;
    pool->queueHeaderLoad(&stale);
    ASSERT_TRUE(pool->takeJob(job));
    pool->clearHeaderLoads();
    pool->headerLoadDone(&stale);
    pool->queueHeaderLoad(&fresh);
    ASSERT_TRUE(pool->takeJob(job));
    EXPECT_TRUE(pool->isBusy());
    pool->headerLoadDone(&fresh);
    EXPECT_FALSE(pool->isBusy());
}

// The test thread plays the worker; the hold is asked for on another thread,
// which stands for the GUI thread.
TEST_F(Pool, PrepSubFileNowStartsOnlyThatSubFile)
{
    TDrivenThreadManager* pool = startDriven();
    TLDSubFile* c = loadedSubFile("c.ldr");
    TLDSubFile* d = loadedSubFile("d.ldr");
    TLDSubFile* e = loadedSubFile("e.ldr");
    for (TLDSubFile* subFile : {c, d, c, e}) pool->queueRenderPrep(subFile);

    std::thread gui([&] { pool->prepSubFileNow(c); });
    while (!pool->holdsPreps()) std::this_thread::yield();
    TLDJob job;
    ASSERT_TRUE(pool->takeJob(job));
    EXPECT_EQ(job.subFile, c);
    // both entries of C went, D and E stay in their order
    EXPECT_EQ(pool->queuedPreps(), (std::vector<TLDSubFile*>{d, e}));
    pool->renderPrepDone(c, true);
    gui.join();
    EXPECT_TRUE(pool->holdsPreps());
    EXPECT_EQ(pool->queuedPreps(), (std::vector<TLDSubFile*>{d, e}));

    pool->releasePrepHold();
    ASSERT_TRUE(pool->takeJob(job));
    EXPECT_EQ(job.subFile, e);
    ASSERT_TRUE(pool->takeJob(job));
    EXPECT_EQ(job.subFile, d);
}

TEST_F(Pool, PrepSubFileNowForAnUnqueuedSubFileWaitsOnlyForRunningOnes)
{
    TDrivenThreadManager* pool = startDriven();
    TLDSubFile* running = loadedSubFile("running.ldr");
    TLDSubFile* queued = loadedSubFile("queued.ldr");
    TLDSubFile* other = loadedSubFile("other.ldr");
    pool->queueRenderPrep(running);
    TLDJob job;
    ASSERT_TRUE(pool->takeJob(job));
    pool->queueRenderPrep(queued);

    std::thread gui([&] { pool->prepSubFileNow(other); });
    while (!pool->holdsPreps()) std::this_thread::yield();
    pool->renderPrepDone(running, true);
    gui.join();
    EXPECT_EQ(pool->queuedPreps(), std::vector<TLDSubFile*>{queued});

    // nothing running: it returns at once, the hold set
    pool->releasePrepHold();
    pool->prepSubFileNow(nullptr);
    EXPECT_TRUE(pool->holdsPreps());
    EXPECT_EQ(pool->queuedPreps(), std::vector<TLDSubFile*>{queued});
}

TEST_F(Pool, BogusJobIsLoggedAndSkipped)
{
    TLDThread(manager.threadManager.get()).runJob(TLDJob());
    EXPECT_NE(logText().find("| Error    | Should not happen (TLDThread::operator()() -> bogus work given to thread!), "
                             "this should never happen and is probably caused by e.g. out of sync enum handling."),
              std::string::npos);
    EXPECT_TRUE(pendingKinds().empty());
}

// A library folder whose every read runs out of memory, as reading a huge
// file would.
class TExhaustedDirCache : public TLDDirCache {
public:
    TExhaustedDirCache() : TLDDirCache(TWideString("/exhausted/"), 0, nullptr, TWideString()) {}
    bool needsRefresh() override { return false; }
    void listEntries(TLogContext*) override {}
    bool readLines(const TWideString&, TWideStringList&, TLogContext*) override { throw std::bad_alloc(); }
};

// A job that throws fails alone: it is logged, the load ends as a read
// failure, and the same worker goes on with the next job.
TEST_F(Pool, AJobThatThrowsIsLoggedAndTheNextOneRuns)
{
    manager.defThreadCount = 1;
    TDrivenThreadManager* pool = drive();
    pool->realWorkers = true;
    pool->start();
    TExhaustedDirCache exhausted;
    TLDFile* huge = vornik::test::addOpenFile(
        manager, std::make_unique<TLDFile>(TWideString("/exhausted/huge.dat"), TWideString("huge.dat"), lkNormal,
                                           skUnknown, false, false, nullptr, &exhausted));
    TLDFile* next = fileOnDisk("next.ldr", "0 Next\r\n");

    // The queues are stacks: the huge file is taken first.
    pool->queueFileLoad(next);
    pool->queueFileLoad(huge);
    pool->waitForFileLoads();
    manager.processJobResults();

    EXPECT_NE(logText().find("| Error    | File load failed: std::bad_alloc."), std::string::npos) << logText();
    EXPECT_EQ(huge->subFiles[0]->state, sfReadFail);
    EXPECT_EQ(next->subFiles[0]->state, sfReady);
    EXPECT_EQ(next->lines.count, 1);
    EXPECT_TRUE(pool->isRunning());
}

// A setting that changes how meshes are drawn releases the GL data of every
// open file, on the GUI thread, while a worker may be building a part's mesh:
// that mesh is the worker's until its result is in.
TEST_F(Pool, AReleaseOfGLDataWhileAPartIsPreparedLeavesItsMeshToTheWorker)
{
    TDrivenThreadManager* pool = drive();
    pool->realWorkers = true;
    pool->start();
    std::string text = "0 Strip\r\n0 Name: strip.dat\r\n0 !LDRAW_ORG Part\r\n";
    constexpr int triangles = 20000;
    for (int i = 0; i < triangles; i++) {
        const std::string x = std::to_string(i), next = std::to_string(i + 1);
        text += "3 16 " + x + " 0 0 " + next + " 0 0 " + x + " 1 0\r\n";
    }
    TLDFile* file = fileOnDisk("strip.dat", text);
    pool->queueFileLoad(file);
    pool->waitForFileLoads();
    manager.processJobResults();
    TLDSubFile* part = file->subFiles[0];
    ASSERT_EQ(part->renderMode, rmPartMesh);
    ASSERT_EQ(part->state, sfLoaded);
    manager.postJobResult(part, jrPrepRequest, 0);
    manager.processJobResults();
    ASSERT_EQ(part->state, sfPrepping);

    int releases = 0;
    while (pool->isBusy()) {
        manager.releaseRenderData();
        releases++;
    }
    pool->waitForRenderPrep(true);
    manager.processJobResults();
    EXPECT_GT(releases, 0);
    EXPECT_EQ(part->state, sfReady);
    ASSERT_NE(part->renderData, nullptr);
    EXPECT_EQ(part->renderData->triangleCount, triangles);
}

// A file read from a named pipe: its load starts when the worker opens the
// pipe and cannot end before the test closes its end.
class PipeFile {
public:
    explicit PipeFile(const std::filesystem::path& path) : path(path)
    {
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    }
    // Returns once a worker has started reading.
    void waitForReader() { out.open(path, std::ios::binary); }
    void finish(const std::string& content)
    {
        out << content;
        out.close();
    }
    std::filesystem::path path;
    std::ofstream out;
};

// The running load finishes before its thread ends; the queued ones never run.
TEST_F(Pool, StopLetsTheRunningJobEndAndDropsQueuedOnes)
{
    manager.defThreadCount = 1;
    TDrivenThreadManager* pool = drive();
    pool->realWorkers = true;
    pool->start();
    PipeFile pipe(dir / "slow.ldr");
    TLDFile* slow = registered(pipe.path);
    TLDFile* queued1 = fileOnDisk("q1.ldr", "0 Q1\r\n");
    TLDFile* queued2 = fileOnDisk("q2.ldr", "0 Q2\r\n");

    pool->queueFileLoad(slow);
    pipe.waitForReader();
    pool->queueFileLoad(queued1);
    pool->queueFileLoad(queued2);
    std::thread gui([&] { pool->stop(); });
    while (pool->isRunning()) std::this_thread::yield();
    pipe.finish("0 Slow\r\n");
    gui.join();

    std::vector<TLDJobResult> results = pendingResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].subFile, slow->subFiles[0]);
    EXPECT_EQ(slow->lines.count, 1);
    EXPECT_EQ(queued1->lines.count, 0);
    EXPECT_EQ(queued2->lines.count, 0);
    EXPECT_FALSE(pool->isBusy());
    expectInOrder(logText(), {"Waiting on thread 0 to end....", "Thread 0 ended.", "All threads ended."});
}

// The manager stops its workers before it deletes the files they work on.
TEST_F(Pool, DestroyingTheManagerJoinsTheWorkersFirst)
{
    auto* owner = new TLDLibraryManager;
    owner->defThreadCount = 2;
    owner->threadManager->start();
    for (int i = 0; i < 20; i++) {
        const std::string name = "gone" + std::to_string(i) + ".ldr";
        std::ofstream(dir / name, std::ios::binary) << "0 Gone\r\n2 24 0 0 0 1 1 1\r\n";
        TLDFile* file = vornik::test::addOpenFile(
            *owner, std::make_unique<TLDFile>(TWideString((dir / name).string(), true), TWideString(), lkNormal,
                                              skModel, false));
        owner->threadManager->queueFileLoad(file);
    }
    delete owner;
}

// A worker stores the lines of every file it loads one after another in the
// manager's pages: small files share pages instead of taking one each.
TEST_F(Pool, AWorkerFillsPagesWithTheLinesOfFileAfterFile)
{
    manager.defThreadCount = 1;
    TDrivenThreadManager* pool = drive();
    pool->realWorkers = true;
    pool->start();
    constexpr int fileCount = 40;
    std::vector<TLDFile*> files;
    for (int i = 0; i < fileCount; i++) {
        files.push_back(fileOnDisk("small" + std::to_string(i) + ".ldr", "0 Small\r\n2 24 0 0 0 1 1 " +
                                                                           std::to_string(i) + "\r\n"));
    }
    for (TLDFile* file : files) pool->queueFileLoad(file);
    pool->waitForFileLoads();

    std::set<uintptr_t> pages;
    for (const TLDFile* file : files) {
        ASSERT_EQ(file->lines.count, 2);
        for (const TLDLine* line : file->lines) {
            pages.insert(reinterpret_cast<uintptr_t>(line) & ~(TLinePagePool::pageBytes - 1));
        }
    }
    EXPECT_LE(pages.size(), static_cast<size_t>(fileCount / 4));
    EXPECT_EQ(manager.linePages->pagesInUse(), pages.size());
}

// A group sync whose end queues it again, a number of times.
class TRequeuedSync : public TLDGroupSync {
public:
    TRequeuedSync(TLDThreadManager& pool, int times) : pool(pool), left(times) {}
    void syncContent() override {}
    void logSyncDone() override
    {
        if (--left > 0) pool.queueGroupSync(this);
    }

    TLDThreadManager& pool;
    int left;
};

// The wait for the group syncs also waits for syncs that a result queued and
// no worker has taken yet, which waiting for idle workers does not count.
TEST_F(Pool, WaitingForGroupSyncsFollowsSyncsThatResultsQueueAgain)
{
    manager.defThreadCount = 2;
    TDrivenThreadManager* pool = drive();
    pool->realWorkers = true;
    pool->start();
    manager.initialised = true;
    TRequeuedSync sync(*pool, 50);
    pool->queueGroupSync(&sync);
    pool->waitForGroupSyncs();
    EXPECT_EQ(sync.left, 0);
    pool->stop();
}

// Many small loads, preparations and header loads on eight real workers, with
// loads queued from two threads at once.
TEST_F(Pool, EightWorkersWorkThroughManyJobs)
{
    manager.defThreadCount = 8;
    TDrivenThreadManager* pool = drive();
    pool->realWorkers = true;
    pool->start();
    manager.initialised = true;

    constexpr int fileCount = 200;
    std::vector<TLDFile*> files;
    std::vector<TLDInventoryEntry> entries(fileCount);
    for (int i = 0; i < fileCount; i++) {
        const std::string name = "m" + std::to_string(i) + ".ldr";
        files.push_back(fileOnDisk(name, "0 Model " + std::to_string(i) +
                                             "\r\n0 Name: " + name + "\r\n3 4 0 0 0 1 0 0 0 1 0\r\n2 24 0 0 0 1 1 1\r\n"));
        entries[i].path = TWideString((dir / name).string(), true);
    }
    std::thread other([&] {
        for (int i = 1; i < fileCount; i += 2) pool->queueFileLoad(files[i]);
    });
    for (int i = 0; i < fileCount; i += 2) pool->queueFileLoad(files[i]);
    for (TLDInventoryEntry& entry : entries) pool->queueHeaderLoad(&entry);
    pool->queueHeaderLoad(nullptr);
    other.join();

    pool->waitForFileLoads();
    pool->waitUntilIdle();
    manager.processJobResults();
    ASSERT_EQ(edits.loaded.size(), static_cast<size_t>(fileCount));
    for (int i = 0; i < fileCount; i++) {
        ASSERT_TRUE(files[i]->loaded) << i;
        ASSERT_EQ(files[i]->lines.count, 4) << i;
        ASSERT_EQ(entries[i].state, iesCurrent) << i;
        ASSERT_EQ(entries[i].description.toUTF8(), "Model " + std::to_string(i));
        manager.postJobResult(files[i]->subFiles[0], jrPrepRequest, 0);
    }
    EXPECT_EQ(manager.inventoriesSaved, 1);

    pool->waitForRenderPrep(true);
    for (int i = 0; i < fileCount; i++) ASSERT_EQ(files[i]->subFiles[0]->state, sfReady) << i;
    EXPECT_FALSE(pool->isBusy());
    EXPECT_TRUE(pendingKinds().empty());
}

}  // namespace
}  // namespace vornik::test

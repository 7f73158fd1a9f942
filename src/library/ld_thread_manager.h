#pragma once
// TLDThreadManager: the pool of worker threads that runs all background work
// (file loads, render preparations, inventory header loads and part bin group
// syncs) from four job stacks under one mutex and one condition variable.
//
// A finished job never calls into the rest of the program: it posts a result
// record to the owning library manager, which the GUI thread drains with
// TLDLibraryManager::processJobResults.
//
// Without a worker thread (start not called yet, stopped, or no thread could
// be started) nothing would ever take a queued job, so every queue operation
// then runs its job at once on the calling thread, followed by the job's end
// operation, which posts the result as a worker would.
//
// Lock order: a job's end operation and the end of a batch take the library
// manager's resultMutex before `mutex`, so that the queue update and the
// posted result are seen together; nothing takes resultMutex while holding
// `mutex`.
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "base/grow_array.h"

class TLDBackgroundTask;
class TLDFile;
class TLDLibraryManager;
class TLinePagePool;
class TLDSubFile;
class TLDGroupSync;
struct TLDInventoryEntry;

// Job kinds handed out by takeJob.
enum TLDJobKind : int {
    jkNone = 0,
    jkFileLoad = 1,
    jkRenderPrep = 2,
    jkHeaderLoad = 3,
    jkGroupSync = 4,
    jkBackground = 5
};

// One job: the kind and the object it works on (only the one of the kind is set).
struct TLDJob {
    int kind = jkNone;
    TLDFile* file = nullptr;
    TLDSubFile* subFile = nullptr;
    TLDInventoryEntry* entry = nullptr;
    TLDGroupSync* group = nullptr;
    TLDBackgroundTask* task = nullptr;
    int piece = 0;  // of the background task
};

// The highest defThreadCount honoured.
constexpr int maxDefThreadCount = 25;

// The number of worker threads for the hardware threads the system reports
// (0 when it cannot tell) and the defThreadCount setting (clamped to
// 0..maxDefThreadCount; 0 leaves the choice to the hardware): 3/2 per hardware
// thread, at least 2.
int workerThreadCount(int hardwareThreads, int defThreadCount);

class TLDThreadManager {
public:
    // Not running, no threads, every queue empty. The owner receives the
    // results and supplies defThreadCount.
    explicit TLDThreadManager(TLDLibraryManager* owner);
    TLDThreadManager(const TLDThreadManager&) = delete;
    TLDThreadManager& operator=(const TLDThreadManager&) = delete;
    // Stops the workers.
    virtual ~TLDThreadManager();

    // GUI thread: starts the workers (stopping running ones first) and stops
    // them; stop joins every worker after it finished the job it runs, queued
    // jobs never run.
    void start();
    void stop();
    // The pool the workers store the lines of the files they load in: the
    // owner's, which outlives the workers (it stops them before anything else).
    TLinePagePool* linePages() const;

    // Queues, callable from any thread. Each queue is a stack (the entry
    // queued last is taken first) and takes the same object more than once.
    void queueFileLoad(TLDFile* file);
    // Only the result processing queues render preparations.
    void queueRenderPrep(TLDSubFile* subFile);
    // With an entry: queues it and opens the header batch. Without one: closes
    // the batch; when nothing is queued or running any more the end of the
    // batch is posted at once, otherwise the last header load posts it.
    void queueHeaderLoad(TLDInventoryEntry* entry);
    // The same for part bin group syncs.
    void queueGroupSync(TLDGroupSync* group);
    // Queues every piece of the task (owned by the caller until its end is
    // posted). Pieces are taken only when no other job waits.
    void queueBackgroundTask(TLDBackgroundTask* task);
    // Drops the queued header loads and closes the header batch.
    void clearHeaderLoads();

    // True while a header load or a group sync runs, or any file load or
    // render preparation is queued or running, or a header load is queued.
    bool isBusy();
    // File loads not yet taken by a worker.
    int queuedLoadCount();

    // GUI thread: the blocking waits. They process the job results after
    // every wake-up.
    // Until no file load is queued or running.
    void waitForFileLoads();
    // Until no render preparation is queued or running.
    void waitForRenderPrep(bool processResults);
    // Until the workers are idle (queued group syncs do not count).
    void waitUntilIdle();
    // Until no group sync is queued or running; a result may queue another.
    void waitForGroupSyncs();
    // Holds back every queued render preparation but the sub-file's (when it
    // is queued) and waits until that one and the running ones have ended.
    // The hold stays until releasePrepHold.
    void prepSubFileNow(TLDSubFile* subFile);
    void releasePrepHold();

    // Worker side. takeJob waits for a job and hands it out; false once the
    // workers are to end.
    bool takeJob(TLDJob& job);
    void fileLoadDone(TLDFile* file);
    void renderPrepDone(TLDSubFile* subFile, bool success);
    void headerLoadDone(TLDInventoryEntry* entry);
    void groupSyncDone(TLDGroupSync* group);
    void backgroundPieceDone(TLDBackgroundTask* task);

protected:
    // Seams of the start: the processors the process may run on (0 when the
    // system cannot tell) and the creation of one worker thread, which throws
    // std::system_error when the platform refuses it.
    virtual int hardwareThreads() const;
    virtual std::thread spawnWorker();

    // Whether a job has to run on the calling thread: no worker exists. The
    // caller holds `mutex`.
    bool runsInline() const { return threads.empty(); }
    // Runs the job on the calling thread, its end operation included.
    void runInline(const TLDJob& job);
    // After a job was queued (or, with now, taken on the spot): runs it here
    // when no worker exists, else wakes the workers.
    void dispatch(bool now, const TLDJob& job);
    // The end of a header or group batch (queued as none): posts the batch's
    // end when nothing of it is queued or running any more.
    void endHeaderBatch();
    void endGroupBatch();
    // Anything the idle wait waits for; the caller holds `mutex`.
    bool workPending() const;
    // Processes the job results with `mutex` released meanwhile.
    void processResultsUnlocked(std::unique_lock<std::mutex>& lock);

    TLDLibraryManager* owner;
    std::mutex mutex;
    std::condition_variable jobSignal;   // every wake-up wakes all waiters
    bool running = false;
    std::vector<std::thread> threads;    // in start order
    TGrowArray<TLDFile*> fileLoadQueue;
    TGrowArray<TLDFile*> fileLoadsRunning;
    TGrowArray<TLDSubFile*> prepQueue;
    TGrowArray<TLDSubFile*> prepsRunning;
    TGrowArray<TLDInventoryEntry*> headerLoadQueue;
    bool headerBatchOpen = false;
    bool prepHold = false;
    int headerLoadsRunning = 0;
    TLDSubFile* prepPriority = nullptr;  // the one queued sub-file that may start during prepHold
    TGrowArray<TLDGroupSync*> groupSyncQueue;
    bool groupBatchOpen = false;
    int groupSyncsRunning = 0;
    // Queued pieces (a stack, as the other queues), and per task the pieces
    // not yet ended; the last one to end posts the task's end.
    std::vector<std::pair<TLDBackgroundTask*, int>> backgroundQueue;
    std::vector<std::pair<TLDBackgroundTask*, int>> backgroundPiecesLeft;
    int backgroundPiecesRunning = 0;
    // At most half the workers (at least one) run background pieces at once.
    int maxBackgroundPieces() const;
};

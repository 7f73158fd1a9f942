/*
 * Hands jobs from the queue operations to the workers and their ends back to the owner as results.
 * A queue operation adds to a stack under the mutex and signals; takeJob moves a job from its
 * stack to a running list or count in one locked step; the matching end operation removes it there
 * and posts the result under both locks. The waits rely on this: a job that has not ended is
 * visible as queued or running whenever the mutex is free. Workers and waiting threads share one
 * signal, so whoever wakes checks its own condition again.
 */
#include "library/ld_thread_manager.h"

#include <sched.h>

#include <algorithm>
#include <system_error>

#include "base/log_section.h"
#include "base/logger.h"
#include "ldraw/documents/ld_file.h"
#include "library/ld_job_result.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread.h"

int workerThreadCount(int hardwareThreads, int defThreadCount)
{
    // A setting of 40 gives 25 threads, and -3 becomes 0, which leaves the choice to the hardware.
    // The upper limit binds the setting only: 32 hardware threads give 48 workers.
    const int setting = std::clamp(defThreadCount, 0, maxDefThreadCount);
    if (setting > 0) return setting;
    if (hardwareThreads <= 0) return 2;
    // The division rounds down: 3 hardware threads give 4 workers, and 1 gives 1, which is raised
    // to 2.
    return std::max(hardwareThreads * 3 / 2, 2);
}

namespace {

// The list must not be empty; takeJob checks that under the same lock before it calls this.
template <class T>
T takeLast(TGrowArray<T>& list)
{
    T item = list[list.count - 1];
    list.removeAt(list.count - 1);
    return item;
}

// A running job leaves its list once, even when it is in it more than once.
template <class T>
void removeOnce(TGrowArray<T>& list, T item)
{
    const int index = list.indexOf(item);
    if (index >= 0) list.removeAt(index);
}

template <class T>
void removeEvery(TGrowArray<T>& list, T item)
{
    // The search goes on at the index just removed, because the entries behind it have moved down
    // by one.
    for (int index = list.indexOf(item); index >= 0; index = list.indexOf(item, index)) list.removeAt(index);
}

void logIndexed(TLogContext* section, int level, const char* format, int index)
{
    if (logAdmits(level)) logMsg(section, level, format, index);
}

// The end of a job: the queue update and its result happen together, under
// resultMutex first and then the queue mutex (the one lock order of the pool).
template <class Update>
void underBothLocks(std::mutex& resultMutex, std::mutex& queueMutex, Update update)
{
    std::lock_guard results(resultMutex);
    std::lock_guard queues(queueMutex);
    update();
}

}  // namespace

TLDThreadManager::TLDThreadManager(TLDLibraryManager* owner) : owner(owner) {}

TLDThreadManager::~TLDThreadManager()
{
    stop();
}

TLinePagePool* TLDThreadManager::linePages() const
{
    return owner ? owner->linePages.get() : nullptr;
}

int TLDThreadManager::hardwareThreads() const
{
    // The processors this process may run on: in a container or a start
    // pinned to some processors, fewer than the machine has, which the
    // standard library's count reports.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // When the call fails, for instance because the machine has more processors than cpu_set_t can
    // hold, the library's count is used, which may be 0 for unknown.
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return CPU_COUNT(&allowed);
    return static_cast<int>(std::thread::hardware_concurrency());
}

std::thread TLDThreadManager::spawnWorker()
{
    return std::thread(TLDThread(this));
}

// ---- Starting and stopping ----

void TLDThreadManager::start()
{
    // Joins the old workers and empties the queues, so jobs queued for them are not carried over
    // to the new ones.
    stop();
    TLogSection section(logLevelProgress, TLogSection::endDone, "Threads initialization");
    const int hardware = hardwareThreads();
    const int count = workerThreadCount(hardware, owner->defThreadCount);
    if (logAdmits(logLevelProgress)) {
        logMsg(&section, logLevelProgress, "System reports %i hardware processing units, starting %i threads.",
               hardware > 0 ? hardware : 1, count);
    }
    // No worker takes a job before the last one exists.
    std::lock_guard lock(mutex);
    running = true;
    for (int i = 0; i < count; i++) {
        // A refused thread only makes the pool smaller. If none starts, threads stays empty and
        // the queue operations run their jobs on the calling thread.
        try {
            threads.push_back(spawnWorker());
            logIndexed(&section, logLevelProgress, "Thread %i started successfully.", i);
        } catch (const std::system_error&) {
            logIndexed(&section, logLevelError, "Thread %i failed to start.", i);
        }
    }
}

void TLDThreadManager::stop()
{
    {
        std::lock_guard lock(mutex);
        // Makes a second stop, or one before the first start, do nothing; start and the destructor
        // count on that.
        if (!running) return;
    }
    TLogSection section(logLevelProgress, TLogSection::endDone, "Threads deinitialization");
    {
        std::lock_guard lock(mutex);
        // Changed under the mutex, so that a worker which has just seen running as true is already
        // waiting when the notification comes and cannot miss it.
        running = false;
    }
    jobSignal.notify_all();
    // Only this thread changes the thread list, so it is read without the lock.
    for (int i = 0; i < static_cast<int>(threads.size()); i++) {
        logIndexed(&section, logLevelProgress, "Waiting on thread %i to end....", i);
        // The mutex must be free here: a worker needs it to report the end of its job and to leave
        // takeJob. For the same reason a worker must not call stop, as it would join itself.
        threads[i].join();
        logIndexed(&section, logLevelProgress, "Thread %i ended.", i);
    }
    if (logAdmits(logLevelProgress)) logMsg(&section, logLevelProgress, "All threads ended.");

    std::lock_guard lock(mutex);
    // With the list empty, runsInline turns true, and jobs queued from now on run on their
    // caller's thread.
    threads.clear();
    fileLoadQueue.clear();
    fileLoadsRunning.clear();
    prepQueue.clear();
    prepsRunning.clear();
    headerLoadQueue.clear();
    // Queued groups would otherwise be synced by the next start, long after
    // their owner may have dropped them.
    groupSyncQueue.clear();
    // A task whose pieces never run is never finished; its owner deletes it.
    backgroundQueue.clear();
    backgroundPiecesLeft.clear();
    backgroundPiecesRunning = 0;
    headerLoadsRunning = 0;
    groupSyncsRunning = 0;
    // A hold left standing would keep the next workers from taking render preparations until
    // someone released it.
    prepHold = false;
    prepPriority = nullptr;
}

// ---- Queues ----

void TLDThreadManager::runInline(const TLDJob& job)
{
    TLDThread(this).runJob(job);
}

void TLDThreadManager::queueFileLoad(TLDFile* file)
{
    bool now;
    {
        std::lock_guard lock(mutex);
        // The choice and the list entry are made under one lock. A job run on the spot goes
        // straight to the running list, where fileLoadDone expects to find it.
        now = runsInline();
        (now ? fileLoadsRunning : fileLoadQueue).add(file);
    }
    dispatch(now, {jkFileLoad, file, nullptr, nullptr, nullptr});
}

// Called with the mutex released: the end operation of a job run here locks it again, and
// std::mutex cannot be locked twice by one thread.
void TLDThreadManager::dispatch(bool now, const TLDJob& job)
{
    if (now) {
        runInline(job);
    } else {
        // Waking a single waiter could reach a thread blocked in one of the waits instead of a
        // worker, and the job would be left lying.
        jobSignal.notify_all();
    }
}

void TLDThreadManager::queueRenderPrep(TLDSubFile* subFile)
{
    bool now;
    {
        std::lock_guard lock(mutex);
        now = runsInline();
        (now ? prepsRunning : prepQueue).add(subFile);
    }
    dispatch(now, {jkRenderPrep, nullptr, subFile, nullptr, nullptr});
}

void TLDThreadManager::queueHeaderLoad(TLDInventoryEntry* entry)
{
    if (!entry) {
        endHeaderBatch();
        return;
    }
    bool now;
    {
        std::lock_guard lock(mutex);
        // The open batch keeps an early finisher from ending it. If the first entry is loaded
        // before the second is queued, the count is 1 and the queue empty, yet headerLoadDone
        // posts jrHeaderLoaded, not jrHeaderBatchDone.
        headerBatchOpen = true;
        now = runsInline();
        if (now) {
            headerLoadsRunning++;
        } else {
            headerLoadQueue.add(entry);
        }
    }
    dispatch(now, {jkHeaderLoad, nullptr, nullptr, entry, nullptr});
}

void TLDThreadManager::queueGroupSync(TLDGroupSync* group)
{
    if (!group) {
        endGroupBatch();
        return;
    }
    bool now;
    {
        std::lock_guard lock(mutex);
        groupBatchOpen = true;
        now = runsInline();
        if (now) {
            groupSyncsRunning++;
        } else {
            groupSyncQueue.add(group);
        }
    }
    dispatch(now, {jkGroupSync, nullptr, nullptr, nullptr, group});
}

namespace {

// One worker in this many runs background pieces at most.
constexpr int backgroundShare = 2;

}  // namespace

int TLDThreadManager::maxBackgroundPieces() const
{
    // Seven workers allow 3 pieces at once; a single worker gives 0, raised to 1 so that
    // background tasks still get done.
    return std::max(1, static_cast<int>(threads.size()) / backgroundShare);
}

void TLDThreadManager::queueBackgroundTask(TLDBackgroundTask* task)
{
    const int pieces = task ? task->pieceCount() : 0;
    if (pieces <= 0) {
        // Without pieces no backgroundPieceDone would ever come, so the task's end is posted here.
        if (task) underBothLocks(owner->resultMutex, mutex, [this, task] { owner->addBackgroundResult(task); });
        return;
    }
    bool now;
    {
        std::lock_guard lock(mutex);
        now = runsInline();
        // Entered before the first piece can run, because backgroundPieceDone looks the task up
        // here to count it down.
        backgroundPiecesLeft.emplace_back(task, pieces);
        // Stacked from the last piece, so that the first is taken first.
        if (!now) {
            for (int piece = pieces - 1; piece >= 0; piece--) backgroundQueue.emplace_back(task, piece);
        }
    }
    if (!now) {
        jobSignal.notify_all();
        return;
    }
    // These pieces are not counted in backgroundPiecesRunning, which is why backgroundPieceDone
    // lowers that count only when it is above 0.
    for (int piece = 0; piece < pieces; piece++) runInline({jkBackground, nullptr, nullptr, nullptr, nullptr, task, piece});
}

void TLDThreadManager::endHeaderBatch()
{
    // Closing the batch and looking for remaining loads is one step under both locks. Either a
    // load is left, and the last one finds the batch closed and posts its end, or none is left and
    // the end is posted here.
    underBothLocks(owner->resultMutex, mutex, [this] {
        headerBatchOpen = false;
        if (headerLoadsRunning == 0 && headerLoadQueue.isEmpty()) {
            owner->addJobResult(nullptr, nullptr, nullptr, jrHeaderBatchDone);
        }
    });
}

void TLDThreadManager::endGroupBatch()
{
    underBothLocks(owner->resultMutex, mutex, [this] {
        groupBatchOpen = false;
        if (groupSyncsRunning == 0 && groupSyncQueue.isEmpty()) {
            owner->addJobResult(nullptr, nullptr, nullptr, jrGroupBatchDone);
        }
    });
}

void TLDThreadManager::clearHeaderLoads()
{
    std::lock_guard lock(mutex);
    headerLoadQueue.clear();
    // Loads already running are not stopped. When one ends with the count at 0 it does not pass
    // for the last, so it posts a plain jrHeaderLoaded.
    headerLoadsRunning = 0;
    headerBatchOpen = false;
}

// ---- State ----

bool TLDThreadManager::workPending() const
{
    // Background pieces are left out on purpose of the idle check: isBusy can return false, and
    // waitUntilIdle can return, while a background task is still running.
    return headerLoadsRunning > 0 || groupSyncsRunning > 0 || !fileLoadQueue.isEmpty() ||
           !fileLoadsRunning.isEmpty() || !prepQueue.isEmpty() || !prepsRunning.isEmpty() ||
           !headerLoadQueue.isEmpty();
}

bool TLDThreadManager::isBusy()
{
    std::lock_guard lock(mutex);
    return workPending();
}

int TLDThreadManager::queuedLoadCount()
{
    std::lock_guard lock(mutex);
    return fileLoadQueue.count;
}

// ---- Waits ----

void TLDThreadManager::processResultsUnlocked(std::unique_lock<std::mutex>& lock)
{
    // Processing results may queue new jobs, which locks the mutex, and resultMutex must not be
    // taken while it is held. Callers have to test their condition again afterwards, since the
    // queues may have changed.
    lock.unlock();
    owner->processJobResults();
    lock.lock();
}

void TLDThreadManager::waitForFileLoads()
{
    std::unique_lock lock(mutex);
    while (!fileLoadQueue.isEmpty() || !fileLoadsRunning.isEmpty()) {
        jobSignal.wait(lock);
        processResultsUnlocked(lock);
    }
}

void TLDThreadManager::waitForRenderPrep(bool processResults)
{
    // Done even when processResults is false: render preparations are queued by result processing,
    // so one still due from a finished file load would otherwise not be in prepQueue yet.
    owner->processJobResults();
    std::unique_lock lock(mutex);
    while (!prepQueue.isEmpty() || !prepsRunning.isEmpty()) {
        jobSignal.wait(lock);
        if (processResults) processResultsUnlocked(lock);
    }
    lock.unlock();
    // Picks up results posted between the last processing in the loop and the moment the mutex was
    // locked again.
    if (processResults) owner->processJobResults();
}

void TLDThreadManager::waitForGroupSyncs()
{
    for (;;) {
        owner->processJobResults();
        // A sync's result comes with the end of its run, under both locks:
        // seen together, nothing is left that could queue another.
        bool settled = false;
        underBothLocks(owner->resultMutex, mutex, [this, &settled] {
            settled = groupSyncsRunning == 0 && groupSyncQueue.isEmpty() && owner->jobResults.isEmpty();
        });
        if (settled) return;
        std::unique_lock lock(mutex);
        // Tested again because the last sync may have ended since the check above; its signal
        // would be gone and the wait could last forever. With only results left, the loop goes
        // round to process them.
        if (groupSyncsRunning > 0 || !groupSyncQueue.isEmpty()) jobSignal.wait(lock);
    }
}

void TLDThreadManager::waitUntilIdle()
{
    owner->processJobResults();
    std::unique_lock lock(mutex);
    while (workPending()) {
        jobSignal.wait(lock);
        processResultsUnlocked(lock);
    }
}

void TLDThreadManager::prepSubFileNow(TLDSubFile* subFile)
{
    std::unique_lock lock(mutex);
    prepHold = true;
    // A sub-file that is not queued gets no priority, as no worker would ever clear it. If it is
    // already being prepared, the wait for prepsRunning covers it.
    prepPriority = subFile && prepQueue.indexOf(subFile) >= 0 ? subFile : nullptr;
    if (prepPriority) jobSignal.notify_all();
    // takeJob clears prepPriority and adds the sub-file to prepsRunning under one lock, so this
    // test cannot slip through between the two.
    while (!prepsRunning.isEmpty() || prepPriority) {
        jobSignal.wait(lock);
        processResultsUnlocked(lock);
    }
}

void TLDThreadManager::releasePrepHold()
{
    {
        std::lock_guard lock(mutex);
        prepHold = false;
    }
    // Workers that passed over the held preparations are asleep and would not look at prepQueue
    // again without a signal.
    jobSignal.notify_all();
}

// ---- Worker side ----

bool TLDThreadManager::takeJob(TLDJob& job)
{
    job = TLDJob();
    std::unique_lock lock(mutex);
    for (;;) {
        // Tested before the queues, so that after stop a worker leaves even though jobs are still
        // queued.
        if (!running) return false;
        if (!fileLoadQueue.isEmpty()) {
            job.kind = jkFileLoad;
            job.file = takeLast(fileLoadQueue);
            fileLoadsRunning.add(job.file);
            return true;
        }
        // A preparation starts only when no file load is queued or running. Under a hold, only the
        // priority sub-file passes.
        if (!prepQueue.isEmpty() && fileLoadsRunning.isEmpty() && (!prepHold || prepPriority)) {
            job.kind = jkRenderPrep;
            if (prepPriority) {
                job.subFile = prepPriority;
                // A sub-file queued several times is prepared once here; its other entries would
                // otherwise stay behind as held duplicates.
                removeEvery(prepQueue, prepPriority);
                prepPriority = nullptr;
            } else {
                job.subFile = takeLast(prepQueue);
            }
            prepsRunning.add(job.subFile);
            return true;
        }
        if (!headerLoadQueue.isEmpty()) {
            job.kind = jkHeaderLoad;
            job.entry = takeLast(headerLoadQueue);
            headerLoadsRunning++;
            return true;
        }
        if (!groupSyncQueue.isEmpty()) {
            job.kind = jkGroupSync;
            job.group = takeLast(groupSyncQueue);
            groupSyncsRunning++;
            return true;
        }
        // Background pieces wait while files load or meshes are prepared, and
        // leave most workers free, so that what a user opens is not slowed.
        const bool othersRunning = !fileLoadsRunning.isEmpty() || !prepsRunning.isEmpty() || !prepQueue.isEmpty();
        // A preparation that is merely held back also counts as other work, so no new background
        // piece starts until prepQueue is empty. Pieces already running are not interrupted.
        if (!backgroundQueue.empty() && !othersRunning && backgroundPiecesRunning < maxBackgroundPieces()) {
            backgroundPiecesRunning++;
            job.kind = jkBackground;
            job.task = backgroundQueue.back().first;
            job.piece = backgroundQueue.back().second;
            backgroundQueue.pop_back();
            return true;
        }
        jobSignal.wait(lock);
    }
}

void TLDThreadManager::fileLoadDone(TLDFile* file)
{
    underBothLocks(owner->resultMutex, mutex, [this, file] {
        removeOnce(fileLoadsRunning, file);
        // A file without sub-files still posts a result, with a null sub-file.
        owner->addSubFileResult(file->subFiles.isEmpty() ? nullptr : file->subFiles[0], jrFileLoaded, 0);
    });
    // Besides the waits, this wakes workers that left preparations or background pieces alone
    // because this file was loading.
    jobSignal.notify_all();
}

void TLDThreadManager::renderPrepDone(TLDSubFile* subFile, bool success)
{
    underBothLocks(owner->resultMutex, mutex, [this, subFile, success] {
        removeOnce(prepsRunning, subFile);
        owner->addSubFileResult(subFile, jrPrepDone, success ? 1 : 0);
    });
    jobSignal.notify_all();
}

void TLDThreadManager::headerLoadDone(TLDInventoryEntry* entry)
{
    underBothLocks(owner->resultMutex, mutex, [this, entry] {
        // Worked out before the count is lowered, so 1 stands for this load itself.
        const bool last = headerLoadsRunning == 1 && !headerBatchOpen && headerLoadQueue.isEmpty();
        // clearHeaderLoads may have reset the count while this load ran.
        if (headerLoadsRunning > 0) headerLoadsRunning--;
        owner->addJobResult(nullptr, entry, nullptr, last ? jrHeaderBatchDone : jrHeaderLoaded);
    });
    jobSignal.notify_all();
}

void TLDThreadManager::groupSyncDone(TLDGroupSync* group)
{
    underBothLocks(owner->resultMutex, mutex, [this, group] {
        const bool last = groupSyncsRunning == 1 && !groupBatchOpen && groupSyncQueue.isEmpty();
        if (groupSyncsRunning > 0) groupSyncsRunning--;
        owner->addJobResult(nullptr, nullptr, group, last ? jrGroupBatchDone : jrGroupSynced);
    });
    jobSignal.notify_all();
}

void TLDThreadManager::backgroundPieceDone(TLDBackgroundTask* task)
{
    underBothLocks(owner->resultMutex, mutex, [this, task] {
        if (backgroundPiecesRunning > 0) backgroundPiecesRunning--;
        for (auto left = backgroundPiecesLeft.begin(); left != backgroundPiecesLeft.end(); ++left) {
            if (left->first != task) continue;
            // A task of 3 pieces goes 3, 2, 1, 0, and whichever piece ends last posts the result,
            // whatever their order.
            if (--left->second == 0) {
                backgroundPiecesLeft.erase(left);
                owner->addBackgroundResult(task);
            }
            // Leaving the loop is required after the erase, which makes the iterator invalid.
            break;
        }
    });
    jobSignal.notify_all();
}

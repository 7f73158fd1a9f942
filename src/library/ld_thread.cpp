/*
 * Takes one job after another from the manager, picks the work by job kind and shields the thread
 * from exceptions. Once the work has ended, thrown or not, runJob calls the manager's end
 * operation for that kind, which takes the job off the running lists or counts. The manager also
 * calls runJob directly for a job that runs on the queuing thread.
 */
#include "library/ld_thread.h"

#include <exception>

#include "base/logger.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/line_arena.h"
#include "library/ld_background_task.h"
#include "library/ld_group_sync.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_thread_manager.h"

namespace {

// What each job kind is called in the log.
const char* const jobKindNames[] = {"Job", "File load", "Render preparation", "Header load", "Group sync",
                                    "Background task"};

}  // namespace

void TLDThread::operator()()
{
    TLineArena arena(0, manager->linePages());
    TLDJob job;
    while (manager->takeJob(job)) runJob(job, &arena);
}

void TLDThread::runJob(const TLDJob& job, TLineArena* arena)
{
    switch (job.kind) {
    case jkFileLoad:
        // readOk is cleared before fileLoadDone posts the result, so the code that handles the
        // result already sees the failed read.
        if (!runGuarded(job, [&job, arena] { job.file->load(arena); })) job.file->readOk = false;
        manager->fileLoadDone(job.file);
        break;
    case jkRenderPrep: {
        // Stays false when prepData throws, so a throw is reported like a preparation that
        // returned false.
        bool prepared = false;
        runGuarded(job, [&job, &prepared] { prepared = job.subFile->prepData(); });
        manager->renderPrepDone(job.subFile, prepared);
        break;
    }
    case jkHeaderLoad:
        // The outcome is dropped, but the end must still be reported: without it
        // headerLoadsRunning would stay up and isBusy would stay true.
        runGuarded(job, [&job] { job.entry->loadHeader(); });
        manager->headerLoadDone(job.entry);
        break;
    case jkGroupSync:
        runGuarded(job, [&job] { job.group->syncContent(); });
        manager->groupSyncDone(job.group);
        break;
    case jkBackground:
        runGuarded(job, [&job] { job.task->runPiece(job.piece); });
        manager->backgroundPieceDone(job.task);
        break;
    default:
        logOutOfSync("TLDThread::operator()() -> bogus work given to thread!");
        break;
    }
}

bool TLDThread::runGuarded(const TLDJob& job, const std::function<void()>& work)
{
    // An exception leaving a worker would end the program; the job fails
    // instead, and its end is reported as for any other job.
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        logJobFailure(job, error.what());
    } catch (...) {
        logJobFailure(job, "unknown exception");
    }
    return false;
}

void TLDThread::logJobFailure(const TLDJob& job, const char* reason)
{
    if (!logAdmits(logLevelError)) return;
    logMsg(nullptr, logLevelError, "%s failed: %s.", jobKindNames[job.kind], reason);
}

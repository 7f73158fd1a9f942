// The job result list: background work reports here, the GUI thread drains it.
#include <mutex>

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_background_task.h"
#include "library/ld_bin_client.h"
#include "library/ld_editor_client.h"
#include "library/ld_group_sync.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_job_result.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"

// ---- Posting ----

void TLDLibraryManager::addSubFileResult(TLDSubFile* subFile, int kind, int extra)
{
    for (const TLDJobResult* pending : jobResults) {
        if (pending->subFile == subFile && pending->kind == kind) return;
    }
    appendResult(std::make_unique<TLDJobResult>(TLDJobResult{subFile, nullptr, nullptr, kind, extra}));
}

void TLDLibraryManager::addJobResult(TLDSubFile* subFile, TLDInventoryEntry* entry, TLDGroupSync* group, int kind)
{
    appendResult(std::make_unique<TLDJobResult>(TLDJobResult{subFile, entry, group, kind, 0}));
}

void TLDLibraryManager::addBackgroundResult(TLDBackgroundTask* task)
{
    auto result = std::make_unique<TLDJobResult>();
    result->kind = jrBackgroundDone;
    result->task = task;
    appendResult(std::move(result));
}

void TLDLibraryManager::runInBackground(std::unique_ptr<TLDBackgroundTask> task)
{
    TLDBackgroundTask* queued = task.get();
    backgroundTasks.push_back(std::move(task));
    threadManager->queueBackgroundTask(queued);
}

void TLDLibraryManager::appendResult(std::unique_ptr<TLDJobResult> result)
{
    const bool wasEmpty = jobResults.isEmpty();
    jobResults.add(std::move(result));
    if (wasEmpty && resultWaker) resultWaker();
}

void TLDLibraryManager::setResultWaker(std::function<void()> waker)
{
    std::lock_guard lock(resultMutex);
    resultWaker = std::move(waker);
    // Results that came before the waker are woken for now: a later result
    // finds the list not empty and wakes nobody, and they would wait for the
    // timer.
    if (resultWaker && !jobResults.isEmpty()) resultWaker();
}

void TLDLibraryManager::postJobResult(TLDSubFile* subFile, int kind, int extra)
{
    std::lock_guard lock(resultMutex);
    addSubFileResult(subFile, kind, extra);
}

void TLDLibraryManager::postHeaderResult(TLDInventoryEntry* entry, int kind)
{
    std::lock_guard lock(resultMutex);
    addJobResult(nullptr, entry, nullptr, kind);
}

void TLDLibraryManager::postGroupResult(TLDGroupSync* group, int kind)
{
    std::lock_guard lock(resultMutex);
    addJobResult(nullptr, nullptr, group, kind);
}

void TLDLibraryManager::postNotification(int kind)
{
    if (!initialised) return;
    std::lock_guard lock(resultMutex);
    for (const TLDJobResult* pending : jobResults) {
        if (pending->kind == kind) return;
    }
    addJobResult(nullptr, nullptr, nullptr, kind);
}

// ---- Processing ----

namespace {

// What a batch brought, beyond the records themselves.
struct TBatchEffects {
    bool changed = false;          // a load completed, a preparation queued or finished
    bool prepFailed = false;
    bool colorsAdded = false;
    bool headerBatchDone = false;
};

// Finishes the task and deletes it; no piece of it runs any more.
void finishBackgroundTask(TLDLibraryManager& manager, TLDBackgroundTask* task)
{
    auto& tasks = manager.backgroundTasks;
    for (auto owned = tasks.begin(); owned != tasks.end(); ++owned) {
        if (owned->get() != task) continue;
        std::unique_ptr<TLDBackgroundTask> finished = std::move(*owned);
        tasks.erase(owned);
        finished->finish();
        return;
    }
}

void handleResult(TLDLibraryManager& manager, const TLDJobResult& result, TBatchEffects& effects)
{
    TLDSubFile* subFile = result.subFile;
    switch (result.kind) {
    case jrFileLoaded:
        if (!subFile) break;
        manager.markLoadCompleted(subFile->file);
        subFile->file->finishLoad();
        manager.loadedFiles.add(subFile->file);
        effects.changed = true;
        break;
    case jrPrepRequest:
        // A sub-file still loading is asked for again once it is loaded; one
        // already queued or prepared is not prepared twice.
        if (!subFile || subFile->state != sfLoaded) break;
        subFile->state = sfPrepping;
        // The answers cached from the lines go here, on the GUI thread that
        // asks for them, before a worker prepares the lines as they stand.
        subFile->freeCaches();
        manager.threadManager->queueRenderPrep(subFile);
        effects.changed = true;
        break;
    case jrPrepDone:
        if (!subFile) break;
        subFile->setPrepResult(result.extra == 1);
        effects.changed = true;
        if (result.extra != 1) effects.prepFailed = true;
        break;
    case jrColorAdded:
        effects.colorsAdded = true;
        break;
    case jrHeaderLoaded:
    case jrHeaderBatchDone:
        if (result.headerJob) result.headerJob->state = iesCurrent;
        if (result.kind == jrHeaderBatchDone) effects.headerBatchDone = true;
        break;
    case jrGroupSynced:
    case jrGroupBatchDone:
        if (result.partBinGroup) result.partBinGroup->logSyncDone();
        if (result.kind == jrGroupBatchDone) {
            if (TLDBinClient* bins = TLDBinClient::current()) bins->partBinSyncDone();
        }
        break;
    case jrBackgroundDone:
        finishBackgroundTask(manager, result.task);
        break;
    default:
        break;
    }
}

}  // namespace

bool TLDLibraryManager::backgroundWorkPending()
{
    {
        std::lock_guard lock(resultMutex);
        if (!jobResults.isEmpty()) return true;
    }
    return threadManager && threadManager->isBusy();
}

bool TLDLibraryManager::processJobResults()
{
    bool announced = false;
    bool changed = processJobBatch(announced);
    // The editor asks for the loaded models' preparation while they are
    // announced: those requests reach the workers now, not after the next
    // frame has been drawn.
    if (announced) changed = processJobBatch(announced) || changed;
    return changed;
}

bool TLDLibraryManager::processJobBatch(bool& announcedFiles)
{
    // The batch is taken out first and handled without the lock: handling
    // completes loads and queues preparations, which may post again.
    TOwningArray<TLDJobResult> batch;
    {
        std::lock_guard lock(resultMutex);
        batch.takeAll(jobResults);
    }
    announcedFiles = false;
    if (batch.isEmpty()) return false;

    TBatchEffects effects;
    for (TLDJobResult* result : batch) handleResult(*this, *result, effects);
    changeCount++;
    if (!effects.prepFailed) progressBatchCount++;

    if (effects.colorsAdded) {
        if (TLDBinClient* bins = TLDBinClient::current()) bins->colorsAdded();
    }
    // A nested processing (a wait inside onFileLoaded) must not see these again.
    TGrowArray<TLDFile*> announced = loadedFiles;
    loadedFiles.clear();
    if (TLDEditorClient* editor = TLDEditorClient::current()) {
        for (TLDFile* file : announced) editor->onFileLoaded(file);
        announcedFiles = announced.count > 0;
        if (announcedFiles) editor->onLoadBatchDone();
    }
    if (effects.headerBatchDone) saveInventories();
    return effects.changed;
}

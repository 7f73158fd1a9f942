// The background synchronisation of the group contents. The GUI thread
// prepares the batch, copies the inventories a slice per round trip through
// the workers, and then queues the groups whose content a worker builds; a
// worker touches only the pending content of its group; each result comes
// back through the library's job result list, and the last one ends the
// synchronisation.
#include <limits>
#include <vector>

#include "base/event_hub.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "bins/part_bin_event.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_inventory_snapshot.h"
#include "bins/part_bin_manager.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"

namespace {

// About four milliseconds of copying on the GUI thread.
constexpr int snapshotSliceEntries = 2000;

}  // namespace

void TPartBinManager::startBackgroundSync()
{
    if (syncHeld) {
        syncAskedWhileHeld = true;
        return;
    }
    if (syncState == pbssPreparing || syncState == pbssRunning) return;
    TLogSection section(logLevelProgress, TLogSection::endDone, "Syncing partbin content");
    prepareSync();
    if (syncState == pbssPreparing) {
        syncDone();
        return;
    }
    if (logAdmits(logLevelInfo)) logMsg(&section, logLevelInfo, "Some work will be done in the background, please wait.");
}

void TPartBinManager::holdSync()
{
    syncHeld = true;
}

void TPartBinManager::releaseSync()
{
    syncHeld = false;
    if (!syncAskedWhileHeld) return;
    syncAskedWhileHeld = false;
    startBackgroundSync();
}

void TPartBinManager::prepareSync()
{
    postSyncState(true);
    syncState = pbssPreparing;
    // Checking sources can load further groups; those are not visited here.
    const std::vector<TPartBinGroup*> present(groups.begin(), groups.end());
    for (TPartBinGroup* group : present) {
        group->changeCount++;
        group->groupsReloaded(true);
    }
    for (TPartBinGroup* group : present) {
        if (!group->checksSources()) continue;
        if (group->isOutdated(getStoredTimeStamp(*group))) group->update();
        group->loadLinkedGroups();
    }
    for (int i = groups.count - 1; i >= 0; i--) {
        if (groups[i]->removed) removeGroupAt(i);
    }
    for (TPartBinGroup* group : groups) {
        if (!group->needsContentSync(getStoredTimeStamp(*group)) || !group->startContentSync()) continue;
        if (!libMan || !libMan->threadManager) {
            // Without a library there is no worker: the content is built here.
            group->syncContent();
            group->logSyncDone();
            continue;
        }
        syncState = pbssRunning;
        waitingSerials.push_back(group->serial);
    }
    if (waitingSerials.empty()) {
        snapshot.reset();
        return;
    }
    fillSnapshotSlice();
}

void TPartBinManager::fillSnapshotSlice()
{
    if (!libMan || !libMan->threadManager) return;
    if (snapshot && !snapshot->fill(snapshotSliceEntries)) {
        libMan->threadManager->queueGroupSync(snapshotFill.get());
        return;
    }
    queueWaitingGroups();
    libMan->threadManager->queueGroupSync(nullptr);
}

void TPartBinManager::queueWaitingGroups()
{
    for (int serial : waitingSerials) {
        if (TPartBinGroup* group = findGroupBySerial(serial)) libMan->threadManager->queueGroupSync(group);
    }
    waitingSerials.clear();
    // The queued groups hold the copy now; freeing its entries takes longer
    // than a frame, so the worker that lets it go last does that.
    snapshot.reset();
}

void TPartBinManager::backgroundSyncDone()
{
    if (logAdmits(logLevelProgress)) logMsg(nullptr, logLevelProgress, "Partbin background syncing is done.");
    syncDone();
}

std::shared_ptr<const TPartBinInventorySnapshot> TPartBinManager::syncSnapshot()
{
    if (snapshot) return snapshot;
    snapshot = std::make_shared<TPartBinInventorySnapshot>();
    // Without workers the groups are built at once, from a whole copy.
    if (!libMan || !libMan->threadManager) snapshot->fill(std::numeric_limits<int>::max());
    return snapshot;
}

void TPartBinManager::syncDone()
{
    snapshot.reset();
    refreshCount++;
    syncState = pbssIdle;
    ready = true;
    for (TPartBinGroup* group : groups) group->groupsReloaded(false);
    postSyncState(false);
}

void TPartBinManager::postSyncState(bool begins)
{
    if (!eventHub) return;
    TPartBinEvent event(begins ? hubChannelPartBinSyncBegins : hubChannelPartBinSyncEnds);
    eventHub->post(&event);
}

#include "bins/part_bin_manager.h"

#include "bins/library_bin_client.h"
#include "bins/part_bin_global_action.h"

#include "base/logger.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "render/hot_tracking_switches.h"

TPartBinManager* partBinMan = nullptr;

TPartBinManager::TPartBinManager()
{
    hotTrackingSwitches[htfPartBin] = [] { return partBinMan && partBinMan->useHotTracking; };
    // The library reaches the bins through the bins' implementation.
    TLibraryBinClient::install();
    for (int i = 0; i < pbgaCount; i++) globalActions.add(new TPartBinGlobalAction(i));
}

std::unique_ptr<TPartBinView> TPartBinManager::newView(bool docked)
{
    return std::make_unique<TPartBinView>(docked);
}

void TPartBinManager::startBackgroundSync()
{
    // No group needs its content synced yet: the batch ends at once, and its
    // end reaches backgroundSyncDone through the job results like any other.
    if (libMan && libMan->threadManager) libMan->threadManager->queueGroupSync(nullptr);
}

void TPartBinManager::backgroundSyncDone()
{
    if (logAdmits(logLevelProgress)) logMsg(nullptr, logLevelProgress, "Partbin background syncing is done.");
}

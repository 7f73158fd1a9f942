#include "bins/part_bin_manager.h"

#include "base/logger.h"

TPartBinManager* partBinMan = nullptr;

void TPartBinManager::backgroundSyncDone()
{
    if (logAdmits(logLevelProgress)) logMsg(nullptr, logLevelProgress, "Partbin background syncing is done.");
}

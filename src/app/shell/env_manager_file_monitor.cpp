// envMan's part of the file change monitor: the clients' watch requests, kept
// until the monitor exists.
#include "app/shell/env_manager.h"
#include "app/shell/file_monitor.h"
#include "base/log_section.h"
#include "base/logger.h"

// Passes watch requests on to the monitor, or keeps the additions in pendingWatches while there is
// none, for processPendingWatches to replay in order.
void TEnvManager::watchPath(const TWideString& path, bool add, bool warnWhenMissing)
{
    if (fileMonitor) {
        fileMonitor->watch(path, add, warnWhenMissing);
        return;
    }
    if (!add || !useFileMon) return;
    pendingWatches.add(path);
}

void TEnvManager::processPendingWatches()
{
    if (pendingWatches.isEmpty()) return;
    if (fileMonitor) {
        TLogSection section(logLevelProgress, TLogSection::endDone, "Processing pending file monitor requests.");
        // Replayed requests always warn about a missing path, whatever the caller of watchPath
        // asked for.
        for (int i = 0; i < pendingWatches.count(); i++) fileMonitor->watch(pendingWatches[i], true, true);
    }
    pendingWatches.clear();
}

// True when no change is left pending, which includes having no monitor.
bool TEnvManager::settleFileChanges()
{
    if (!fileMonitor || !fileMonitor->hasPending()) return true;
    fileMonitor->poll();
    fileMonitor->processBatch();
    return !fileMonitor->hasPending();
}

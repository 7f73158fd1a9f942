// envMan's part in start-up: the file monitor, the layout with its windows,
// and the command-line names it keeps and hands to dropFiles.
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/file_monitor.h"
#include "base/logger.h"

void TEnvManager::init(const TWideStringList& files)
{
    if (useFileMon) {
        fileMonitor = std::make_unique<TFileMonitor>();
        // The monitor needs nothing more to watch, so the folders asked for
        // during start-up are watched from now on.
        processPendingWatches();
    } else {
        logText(nullptr, logLevelInfo, "File monitoring is disabled.");
        pendingWatches.clear();
    }
    initLayout();
    if (appEnv) unDockedWindowsIO(appEnv->mainCfgStore, true);
    if (canvasWidth > 0 && canvasHeight > 0) layoutWindows(canvasWidth, canvasHeight, false);
    cmdLineFiles.clear();
    cmdLineFiles.addStrings(files);
}

void TEnvManager::openCmdLineFiles()
{
    if (cmdLineFiles.isEmpty()) return;
    logText(nullptr, logLevelProgress, "Processing file name command line parameters.");
    TWideStringList names;
    names.addStrings(cmdLineFiles);
    cmdLineFiles.clear();
    dropFiles(names, false);
}

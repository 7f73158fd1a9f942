// envMan's part in start-up: the layout with its windows, and the command-line
// names it keeps and opens.
#include "app/app_environment.h"
#include "app/env_manager.h"
#include "base/logger.h"
#include "base/path_utils.h"

void TEnvManager::init(const TWideStringList& files)
{
    initLayout();
    if (appEnv) unDockedWindowsIO(appEnv->mainCfgStore, true);
    if (canvasWidth > 0 && canvasHeight > 0) layoutWindows(canvasWidth, canvasHeight, false);
    cmdLineFiles.clear();
    cmdLineFiles.addStrings(files);
}

void TEnvManager::openCmdLineFiles()
{
    for (int i = 0; i < cmdLineFiles.count(); i++) {
        const TWideString& name = cmdLineFiles[i];
        if (hasLDrawExt(name)) {
            openFileByName(name);
        } else if (logAdmits(logLevelWarning)) {
            logMsg(nullptr, logLevelWarning, "Ignoring \"%s\" given on the command line, it is not an LDraw file.",
                   name.toUTF8().c_str());
        }
    }
    cmdLineFiles.clear();
}

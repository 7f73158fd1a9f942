// envMan's part in start-up and shutdown: the command-line names it keeps and
// the GL windows it takes down before the managers go.
#include "app/env_manager.h"
#include "render/gl_win.h"

void TEnvManager::init(const TWideStringList& files)
{
    cmdLineFiles.clear();
    cmdLineFiles.addStrings(files);
}

void TEnvManager::destroyWindows()
{
    activeWin = nullptr;
    hotWin = nullptr;
    dragPanel = nullptr;
    redrawQueue.clear();
    dockedPanels.clear();
    closedWindows.clear();
    windows.clear();
}

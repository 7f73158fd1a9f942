// envMan's modal lock: a dialog run over the canvas ends any panel drag, and
// once the last dialog is gone every window is drawn again.
#include "app/env_manager.h"

void TEnvManager::enterModal()
{
    endPanelDrag();
    modalCount++;
}

void TEnvManager::endModal()
{
    if (modalCount > 0 && --modalCount == 0) leaveModal();
}

void TEnvManager::leaveModal()
{
    refresh(-1);
}

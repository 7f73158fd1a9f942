// The session panel in envMan: made on the first current session, kept over
// the edit area, drawn above the layout's windows and below the floating
// ones; the input routing offers it the pointer events inside the edit area
// first.
#include "app/gl/edit_area_overlay.h"
#include "app/shell/env_manager.h"
#include "app/shell/session_host.h"
#include "base/log_context.h"
#include "base/logger.h"

void TEnvManager::ensureSesPanel()
{
    if (sesPanel || !sesPanelCreator || !sessionHost || !sessionHost->hasCurrentSession()) return;
    sesPanel = sesPanelCreator();
    if (!sesPanel) return;
    placeSesPanel();
    if (logAdmits(logLevelInfo)) {
        // Counted from the canvas's top left corner, as the pointer is.
        const int top = canvasHeight - editAreaRect.y - editAreaRect.height;
        logMsg(nullptr, logLevelInfo, "Session panel created over the edit area at %i, %i, %i x %i.", editAreaRect.x,
               top, editAreaRect.width, editAreaRect.height);
    }
}

void TEnvManager::placeSesPanel()
{
    if (sesPanel) sesPanel->setArea(editAreaRect);
}

void TEnvManager::drawSesPanel()
{
    if (!sesPanel || editAreaRect.width <= 0 || editAreaRect.height <= 0) return;
    sesPanel->prepRender();
}

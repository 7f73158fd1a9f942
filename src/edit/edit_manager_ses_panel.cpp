// The session panel over the edit area belongs to envMan, which cannot name
// the views' classes: the edit manager hands it the panel's maker.
#include "app/env_manager.h"
#include "edit/edit_manager.h"
#include "view/edit_ses_panel.h"

void TEditManager::registerSesPanel()
{
    if (!envMan) return;
    envMan->sesPanelCreator = [] { return std::unique_ptr<TEditAreaOverlay>(std::make_unique<TEditSesPanel>()); };
}

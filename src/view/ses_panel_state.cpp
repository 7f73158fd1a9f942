/*
 * Reads the session afresh from the edit manager at each call.
 */
#include "view/ses_panel_state.h"

#include "edit/edit_manager.h"

TEditManagerSession* currentPanelSession() { return editMan ? editMan->curSession : nullptr; }

// envMan's runners of the dialogs of the menu manager's commands: the hot
// key management.
#include "app/dialogs/kit/modal_scope.h"
#include "app/dialogs/prefs/hot_key_man_dlg.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"

bool TEnvManager::runHotKeyManDlg()
{
    TModalScope lock(*this);
    return THotKeyManDlg::execute(mainFrame);
}

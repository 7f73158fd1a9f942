// envMan's runners of the dialogs of the menu manager's commands: the hot
// key management and the menu bar configuration.
#include "app/dialogs/kit/modal_scope.h"
#include "app/dialogs/prefs/hot_key_man_dlg.h"
#include "app/dialogs/prefs/menu_bar_cfg_dlg.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"

bool TEnvManager::runHotKeyManDlg()
{
    TModalScope lock(*this);
    return THotKeyManDlg::execute(mainFrame);
}

bool TEnvManager::runMenuBarCfgDlg(TMenuBarCfgTarget& bar)
{
    TModalScope lock(*this);
    return TMenuBarCfgDlg::execute(mainFrame, bar);
}

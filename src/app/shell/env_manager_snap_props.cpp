// envMan's launchers of the snap meta property dialogs: the session host
// fills the record of the meta, the dialog of its kind runs under the modal
// lock with the main frame as parent.
#include "app/shell/env_manager.h"

#include "app/dialogs/kit/modal_scope.h"
#include "app/dialogs/snap/snap_meta_props_dlg.h"
#include "app/shell/main_frame.h"
#include "app/shell/session_host.h"
#include "base/logger.h"

bool TEnvManager::runSnapMetaPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return line && session && sessionHost && sessionHost->editSnapMetaProps(line, session);
}

bool TEnvManager::runSnapPropsRecordDlg(TSnapMetaPropsRecord& record)
{
    if (!mainFrame) {
        logText(nullptr, logLevelWarning, "No main window to show the snap meta property dialog on.");
        return false;
    }
    TModalScope modal(*this);
    return TSnapMetaPropsDlg::execute(mainFrame, record);
}

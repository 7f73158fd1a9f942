// envMan's launchers of the flexible part meta property dialogs: the session
// host fills the record of the line, the dialog of the record runs under the
// modal lock with the main frame as parent.
#include "app/shell/env_manager.h"

#include "app/dialogs/flex/anchor_props_dlg.h"
#include "app/dialogs/flex/cap_props_dlg.h"
#include "app/dialogs/flex/path_point_props_dlg.h"
#include "app/dialogs/flex/path_skin_props_dlg.h"
#include "app/dialogs/flex/spring_section_props_dlg.h"
#include "app/dialogs/kit/modal_scope.h"
#include "app/shell/main_frame.h"
#include "app/shell/session_host.h"
#include "base/logger.h"

namespace {

// The dialog of the record, modal on the main frame; false without one.
template <class Dialog, class Record>
bool runFlexRecordDlg(TEnvManager& env, Record& record)
{
    if (!mainFrame) {
        logText(nullptr, logLevelWarning, "No main window to show the flexible part property dialog on.");
        return false;
    }
    TModalScope modal(env);
    return Dialog::execute(mainFrame, record);
}

}  // namespace

bool TEnvManager::runFlexMetaPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return line && session && sessionHost && sessionHost->editFlexMetaProps(line, session);
}

bool TEnvManager::runPathPointPropsDlg(TPathPointDlgRecord& record)
{
    return runFlexRecordDlg<TPathPointPropsDlg>(*this, record);
}

bool TEnvManager::runPathSkinPropsDlg(TPathSkinDlgRecord& record)
{
    return runFlexRecordDlg<TPathSkinPropsDlg>(*this, record);
}

bool TEnvManager::runCapPropsDlg(TCapDlgRecord& record) { return runFlexRecordDlg<TCapPropsDlg>(*this, record); }

bool TEnvManager::runAnchorPropsDlg(TAnchorDlgRecord& record)
{
    return runFlexRecordDlg<TAnchorPropsDlg>(*this, record);
}

bool TEnvManager::runSpringSectionPropsDlg(TSpringSectionDlgRecord& record)
{
    return runFlexRecordDlg<TSpringSectionPropsDlg>(*this, record);
}

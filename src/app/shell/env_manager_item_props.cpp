// envMan's launchers of the property dialogs of the selection's main item:
// a part reference, a marker, or the group that holds the main line. The
// session host fills the dialog's record; each runs under the modal lock
// with the main frame as parent.
#include "app/shell/env_manager.h"

#include "app/dialogs/items/group_props_dlg.h"
#include "app/dialogs/items/item_props_record.h"
#include "app/dialogs/items/marker_props_dlg.h"
#include "app/dialogs/items/ref_props_dlg.h"
#include "app/dialogs/kit/modal_scope.h"
#include "app/shell/main_frame.h"
#include "app/shell/session_host.h"
#include "base/logger.h"

bool TEnvManager::runRefPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return line && session && sessionHost && sessionHost->editItemProps(line, session);
}

bool TEnvManager::runMarkerPropsDlg(TLDLine* line, TEditManagerSession* session)
{
    return line && session && sessionHost && sessionHost->editItemProps(line, session);
}

bool TEnvManager::runItemPropsDlg(TItemPropsRecord& record)
{
    if (!mainFrame) {
        logText(nullptr, logLevelWarning, "No main window to show the item property dialog on.");
        return false;
    }
    TModalScope modal(*this);
    switch (record.kind) {
    case ipkMarker: return TMarkerPropsDlg::execute(mainFrame, record);
    case ipkGroup: return TGroupPropsDlg::execute(mainFrame, record);
    default: return TLDRefPropsDlg::execute(mainFrame, record);
    }
}

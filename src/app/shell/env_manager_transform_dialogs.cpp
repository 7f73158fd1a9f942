// TEnvManager: the transform dialogs of the selection, under the modal lock.
#include "app/dialogs/items/manual_move_dlg.h"
#include "app/dialogs/items/manual_rotation_dlg.h"
#include "app/dialogs/items/sel_centre_dlg.h"
#include "app/dialogs/kit/modal_scope.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"

namespace {

// The dialog under the lock, or cancelled when nothing can show it.
template <class TInput, class TShow>
bool runTransformDialog(TEnvManager& env, TInput& input, TShow show)
{
    TModalScope lock(env);
    if (!toolkitCanShow("dialog")) return false;
    return show(mainFrame, input);
}

}  // namespace

bool TEnvManager::runManualMoveDlg(TManualMoveInput& input)
{
    return runTransformDialog(*this, input, TManualMoveDlg::execute);
}

bool TEnvManager::runSelCenterDlg(TSelCentreInput& input)
{
    return runTransformDialog(*this, input, TSelCenterDlg::execute);
}

bool TEnvManager::runManualRotationDlg(TManualRotationInput& input)
{
    return runTransformDialog(*this, input, TManualRotationDlg::execute);
}

// TEnvManager: the transform dialogs of the selection. Scripted answers act
// on the loaded input word by word, as the user would on the dialog.
#include <string>

#include "app/env_manager.h"
#include "app/main_frame.h"
#include "app/manual_move_dlg.h"
#include "app/manual_move_input.h"
#include "app/manual_rotation_dlg.h"
#include "app/manual_rotation_input.h"
#include "app/modal_scope.h"
#include "app/scripted_answers.h"
#include "app/sel_centre_dlg.h"
#include "app/sel_centre_input.h"
#include "base/logger.h"

namespace {

// What the dialog shows when it opens, recorded with a scripted question.
TWideString fieldsText(const TVectorFields& fields)
{
    return fields[0] + TWideString(" ") + fields[1] + TWideString(" ") + fields[2];
}

// The dialog under the lock: the scripted answer, the real dialog, or
// cancelled when nothing can show it.
template <class TInput, class TShow>
bool runTransformDialog(TEnvManager& env, const char* title, const TVectorFields& shown, TInput& input, TShow show)
{
    TModalScope lock(env);
    if (TScriptedAnswers* script = activeScriptedAnswers()) {
        TScriptedAnswer answer;
        if (!script->take("dialog", TWideString(title), TWideString(), answer, fieldsText(shown))) return false;
        if (answer.button != "accept") return false;
        input.applyScripted(answer.value);
        return true;
    }
    if (!toolkitCanShow("dialog")) return false;
    return show(mainFrame, input);
}

}  // namespace

bool TEnvManager::runManualMoveDlg(TManualMoveInput& input)
{
    return runTransformDialog(*this, "Manual movement", input.fields, input, TManualMoveDlg::execute);
}

bool TEnvManager::runSelCenterDlg(TSelCentreInput& input)
{
    return runTransformDialog(*this, "Selection center", input.fields, input, TSelCenterDlg::execute);
}

bool TEnvManager::runManualRotationDlg(TManualRotationInput& input)
{
    if (!runTransformDialog(*this, "Manual rotation", input.centre, input, TManualRotationDlg::execute)) return false;
    // A scripted "Accept" that the dialog would have kept disabled is no
    // accept: the user could not have pressed it.
    input.checkMatrix();
    if (input.acceptEnabled()) return true;
    if (logAdmits(logLevelWarning)) {
        logMsg(nullptr, logLevelWarning, "The manual rotation was not accepted: %s", input.hint.toUTF8().c_str());
    }
    return false;
}

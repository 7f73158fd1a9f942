/*
 * Carries out the three scripting commands, choosing by the index each action was made with. The
 * console command needs no model; the other two look up the current session's script anew on each
 * call, both when availability is asked and when the command runs, so no environment pointer is
 * kept in between.
 */
#include "script/script_man_action.h"

#include "app/dialogs/script/script_console_dlg.h"
#include "app/shell/env_manager.h"
#include "script/script_editing.h"
#include "script/script_env.h"
#include "script/script_manager.h"

namespace {

// The rows stand in the order of TScriptManActionIndex, since the same index goes to the text
// table and to execute.
const TActionText scriptManActionTexts[smaCount] = {
    {"scriptMan_showConsole", "Scripting console", "", "Console", "Open the scripting console dialog."},
    {"scriptMan_curReload", "Reload script", "", "Files", "Reload lua scripts used by the current session."},
    {"scriptMan_curOpen", "Open script", "", "Files", "Open main script using the system's default .lua handler."},
};

// The script of the current session's model; null without one.
TScriptEnv* currentModelScript()
{
    TScriptEditing* editing = TScriptEditing::current();
    TEditManagerSession* session = editing ? editing->currentSession() : nullptr;
    return session && scriptMan ? scriptMan->findEnvOf(session) : nullptr;
}

}  // namespace

TScriptManAction::TScriptManAction(int index) : TTextTableAction(index, scriptManActionBase, scriptManActionTexts) {}

bool TScriptManAction::isUnavailable() const { return index != smaShowConsole && !currentModelScript(); }

bool TScriptManAction::execute(int)
{
    if (index == smaShowConsole) return TScriptConsoleDlg::show() != nullptr;
    TScriptEnv* env = currentModelScript();
    if (!env) return false;
    if (index == smaCurReload) return env->restart();
    return envMan && envMan->openWithDefaultApp(env->fileName);
}

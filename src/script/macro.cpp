/*
 * Runs a script's registered function and keeps the macro's program action in step with it.
 * setEvent chooses the function and swaps the action, run calls the function while the manager
 * notes which macro is running, and the destructor retires the action.
 */
#include "script/macro.h"

#include "app/shell/app_environment.h"
#include "base/path_utils.h"
#include "script/macro_manager.h"
#include "script/script_env.h"

TMacro::~TMacro()
{
    if (macroMan) macroMan->actions.removeMacroAction(*this);
}

bool TMacro::isGlobal() const { return script && script->isGlobal(); }

bool TMacro::run()
{
    if (runFunction.empty() || !script || !macroMan) return false;
    // Runs can nest: when macro A's function runs macro B, running goes from A to B and back to A.
    TMacro* previous = macroMan->running;
    macroMan->running = this;
    const bool ran = script->callFunction(runFunction.c_str(), table.empty() ? nullptr : table.c_str());
    // The manager is checked again because script code has run in between.
    if (macroMan) macroMan->running = previous;
    return ran;
}

bool TMacro::setEvent(const std::string& event, const std::string& function, const std::string& newTable,
                      std::string& message)
{
    if (macroMan && macroMan->running == this) {
        message = "Value can not be changed during macro run.";
        return false;
    }
    if (event != "run") {
        message = "Unknown event.";
        return false;
    }
    if (macroMan && macroMan->findRun(function, newTable, script, this) >= 0) {
        message = "run function must be unique among all macros in file.";
        return false;
    }
    if (function == runFunction && newTable == table) return true;
    // The old action must go first: addMacroAction hands back a live action that already belongs
    // to this macro, with its old identification text.
    if (macroMan) macroMan->actions.removeMacroAction(*this);
    runFunction = function;
    table = newTable;
    if (macroMan) macroMan->actions.addMacroAction(*this);
    return true;
}

namespace {

// ".table" (when there is one) and the function.
std::string runText(const TMacro& macro)
{
    return (macro.table.empty() ? std::string() : "." + macro.table) + macro.runFunction;
}

}  // namespace

TWideString TMacro::getIdText() const
{
    TWideString path = script ? script->fileName : TWideString();
    const TWideString folder = appEnv ? appEnv->userFolders[ufScripts] : TWideString();
    // The path must be longer than the folder, so the cut leaves at least one character; a script
    // elsewhere keeps its full path.
    if (!folder.isEmpty() && path.length() > folder.length() && path.startsWith(folder)) {
        path = path.subStr(folder.length());
    }
    return path + TWideString(":" + runText(*this), true);
}

TWideString TMacro::getCategoryText() const
{
    const TWideString file = script ? extractFileName(script->fileName) : TWideString();
    return file + TWideString("/" + runText(*this), true);
}

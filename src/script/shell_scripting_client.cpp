/*
 * Answers the shell's questions about scripting by forwarding them to the animation and script
 * managers. The object keeps no state of its own: each call looks at aniMan and scriptMan afresh,
 * so managers may come and go between calls. A null manager yields false, 0 or an empty list, and
 * a setting made then is dropped.
 */
#include "script/shell_scripting_client.h"

#include "base/wide_string_list.h"
#include "script/ani_manager.h"
#include "script/script_env.h"
#include "script/script_manager.h"

namespace {

// Only running playback holds the file monitor back, not a paused animation.
bool isPlaying(const TAniManager& manager)
{
    return manager.current && (manager.mode == apmPlaying || manager.mode == apmSlowMotion || manager.mode == apmFast);
}

}  // namespace

void TShellScriptingClient::install()
{
    // A function-local static is built on the first call and lasts until the program ends, so
    // repeated installs hand over the same pointer.
    static TShellScriptingClient client;
    TShellScripting::install(&client);
}

bool TShellScriptingClient::isBusy() const
{
    // Either reason is enough: an animation in playback or a script environment that is running
    // now.
    return (aniMan && isPlaying(*aniMan)) || (scriptMan && scriptMan->runningEnv);
}

bool TShellScriptingClient::setMonitoredKeyState(int hotKeyCode, bool keyIsUp)
{
    return aniMan && aniMan->setMonitoredKeyState(hotKeyCode, keyIsUp);
}

int TShellScriptingClient::maxExecTime() const { return scriptMan ? scriptMan->maxExecTime : 0; }

bool TShellScriptingClient::enforcesMaxExecTime() const { return scriptMan && scriptMan->enforceMaxExecTime; }

void TShellScriptingClient::setEnforceMaxExecTime(bool enforce)
{
    if (scriptMan) scriptMan->enforceMaxExecTime = enforce;
}

double TShellScriptingClient::lastRunTime(const TScriptEnv& env) const { return env.lastRunTime; }

void TShellScriptingClient::listTemplates(TWideStringList& out) const
{
    // Cleared here so that a caller's old entries don't survive when there is no script manager.
    out.clear();
    if (scriptMan) scriptMan->listTemplates(out);
}

bool TShellScriptingClient::createFromTemplate(const TWideString& templateName, const TWideString& target, bool ask)
{
    return scriptMan && scriptMan->createFromTemplate(templateName, target, ask);
}

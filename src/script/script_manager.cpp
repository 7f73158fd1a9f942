#include "script/script_manager.h"

#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "script/script_env.h"
#include "script/shell_scripting_client.h"

TScriptManager* scriptMan = nullptr;

// The shell asks for the running script and the run time limit through the
// scripting layer's answers.
TScriptManager::TScriptManager() { TShellScriptingClient::install(); }

TScriptManager::~TScriptManager() = default;

void TScriptManager::clearScripts()
{
    runningScript = nullptr;
    scripts.clear();
}

void TScriptManager::configIO(TIniFile& file, bool load)
{
    TIniKeyList& keys = file.getKeyGroup(TWideString("scripting"))->keys;
    keys.intIO(load, TWideString("maxExecTime"), maxExecTime, 0);
    keys.boolIO(load, TWideString("enforceMaxExecTime"), enforceMaxExecTime, true);
    if (maxExecTime < 0) maxExecTime = 0;
}

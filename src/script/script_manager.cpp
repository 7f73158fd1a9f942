#include "script/script_manager.h"

#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "script/script_env.h"

TScriptManager* scriptMan = nullptr;

TScriptManager::TScriptManager() = default;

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

#pragma once
// TScriptManager (program term scriptMan): the Lua script environments, the
// script that is running and the limit on a script's run time that the
// scripting console shows and lets the user switch off.
#include <memory>
#include <vector>

#include "base/script_event.h"

class TIniFile;
class TScriptEnv;

class TScriptManager {
public:
    TScriptManager();
    TScriptManager(const TScriptManager&) = delete;
    TScriptManager& operator=(const TScriptManager&) = delete;
    ~TScriptManager();

    // Deletes every script environment.
    void clearScripts();
    // The "scripting" group of main.cfg.
    void configIO(TIniFile& file, bool load);

    // Set by start-up once the manager may run scripts; shutdown clears it
    // before the scripts go.
    bool active = false;
    std::vector<std::unique_ptr<TScriptEnv>> scripts;
    TScriptEnv* runningScript = nullptr;   // non-null while a script runs
    int maxExecTime = 0;                   // milliseconds; 0: no maximum
    bool enforceMaxExecTime = true;
};

// The process-wide script manager; null while none exists.
extern TScriptManager* scriptMan;

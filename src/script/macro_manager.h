#pragma once
// TMacroManager (program term macroMan): the macros of every script, in
// registration order, the one running now, and the actions of the global
// scripts' macros.
#include <memory>
#include <vector>

#include "base/wide_string.h"
#include "script/macro.h"
#include "script/macro_action_list.h"

class TScriptEnv;

class TMacroManager {
public:
    // Gives envMan its turn at the macro actions' hot keys.
    TMacroManager();
    TMacroManager(const TMacroManager&) = delete;
    TMacroManager& operator=(const TMacroManager&) = delete;
    ~TMacroManager();

    // The script's macro of that name, registered when there is none.
    TMacro* addMacro(const TWideString& name, TScriptEnv* script);
    // The index of the script's macro of that name; -1 when none.
    int findMacro(const TWideString& name, const TScriptEnv* script) const;
    // The index of another macro of the script with that function and table; -1 when none.
    int findRun(const std::string& run, const std::string& table, const TScriptEnv* script,
                const TMacro* except) const;
    void removeMacro(int index);
    // Every macro of the script (its state closed).
    void removeMacros(const TScriptEnv* script);
    // The script's macros in registration order.
    std::vector<TMacro*> macrosOf(const TScriptEnv* script) const;

    std::vector<std::unique_ptr<TMacro>> macros;
    TMacro* running = nullptr;
    TMacroActionList actions;
};

// The process-wide macro manager; null while none exists.
extern TMacroManager* macroMan;

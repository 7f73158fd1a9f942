#pragma once
// TMacroManager: the script macros that scripts register and the program
// offers as actions. Scripts register none yet, so it holds their names only.
#include <vector>

#include "base/wide_string.h"

class TScriptEnv;

class TMacroManager {
public:
    TMacroManager() = default;
    TMacroManager(const TMacroManager&) = delete;
    TMacroManager& operator=(const TMacroManager&) = delete;
    ~TMacroManager() = default;

    struct TMacro {
        TScriptEnv* owner;   // the script that registered it; not owned
        TWideString caption;
    };
    std::vector<TMacro> macros;
};

// The process-wide macro manager; null while none exists.
extern TMacroManager* macroMan;

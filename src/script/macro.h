#pragma once
// TMacro: a named command a script registers: the script function (maybe in
// a global table) that the user runs from the script's menu or, for a global
// script, through a program action that can carry a hot key.
#include <string>

#include "base/wide_string.h"

class TMacroAction;
class TScriptEnv;

class TMacro {
public:
    TMacro(TScriptEnv* script, const TWideString& name) : script(script), name(name) {}
    TMacro(const TMacro&) = delete;
    TMacro& operator=(const TMacro&) = delete;
    // Retires its action.
    ~TMacro();

    // Runs the function; false without one or when it failed.
    bool run();
    // The event "run" set to the function (and table); false with the reason
    // in message when refused.
    bool setEvent(const std::string& event, const std::string& function, const std::string& table,
                  std::string& message);
    // The script's path below the scripts folder, ":", then ".table" and the
    // function: the action's name, under which its hot key is kept.
    TWideString getIdText() const;
    // The script's file name, "/", then ".table" and the function.
    TWideString getCategoryText() const;
    bool isGlobal() const;

    TScriptEnv* script;        // not owned
    TMacroAction* action = nullptr;
    TWideString name;
    TWideString hint;
    std::string runFunction;   // empty: none
    std::string table;         // empty: a global function
};

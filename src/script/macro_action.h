#pragma once
// TMacroAction: the program action of a global script's macro. It outlives
// its macro (retired under the macro's identification text), so that a
// reloaded script that registers the macro again gets the same action, with
// the hot key the user gave it.
#include "app/shell/action.h"

class TMacro;

// Macro actions are numbered from here on, one number each for the program's run.
constexpr int macroActionBase = 100000;

class TMacroAction : public TAction {
public:
    explicit TMacroAction(int number) : number(number) {}

    bool execute(int step) override;
    int getId() const override { return macroActionBase + number; }
    void getName(TWideString& out) const override { out = idText; }
    int getDefHotKey() const override { return noHotKey; }
    void getCaption(TWideString& out) const override;
    void getHint(TWideString& out) const override;
    void getCategory(TWideString& out) const override;
    bool isBuiltIn() const override { return false; }

    TMacro* macro = nullptr;   // null while retired
    TWideString idText;        // the name, kept while retired
    const int number;
};

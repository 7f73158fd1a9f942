#pragma once
// TScriptManAction: the scripting commands (ids 90000 + index): the
// scripting console, and reloading or opening the current model's script.
#include "app/shell/text_table_action.h"

enum TScriptManActionIndex : int { smaShowConsole = 0, smaCurReload = 1, smaCurOpen = 2, smaCount = 3 };

constexpr int scriptManActionBase = 90000;

class TScriptManAction : public TTextTableAction {
public:
    explicit TScriptManAction(int index);
    bool execute(int step) override;

protected:
    // Reloading and opening need a current model with a script.
    bool isUnavailable() const override;
};

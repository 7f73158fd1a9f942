#pragma once
// TMenuBarNavAction: scrolls the menu bar strip under the pointer sideways
// (ids 32000 + navigation command); enabled while the menu bar exists.
#include "app/shell/nav_action.h"

class TMenuBarNavAction : public TNavAction {
public:
    explicit TMenuBarNavAction(int command) : TNavAction(command) {}

    bool execute(int step) override;
    int getId() const override;
    void getName(TWideString& out) const override;
    bool isEnabled() const override;
};

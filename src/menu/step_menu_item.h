#pragma once
// TStepMenuItem: one building step of the current session, "Step n". In the
// go-to list choosing it shows that step; in the move list it moves the
// selection to that step. The current step is drawn in the current colour.
#include "menu/state_menu_item.h"

class TStepMenuItem : public TStateMenuItem {
public:
    TStepMenuItem(int step, bool goTo, TMenuItem* parent) : TStateMenuItem(mkStep, parent), step(step), goTo(goTo) {}

    bool isEnabled() override;
    bool closesMenu() const override;
    TWideString getCaption() const override;
    TWideString getHint() const override;
    bool isCurrent() override;
    bool apply() override;

    int step;   // from 1
    bool goTo;
};

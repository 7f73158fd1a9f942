#pragma once
// TStepMenuItem: one building step of the current session, "Step n". In the
// go-to list choosing it shows that step; the current step is drawn in the
// current colour. In the move list it would move the selection to the step,
// which the editing sessions cannot do yet: those rows are shown disabled.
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

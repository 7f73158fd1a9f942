#pragma once
// TStateMenuItem: a row that stands for one value of a setting (a session, a
// step, a layer, a template ...). The current value is drawn in its own
// colour, and choosing it again does nothing.
#include "menu/menu_item.h"

class TStateMenuItem : public TMenuItem {
public:
    using TMenuItem::TMenuItem;

    const TVec4f& getTextColor() override;
    // Nothing (false) when current; otherwise apply.
    bool choose(TMenuWin* win) override;
    virtual bool isCurrent() = 0;
    // Makes the value current; whether that happened.
    virtual bool apply() = 0;
};

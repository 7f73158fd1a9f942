#pragma once
// TEditActionMenuItem: a row bound to one value command of the edit manager
// (a stepping preset, an interaction mode). It shows the command's caption,
// key and hint; the value the current session uses is drawn in the current
// colour, and choosing it again does nothing. The menu stays open, so the
// user sees the new value marked.
#include <functional>

#include "menu/state_menu_item.h"

class TAction;

class TEditActionMenuItem : public TStateMenuItem {
public:
    // current: whether the current session uses the command's value.
    TEditActionMenuItem(TAction* action, std::function<bool()> current, TMenuItem* parent);

    bool isEnabled() override;
    int getHotKey() const override;
    TWideString getCaption() const override;
    TWideString getHint() const override;
    bool isCurrent() override;
    bool apply() override;

    TAction* action;   // not owned
    std::function<bool()> current;
};

#pragma once
// TEditActionMenuItem: a row bound to a command that sets one of several
// values (a stepping preset, an interaction mode, an editing pin mode, an
// edit plane). It shows the command's caption, key and hint; the value in use
// is drawn in the current colour, and choosing it again does nothing. The
// menu stays open, so the user sees the new value marked.
#include "menu/state_menu_item.h"

class TAction;

class TEditActionMenuItem : public TStateMenuItem {
public:
    // The row is marked while the command's value is in use (isCurrentValue).
    TEditActionMenuItem(TAction* action, TMenuItem* parent);

    bool isEnabled() override;
    int getHotKey() const override;
    TWideString getCaption() const override;
    TWideString getHint() const override;
    bool isCurrent() override;
    bool apply() override;

    TAction* action;   // not owned
};

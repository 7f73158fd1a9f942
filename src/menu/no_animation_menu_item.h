/*
 * Fills an otherwise empty animation list with a disabled row that reads "none".
 */
#pragma once
// TNoAnimationMenuItem: the row of an animation list without animations.
#include "menu/state_menu_item.h"

class TNoAnimationMenuItem : public TStateMenuItem {
public:
    explicit TNoAnimationMenuItem(TMenuItem* parent) : TStateMenuItem(mkValue, parent) {}

    // A disabled row is turned down by the menu window before any choice is tried, and apply
    // refuses as well.
    bool isEnabled() override { return false; }
    bool closesMenu() const override { return true; }
    TWideString getCaption() const override { return TWideString("none"); }
    TWideString getHint() const override
    {
        return TWideString("There is no animation available for the current session.");
    }
    bool isCurrent() override { return true; }
    bool apply() override { return false; }
};

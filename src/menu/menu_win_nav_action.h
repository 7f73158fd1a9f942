#pragma once
// TMenuWinNavAction: scrolls the menu window that last got a press or a key
// (ids 31000 + navigation command). Keys never move a highlighted row: they
// scroll the list, and rows are chosen with the pointer.
#include "app/shell/nav_action.h"

class TMenuWin;

class TMenuWinNavAction : public TNavAction {
public:
    explicit TMenuWinNavAction(int command) : TNavAction(command) {}

    bool execute(int step) override;
    int getId() const override;
    void getName(TWideString& out) const override;
    // Only while a menu window was used; the test remembers that window.
    bool isEnabled() const override;

    mutable TMenuWin* target = nullptr;
};

#pragma once
// TSrcWinNavAction: scrolls the active source window (ids 81000 + navigation
// command); a bar that cannot move hands the command to the other bar.
#include "app/shell/nav_action.h"

class TSrcWinView;

class TSrcWinNavAction : public TNavAction {
public:
    explicit TSrcWinNavAction(int command) : TNavAction(command) {}

    bool execute(int step) override;
    int getId() const override;
    void getName(TWideString& out) const override;
    // Only while the active source window shows a session; the test remembers its view.
    bool isEnabled() const override;

    mutable TSrcWinView* target = nullptr;
};

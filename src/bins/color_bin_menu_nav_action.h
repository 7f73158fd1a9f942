#pragma once
// TColorBinMenuNavAction: scrolls the list page the active colour bin window
// shows (ids 43000 + navigation command), in the colour bin manager's menu
// list, which a list page offers its keys.
#include "app/shell/action_list.h"
#include "app/shell/nav_action.h"

class TColorBinListPage;

constexpr int colorBinMenuNavActionBase = 43000;

class TColorBinMenuNavAction : public TNavAction {
public:
    explicit TColorBinMenuNavAction(int command) : TNavAction(command) {}

    bool execute(int step) override;
    int getId() const override { return colorBinMenuNavActionBase + index; }
    void getName(TWideString& out) const override;
    // Only while the active window shows a list page; the test remembers it.
    bool isEnabled() const override;

    mutable TColorBinListPage* target = nullptr;
};

// The menu list: its keys are stored under the colour bin list pages' group.
class TColorBinMenuActionList : public TActionList {
public:
    TColorBinMenuActionList();
    int getHotKeyGroup() const override;
};

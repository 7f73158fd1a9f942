#pragma once
// TColorBinWheelAction: turns or pages the colour wheel page the active colour
// bin window shows (ids 44000 + wheel command), in the colour bin manager's
// wheel list, which a wheel page offers its keys.
#include "app/shell/action_list.h"
#include "app/shell/nav_action.h"

class TColorBinWheelPage;

constexpr int colorBinWheelActionBase = 44000;

// The wheel commands, the index of each wheel action.
enum TColorBinWheelCommand : int {
    cbwcRotLeft = 0,
    cbwcRotRight,
    cbwcPageUp,
    cbwcPageDown,
    cbwcPageFirst,
    cbwcPageLast,
    cbwcCount
};

class TColorBinWheelAction : public TNavAction {
public:
    explicit TColorBinWheelAction(int wheelCommand);

    bool execute(int step) override;
    int getId() const override { return colorBinWheelActionBase + wheelCommand; }
    void getName(TWideString& out) const override;
    void getHint(TWideString& out) const override;
    void getCategory(TWideString& out) const override;
    // Only while the active window shows a wheel page; the test remembers it.
    bool isEnabled() const override;

    int wheelCommand;   // TColorBinWheelCommand
    mutable TColorBinWheelPage* target = nullptr;
};

// The wheel list: its keys are stored under the colour wheel pages' group.
class TColorBinWheelActionList : public TActionList {
public:
    TColorBinWheelActionList();
    int getHotKeyGroup() const override;
};

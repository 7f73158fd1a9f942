#pragma once
// TColorBinViewSelAction: shows one of the six tabs of the active colour bin
// window (ids 42000 + index, keys "1" to "6").
#include "app/action.h"

constexpr int colorBinViewSelActionBase = 42000;

class TColorBinViewSelAction : public TAction {
public:
    explicit TColorBinViewSelAction(int actionIndex) { index = actionIndex; }

    bool execute(int step) override;
    int getId() const override { return colorBinViewSelActionBase + index; }
    void getName(TWideString& out) const override;
    int getDefHotKey() const override;
    void getCaption(TWideString& out) const override;
    // Names the group the tab shows when there is an active window, or,
    // while tabHint is set, when the pointer is over a colour bin window.
    void getHint(TWideString& out) const override;
    void getCategory(TWideString& out) const override { out = TWideString("View navigation"); }
    bool isEnabled() const override;

    // Set by a colour bin window while it asks the hint of one of its tabs.
    bool tabHint = false;
};

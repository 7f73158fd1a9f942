#pragma once
// TColorBinViewSelAction: shows one of the six tabs of the active colour bin
// window (ids 42000 + index, keys "1" to "6").
#include "bins/bin_view_sel_action.h"

constexpr int colorBinViewSelActionBase = 42000;

class TColorBinViewSelAction : public TBinViewSelAction {
public:
    explicit TColorBinViewSelAction(int actionIndex) : TBinViewSelAction(actionIndex, "colBinWin_viewSel") {}

    bool execute(int step) override;
    int getId() const override { return colorBinViewSelActionBase + index; }
    // Names the group the tab shows when there is an active window, or,
    // while tabHint is set, when the pointer is over a colour bin window.
    void getHint(TWideString& out) const override;
    bool isEnabled() const override;

    // Set by a colour bin window while it asks the hint of one of its tabs.
    bool tabHint = false;
};

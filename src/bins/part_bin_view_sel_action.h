#pragma once
// TPartBinViewSelAction: shows one of the six tabs of the active part bin
// window (ids 52000 + index, keys "1" to "6").
#include "bins/bin_view_sel_action.h"

constexpr int partBinViewSelActionBase = 52000;

class TPartBinViewSelAction : public TBinViewSelAction {
public:
    explicit TPartBinViewSelAction(int actionIndex) : TBinViewSelAction(actionIndex, "partBinWin_viewSel") {}

    bool execute(int step) override;
    int getId() const override { return partBinViewSelActionBase + index; }
    void getHint(TWideString& out) const override { out = hintNaming(TWideString()); }
    bool isEnabled() const override;

    // The hint naming the group the tab shows, for the window's tab hints.
    void getLongHint(TWideString& out) const;
};

#pragma once
// TPartBinViewSelAction: shows one of the six tabs of the active part bin
// window (ids 52000 + index, keys "1" to "6").
#include "app/action.h"

constexpr int partBinViewSelActionBase = 52000;

class TPartBinViewSelAction : public TAction {
public:
    explicit TPartBinViewSelAction(int actionIndex) { index = actionIndex; }

    bool execute(int step) override;
    int getId() const override { return partBinViewSelActionBase + index; }
    void getName(TWideString& out) const override;
    int getDefHotKey() const override;
    void getCaption(TWideString& out) const override;
    void getHint(TWideString& out) const override;
    void getCategory(TWideString& out) const override { out = TWideString("View navigation"); }
    bool isEnabled() const override;

    // The hint naming the group the tab shows, for the window's tab hints.
    void getLongHint(TWideString& out) const;
};

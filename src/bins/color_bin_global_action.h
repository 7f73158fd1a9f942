#pragma once
// TColorBinGlobalAction: a colour bin command that needs no colour bin window (ids
// 40000 + index), in the colour bin manager's global list: opening a new
// colour bin window, and switching the colour bin's hot tracking.
#include "app/shell/text_table_action.h"

enum TColorBinGlobalActionIndex : int {
    cbgaNewWin = 0,
    cbgaFlipHotTracking = 1,
    cbgaCount = 2,
};
constexpr int colorBinGlobalActionBase = 40000;

class TColorBinGlobalAction : public TTextTableAction {
public:
    explicit TColorBinGlobalAction(int actionIndex);

    bool execute(int step) override;
    // The hot tracking switch shows whether it is on.
    bool hasState() const override { return index == cbgaFlipHotTracking; }
    void getStateText(TWideString& out) const override;
    void subscribeStateEvents(TEventListener* listener) override;
};

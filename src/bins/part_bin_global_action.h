#pragma once
// TPartBinGlobalAction: a part bin command that needs no part bin window (ids
// 50000 + index), in the part bin manager's global list: opening a new
// part bin window, and switching the part bin's hot tracking.
#include "app/shell/text_table_action.h"

enum TPartBinGlobalActionIndex : int {
    pbgaNewWin = 0,
    pbgaFlipHotTracking = 1,
    pbgaCount = 2,
};
constexpr int partBinGlobalActionBase = 50000;

class TPartBinGlobalAction : public TTextTableAction {
public:
    explicit TPartBinGlobalAction(int actionIndex);

    bool execute(int step) override;
    // The hot tracking switch shows whether it is on.
    bool hasState() const override { return index == pbgaFlipHotTracking; }
    void getStateText(TWideString& out) const override;
    void subscribeStateEvents(TEventListener* listener) override;
};

#pragma once
// TColorBinGlobalAction: a colour bin command that needs no colour bin window (ids
// 40000 + index), in the colour bin manager's global list: opening a new
// colour bin window.
#include "bins/bin_table_action.h"

enum TColorBinGlobalActionIndex : int {
    cbgaNewWin = 0,
    cbgaCount = 1,
};
constexpr int colorBinGlobalActionBase = 40000;

class TColorBinGlobalAction : public TBinTableAction {
public:
    explicit TColorBinGlobalAction(int actionIndex);

    bool execute(int step) override;
    int getId() const override;
};

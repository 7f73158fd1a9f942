#pragma once
// TPartBinGlobalAction: a part bin command that needs no part bin window (ids
// 50000 + index), in the part bin manager's global list: opening a new
// part bin window.
#include "bins/bin_table_action.h"

enum TPartBinGlobalActionIndex : int {
    pbgaNewWin = 0,
    pbgaCount = 1,
};
constexpr int partBinGlobalActionBase = 50000;

class TPartBinGlobalAction : public TBinTableAction {
public:
    explicit TPartBinGlobalAction(int actionIndex);

    bool execute(int step) override;
    int getId() const override;
};

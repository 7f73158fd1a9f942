#pragma once
// TPartBinNavAction: scrolls the group the active part bin window shows (ids
// 53000 + navigation command).
#include "app/shell/nav_action.h"

constexpr int partBinNavActionBase = 53000;

class TPartBinNavAction : public TNavAction {
public:
    explicit TPartBinNavAction(int command) : TNavAction(command) {}

    bool execute(int step) override;
    int getId() const override { return partBinNavActionBase + index; }
    void getName(TWideString& out) const override;
    bool isEnabled() const override;
};

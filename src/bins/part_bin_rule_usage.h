#pragma once
// TPartBinUsageRule: the base of the rules of an overview group, which test
// the parts used in the editing sessions. The owner is the group (not owned);
// count is the use count of the last candidate the current rule accepted from
// counted uses, which the group shows.
#include "bins/part_bin_rule.h"

class TPartBinUsageOwner;

class TPartBinUsageRule : public TPartBinFilterRule {
public:
    TPartBinUsageRule(int kind, TPartBinUsageOwner* owner) : TPartBinFilterRule(kind), owner(owner) {}

    TPartBinUsageOwner* owner;
    // Set by the test of the current rule, which runs on the GUI thread only.
    mutable int count = 0;
};

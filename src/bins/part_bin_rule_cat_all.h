#pragma once
// TPartBinCatAllRule: the category-context rule that every category matches.
#include "bins/part_bin_rule.h"

class TPartBinCatAllRule : public TPartBinFilterRule {
public:
    TPartBinCatAllRule();
    bool test(const TPartBinRuleCandidate& candidate) const override;
};

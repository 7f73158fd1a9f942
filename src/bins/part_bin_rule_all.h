#pragma once
// TPartBinAllRule: the part-context rule that every inventory entry matches.
#include "bins/part_bin_rule.h"

class TPartBinAllRule : public TPartBinFilterRule {
public:
    TPartBinAllRule();
    bool test(const TPartBinRuleCandidate& candidate) const override;
};

#pragma once
// TPartBinUsageAllRule: the usage-context rule that every used part matches.
#include "bins/part_bin_rule_usage.h"

class TPartBinUsageAllRule : public TPartBinUsageRule {
public:
    explicit TPartBinUsageAllRule(TPartBinUsageOwner* owner);
    bool test(const TPartBinRuleCandidate& candidate) const override;
};

#pragma once
// TPartBinLibNameRule: matches the name of the library location an entry was
// found in (the lower-cased name of its search path); an entry outside the
// library matches nothing.
#include "bins/part_bin_rule_pattern.h"

class TPartBinLibNameRule : public TPartBinPatternRule {
public:
    TPartBinLibNameRule();
    bool test(const TPartBinRuleCandidate& candidate) const override;
};

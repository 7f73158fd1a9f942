#pragma once
// TPartBinDescriptionRule: matches the lower-cased description of an entry.
// Library descriptions line their numbers up with extra blanks ("Brick  2 x
// 4"), so a run of blanks counts as one, in the patterns and in the
// description: "2 x 4" finds that brick.
#include "bins/part_bin_rule_pattern.h"

class TPartBinDescriptionRule : public TPartBinPatternRule {
public:
    TPartBinDescriptionRule();
    void io(bool load, TWideString& text, TLogContext* log) override;
    bool test(const TPartBinRuleCandidate& candidate) const override;
};

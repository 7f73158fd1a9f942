#pragma once
// TPartBinPartNameRule: matches the lower-cased name by which the library
// lists an entry ("3001.dat", "s\3001s01.dat") against name patterns; a
// pattern without stars must equal the name.
#include "base/name_pattern_list.h"
#include "bins/part_bin_rule.h"

class TPartBinPartNameRule : public TPartBinFilterRule {
public:
    TPartBinPartNameRule();
    void io(bool load, TWideString& text, TLogContext* log) override;
    bool test(const TPartBinRuleCandidate& candidate) const override;

    TNamePatternList patterns{TNamePattern::equal};
};

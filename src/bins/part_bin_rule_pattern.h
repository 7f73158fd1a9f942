#pragma once
// TPartBinPatternRule: the base of the rules that match a text of the entry
// against name patterns where a pattern without stars is looked for anywhere
// in the text (description, libName).
#include "base/name_pattern_list.h"
#include "bins/part_bin_rule.h"

class TPartBinPatternRule : public TPartBinFilterRule {
public:
    explicit TPartBinPatternRule(int kind) : TPartBinFilterRule(kind) {}
    void io(bool load, TWideString& text, TLogContext* log) override;

    TNamePatternList patterns{TNamePattern::contains};
};

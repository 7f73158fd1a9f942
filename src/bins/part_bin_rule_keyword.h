#pragma once
// TPartBinKeywordRule: matches an entry whose header is loaded and whose
// lower-cased keywords hold one of the listed keywords exactly.
#include "base/wide_string_list.h"
#include "bins/part_bin_rule.h"

class TPartBinKeywordRule : public TPartBinFilterRule {
public:
    TPartBinKeywordRule();
    void io(bool load, TWideString& text, TLogContext* log) override;
    bool test(const TPartBinRuleCandidate& candidate) const override;

    TWideStringList keywords;
};

#pragma once
// TPartBinCatCategoryRule: matches a category name that is one of the names,
// ignoring case.
#include "base/wide_string_list.h"
#include "bins/part_bin_rule.h"

class TPartBinCatCategoryRule : public TPartBinFilterRule {
public:
    TPartBinCatCategoryRule();
    void io(bool load, TWideString& text, TLogContext* log) override;
    bool test(const TPartBinRuleCandidate& candidate) const override;

    TWideStringList names;
};

#pragma once
// TPartBinCategoryRule: matches an entry whose header is loaded and whose
// lower-cased category is one of the names.
#include "base/wide_string_list.h"
#include "bins/part_bin_rule.h"

class TPartBinCategoryRule : public TPartBinFilterRule {
public:
    TPartBinCategoryRule();
    void io(bool load, TWideString& text, TLogContext* log) override;
    bool test(const TPartBinRuleCandidate& candidate) const override;
    // Whether the rule names the lower-cased category.
    bool namesCategory(const TWideString& categoryLower) const { return names.indexOf(categoryLower) >= 0; }

    TWideStringList names;
};

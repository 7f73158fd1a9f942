/*
 * Looks the candidate's category up in a list that namesIO reads and writes; a candidate of
 * another context gives false, and so does an empty list.
 */
#include "bins/part_bin_rule_cat_category.h"

#include "bins/part_bin_rule_text.h"
#include "bins/part_bin_rule_vocabulary.h"

TPartBinCatCategoryRule::TPartBinCatCategoryRule() : TPartBinFilterRule(frkCategory) {}

void TPartBinCatCategoryRule::io(bool load, TWideString& text, TLogContext*) { namesIO(names, load, text); }

bool TPartBinCatCategoryRule::test(const TPartBinRuleCandidate& candidate) const
{
    return candidate.category && names.indexOf(*candidate.category, true) >= 0;
}

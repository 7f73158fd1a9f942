/*
 * Accepts each candidate unseen; negated, the rule matches no category at all.
 */
#include "bins/part_bin_rule_cat_all.h"

#include "bins/part_bin_rule_vocabulary.h"

TPartBinCatAllRule::TPartBinCatAllRule() : TPartBinFilterRule(frkAll) {}

bool TPartBinCatAllRule::test(const TPartBinRuleCandidate&) const { return true; }

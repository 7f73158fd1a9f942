/*
 * Answers true without looking at the candidate, so the rule matches nothing when negated.
 */
#include "bins/part_bin_rule_all.h"

#include "bins/part_bin_rule_vocabulary.h"

TPartBinAllRule::TPartBinAllRule() : TPartBinFilterRule(frkAll) {}

bool TPartBinAllRule::test(const TPartBinRuleCandidate&) const { return true; }

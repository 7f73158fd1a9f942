/*
 * Accepts each candidate without looking at it and leaves the use count unchanged.
 */
#include "bins/part_bin_rule_usage_all.h"

#include "bins/part_bin_rule_vocabulary.h"

TPartBinUsageAllRule::TPartBinUsageAllRule(TPartBinUsageOwner* owner) : TPartBinUsageRule(frkAll, owner) {}

bool TPartBinUsageAllRule::test(const TPartBinRuleCandidate&) const { return true; }

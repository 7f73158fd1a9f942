/*
 * Runs the inherited patterns over the location name of the entry's directory cache; without a
 * cache the test is false, so a negated rule matches.
 */
#include "bins/part_bin_rule_lib_name.h"

#include "bins/part_bin_entry.h"
#include "bins/part_bin_rule_vocabulary.h"
#include "library/ld_dir_cache.h"

TPartBinLibNameRule::TPartBinLibNameRule() : TPartBinPatternRule(frkLibName) {}

bool TPartBinLibNameRule::test(const TPartBinRuleCandidate& candidate) const
{
    if (!candidate.entry || !candidate.entry->dirCache) return false;
    return patterns.matches(candidate.entry->dirCache->locationName);
}

#include "bins/part_bin_rule_lib_name.h"

#include "bins/part_bin_rule_vocabulary.h"
#include "library/ld_dir_cache.h"
#include "library/ld_inventory_entry.h"

TPartBinLibNameRule::TPartBinLibNameRule() : TPartBinPatternRule(frkLibName) {}

bool TPartBinLibNameRule::test(const TPartBinRuleCandidate& candidate) const
{
    if (!candidate.entry || !candidate.entry->dirCache) return false;
    return patterns.matches(candidate.entry->dirCache->locationName);
}

/*
 * Looks an entry's lower-cased category up in a list of names that namesIO reads and writes.
 */
#include "bins/part_bin_rule_category.h"

#include "bins/part_bin_entry.h"
#include "bins/part_bin_rule_text.h"
#include "bins/part_bin_rule_vocabulary.h"

TPartBinCategoryRule::TPartBinCategoryRule() : TPartBinFilterRule(frkCategory) {}

void TPartBinCategoryRule::io(bool load, TWideString& text, TLogContext*) { namesIO(names, load, text); }

bool TPartBinCategoryRule::test(const TPartBinRuleCandidate& candidate) const
{
    const TPartBinEntry* entry = candidate.entry;
    // The state comes first, so an entry that is not iesCurrent fails whatever its category holds,
    // and a negated rule matches it.
    return entry && entry->state == iesCurrent && namesCategory(entry->categoryLower);
}

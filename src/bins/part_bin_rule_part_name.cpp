/*
 * Matches an entry's lower-cased name against patterns that patternsIO lowers on reading, so both
 * sides are in the same case. A candidate without an entry never matches.
 */
#include "bins/part_bin_rule_part_name.h"

#include "bins/part_bin_entry.h"
#include "bins/part_bin_rule_text.h"
#include "bins/part_bin_rule_vocabulary.h"

TPartBinPartNameRule::TPartBinPartNameRule() : TPartBinFilterRule(frkPartName) {}

void TPartBinPartNameRule::io(bool load, TWideString& text, TLogContext*) { patternsIO(patterns, load, text); }

bool TPartBinPartNameRule::test(const TPartBinRuleCandidate& candidate) const
{
    return candidate.entry && patterns.matches(candidate.entry->nameLower);
}

/*
 * Looks the listed keywords up one by one in the entry's keywords and stops at the first hit, so
 * one shared keyword is enough and an empty list matches nothing.
 */
#include "bins/part_bin_rule_keyword.h"

#include "bins/part_bin_entry.h"
#include "bins/part_bin_rule_text.h"
#include "bins/part_bin_rule_vocabulary.h"

TPartBinKeywordRule::TPartBinKeywordRule() : TPartBinFilterRule(frkKeyword) {}

void TPartBinKeywordRule::io(bool load, TWideString& text, TLogContext*) { namesIO(keywords, load, text); }

bool TPartBinKeywordRule::test(const TPartBinRuleCandidate& candidate) const
{
    const TPartBinEntry* entry = candidate.entry;
    // Without a current state the keywords are not consulted, and a negated rule matches the
    // entry.
    if (!entry || entry->state != iesCurrent) return false;
    for (int i = 0; i < keywords.count(); i++) {
        if (entry->keywordsLower.indexOf(keywords[i]) >= 0) return true;
    }
    return false;
}

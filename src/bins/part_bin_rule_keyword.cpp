#include "bins/part_bin_rule_keyword.h"

#include "bins/part_bin_rule_text.h"
#include "bins/part_bin_rule_vocabulary.h"
#include "library/ld_inventory_entry.h"

TPartBinKeywordRule::TPartBinKeywordRule() : TPartBinFilterRule(frkKeyword) {}

void TPartBinKeywordRule::io(bool load, TWideString& text, TLogContext*) { namesIO(keywords, load, text); }

bool TPartBinKeywordRule::test(const TPartBinRuleCandidate& candidate) const
{
    const TLDInventoryEntry* entry = candidate.entry;
    if (!entry || entry->state != iesCurrent) return false;
    for (int i = 0; i < keywords.count(); i++) {
        if (entry->keywordsLower.indexOf(keywords[i]) >= 0) return true;
    }
    return false;
}

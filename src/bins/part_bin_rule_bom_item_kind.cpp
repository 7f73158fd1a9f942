/*
 * Sorts a used sub-file into part or model by its level, content handler and state, and reads or
 * writes the one word that names the wanted kind.
 */
#include "bins/part_bin_rule_bom_item_kind.h"

#include "bins/part_bin_rule_text.h"
#include "ldraw/documents/ld_sub_file.h"

TPartBinBomItemKindRule::TPartBinBomItemKindRule(TPartBinUsageOwner* owner)
    : TPartBinUsageRule(frkBomItemKind, owner)
{
}

void TPartBinBomItemKindRule::io(bool load, TWideString& text, TLogContext*)
{
    if (load) {
        itemKind = readRuleWord(text.getWord(), filterRuleBomItemKindNames, filterRuleBomItemKindCount, itemKind);
    } else {
        writeRuleWord(text, itemKind, filterRuleBomItemKindNames, filterRuleBomItemKindCount);
    }
}

bool TPartBinBomItemKindRule::test(const TPartBinRuleCandidate& candidate) const
{
    const TLDSubFile* subFile = candidate.usage ? candidate.usage->subFile : nullptr;
    // A candidate without a sub-file fails here for either kind, which a negated rule turns into a
    // match.
    if (!subFile) return false;
    // A content handler alone makes a part, and the part case does not look at the state, so a
    // part-level file counts even when it is sfMissing.
    const bool part = subFile->isPartLevel || subFile->contentHandler != nullptr;
    switch (itemKind) {
    case frbPart:
        return part;
    case frbModel:
        return !part && subFile->state != sfMissing;
    default:
        return false;
    }
}

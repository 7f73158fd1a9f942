/*
 * Stores one location kind, read from a word of the rule line, and compares an entry's library
 * location with it. test relies on what io last read, so a rule whose word was not recognised
 * matches nothing.
 */
#include "bins/part_bin_rule_loc_kind.h"

#include "bins/part_bin_entry.h"
#include "bins/part_bin_rule_text.h"
#include "bins/part_bin_rule_vocabulary.h"
#include "ldraw/documents/ld_file.h"

TPartBinLocKindRule::TPartBinLocKindRule() : TPartBinFilterRule(frkLocKind) {}

void TPartBinLocKindRule::io(bool load, TWideString& text, TLogContext*)
{
    if (load) {
        // The fallback is frlNone and not the present value, so a missing or unknown word resets a
        // rule that held a kind before.
        locationKind = readRuleWord(text.getWord(), filterRuleLocKindNames, filterRuleLocKindCount, frlNone);
    } else {
        writeRuleWord(text, locationKind, filterRuleLocKindNames, filterRuleLocKindCount);
    }
}

bool TPartBinLocKindRule::test(const TPartBinRuleCandidate& candidate) const
{
    if (!candidate.entry) return false;
    const int kind = candidate.entry->kind;
    switch (locationKind) {
    case frlOffLib:
        return kind == lkOffLibPrims || kind == lkOffLibParts;
    case frlUnOffLib:
        return kind == lkUnOffLibPrims || kind == lkUnOffLibParts;
    case frlUser:
        return kind == lkUsrSrc;
    case frlLib:
        // The range needs the four library kinds to stay next to each other in their enumeration;
        // donors are tested apart.
        return (kind >= lkOffLibPrims && kind <= lkUnOffLibParts) || kind == lkDonors;
    default:
        return false;
    }
}

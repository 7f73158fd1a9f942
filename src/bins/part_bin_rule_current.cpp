/*
 * Answers from use lists that the owner's usage source provides for the area and scope. Counted
 * lists are asked for the sub-file with its colour, plain ones for the sub-file alone. Which sort
 * is read is remembered between tests and chosen again when the source's change count moves.
 */
#include "bins/part_bin_rule_current.h"

#include "bins/part_bin_rule_text.h"
#include "bins/part_bin_rule_usage_source.h"

TPartBinCurrentRule::TPartBinCurrentRule(TPartBinUsageOwner* owner) : TPartBinUsageRule(frkCurrent, owner) {}

void TPartBinCurrentRule::io(bool load, TWideString& text, TLogContext*)
{
    if (load) {
        area = readRuleWord(text.getWordNr(1), filterRuleAreaNames, filterRuleAreaCount, area);
        scope = readRuleWord(text.getWordNr(2), filterRuleScopeNames, filterRuleScopeCount, scope);
    } else {
        writeRuleWord(text, area, filterRuleAreaNames, filterRuleAreaCount);
        text += L' ';
        writeRuleWord(text, scope, filterRuleScopeNames, filterRuleScopeCount);
    }
}

bool TPartBinCurrentRule::test(const TPartBinRuleCandidate& candidate) const
{
    // Reset before the early returns, so a test that finds nothing does not leave the count of an
    // earlier candidate behind.
    count = 0;
    TPartBinUsageSource* source = owner ? owner->usageSource() : nullptr;
    if (!source || !candidate.usage) return false;
    if (source->changeCount() != seenChangeCount) {
        seenChangeCount = source->changeCount();
        counted = owner->countsUses();
    }
    if (counted) {
        // Only the counted branch turns fraFile down; the plain lists below are asked for that
        // area too.
        const TPartBinCountedUses* uses = area == fraFile ? nullptr : source->countedUses(area, scope);
        return uses && uses->find(candidate.usage->subFile, candidate.usage->colorCode, count);
    }
    const TPartBinPlainUses* uses = source->plainUses(area, scope);
    return uses && uses->contains(candidate.usage->subFile);
}

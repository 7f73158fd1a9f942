/*
 * Holds a list of flag codes, read from and written as words with the same separator, and matches
 * an entry as soon as one of them holds. Most flags come from the entry's header and so depend on
 * its state; the folder flag needs the name alone.
 */
#include "bins/part_bin_rule_flags.h"

#include "base/logger.h"
#include "base/wide_string_list.h"
#include "bins/part_bin_entry.h"
#include "bins/part_bin_rule_text.h"
#include "bins/part_bin_rule_vocabulary.h"
#include "ldraw/documents/ld_file.h"

TPartBinFlagsRule::TPartBinFlagsRule() : TPartBinFilterRule(frkFlags) {}

void TPartBinFlagsRule::io(bool load, TWideString& text, TLogContext* log)
{
    if (!load) {
        for (int i = 0; i < flags.count; i++) {
            if (i > 0) text += TWideString(ruleListSeparator);
            writeRuleWord(text, flags[i], filterRuleFlagNames, filterRuleFlagCount);
        }
        return;
    }
    // Reading replaces the list, so a second load does not add to the first.
    flags.clear();
    TWideStringList names;
    names.split(text, TWideString(ruleListSeparator), true);
    for (int i = 0; i < names.count(); i++) {
        // An unknown word is left out and the other words still count. If none is known the list
        // stays empty, and the rule matches nothing unless it is negated.
        const int flag = readRuleWord(names[i], filterRuleFlagNames, filterRuleFlagCount, frfNone);
        if (flag != frfNone) {
            flags.add(flag);
        } else if (log && logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning, "Unknown flag \"%s\", ignoring.", names[i].toUTF8().c_str());
        }
    }
}

bool TPartBinFlagsRule::test(const TPartBinRuleCandidate& candidate) const
{
    if (!candidate.entry) return false;
    for (int i = 0; i < flags.count; i++) {
        if (holds(flags[i], *candidate.entry)) return true;
    }
    return false;
}

bool TPartBinFlagsRule::holds(int flag, const TPartBinEntry& entry)
{
    // Answered before the state check because the name is enough. For example, "3001.dat" holds
    // the flag, while "s\3001s01.dat" does not because of its backslash.
    if (flag == frfDirInRef) return entry.name.findChar(L'\\') < 0 && entry.name.findChar(L'/') < 0;
    // The flags below read header data, so an entry in another state has none of them.
    if (entry.state != iesCurrent) return false;
    switch (flag) {
    case frfShortCut:
        return entry.isShortcut;
    case frfAlias:
        return entry.isAlias;
    case frfColor:
        return entry.isPhysicalColour;
    case frfHidden:
        return entry.isHidden;
    case frfDonor:
        return entry.kind == lkDonors;
    default:
        return false;
    }
}

/*
 * Turns a rule back into the word order that TPartBinRuleList::parseLine reads, with the
 * parameters taken from the kind's own io.
 */
#include "bins/part_bin_rule.h"

#include "bins/part_bin_rule_vocabulary.h"

// Kinds without parameters keep this, so their line ends in the blank behind the kind.
void TPartBinFilterRule::io(bool, TWideString&, TLogContext*) {}

TWideString TPartBinFilterRule::writeLine()
{
    TWideString parameters;
    io(false, parameters, nullptr);
    // A type or kind out of range is written with the name of its none code instead of indexing
    // past the table.
    TWideString line(filterRuleTypeNames[type >= 0 && type < filterRuleTypeCount ? type : frtNone]);
    line += L' ';
    if (negate) line += L'!';
    line.append(filterRuleKindNames[kind >= 0 && kind < filterRuleKindCount ? kind : frkNone]);
    line += L' ';
    line += parameters;
    return line;
}

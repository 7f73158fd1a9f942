/*
 * Converts rule parameters between their text and the lists or table indexes that the rules hold.
 */
#include "bins/part_bin_rule_text.h"

#include "base/name_pattern_list.h"
#include "base/wide_string_list.h"

namespace {

constexpr int lowerCase = -1;

}  // namespace

void patternsIO(TNamePatternList& patterns, bool load, TWideString& text)
{
    if (load) {
        patterns.setText(text, TWideString(ruleListSeparator), true, lowerCase);
    } else {
        patterns.getText(text, TWideString(ruleListSeparator));
    }
}

void namesIO(TWideStringList& names, bool load, TWideString& text)
{
    if (load) {
        names.split(text, TWideString(ruleListSeparator), true, lowerCase);
    } else {
        // The names are joined apart and then appended, so the text keeps what it already holds.
        TWideString joined;
        names.join(joined, TWideString(ruleListSeparator));
        text += joined;
    }
}

int readRuleWord(const TWideString& word, const char* const* names, int count, int current)
{
    // An empty word would equal the empty first name of some tables and give 0; returning here
    // keeps current instead.
    if (word.isEmpty()) return current;
    const int found = word.indexIn(names, count, -1, true);
    return found < 0 ? current : found;
}

void writeRuleWord(TWideString& text, int index, const char* const* names, int count)
{
    // For example, frbNoItemKind is 2 in a table of 2 names, so nothing is written for it.
    if (index >= 0 && index < count) text.append(names[index]);
}

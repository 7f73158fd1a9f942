#pragma once
// The parameter texts the filter rules share: lists of names or patterns
// separated by ",", read trimmed and in lower case (A-Z), written joined with
// "," and no blank.
#include "base/wide_string.h"

class TNamePatternList;
class TWideStringList;

constexpr wchar_t ruleListSeparator[] = L",";

void patternsIO(TNamePatternList& patterns, bool load, TWideString& text);
void namesIO(TWideStringList& names, bool load, TWideString& text);
// The index of the text's first word among the names ignoring case, or
// current when there is no word or it is not among them.
int readRuleWord(const TWideString& word, const char* const* names, int count, int current);
// Appends the name of the index, nothing for an index outside the table.
void writeRuleWord(TWideString& text, int index, const char* const* names, int count);

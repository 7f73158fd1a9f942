/*
 * Judges a line by its first non-blank character, so indented lines count too.
 */
#include "ldraw/documents/header_line_list.h"

bool THeaderLineList::loadLine(const TWideString& line)
{
    const int first = line.findFirstNotOf(TWideString(" \t\n\r"), 0);
    if (first >= 0 && line[first] != L'0') return false;
    add(line);
    return true;
}

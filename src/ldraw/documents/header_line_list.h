#pragma once
// THeaderLineList: a string list that reads only the header of an LDraw file:
// the blank lines and the type-0 lines at its top. The first line that starts
// with anything else ends the reading, so an inventory refresh of a large part
// reads a few lines instead of the whole file.
#include "base/wide_string_list.h"

class THeaderLineList : public TWideStringList {
public:
    // Adds the line while it is blank or its first non-blank character is "0";
    // false (stop reading) for any other line.
    bool loadLine(const TWideString& line) override;
};

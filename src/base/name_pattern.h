#pragma once
// TNamePattern: one name filter of the part bin ("3001", "brick*", "*2x4",
// "*tile*"): the stars at the ends choose how the core text is matched.
#include "base/wide_string.h"

class TNamePattern {
public:
    enum Mode { equal = 0, startsWith = 1, endsWith = 2, contains = 3 };

    TWideString text;     // the pattern as given
    int defaultMode = equal;
    TWideString core;     // text without its leading and trailing "*"
    int mode = equal;

    // Derives core and mode from text (a pattern without stars uses defaultMode).
    void setPattern();
    // Case-sensitive match of the name by mode; an unknown mode matches nothing.
    bool matches(const TWideString& name) const;
};

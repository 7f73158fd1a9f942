#pragma once
// The colour number the user types over the colour bin's colour label:
// decimal digits, or "0x" followed by hexadecimal digits.
#include "base/wide_string.h"

// Appends the typed character when it may follow the text; false (the text
// unchanged) when it may not.
bool appendColorNumberChar(TWideString& text, char32_t c);
// The code the text names: hexadecimal after "0x", decimal otherwise; 0
// when unreadable.
unsigned parseColorNumber(const TWideString& text);

#pragma once
// Texts set into header and text metas by editing end up inside one LDraw line;
// a line break in them would split that line into two when the file is saved.
#include "base/wide_string.h"

// True, after a warning naming what was refused, when the text holds a line
// feed or a carriage return.
bool refusesLineBreak(const TWideString& value, const char* what);

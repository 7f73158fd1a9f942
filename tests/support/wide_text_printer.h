#pragma once
// Readable failure messages for texts: GoogleTest finds this printer beside
// TWideString, in the global namespace.
#include <ostream>

#include "base/wide_string.h"

inline void PrintTo(const TWideString& text, std::ostream* os) { *os << '"' << text.toUTF8() << '"'; }

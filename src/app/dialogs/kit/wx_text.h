#pragma once
// Text crossing between the program's own strings and the toolkit's, always
// through UTF-8 so that no character is lost on the way.
#include <wx/string.h>

#include "base/wide_string.h"

inline wxString str2wx(const TWideString& text) { return wxString::FromUTF8(text.toUTF8()); }

inline TWideString wx2str(const wxString& text) { return TWideString(std::string(text.utf8_str()), true); }

#pragma once
// Keeping settings text inside its own syntax.
//
// The settings format has no quoting or escaping, so a key, value, line or
// group name could otherwise end its own line (a line break), cut a key short
// (an "=" in a key), pose as a group header ("[x]" or "<x>") or close a
// bracketed parameter early ("]"), and so add keys or groups of its own. The
// writers either write such text in a form that reads back unchanged or leave
// it out with an error line; ordinary text is written exactly as it is.
#include "base/wide_string.h"

namespace vornik {

// True when the text holds a line feed or a carriage return.
bool iniHasLineBreak(const TWideString& text);
// True when the raw line would be read as a key or line group header.
bool iniLooksLikeHeader(const TWideString& line);
// The line of a key in a key group, or false when the key or value cannot be
// stored (a line break in either, an "=" in the key). A line that would pose
// as a header gets a trailing blank: readers trim it away again.
bool iniKeyLine(const TWideString& key, const TWideString& value, TWideString& line);
// The line of a line group entry, or false when it holds a line break; a line
// posing as a header gets a trailing blank as above.
bool iniPlainLine(const TWideString& text, TWideString& line);
// True when "[key=value]", with the value's "]" doubled, reads back as this
// one key and value: no line break in either, no "=" or "]" in the key.
bool iniBracketKeyIsSafe(const TWideString& key, const TWideString& value);
// Writes the error line "<what> "<name>" [in group "<group>"] not written: ...";
// group may be null.
void logRefusedIniText(const char* what, const TWideString& name, const TWideString* group);

}  // namespace vornik

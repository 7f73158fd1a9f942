#pragma once
// The rule every path meta line follows: it may stand only in a path part.
class TLDSubFile;
class TWideString;

// Whether the sub-file is a path part; otherwise the refusal goes to message
// when one is given.
bool checkInPathPart(const TLDSubFile* target, TWideString* message);

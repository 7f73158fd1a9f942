#pragma once
// The line factory: classifies one line of LDraw text, builds the line object of
// its class and hands back the part of the text that the class's parseLine still
// has to read. It never parses and keeps no state, so any thread may use it.
#include "base/wide_string.h"
#include "ldraw/lines/ld_line.h"

class TLDFile;
class TLineArena;
class TWideStringList;
class TLDLine;
class TLDSubFile;

// A new line for the text (its raw text); rest receives the text from the
// classification position on. Never null; the caller owns the line. With an
// arena the line and its text are stored in it (see TLineArena).
TLDLine* createLineFromText(TLDFile* file, TLDSubFile* subFile, const TWideString& text,
                            TWideString& rest, TLineArena* arena = nullptr);
// About the arena bytes the lines of the texts take (objects and stored
// texts), read from each line's type number and length; for the arena's
// first block (see TLineArena).
size_t arenaBytesFor(const TWideStringList& texts);
// The line type (1..7) of the first word at pos; pos moves behind the word and
// the one blank that ends it.
int lineTypeOf(const TWideString& text, int& pos);
// A default, unparsed line of the item kind for the sub-file (file taken from
// it); null for kinds 0, 1, 42, 45 and values outside 0..64. The snap and
// flexible part kinds are made by the constructors their folders registered
// (see vnk_meta_registry.h); null before they did.
TLDLine* createLineOfKind(int itemKind, TLDSubFile* subFile);

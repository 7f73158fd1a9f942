#pragma once
// The line factory: classifies one line of LDraw text, builds the line object of
// its class and hands back the part of the text that the class's parseLine still
// has to read. It never parses and keeps no state, so any thread may use it.
#include "base/wide_string.h"

class TLDFile;
class TLDLine;
class TLDSubFile;

// A new line for the text (its raw text); rest receives the text from the
// classification position on. Never null; the caller owns the line.
TLDLine* createLineFromText(TLDFile* file, TLDSubFile* subFile, const TWideString& text,
                            TWideString& rest);
// The line type (1..7) of the first word at pos; pos moves behind the word and
// the one blank that ends it.
int lineTypeOf(const TWideString& text, int& pos);
// A default, unparsed line of the item kind for the sub-file (file taken from
// it); null for kinds 0, 1, 42, 45 and values outside 0..64.
TLDLine* createLineOfKind(int itemKind, TLDSubFile* subFile);

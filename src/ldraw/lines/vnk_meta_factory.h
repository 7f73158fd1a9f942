#pragma once
// The own metas' share of the line factory: which class a "0 !VORNIK KEYWORD"
// line becomes.
#include "base/wide_string.h"
#include "ldraw/lines/ld_line.h"

class TLDFile;
class TLDSubFile;

// The own meta for the keyword word at pos (the word behind "!VORNIK"). A
// known keyword moves pos behind its word, so that the rest holds only the
// parameters; any other word, or none, gives an unknown own meta and leaves
// pos in front of that word. Never null; the caller owns the line.
// With a place, the line is allocated there (see TLDLine::TArenaPlace).
TLDLine* createVornikMetaLine(TLDLine::TArenaPlace* place, TLDFile* file, TLDSubFile* subFile,
                              const TWideString& text, int& pos);

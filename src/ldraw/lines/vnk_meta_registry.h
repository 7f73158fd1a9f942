#pragma once
// Constructors of the own metas whose classes live in folders above the line
// model (snapping, grouping). Those folders register them at start-up, so that
// the line factory builds their lines without including their headers. A
// keyword without a registered constructor reads as an unknown own meta.
#include "ldraw/lines/ld_line.h"

// The place is the loading file's arena, or null for a line made on its own.
using TVornikMetaConstructor = TLDLine* (*)(TLDLine::TArenaPlace* place, TLDFile* file, const TWideString& text,
                                            TLDSubFile* subFile);

// The constructor of a meta class built from the file, the text and the
// sub-file, followed by the extra values given (a shape's meta id).
template <class TMeta, auto... extra>
TLDLine* constructVornikMeta(TLDLine::TArenaPlace* place, TLDFile* file, const TWideString& text,
                             TLDSubFile* subFile)
{
    return makeLine<TMeta>(place, file, text, subFile, extra...);
}

// Sets the constructor of an own keyword (a TLDKeywordId); false, with a log
// line, for a keyword out of range or a null constructor.
bool registerVornikMeta(int keywordId, TVornikMetaConstructor constructor);
// The constructor registered for the keyword; null when there is none.
TVornikMetaConstructor registeredVornikMeta(int keywordId);

#pragma once
// Constructors of the own metas whose classes live in folders above the line
// model (snapping, flexible parts, grouping). Those folders register them at
// start-up, so that the line factory builds their lines without including
// their headers: by keyword when a line is read, and by item kind when the
// user creates one. A keyword without a registered constructor reads as an
// unknown own meta; an item kind without one makes no line.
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

// The constructor of a default own meta of an item kind (a TLDItemKind).
using TVornikMetaOfKindConstructor = TLDLine* (*)(int itemKind, TLDFile* file, TLDSubFile* subFile);

// The default line of an own meta class, exactly as its createNew makes it
// (the item kind picks the form of a class that has several): createNew is
// the one place that knows the class's defaults, so a detached line of the
// class, built with the extra values given (a point's meta id), is asked.
template <class TMeta, auto... extra>
TLDLine* constructVornikMetaOfKind(int itemKind, TLDFile* file, TLDSubFile* subFile)
{
    TMeta model(nullptr, TWideString(), nullptr, extra...);
    return model.createNew(itemKind, file, subFile, -1);
}

// Sets the constructor of an item kind; false, with a log line, for a kind
// out of range or a null constructor.
bool registerVornikMetaOfKind(int itemKind, TVornikMetaOfKindConstructor constructor);
// The constructor registered for the item kind; null when there is none.
TVornikMetaOfKindConstructor registeredVornikMetaOfKind(int itemKind);

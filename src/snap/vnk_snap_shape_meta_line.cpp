#include "snap/vnk_snap_shape_meta_line.h"

TVNKSnapShapeMetaLine::TVNKSnapShapeMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile,
                                             int metaId)
    : TVNKSnapMetaLine(file, text, subFile, metaId)
{
}

TLDLine* TVNKSnapShapeMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TVNKSnapShapeMetaLine(file, TWideString(), subFile, getMetaId());
}

bool TVNKSnapShapeMetaLine::isPlaceable() const { return true; }
bool TVNKSnapShapeMetaLine::hasColour() const { return true; }
bool TVNKSnapShapeMetaLine::hotListsOnSelect() const { return false; }

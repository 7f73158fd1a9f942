/*
 * Keeps a snap meta's placement and the state that depends on it: a move through setPosOri also
 * marks mesh and bounds stale and tells the sub-file, and placementIO passes the placement to or
 * from its keys.
 */
#include "snap/vnk_snap_shape_meta_line.h"

#include "base/ini_key_list.h"

TVNKSnapShapeMetaLine::TVNKSnapShapeMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile,
                                             int metaId)
    : TVNKSnapMetaLine(file, text, subFile, metaId)
{
}

bool TVNKSnapShapeMetaLine::isPlaceable() const { return true; }
bool TVNKSnapShapeMetaLine::hasColour() const { return true; }
bool TVNKSnapShapeMetaLine::hotListsOnSelect() const { return false; }

// The pointer leads to the member itself, so writing through it sets no dirty flag as setPosOri
// does.
TMatrix* TVNKSnapShapeMetaLine::getPosOri() { return &placement; }

void TVNKSnapShapeMetaLine::setPosOri(const TMatrix& posOri)
{
    placement = posOri;
    meshDirty = true;
    boundsDirty = true;
    markChanged();
    notifySubFileChanged(true);
}

void TVNKSnapShapeMetaLine::placementIO(TIniKeyList& list, bool load, bool forFile)
{
    const int decimals = getDecimalCount(forFile);
    list.posIO(load, TWideString("pos"), placement, nullptr, decimals, true, true);
    list.oriIO(load, TWideString("ori"), placement, nullptr, decimals, true, true);
}

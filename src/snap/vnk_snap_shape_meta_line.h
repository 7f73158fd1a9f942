#pragma once
// TVNKSnapShapeMetaLine: a snap meta that stands for a shape at a placement
// (SNAP_CYL, SNAP_CLP, SNAP_FGR, SNAP_GEN and the older SNAP_SPH, and the
// base of SNAP_INCL). The shape's own keys are kept in the parameter list as
// read and written back unchanged behind "ID" and "group"; a SNAP_SPH line
// keeps its keyword.
#include "snap/vnk_snap_meta_line.h"

class TVNKSnapShapeMetaLine : public TVNKSnapMetaLine {
public:
    // metaId is the meta kind of the line's keyword (35 to 40).
    TVNKSnapShapeMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    bool isPlaceable() const override;
    bool hasColour() const override;
    bool hotListsOnSelect() const override;
};

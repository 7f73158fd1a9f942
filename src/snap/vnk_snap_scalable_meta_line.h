#pragma once
// TVNKSnapScalableMetaLine: the shape metas that a scaled or mirrored
// reference may place (SNAP_CYL, SNAP_CLP, SNAP_FGR, SNAP_GEN). They add the
// "scale" and "mirror" keys behind the placement; what the kinds do is up to
// the placement of their snap points.
#include "snap/snap_kinds.h"
#include "snap/vnk_snap_shape_meta_line.h"

class TSnapScalableProps;

class TVNKSnapScalableMetaLine : public TVNKSnapShapeMetaLine {
public:
    TVNKSnapScalableMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId);

    // "pos", "ori", "scale" and "mirror".
    void placementIO(TIniKeyList& list, bool load, bool forFile) override;
    // The names, scale and mirror kinds of a record of the line's kind; the
    // shape is built again.
    bool applyProps(const TSnapMetaProps& props) override;
    void copyScaleMirror(const TSnapScalableProps& props);
    // The ID test, and whether the kinds accept the parent placement (snap_meta_display.cpp).
    bool passesClearFilter(const TGrowArray<int>* clearedIds, const TMatrix* parent) const override;

protected:
    // fillProps, and with fromLine the scale and mirror kinds.
    void fillScalableProps(TSnapScalableProps& props, bool fromLine) const;

public:
    int scaleKind = sskNone;   // TSnapScaleKind
    int mirrorKind = smkCor;   // TSnapMirrorKind
};

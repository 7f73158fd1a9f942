#pragma once
// TSnapInfoGen: the snap point of a SNAP_GEN: a male or female volume (point,
// box, cube, cylinder or sphere) at the item's placement, with the rule by
// which two generic shapes match and whether a snapped part keeps its
// orientation.
#include "snap/snap_info.h"
#include "snap/snap_kinds.h"

class TVNKSnapGenMetaLine;

// The volume of a generic item in hundredths: half sizes x, y, z and radius r.
struct TSnapInfoBounding {
    int kind = sbkPoint;   // TSnapBoundKind
    int x = 0;
    int y = 0;
    int z = 0;
    int r = 0;
};

class TSnapInfoGen : public TSnapInfo {
public:
    TSnapInfoGen(const TVNKSnapGenMetaLine& meta, const TMatrix& placement);

    std::unique_ptr<TSnapInfo> clone(const TMatrix& newPlacement) const override;
    void getBoundingShape(TBoundingBox& box) const override;
    void applyScale(bool yScaled, bool radiusScaled, double yFactor, double radiusFactor) override;
    bool matchShape(const TSnapSweepRegion& region, TSnapMatchContext& context,
                    TSnapMatchContext& best) const override;
    bool calcSnapMatrix(TSnapMatchContext& context, TMatrix& result) const override;
    // As scripts read a generic item: the radii are r, the length twice y for
    // a cylinder and twice x otherwise, measured from the origin.
    int getMinRadius() const override;
    int getMaxRadius() const override;
    int getLength() const override;
    bool isMale() const override;
    void drawGL() const override;

    TSnapInfoBounding bounding;
    int match = smShape;          // TSnapMatchKind
    int placementMode = spAbs;    // TSnapPlacementKind
    bool male = true;
};

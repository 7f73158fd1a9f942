#pragma once
// TSnapInfoClp: the snap point of a SNAP_CLP: a clip of one radius and
// length along the item's axis.
#include "snap/snap_info.h"

class TVNKSnapClpMetaLine;

class TSnapInfoClp : public TSnapInfo {
public:
    TSnapInfoClp(const TVNKSnapClpMetaLine& meta, const TMatrix& placement);

    std::unique_ptr<TSnapInfo> clone(const TMatrix& newPlacement) const override;
    void getBoundingShape(TBoundingBox& box) const override;
    void applyScale(bool yScaled, bool radiusScaled, double yFactor, double radiusFactor) override;
    bool matchShape(const TSnapSweepRegion& region, TSnapMatchContext& context,
                    TSnapMatchContext& best) const override;
    bool calcSnapMatrix(TSnapMatchContext& context, TMatrix& result) const override;
    int getMinRadius() const override;
    int getMaxRadius() const override;
    int getStartOffset() const override;
    int getEndOffset() const override;
    int getLength() const override;
    int getRefOffset(bool flipped) const override;
    bool canSlide() const override;

    bool centred = false;
    int radius = 0;   // hundredths
    int length = 0;
    bool slide = true;
};

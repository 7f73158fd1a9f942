#pragma once
// TSnapInfoFgr: the snap point of a SNAP_FGR: a row of fingers along the
// item's axis, alternating in gender from the first, all of one radius.
#include "base/grow_array.h"
#include "snap/snap_info_axial.h"

class TVNKSnapFgrMetaLine;

class TSnapInfoFgr : public TSnapInfoAxial {
public:
    TSnapInfoFgr(const TVNKSnapFgrMetaLine& meta, const TMatrix& placement);

    std::unique_ptr<TSnapInfo> clone(const TMatrix& newPlacement) const override;
    // Only the radius scales: finger widths are kept.
    void applyScale(bool yScaled, bool radiusScaled, double yFactor, double radiusFactor) override;
    int getMinRadius() const override;
    int getMaxRadius() const override;
    int getLength() const override;
    bool isMale() const override;
    void drawGL() const override;

    bool male = true;                // the first finger's gender
    TGrowArray<int> fingerWidths;    // hundredths, in order
    int radius = 0;
    int totalLength = 0;             // all widths
    int innerLength = 0;             // without the first and the last finger
    int step = 1;                    // the largest halving of 800 dividing every width
};

#pragma once
// TSnapInfoClp: the snap point of a SNAP_CLP: a clip of one radius and
// length along the item's axis.
#include "snap/snap_info_axial.h"

class TVNKSnapClpMetaLine;

class TSnapInfoClp : public TSnapInfoAxial {
public:
    TSnapInfoClp(const TVNKSnapClpMetaLine& meta, const TMatrix& placement);

    std::unique_ptr<TSnapInfo> clone(const TMatrix& newPlacement) const override;
    void applyScale(bool yScaled, bool radiusScaled, double yFactor, double radiusFactor) override;
    int getMinRadius() const override;
    int getMaxRadius() const override;
    int getLength() const override;
    bool canSlide() const override;
    void drawGL() const override;

    int radius = 0;   // hundredths
    int length = 0;
    bool slide = true;
};

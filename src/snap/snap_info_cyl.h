#pragma once
// TSnapInfoCyl: the snap point of a SNAP_CYL: a cylindrical shape of
// sections along the item's axis, male or female, with caps at its start
// (the origin side) and end.
#include "base/grow_array.h"
#include "snap/snap_info_axial.h"

class TVNKSnapCylMetaLine;

class TSnapInfoCyl : public TSnapInfoAxial {
public:
    // The meta's sections, caps and flags at the placement.
    TSnapInfoCyl(const TVNKSnapCylMetaLine& meta, const TMatrix& placement);

    std::unique_ptr<TSnapInfo> clone(const TMatrix& newPlacement) const override;
    void applyScale(bool yScaled, bool radiusScaled, double yFactor, double radiusFactor) override;
    bool getRotationStep(const TSnapMatchContext& context, double& step) const override;
    int getMinRadius() const override;
    int getMaxRadius() const override;
    int getLength() const override;
    bool isMale() const override;
    void drawGL() const override;
    bool canSlide() const override;

    // The shape a section's cross-section has: its own, or for a lock
    // section that of the neighbour it samples.
    int sampledShape(int section) const;

    bool male = true;
    bool startCapped = false;
    bool endCapped = false;
    bool slide = false;
    int sectionCount = 0;
    TGrowArray<int> sectionShapes;    // TSnapSecShape
    TGrowArray<int> sectionRadii;     // hundredths
    TGrowArray<int> sectionLengths;   // hundredths, from the start
    int minRadius = 0;
    int maxRadius = 0;
    int totalLength = 0;

private:
    // Min and max radius over the sections; a female axle section reaches in
    // to the inner radius of its cross.
    void computeRadii();
};

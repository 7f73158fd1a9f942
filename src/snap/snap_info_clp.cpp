#include "snap/snap_info_clp.h"

#include "snap/snap_info_axial.h"
#include "snap/vnk_snap_clp_meta_line.h"

TSnapInfoClp::TSnapInfoClp(const TVNKSnapClpMetaLine& meta, const TMatrix& placement)
    : TSnapInfo(sikClp, meta.idIndex, meta.groupIndex, placement),
      centred(meta.center),
      radius(toSnapHundredths(meta.radius)),
      length(toSnapHundredths(meta.length)),
      slide(meta.slide)
{
}

std::unique_ptr<TSnapInfo> TSnapInfoClp::clone(const TMatrix& newPlacement) const
{
    return cloneAt(*this, newPlacement);
}

void TSnapInfoClp::getBoundingShape(TBoundingBox& box) const { setSnapAxialBox(box, *this); }

void TSnapInfoClp::applyScale(bool yScaled, bool radiusScaled, double yFactor, double radiusFactor)
{
    if (yScaled) length = snapScaled(length, yFactor);
    if (radiusScaled) radius = snapScaled(radius, radiusFactor);
}

int TSnapInfoClp::getMinRadius() const { return radius; }
int TSnapInfoClp::getMaxRadius() const { return radius; }
int TSnapInfoClp::getStartOffset() const { return snapAxialStart(centred, length); }
int TSnapInfoClp::getEndOffset() const { return snapAxialEnd(centred, length); }
int TSnapInfoClp::getLength() const { return length; }
int TSnapInfoClp::getRefOffset(bool flipped) const { return snapAxialRef(centred, flipped, length); }
bool TSnapInfoClp::canSlide() const { return slide; }

/*
 * Holds a clip's radius and length in hundredths and hands them to the shared axial code through
 * the getters. Both radius getters return the one radius.
 */
#include "snap/snap_info_clp.h"

#include "snap/snap_info_axial.h"
#include "snap/vnk_snap_clp_meta_line.h"

TSnapInfoClp::TSnapInfoClp(const TVNKSnapClpMetaLine& meta, const TMatrix& placement)
    : TSnapInfoAxial(sikClp, meta.idIndex, meta.groupIndex, placement, meta.center),
      radius(toSnapHundredths(meta.radius)),
      length(toSnapHundredths(meta.length)),
      slide(meta.slide)
{
}

std::unique_ptr<TSnapInfo> TSnapInfoClp::clone(const TMatrix& newPlacement) const
{
    return cloneAt(*this, newPlacement);
}


void TSnapInfoClp::applyScale(bool yScaled, bool radiusScaled, double yFactor, double radiusFactor)
{
    // The offsets are computed from the length when asked for, so nothing else needs updating
    // here. With a factor of 0.5, 333 becomes 166.
    if (yScaled) length = snapScaled(length, yFactor);
    if (radiusScaled) radius = snapScaled(radius, radiusFactor);
}

int TSnapInfoClp::getMinRadius() const { return radius; }
int TSnapInfoClp::getMaxRadius() const { return radius; }
int TSnapInfoClp::getLength() const { return length; }
bool TSnapInfoClp::canSlide() const { return slide; }

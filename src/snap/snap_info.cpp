/*
 * Gives snap items neutral defaults and derives the extent of shapes along an axis from their
 * length and max radius. The real-number getters call the virtual integer ones, so a kind that
 * overrides getLength also changes getLengthF and, if axial, its start and end offsets.
 */
#include "snap/snap_info.h"

#include <cmath>

#include "base/bounding_box.h"
#include "library/snap_name_registry.h"
#include "snap/snap_info_axial.h"

// Rounding matters: 0.29 * 100 is slightly below 29 in floating point, and a plain cast would give
// 28.
int toSnapHundredths(double value) { return static_cast<int>(std::lround(value * 100.0)); }

TSnapInfo::TSnapInfo(int kind, int idIndex, int groupIndex, const TMatrix& placement)
    : kind(kind), idIndex(idIndex), groupIndex(groupIndex), placement(placement)
{
}

int TSnapInfo::getMinRadius() const { return 0; }
int TSnapInfo::getMaxRadius() const { return 0; }
int TSnapInfo::getStartOffset() const { return 0; }
int TSnapInfo::getEndOffset() const { return 0; }
int TSnapInfo::getLength() const { return 0; }
int TSnapInfo::getRefOffset(bool) const { return 0; }
double TSnapInfo::getMaxRadiusF() const { return getMaxRadius() / 100.0; }
double TSnapInfo::getStartOffsetF() const { return getStartOffset() / 100.0; }
double TSnapInfo::getEndOffsetF() const { return getEndOffset() / 100.0; }
double TSnapInfo::getLengthF() const { return getLength() / 100.0; }
bool TSnapInfo::isMale() const { return false; }
bool TSnapInfo::canSlide() const { return false; }

TWideString TSnapInfo::getIdText() const { return snapIdRegistry.getText(idIndex); }
TWideString TSnapInfo::getGroupText() const { return snapGroupRegistry.getText(groupIndex); }

void TSnapInfoAxial::getBoundingShape(TBoundingBox& box) const
{
    const double r = getMaxRadiusF();
    // The end is the lower Y: an uncentred length of 800 spans -8 to 0.
    box.setFromMinMax(TVec3d(-r, getEndOffsetF(), -r), TVec3d(r, getStartOffsetF(), r));
}

int TSnapInfoAxial::getStartOffset() const { return centred ? getLength() / 2 : 0; }
// Centred, 801 gives offsets 400 and -400.
int TSnapInfoAxial::getEndOffset() const { return centred ? getLength() / -2 : -getLength(); }

int TSnapInfoAxial::getRefOffset(bool flipped) const
{
    if (centred) return getLength() / 2;
    return flipped ? getLength() : 0;
}

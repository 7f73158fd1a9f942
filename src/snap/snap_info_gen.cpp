#include "snap/snap_info_gen.h"

#include <cmath>

#include "base/bounding_box.h"
#include "snap/snap_bounding.h"
#include "snap/vnk_snap_gen_meta_line.h"

namespace {

TSnapInfoBounding boundingOf(const TSnapBounding& bounding)
{
    TSnapInfoBounding out;
    out.kind = bounding.kind;
    const int x = toSnapHundredths(bounding.size[0]);
    const int y = toSnapHundredths(bounding.size[1]);
    const int z = toSnapHundredths(bounding.size[2]);
    const int r = toSnapHundredths(bounding.radius);
    switch (bounding.kind) {
    case sbkBox: out.x = x; out.y = y; out.z = z; out.r = r; break;
    case sbkCube: out.x = out.y = out.z = out.r = x; break;
    case sbkCylinder: out.x = out.z = out.r = r; out.y = y; break;
    case sbkSphere: out.x = out.y = out.z = out.r = r; break;
    default: break;   // a point has no extent
    }
    return out;
}

}  // namespace

TSnapInfoGen::TSnapInfoGen(const TVNKSnapGenMetaLine& meta, const TMatrix& placement)
    : TSnapInfo(sikGen, meta.idIndex, meta.groupIndex, placement),
      bounding(boundingOf(meta.bounding)),
      match(meta.match),
      placementMode(meta.placementKind),
      male(meta.gender == sgMale)
{
}

std::unique_ptr<TSnapInfo> TSnapInfoGen::clone(const TMatrix& newPlacement) const
{
    return cloneAt(*this, newPlacement);
}

void TSnapInfoGen::getBoundingShape(TBoundingBox& box) const
{
    const double x = bounding.x / 100.0, y = bounding.y / 100.0, z = bounding.z / 100.0, r = bounding.r / 100.0;
    switch (bounding.kind) {
    case sbkBox:
    case sbkCube: box.setFromMinMax(TVec3d(-x, -y, -z), TVec3d(x, y, z)); break;
    case sbkCylinder: box.setFromMinMax(TVec3d(-r, -y, -r), TVec3d(r, y, r)); break;
    case sbkSphere: box.setFromMinMax(TVec3d(-r, -r, -r), TVec3d(r, r, r)); break;
    default:
        box.setFromMinMax(TVec3d(-snapPointHalfSize, -snapPointHalfSize, -snapPointHalfSize),
                          TVec3d(snapPointHalfSize, snapPointHalfSize, snapPointHalfSize));
        break;
    }
}

void TSnapInfoGen::applyScale(bool yScaled, bool radiusScaled, double yFactor, double radiusFactor)
{
    double x = bounding.x / 100.0, y = bounding.y / 100.0, z = bounding.z / 100.0, r = bounding.r / 100.0;
    switch (bounding.kind) {
    case sbkBox:
        if (yScaled) y *= yFactor;
        if (radiusScaled) {
            x *= radiusFactor;
            z *= radiusFactor;
        }
        r = std::sqrt(x * x + y * y + z * z);
        break;
    case sbkCube:
    case sbkSphere:
        // These volumes have no Y extent of their own.
        if (radiusScaled) r *= radiusFactor;
        x = y = z = r;
        break;
    case sbkCylinder:
        if (yScaled) y *= yFactor;
        if (radiusScaled) r *= radiusFactor;
        x = z = r;
        break;
    default: return;
    }
    bounding.x = toSnapHundredths(x);
    bounding.y = toSnapHundredths(y);
    bounding.z = toSnapHundredths(z);
    bounding.r = toSnapHundredths(r);
}

int TSnapInfoGen::getMinRadius() const { return bounding.r; }
int TSnapInfoGen::getMaxRadius() const { return bounding.r; }
int TSnapInfoGen::getLength() const { return 2 * (bounding.kind == sbkCylinder ? bounding.y : bounding.x); }
bool TSnapInfoGen::isMale() const { return male; }

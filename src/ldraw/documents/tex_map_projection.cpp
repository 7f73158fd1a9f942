/*
 * Supplies what the projections share: fetching the texture, turning an angle about an axis into a
 * coordinate, and copying the common fields into a clone.
 */
#include "ldraw/documents/tex_map_projection.h"

#include "base/matrix.h"
#include "base/wide_string.h"
#include "library/ld_library_manager.h"

bool TTexMapProjection::loadTexture(const TWideString& fileName, TLDSubFile* dataSubFile)
{
    if (!libMan) return false;
    // The repeat flags come from virtual calls, so the derived projection must be fully built
    // before its texture is loaded.
    texture = dataSubFile ? libMan->getDataTexture(dataSubFile, repeatsU(), repeatsV())
                          : libMan->getFileTexture(fileName, repeatsU(), repeatsV());
    return texture != nullptr;
}

double TTexMapProjection::angularTexCoord(const TVec3d* points, int count, int j, const TVec3d& axis,
                                          const TVec3d& ref, double sweep, bool onAxisFallback,
                                          TContinuity* continuity, TVec3d* dirOut) const
{
    auto across = [&](const TVec3d& point) {
        const TVec3d v = point - origin;
        return v - axis * v.dot(axis);
    };
    TVec3d dir = across(points[j]);
    if (dir.length() == 0.0 && onAxisFallback && count > 1) {
        // The neighbours wrap around the polygon: for point 0 of 4 they are points 3 and 1.
        const TVec3d& before = points[(j + count - 1) % count];
        const TVec3d& after = points[(j + 1) % count];
        dir = across((before + after) * 0.5);
    }
    dir.normalize();
    if (dirOut) *dirOut = dir;
    double theta = signedAngleAround3d(axis, dir, ref, true);
    if (continuity) {
        // Point 0 has to come first, as it fills the record. If it lies at 170 degrees and the
        // next point 20 degrees further on, that one counts as 190, not -170, and the polygon does
        // not jump back across the image.
        if (j == 0) {
            continuity->firstDir = dir;
            continuity->firstAngle = theta;
        } else {
            theta = continuity->firstAngle + signedAngleAround3d(axis, dir, continuity->firstDir, true);
        }
    }
    // The reference direction falls on the image's middle: with a sweep of 90 degrees, 0 gives 0.5
    // and 45 gives 1.
    return theta / sweep + 0.5;
}

void TTexMapProjection::cloneBase(TTexMapProjection& copy, const TMatrix& matrix) const
{
    copy.texture = texture;
    copy.imageName = imageName;
    copy.origin = origin;
    copy.origin.transform(matrix);
}

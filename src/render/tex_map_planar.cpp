/*
 * Measures each point along the two sides leaving P1, towards P2 for u and P3 for v, as a fraction
 * of the side's length. Points beyond the sides get values outside 0..1, as nothing is clamped.
 */
#include "render/tex_map_planar.h"

#include "base/matrix.h"
#include "base/ray_geometry.h"

TTexMapPlanar::TTexMapPlanar(const TVec3d& p1, const TVec3d& p2, const TVec3d& p3)
    : origin(p1), p2(p2), p3(p3), dirU(p2 - p1), dirV(p3 - p1), lengthU(dirU.length()), lengthV(dirV.length())
{
    // The length was stored before this scaling, because computeUV still divides by it.
    if (lengthU != 0.0) dirU *= 1.0 / lengthU;
    if (lengthV != 0.0) dirV *= 1.0 / lengthV;
}

void TTexMapPlanar::computeUV(const TVec3d* points, int count, float* uv) const
{
    for (int i = 0; i < count; i++) {
        // The distance of the point from the planes through P1 across each
        // direction, in units of the side lengths.
        uv[2 * i] = static_cast<float>(-rayPlaneParam(points[i], dirU, origin, dirU) / lengthU);
        // The ray parameter leads from the point to the plane, so it is negative ahead of P1: 5
        // units along a side of 20 gives -5, and the minus sign and division make 0.25.
        uv[2 * i + 1] = static_cast<float>(-rayPlaneParam(points[i], dirV, origin, dirV) / lengthV);
    }
}

TTexMapProjection* TTexMapPlanar::cloneTransformed(const TMatrix& matrix) const
{
    // Works on copies, so this projection stays as it is.
    TVec3d a = origin;
    TVec3d b = p2;
    TVec3d c = p3;
    a.transform(matrix);
    b.transform(matrix);
    c.transform(matrix);
    return new TTexMapPlanar(a, b, c);
}

bool TTexMapPlanar::isClosedU() const { return false; }
bool TTexMapPlanar::isClosedV() const { return false; }

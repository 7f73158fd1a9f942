/*
 * Turns a point into u by its angle around the axis from the reference direction, and into v by
 * its height along the axis.
 */
#include "render/tex_map_cylindrical.h"

#include <cmath>

#include "base/matrix.h"
#include "base/ray_geometry.h"

TTexMapCylindrical::TTexMapCylindrical(const TVec3d& p1, const TVec3d& p2, const TVec3d& p3, double angleDegrees)
    : bottom(p1), top(p2), p3(p3), axis(p1 - p2), height(axis.length()), angleDegrees(angleDegrees),
      angle(angleDegrees * M_PI / 180.0), closedU(angleDegrees >= 360.0 || angleDegrees <= -360.0)
{
    if (height != 0.0) axis *= 1.0 / height;
    // Comes last because radial reads top and the axis, which must already have unit length.
    reference = radial(p3);
}

TVec3d TTexMapCylindrical::radial(const TVec3d& point) const
{
    // pointToLineVec points from the point to the axis; the radial direction
    // points away from it.
    TVec3d toAxis;
    pointToLineVec(point, top, axis, toAxis, true);
    return -toAxis;
}

void TTexMapCylindrical::computeUV(const TVec3d* points, int count, float* uv) const
{
    if (count < 1) return;
    const TVec3d first = radial(points[0]);
    // Later points add their turn from the first point to this angle. With a 360 degree image, a
    // first point at 170 and a next one 20 further on give 190 and u = 1.03, not a jump back to
    // 0.03.
    const double firstAngle = signedAngleAround3d(axis, first, reference, true);
    for (int i = 0; i < count; i++) {
        const double theta = i == 0 ? firstAngle
                                    : firstAngle + signedAngleAround3d(axis, radial(points[i]), first, true);
        uv[2 * i] = static_cast<float>(theta / angle + 0.5);
        // The axis runs from top to bottom, so v is 0 at P1 and 1 at P2.
        uv[2 * i + 1] = static_cast<float>((bottom - points[i]).dot(axis) / height);
    }
}

TTexMapProjection* TTexMapCylindrical::cloneTransformed(const TMatrix& matrix) const
{
    TVec3d a = bottom;
    TVec3d b = top;
    TVec3d c = p3;
    a.transform(matrix);
    b.transform(matrix);
    c.transform(matrix);
    // Rebuilding from the moved points derives the axis, height and reference afresh; the
    // constructor expects degrees.
    return new TTexMapCylindrical(a, b, c, angleDegrees);
}

bool TTexMapCylindrical::isClosedU() const { return closedU; }
bool TTexMapCylindrical::isClosedV() const { return false; }

/*
 * Maps points to the image by their angle about an axis (u) and their distance along it (v). The
 * constructor reduces the three points to a unit axis, a height and a reference direction, which
 * calcUV then reads for each polygon.
 */
#include "ldraw/documents/tex_map_cylindrical.h"

#include <cmath>

#include "base/matrix.h"

// The height is taken from the axis before the body scales it to unit length, so axis must stay
// declared ahead of height.
TTexMapCylindrical::TTexMapCylindrical(const TVec3d& p1, const TVec3d& p2, const TVec3d& p3, double angleDegrees)
    : axis(p1 - p2), height(axis.length()), sweep(angleDegrees * M_PI / 180.0),
      fullCircle(angleDegrees >= fullTurnDegrees || angleDegrees <= -fullTurnDegrees)
{
    origin = p1;
    if (height != 0.0) axis *= 1.0 / height;
    const TVec3d v = p3 - p2;
    // Taking out the part along the axis leaves the direction square to it, from which angles are
    // measured.
    reference = (v - axis * v.dot(axis)).normalized();
}

void TTexMapCylindrical::calcUV(const TVec3d* points, int count, float* uv) const
{
    // The angle is measured about the axis line through the origin.
    TContinuity continuity;
    for (int i = 0; i < count; i++) {
        uv[2 * i] = static_cast<float>(
            angularTexCoord(points, count, i, axis, reference, sweep, false, &continuity, nullptr));
        // With P1 (0, 0, 0) and P2 (0, -10, 0) the axis is (0, 1, 0), so a point at y = -5 gets 5
        // / 10 = 0.5.
        uv[2 * i + 1] = static_cast<float>((origin - points[i]).dot(axis) / height);
    }
}

std::unique_ptr<TTexMapProjection> TTexMapCylindrical::clone(const TMatrix& matrix) const
{
    auto copy = std::make_unique<TTexMapCylindrical>();
    cloneBase(*copy, matrix);
    copy->axis = axis;
    copy->axis.rotate(matrix);
    copy->reference = reference;
    copy->reference.rotate(matrix);
    copy->height = height;
    copy->sweep = sweep;
    copy->fullCircle = fullCircle;
    return copy;
}

bool TTexMapCylindrical::repeatsU() const { return fullCircle; }
bool TTexMapCylindrical::repeatsV() const { return false; }

/*
 * Turns mouse drags into a rotation, in the manner of a virtual trackball. beginDrag stores the
 * viewport and start point, and each drag maps the last and the new point onto a ball and adds the
 * turn between them to the quaternion. The matrices are derived from it in updateMatrix, so they
 * are out of date while dirty is set.
 */
#include "render/ball_rot_ctrl.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double halfSqrt2 = 0.70710678118654757;
constexpr double sqrt2 = 1.4142135623730951;

void normalizeQuat(TQuat& q)
{
    const double length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // A zero quaternion is left alone, as dividing by its length would give NaN.
    if (length == 0.0) return;
    q = TQuat(q.x / length, q.y / length, q.z / length, q.w / length);
}

}  // namespace

void TBallRotCtrl::updateMatrix()
{
    matrix.setQuat(quat);
    inverse = matrix;
    // For a pure rotation the transpose is the inverse; this relies on quat having unit length.
    inverse.setTranspose();
    dirty = false;
}

void TBallRotCtrl::reset()
{
    dragCount = 0;
    quat = TQuat();
    dirty = true;
}

void TBallRotCtrl::setOrientation(const TMatrix& m)
{
    quat.setFromMatrix(m);
    normalizeQuat(quat);
    dragCount = 0;
    dirty = true;
}

void TBallRotCtrl::beginDrag(int x, int y, const TRect& viewport)
{
    dragViewport = viewport;
    lastX = x - viewport.x;
    lastY = y - viewport.y;
}

TVec3d TBallRotCtrl::toBall(int relX, int relY) const
{
    const double w = dragViewport.width > 0 ? dragViewport.width : 1;
    const double h = dragViewport.height > 0 ? dragViewport.height : 1;
    // Maps the viewport to -1 to 1: at width 200, relX 150 gives (300 - 200) / 200 = 0.5.
    const double u = (2.0 * relX - w) / w;
    const double v = (2.0 * relY - h) / h;
    const double d = std::sqrt(u * u + v * v);
    double z = 0.0;
    // Both surfaces give z = radius / sqrt2 at this limit, so the ball point doesn't jump there.
    if (d < radius * halfSqrt2) {
        z = std::sqrt(radius * radius - d * d);   // on the sphere
    } else {
        const double t = radius / sqrt2;
        z = t * t / d;                             // on the hyperbolic sheet
    }
    return {u, v, z};
}

void TBallRotCtrl::drag(int x, int y)
{
    const int relX = x - dragViewport.x;
    const int relY = y - dragViewport.y;
    // Without movement the cross product below would be zero and give no axis.
    if (relX == lastX && relY == lastY) return;
    const TVec3d p0 = toBall(lastX, lastY);
    const TVec3d p1 = toBall(relX, relY);
    // Half the chord over the radius is the sine of half the angle. Points on the sheet can lie
    // more than 2 * radius apart, and asin would give NaN above 1.
    const double t = std::clamp((p0 - p1).length() / (2.0 * radius), -1.0, 1.0);
    TVec3d axis = p1.cross(p0);
    axis.normalize();
    const TQuat step(axis.x * t, axis.y * t, axis.z * t, std::cos(std::asin(t)));
    // setMul(a, b) is b * a: the step follows the orientation so far.
    quat.setMul(quat, step);
    // Rounding errors build up with each product, so the length is restored once every
    // normalizeEvery drags.
    if (dragCount == normalizeEvery - 1) {
        normalizeQuat(quat);
        dragCount = 0;
    } else {
        dragCount++;
    }
    dirty = true;
    lastX = relX;
    lastY = relY;
}

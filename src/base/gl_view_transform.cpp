/*
 * Converts points between model space, eye space and window pixels. The forward path applies the
 * matrices and then scales by the viewport size; the way back undoes the viewport in toNormalised
 * and then applies the matrix from getInverse. Picking builds on that way back, and
 * screenPointToPlane on its eye-space ray. Inverses are computed on each call, so changed matrices
 * need no refresh.
 */
#include "base/gl_view_transform.h"

#include <algorithm>
#include <cmath>

#include "base/ray_geometry.h"

namespace {

// Window coordinates beyond this are clamped before they become ints: a point
// near the eye's plane projects arbitrarily far.
constexpr double maxWindowCoord = 1e9;

// Whole pixels of ((ndc + 1) * extent) / 2, with the product truncated first
// and then halved by integer division.
int ndcToPixels(double ndc, int extent)
{
    // With an extent of 101, ndc 0.5 gives 151.5, cut to 151 and halved to 75; both steps round
    // toward zero.
    const double scaled = std::clamp((ndc + 1.0) * double(extent), -maxWindowCoord, maxWindowCoord);
    return int(scaled) / 2;
}

}  // namespace

bool TGLViewTransform::projectToWindow(int& x, int& y, bool addOrigin, const TVec3d& point) const
{
    TMatrix m;
    m.setMul(modelView, projection);
    TVec3d p = point;
    p.transform(m);
    // Clamping would not stop a NaN, whose conversion to int is undefined, so it is refused here.
    // Finite results pass even for a point behind the eye.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        x = 0;
        y = 0;
        return false;
    }
    x = ndcToPixels(p.x, viewportWidth);
    y = ndcToPixels(p.y, viewportHeight);
    if (addOrigin) {
        x += viewportX;
        y += viewportY;
    }
    return true;
}

void TGLViewTransform::getInverse(TMatrix& out, bool includeModelView) const
{
    if (includeModelView) {
        out.setMul(modelView, projection);
    } else {
        out = projection;
    }
    out.invert();
}

void TGLViewTransform::toNormalised(double x, double y, double& nx, double& ny) const
{
    // The viewport origin comes off first: with origin 10 and width 200, x 110 becomes 0, the
    // centre. Width and height must not be zero.
    nx = (x - viewportX) * 2.0 / double(viewportWidth) - 1.0;
    ny = (y - viewportY) * 2.0 / double(viewportHeight) - 1.0;
}

void TGLViewTransform::unproject(TVec3f& point, bool includeModelView, bool hasDepth) const
{
    double nx = 0.0;
    double ny = 0.0;
    toNormalised(point.x, point.y, nx, ny);
    const double nz = hasDepth ? double(point.z) * 2.0 - 1.0 : double(point.z);
    TMatrix inverse;
    getInverse(inverse, includeModelView);
    TVec3d p(nx, ny, nz);
    p.transform(inverse);
    point.set(float(p.x), float(p.y), float(p.z));
}

void TGLViewTransform::eyeToWindow(TVec3d& point, bool flipY) const
{
    point.transform(projection);
    // Unlike projectToWindow, this keeps fractions of a pixel, and z stays the normalised depth.
    point.x = (point.x + 1.0) * viewportWidth * 0.5;
    point.y = (point.y + 1.0) * viewportHeight * 0.5;
    if (flipY) point.y = viewportHeight - point.y;
}

void TGLViewTransform::eyeToWindow(TVec3f& point, bool flipY) const
{
    TVec3d p(point.x, point.y, point.z);
    eyeToWindow(p, flipY);
    point.set(float(p.x), float(p.y), float(p.z));
}

void TGLViewTransform::pickRay(int x, int y, TVec3d& nearPoint, TVec3d& farPoint,
                               bool includeModelView) const
{
    double nx = 0.0;
    double ny = 0.0;
    toNormalised(x, y, nx, ny);
    TMatrix inverse;
    getInverse(inverse, includeModelView);
    nearPoint.set(nx, ny, -1.0);
    farPoint.set(nx, ny, 1.0);
    nearPoint.transform(inverse);
    farPoint.transform(inverse);
}

void TGLViewTransform::pickRay(int x, int y, TVec3f& nearPoint, TVec3f& farPoint,
                               bool includeModelView) const
{
    TVec3d n;
    TVec3d f;
    pickRay(x, y, n, f, includeModelView);
    nearPoint.set(float(n.x), float(n.y), float(n.z));
    farPoint.set(float(f.x), float(f.y), float(f.z));
}

void TGLViewTransform::pickRayPlaneNormal(bool useXAxis, int x, int y, TVec3d& nearPoint,
                                          TVec3d& normal) const
{
    TVec3d farPoint;
    // The ray is taken in eye space, where the x and y axes are the screen's own, so the cross
    // product below is perpendicular to both.
    pickRay(x, y, nearPoint, farPoint, false);
    const TVec3d axis = useXAxis ? TVec3d(1.0, 0.0, 0.0) : TVec3d(0.0, 1.0, 0.0);
    normal = axis.cross(farPoint - nearPoint);
    normal.normalize();
}

double screenPointToPlane(int x, int y, const TMatrix& objectMatrix, const TVec3d& axis,
                          const TGLViewTransform& view, bool forwardOnly)
{
    TMatrix m;
    m.setMul(objectMatrix, view.modelView);
    const TVec3d origin(m[12], m[13], m[14]);
    TVec3d direction = axis;
    direction.rotate(m);
    // The plane through the pick ray that the axis crosses most steeply.
    const bool useXAxis = std::fabs(direction.x) < std::fabs(direction.y);
    // A direction of (0.2, 0.9, 0) selects the x axis, because a plane holding the y axis would
    // run nearly along it.
    TVec3d planePoint;
    TVec3d planeNormal;
    view.pickRayPlaneNormal(useXAxis, x, y, planePoint, planeNormal);
    TVec3d hit;
    const double t = rayPlaneParam(origin, direction, planePoint, planeNormal);
    // An axis along the pointer's plane never meets it.
    if (!std::isfinite(t)) return 0.0;
    if (t < 0.0 && forwardOnly) return 0.0;
    rayPlaneIntersect(origin, direction, planePoint, planeNormal, hit);
    // A length has no sign, so without forwardOnly a point behind the origin reads like one
    // equally far ahead.
    return (hit - origin).length();
}

/*
 * Window positions are normalised against the viewport and sent back through inverted matrices,
 * which gives the pick ray. The plane normal is built from that ray in eye space, and the drag
 * distance from that normal in turn. Nothing here changes the view, so its matrices and viewport
 * must be set before a call.
 */
#include "render/gl_view_transform.h"

#include <cmath>

#include "base/ray_geometry.h"

void TGLViewTransform::getInverse(TMatrix& out, bool includeModelView) const
{
    if (includeModelView) {
        out.setMul(modelView, projection);
    } else {
        out = projection;
    }
    out.invert();
}

void TGLViewTransform::toNormalised(int x, int y, double& nx, double& ny) const
{
    // With a viewport 800 wide starting at 0, x = 200 gives 200 * 2 / 800 - 1 = -0.5. The sides
    // divide here, so they must not be 0.
    nx = double(x - viewportX) * 2.0 / double(viewportWidth) - 1.0;
    ny = double(y - viewportY) * 2.0 / double(viewportHeight) - 1.0;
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
    pickRay(x, y, nearPoint, farPoint, false);
    const TVec3d axis = useXAxis ? TVec3d(1.0, 0.0, 0.0) : TVec3d(0.0, 1.0, 0.0);
    // The cross product is at right angles to both the axis and the ray, so the plane holds them
    // both.
    normal = axis.cross(farPoint - nearPoint);
    normal.normalize();
}

double screenPointToPlane(int x, int y, const TMatrix& objectMatrix, const TVec3d& axis,
                          const TGLViewTransform& view, bool forwardOnly)
{
    TMatrix m;
    // Object to model to eye space, the space of the pick ray below; elements 12 to 14 hold the
    // object's origin there.
    m.setMul(objectMatrix, view.modelView);
    const TVec3d origin(m[12], m[13], m[14]);
    TVec3d direction = axis;
    direction.rotate(m);
    // The plane through the pick ray that the axis crosses most steeply.
    const bool useXAxis = std::fabs(direction.x) < std::fabs(direction.y);
    TVec3d planePoint;
    TVec3d planeNormal;
    // A direction such as (0.1, 0.9, 0) sets useXAxis: it runs up the screen and crosses the plane
    // through the x axis.
    view.pickRayPlaneNormal(useXAxis, x, y, planePoint, planeNormal);
    TVec3d hit;
    const double t = rayPlaneParam(origin, direction, planePoint, planeNormal);
    if (t < 0.0 && forwardOnly) return 0.0;
    rayPlaneIntersect(origin, direction, planePoint, planeNormal, hit);
    // A length has no sign: without forwardOnly, a point behind the origin also gives a positive
    // distance.
    return (hit - origin).length();
}

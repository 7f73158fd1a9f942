#pragma once
// TGLViewTransform: what a 3D view is drawn through (projection, model-view and
// viewport) with the conversions between model space, eye space and window
// pixels that picking and dragging need. Window y counts from the bottom edge.
#include "base/matrix.h"
#include "base/vec3d.h"
#include "base/vec3f.h"

class TGLViewTransform {
public:
    // The window pixel of a model-space point (model-view, projection and the
    // perspective divide): x = ((ndc x + 1) * width) / 2 in whole pixels, y
    // likewise, plus the viewport origin with addOrigin. False, with (0, 0),
    // when the point has no finite image (it lies in the eye's plane).
    bool projectToWindow(int& x, int& y, bool addOrigin, const TVec3d& point) const;
    // The inverse of model-view then projection, or of the projection alone.
    void getInverse(TMatrix& out, bool includeModelView) const;
    // A window position (x, y, and with hasDepth a depth 0..1 in z) back into
    // model space (includeModelView) or eye space; without a depth z is taken
    // as a normalised depth already.
    void unproject(TVec3f& point, bool includeModelView, bool hasDepth) const;
    // An eye-space point through the projection into window pixels (without
    // the viewport origin); flipY counts y from the top edge.
    void eyeToWindow(TVec3d& point, bool flipY) const;
    void eyeToWindow(TVec3f& point, bool flipY) const;
    // The points under a window position on the near (depth -1) and far (depth
    // +1) clip planes, in model space (includeModelView) or eye space.
    void pickRay(int x, int y, TVec3d& nearPoint, TVec3d& farPoint, bool includeModelView) const;
    void pickRay(int x, int y, TVec3f& nearPoint, TVec3f& farPoint, bool includeModelView) const;
    // The eye-space pick ray and the unit normal of the plane holding it and
    // the screen x axis (useXAxis) or y axis.
    void pickRayPlaneNormal(bool useXAxis, int x, int y, TVec3d& nearPoint, TVec3d& normal) const;

    TMatrix projection;
    TMatrix modelView;
    int viewportX = 0;
    int viewportY = 0;
    int viewportWidth = 1;
    int viewportHeight = 1;

private:
    // Normalised device x and y of a window position.
    void toNormalised(double x, double y, double& nx, double& ny) const;
};

// The distance from an object's origin along one of its axes (given in the
// object's coordinates) to the point of that axis line under the pointer;
// 0 when forwardOnly is set and that point lies behind the origin.
double screenPointToPlane(int x, int y, const TMatrix& objectMatrix, const TVec3d& axis,
                          const TGLViewTransform& view, bool forwardOnly);

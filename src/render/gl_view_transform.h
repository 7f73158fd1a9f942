#pragma once
// TGLViewTransform: what a 3D view is drawn through (projection, model-view and
// viewport) with the conversions between model space and window pixels that
// picking and dragging need. Window y counts from the bottom edge.
#include "base/matrix.h"
#include "base/vec3d.h"
#include "base/vec3f.h"

class TGLViewTransform {
public:
    // The inverse of model-view then projection, or of the projection alone.
    void getInverse(TMatrix& out, bool includeModelView) const;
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
    void toNormalised(int x, int y, double& nx, double& ny) const;
};

// The distance from an object's origin along one of its axes (given in the
// object's coordinates) to the point of that axis line under the pointer;
// 0 when forwardOnly is set and that point lies behind the origin.
double screenPointToPlane(int x, int y, const TMatrix& objectMatrix, const TVec3d& axis,
                          const TGLViewTransform& view, bool forwardOnly);

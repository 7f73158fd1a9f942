#include "view/view_projection.h"

#include <algorithm>
#include <cmath>

#include "view/view_angles.h"

namespace {

constexpr double clipMargin = 200.0;
constexpr double sceneMargin = 5.0;
constexpr double minNear = 1.0;
constexpr double minDepthRange = 400.0;
constexpr double orthoMinFar = 401.0;
constexpr double zoomStep = 0.25;
constexpr double slowZoomStep = 0.1;
constexpr double fastZoomStep = 0.5;
constexpr double fitSpare = 1.1;
constexpr double emptyFitSize = 400.0;
constexpr double minViewSize = 20.0;

// Halvings of the offset search: far below a pixel for any model size.
constexpr int centringSteps = 60;

// The offset e along one axis (the member of each point) for an eye at the
// distance from the plane z = 0 that puts the point pictured farthest to
// either side equally far from the middle: the picture of a point is
// (a - e) / (distance - z), which falls as e grows, so e is halved into.
double centredOffset(const TVec3d* points, int count, double distance, double TVec3d::*axis)
{
    auto imbalance = [&](double e) {
        double high = 0.0;
        double low = 0.0;
        bool first = true;
        for (int i = 0; i < count; i++) {
            const double depth = distance - points[i].z;
            if (!(depth > 0.0)) continue;
            const double pictured = (points[i].*axis - e) / depth;
            high = first ? pictured : std::max(high, pictured);
            low = first ? pictured : std::min(low, pictured);
            first = false;
        }
        return high + low;
    };
    double lo = points[0].*axis;
    double hi = lo;
    for (int i = 1; i < count; i++) {
        lo = std::min(lo, points[i].*axis);
        hi = std::max(hi, points[i].*axis);
    }
    for (int step = 0; step < centringSteps; step++) {
        const double middle = (lo + hi) / 2.0;
        if (imbalance(middle) > 0.0) {
            lo = middle;
        } else {
            hi = middle;
        }
    }
    return (lo + hi) / 2.0;
}

}  // namespace

double perspectiveEyeDistance(double size, double fovDegrees)
{
    return (size / 2.0) / std::tan(fovDegrees * radiansPerDegree / 2.0);
}

TClipPlanes perspectiveClipPlanes(double dist, double zLow, double zHigh)
{
    TClipPlanes planes;
    planes.nearPlane = std::max(minNear, std::min(dist - clipMargin, -zHigh - sceneMargin));
    planes.farPlane = std::max(dist + clipMargin, sceneMargin - zLow);
    if (planes.farPlane < planes.nearPlane) planes.farPlane = planes.nearPlane + minDepthRange;
    return planes;
}

TClipPlanes orthoClipPlanes(double depth)
{
    TClipPlanes planes;
    planes.nearPlane = minNear;
    planes.farPlane = depth < minDepthRange ? orthoMinFar : depth + 1.0;
    return planes;
}

double wheelZoomDelta(double size, int wheel, bool ctrl, bool shift, bool inverse)
{
    double factor = zoomStep;
    if (ctrl) factor = shift ? fastZoomStep : slowZoomStep;
    const double delta = wheel * factor * size;
    return inverse ? delta : -delta;
}

double orthoFitSize(double boxWidth, double boxHeight, double aspect)
{
    return std::max(aspect * boxHeight * fitSpare, boxWidth * fitSpare);
}

TViewFit perspectiveFit(const TVec3d* points, int count, double fovDegrees, double aspect)
{
    TViewFit fit;
    if (count <= 0 || !(aspect > 0.0)) return fit;
    // Each side of the frustum, narrowed by the spare, must pass outside
    // every point: the side planes through the eye (x, y, d) meet in
    // x + tanH * d >= p.x + tanH * p.z on the right and the mirrored rule on
    // the left, and likewise vertically. The tightest eye satisfies the
    // limiting pair exactly.
    const double tanHalf = std::tan(fovDegrees * radiansPerDegree / 2.0);
    const double tanH = tanHalf / fitSpare;
    const double tanV = tanH / aspect;
    double right = points[0].x + tanH * points[0].z;
    double left = -points[0].x + tanH * points[0].z;
    double top = points[0].y + tanV * points[0].z;
    double bottom = -points[0].y + tanV * points[0].z;
    for (int i = 1; i < count; i++) {
        const TVec3d& p = points[i];
        right = std::max(right, p.x + tanH * p.z);
        left = std::max(left, -p.x + tanH * p.z);
        top = std::max(top, p.y + tanV * p.z);
        bottom = std::max(bottom, -p.y + tanV * p.z);
    }
    const double distance = std::max((right + left) / (2.0 * tanH), (top + bottom) / (2.0 * tanV));
    // On the limiting side the picture is centred by the pair above; on the
    // other the eye stands farther back than that side needs, where points
    // of different depths shrink differently, so the offset that centres
    // their picture is searched for.
    fit.across = centredOffset(points, count, distance, &TVec3d::x);
    fit.up = centredOffset(points, count, distance, &TVec3d::y);
    fit.size = 2.0 * tanHalf * distance;
    return fit;
}

TViewFit orthoFit(const TVec3d* points, int count, double aspect)
{
    TViewFit fit;
    if (count <= 0) return fit;
    double minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (int i = 1; i < count; i++) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    fit.across = (minX + maxX) / 2.0;
    fit.up = (minY + maxY) / 2.0;
    fit.size = orthoFitSize(maxX - minX, maxY - minY, aspect);
    return fit;
}

double usableFitSize(double size)
{
    // Not a number counts as no extent.
    if (!(size > 0.0)) return emptyFitSize;
    return std::max(size, minViewSize);
}

void followDepthRange(double& lowCache, double& highCache, double newLow, double newHigh)
{
    constexpr double slack = 500.0;
    constexpr double spare = 200.0;
    if (newLow < lowCache || newLow > lowCache + slack) lowCache = newLow - spare;
    if (newHigh > highCache || newHigh < highCache - slack) highCache = newHigh + spare;
}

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

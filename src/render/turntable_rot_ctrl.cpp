#include "render/turntable_rot_ctrl.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double halfTurn = 180.0;
constexpr double fullTurn = 360.0;
constexpr double radToDeg = 57.295779513082323;

double degreesPerPixel(int extent)
{
    const int pixels = extent < TTurntableRotCtrl::fullTurnPixels ? std::max(extent, 1)
                                                                   : TTurntableRotCtrl::fullTurnPixels;
    return halfTurn / pixels;
}

// The angle in degrees that turns `from` onto the unit vector `to`, negative
// when (reference x to) . from is below 0.
double signedAngleDeg(const TVec3d& from, const TVec3d& to, const TVec3d& reference)
{
    const double angle = std::acos(std::clamp(from.dot(to), -1.0, 1.0)) * radToDeg;
    return reference.cross(to).dot(from) < 0.0 ? -angle : angle;
}

}  // namespace

void TTurntableRotCtrl::updateMatrix()
{
    matrix.setRotate(true, yaw, 0.0, 1.0, 0.0);
    // The model is seen from behind its own Z axis: half a turn about X.
    matrix.mulRotateOri(true, tilt + halfTurn, 1.0, 0.0, 0.0);
    inverse = matrix;
    inverse.setTranspose();
    dirty = false;
}

void TTurntableRotCtrl::reset()
{
    tilt = defaultTilt;
    yaw = 0.0f;
    dirty = true;
}

void TTurntableRotCtrl::beginDrag(int x, int y, const TRect& viewport)
{
    startX = x;
    startY = y;
    startTilt = tilt;
    startYaw = yaw;
    degreesPerPixelX = degreesPerPixel(viewport.width);
    degreesPerPixelY = degreesPerPixel(viewport.height);
}

void TTurntableRotCtrl::drag(int x, int y)
{
    tilt = float(std::clamp(startTilt + (startY - y) * degreesPerPixelY, -double(maxTilt), double(maxTilt)));
    yaw = float(startYaw + (startX - x) * degreesPerPixelX);
    dirty = true;
}

void TTurntableRotCtrl::setOrientation(const TMatrix& m)
{
    const TVec3d xAxis(1.0, 0.0, 0.0);
    const TVec3d yAxis(0.0, 1.0, 0.0);
    // Orientation only: a position in the matrix does not turn the axes.
    TVec3d y = yAxis;
    y.rotate(m);
    y.normalize();
    TVec3d x = xAxis;
    x.rotate(m);
    x.normalize();
    double t = -signedAngleDeg(yAxis, y, xAxis) - halfTurn;
    while (t > halfTurn) t -= fullTurn;
    while (t < -halfTurn) t += fullTurn;
    tilt = float(std::clamp(t, -double(maxTilt), double(maxTilt)));
    yaw = float(signedAngleDeg(xAxis, x, yAxis));
    dirty = true;
}

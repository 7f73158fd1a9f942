#include "script/camera_def.h"

namespace {

// The placement looks down its Z axis with Y down, the view down -Z with Y
// up: a half turn about X lies between the two.
constexpr double halfTurnDegrees = 180.0;

}  // namespace

void TCameraDef::setPerspective(double newFov, double fallbackFov)
{
    perspective = true;
    fov = newFov > 0.0 ? newFov : fallbackFov;
    dirty = true;
}

void TCameraDef::setOrthographic(double width)
{
    perspective = false;
    orthoWidth = width > 0.0 ? width : defaultOrthoWidth;
    dirty = true;
}

void TCameraDef::setAdvanced(const TVec3d& newEye, const TMatrix& placement, double newDistance)
{
    eye = newEye;
    placement.getOri(placementOri);
    distance = newDistance;
    dirty = true;
}

void TCameraDef::update()
{
    if (!dirty) return;
    // The look-at point lies the distance along the placement's Z axis.
    const TVec3d zAxis(placementOri[8], placementOri[9], placementOri[10]);
    lookAt = eye + zAxis * distance;
    matrix = placementOri;
    matrix.setTranspose();
    matrix.mulRotateAB(true, halfTurnDegrees, 1.0, 0.0, 0.0);
    dirty = false;
}

TMatrix TCameraDef::getMatrix() const
{
    TMatrix out = placementOri;
    out[12] = eye.x;
    out[13] = eye.y;
    out[14] = eye.z;
    return out;
}

/*
 * Turns distance, orientation and position changes into camera state. Orientation goes through the
 * active controller and updates the view transform at once; the distance and position setters mark
 * the camera dirty without calling update themselves.
 */
#include "render/camera.h"

#include "render/rot_ctrl.h"

void TCamera::setDistance(double newDistance)
{
    // Not below the minimum; a distance that is not a number takes it too.
    distance = newDistance >= minDistance ? newDistance : minDistance;
    dirty = true;
}

void TCamera::rotateDrag(int x, int y)
{
    TRotCtrl* ctrl = getRotCtrl();
    // Without a controller nothing changes, and the camera is not marked dirty.
    if (!ctrl) return;
    ctrl->drag(x, y);
    update();
    dirty = true;
}

void TCamera::setOrientationFrom(const TMatrix& m)
{
    TRotCtrl* ctrl = getRotCtrl();
    if (!ctrl) return;
    ctrl->setOrientation(m);
    dirty = true;
    update();
}

void TCamera::setPosition(const TVec3d& v, bool relative)
{
    if (relative) {
        position += v;
    } else {
        position = v;
    }
    dirty = true;
    positionChanged();
}

double screenPointToPlane(int x, int y, const TMatrix& objectMatrix, const TVec3d& axis, const TCamera& camera,
                          bool forwardOnly)
{
    return screenPointToPlane(x, y, objectMatrix, axis, camera.viewTransform, forwardOnly);
}

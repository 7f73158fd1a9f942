#pragma once
// TBallRotCtrl: a virtual trackball. The pointer's previous and current
// positions are lifted onto a sphere (a hyperbolic sheet beyond its rim) and
// the orientation, a unit quaternion, turns by the rotation between them.
#include <cstdint>

#include "base/quat.h"
#include "render/rot_ctrl.h"

class TBallRotCtrl : public TRotCtrl {
public:
    // Steps between two normalisations of the quaternion, against drift.
    static constexpr int32_t normalizeEvery = 25;

    explicit TBallRotCtrl(double radius = 0.5) : radius(radius) {}

    void updateMatrix() override;
    void reset() override;
    void beginDrag(int x, int y, const TRect& viewport) override;
    void drag(int x, int y) override;
    void setOrientation(const TMatrix& m) override;

    double radius;            // of the trackball, in half viewports
    int32_t dragCount = 0;    // steps since the last normalisation
    TQuat quat;               // (0, 0, 0, 1): no rotation

private:
    // A pointer position relative to the viewport lifted onto the trackball.
    TVec3d toBall(int relX, int relY) const;

    // The running drag.
    TRect dragViewport;
    int lastX = 0;            // relative to the viewport
    int lastY = 0;
};

#pragma once
// TTurntableRotCtrl: turns the model like a turntable: a yaw about the
// vertical axis that follows horizontal drags without limit, and a tilt
// towards the viewer that follows vertical drags, held within plus or minus
// 90 degrees so the model never turns upside down.
#include "render/rot_ctrl.h"

class TTurntableRotCtrl : public TRotCtrl {
public:
    static constexpr float maxTilt = 90.0f;
    // A drag across this many pixels turns by 180 degrees; narrower viewports
    // turn by 180 degrees across their whole size.
    static constexpr int fullTurnPixels = 400;

    explicit TTurntableRotCtrl(float defaultTilt = 15.0f) : defaultTilt(defaultTilt), tilt(defaultTilt) {}

    void updateMatrix() override;
    void reset() override;
    void beginDrag(int x, int y, const TRect& viewport) override;
    void drag(int x, int y) override;
    void setOrientation(const TMatrix& m) override;

    float defaultTilt;   // degrees
    float tilt;          // degrees, -90..90
    float yaw = 0.0f;    // degrees, not wrapped

private:
    // The running drag.
    int startX = 0;
    int startY = 0;
    float startTilt = 0.0f;
    float startYaw = 0.0f;
    double degreesPerPixelX = 0.0;
    double degreesPerPixelY = 0.0;
};

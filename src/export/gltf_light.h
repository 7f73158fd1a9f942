#pragma once
// TGlTfLight: one exported light as the punctual light extension holds it.
struct TGlTfLight {
    float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    int type = 0;                 // 0 point, 1 spot, 2 directional
    double intensity = 1.0;
    double range = -1.0;
    double innerConeAngle = -1.0; // radians; spot lights only
    double outerConeAngle = -1.0;
};

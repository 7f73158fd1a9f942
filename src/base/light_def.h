#pragma once
// TLightDef: one light of an animation or an export scene, as the renderer
// turns it into a GL light.

enum TLightKind : int {
    lkPoint = 0,
    lkSpot = 1,
    lkParallel = 2
};

struct TLightDef {
    int kind = lkPoint;                            // TLightKind
    double position[3] = {0.0, 0.0, 0.0};
    double target[3] = {0.0, 0.0, 0.0};
    float diffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    double spotCutOff = 180.0;                     // degrees
    bool enabled = true;
};

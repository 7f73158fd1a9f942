#pragma once
// The plain values an export samples of a camera and a light in each frame;
// the source reads them from the animation's camera and light records or
// from its view.

struct TExportCameraSample {
    const void* subject = nullptr;   // which camera: the same in every frame
    double fov = 0.0;                // horizontal field of view, degrees
    double eye[3] = {};
    double lookAt[3] = {};
    double up[3] = {0.0, -1.0, 0.0};
    bool perspective = true;
    double orthoWidth = 0.0;
    double aspect = 1.0;             // view width / view height
};

struct TExportLightSample {
    const void* subject = nullptr;   // which light: the same in every frame
    int kind = 2;                    // 0 point, 1 spot, 2 parallel
    double position[3] = {};
    double pointAt[3] = {};
    float rgba[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    double radius = 0.0;             // the inner radius
    double falloff = 0.0;            // the outer radius
    bool enabled = true;
    bool castShadows = true;
};

#pragma once
// TGlTfCamera: one exported camera's projection.
struct TGlTfCamera {
    bool orthographic = false;
    double yfov = 0.0;          // radians; perspective only
    double aspectRatio = 1.0;
    double znear = 0.0;
    double zfar = 0.0;
    double xmag = 0.0;          // orthographic only
    double ymag = 0.0;
};

#pragma once
// TCameraDef: a camera that animations and scripts hand to a view, or that a
// view fills with its own camera: perspective or orthographic, where it looks
// from and at, and its orientation. It is kept in the advanced form (eye,
// placement, distance); update derives the look-at point and the view
// orientation from it.
#include "base/matrix.h"
#include "base/vec3d.h"

class TCameraDef {
public:
    static constexpr double defaultOrthoWidth = 1000.0;

    // Perspective with the field of view in degrees; 0 or less takes
    // fallbackFov (the editor's setting).
    void setPerspective(double newFov, double fallbackFov);
    // Orthographic with the visible width; 0 or less takes 1000.
    void setOrthographic(double width);
    // The eye point, the camera's placement (its Z axis runs from the eye to
    // the look-at point; the position is ignored) and the distance to the
    // look-at point.
    void setAdvanced(const TVec3d& newEye, const TMatrix& placement, double newDistance);
    // Derives lookAt and matrix while dirty.
    void update();
    // The camera's orientation and position (the eye) as one transform.
    TMatrix getMatrix() const;

    bool perspective = true;
    TVec3d eye;
    TVec3d lookAt;
    double fov = 45.0;          // horizontal, degrees
    double distance = 1.0;      // from the eye to the look-at point
    double orthoWidth = defaultOrthoWidth;
    // The view orientation (world to eye, the view's rotation controller's
    // form), derived by update.
    TMatrix matrix;
    // The placement given to setAdvanced (orientation only).
    TMatrix placementOri;
    bool dirty = true;
};

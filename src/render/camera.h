#pragma once
// TCamera: the base of everything that looks at a model through a view
// transform: a look-at position, a distance from it and a rotation controller
// that the concrete camera provides. The concrete cameras recompute the view
// transform in update.
#include "base/frustum.h"
#include "base/gl_view_transform.h"
#include "base/matrix.h"
#include "base/vec3d.h"

class TRotCtrl;

class TCamera {
public:
    static constexpr double minDistance = 0.01;

    TCamera() = default;
    TCamera(const TCamera&) = default;
    TCamera& operator=(const TCamera&) = default;
    virtual ~TCamera() = default;

    // Stores the distance, at least minDistance; dirty.
    virtual void setDistance(double newDistance);
    // Recomputes the view transform from position, distance and the active
    // controller's matrix.
    virtual void update() = 0;
    // Called after the position changed.
    virtual void positionChanged() {}
    // The active rotation controller; null when the camera has none.
    virtual TRotCtrl* getRotCtrl() = 0;

    // Follows a rotation drag to a window position with the active controller.
    void rotateDrag(int x, int y);
    // Hands the orientation of the matrix to the active controller.
    void setOrientationFrom(const TMatrix& m);
    // Moves the position by the vector (relative) or to it.
    void setPosition(const TVec3d& v, bool relative);

    TGLViewTransform viewTransform;
    // The view volume the projection was made from; its near and far planes
    // bound the depths that picking accepts.
    TFrustum frustum;
    bool dirty = true;
    TVec3d position;
    double distance = 1.0;
};

// The distance along an object's axis to the point under the pointer, seen
// through the camera (screenPointToPlane of its view transform).
double screenPointToPlane(int x, int y, const TMatrix& objectMatrix, const TVec3d& axis, const TCamera& camera,
                          bool forwardOnly);

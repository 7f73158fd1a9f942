#pragma once
// TSavedCamera: the view's own camera kept aside while an animation camera
// drives the view, and what the view needs to know about the applied camera
// definition.
#include <memory>

#include "base/vec3d.h"
#include "render/rot_ctrl.h"

struct TSavedCamera {
    // The view's own rotation controller.
    std::unique_ptr<TRotCtrl> rotCtrl;
    // A controller the view adopts on restore, so that it keeps the
    // animation's camera; none to go back to the view's own.
    std::unique_ptr<TRotCtrl> adoptOnRestore;
    double size = 0.0;
    double horFOV = 0.0;
    // The distance of the applied camera definition.
    double appliedDistance = 0.0;
    bool perspective = true;
    bool appliedPerspective = true;
    TVec3d position;
};

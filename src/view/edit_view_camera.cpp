// The edit view and camera definitions: taking the camera of an animation or
// script, handing the view's camera out, and keeping the view's own camera
// aside while an animation camera drives the view.
#include <cmath>
#include <memory>
#include <utility>

#include "base/bounding_box.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_sub_file.h"
#include "render/ball_rot_ctrl.h"
#include "render/rot_ctrl.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "script/camera_def.h"
#include "view/edit_compass.h"
#include "view/edit_view.h"
#include "view/saved_camera.h"
#include "view/view_angles.h"
#include "view/view_projection.h"

namespace {

// Between the view's orientation and a definition's placement.
constexpr double placementTurnDegrees = -180.0;

// The width seen at distance d with the field of view (degrees).
double widthAtDistance(double d, double fovDegrees)
{
    return 2.0 * d * std::tan(0.5 * fovDegrees * radiansPerDegree);
}

bool aniCameraActive()
{
    return aniMan && aniMan->current && aniMan->current->active;
}

// A trackball copy of the controller: its own parameters when it is one,
// else a new one looking the same way.
std::unique_ptr<TRotCtrl> trackballCopy(TRotCtrl& ctrl)
{
    if (auto* ball = dynamic_cast<TBallRotCtrl*>(&ctrl)) return std::make_unique<TBallRotCtrl>(*ball);
    auto copy = std::make_unique<TBallRotCtrl>();
    copy->setOrientation(ctrl.getMatrix());
    return copy;
}

}  // namespace

bool TEditView::applyCamera(TCameraDef& def)
{
    if (!session || !session->aniCamsEnabled) return false;
    bool perspectiveForm = def.perspective;
    if (aniCameraActive()) {
        // The animation drives a perspective camera; the view's own waits.
        if (!savedCamera) saveRestoreCamera(true, false);
        setPerspective(true);
        perspectiveForm = true;
    } else {
        setPerspective(def.perspective);
    }
    TMatrix viewOri;
    def.getMatrix(viewOri);
    position = def.lookAt;
    if (perspectiveForm) {
        if (def.perspective) {
            horFOV = def.horFOV;
            size = widthAtDistance(def.distance, def.horFOV);
        } else {
            size = def.orthoWidth;
        }
        if (savedCamera) {
            savedCamera->appliedPerspective = def.perspective;
            savedCamera->appliedDistance = def.distance;
        }
        setOrientationFrom(viewOri);
    } else {
        size = def.orthoWidth;
        orthoMatrix = viewOri;
        orthoMatrix.snapOriToAxes();
    }
    markCameraChanged();
    session->cameraApplied = true;
    return true;
}

void TEditView::storeCamera(TCameraDef& def)
{
    if (dirty) setupProjection();
    TMatrix m;
    double d = 0.0;
    if (perspective || savedCamera) {
        m = rotCtrl->getMatrix();
        if (!savedCamera || savedCamera->appliedPerspective) {
            const double fov = getFov();
            def.setPerspective(fov);
            d = perspectiveEyeDistance(size, fov);
        } else {
            // An orthographic definition applied in perspective set the size
            // from its width; the perspective frustum's width is another one.
            d = savedCamera->appliedDistance;
            def.setOrthographic(size);
        }
    } else {
        m = orthoMatrix;
        d = eyeOffset;
        def.setOrthographic(frustum.right - frustum.left);
    }
    m.getOri(m);
    m.mulRotateAB(true, placementTurnDegrees, 1.0, 0.0, 0.0);
    m.setTranspose();
    // The eye lies the distance back along the placement's Z axis.
    const TVec3d eye = position - TVec3d(m[8], m[9], m[10]) * d;
    def.setAdvanced(eye, m, d);
}

TViewLightPlacement TEditView::lightPlacement()
{
    if (dirty) setupProjection();
    TViewLightPlacement placement;
    placement.rotationCentre = position;
    placement.lightDirection = TVec3d(lightDirection[0], lightDirection[1], lightDirection[2]);
    // The light is placed in the eye's frame, before the model-view turns
    // the model.
    modelView.getOri(placement.viewOrientation);
    if (session && session->subFile) {
        TBoundingBox box;
        session->subFile->calcBoundingBox(box, nullptr);
        if (box.valid) placement.modelSize = box.size;
    }
    return placement;
}

void TEditView::saveRestoreCamera(bool save, bool adopt)
{
    if (!save) {
        restoreSavedCamera();
    } else if (adopt) {
        keepAniCameraOnRestore();
    } else {
        saveOwnCamera();
    }
}

void TEditView::restoreCamera()
{
    saveRestoreCamera(false, false);
    requestRedraw();
}

bool TEditView::applyAniCamera()
{
    if (!aniMan || !aniMan->current || !savedCamera || !savedCamera->appliedPerspective) return false;
    saveRestoreCamera(true, true);
    return true;
}

void TEditView::markCameraChanged()
{
    dirty = true;
    if (compass) {
        compass->moveImagesPending = true;
        compass->cubeImagesPending = true;
        compass->trackballTurned = false;
    }
    requestRedraw();
}

void TEditView::saveOwnCamera()
{
    if (!savedCamera) savedCamera = std::make_unique<TSavedCamera>();
    savedCamera->appliedPerspective = true;
    savedCamera->perspective = perspective;
    setPerspective(true);
    auto ball = std::make_unique<TBallRotCtrl>();
    if (rotCtrl) ball->setOrientation(rotCtrl->getMatrix());
    savedCamera->rotCtrl = std::exchange(rotCtrl, std::move(ball));
    savedCamera->adoptOnRestore.reset();
    savedCamera->size = size;
    savedCamera->horFOV = horFOV;
    savedCamera->position = position;
    dirty = true;
}

void TEditView::keepAniCameraOnRestore()
{
    if (!savedCamera || !rotCtrl) return;
    savedCamera->adoptOnRestore = trackballCopy(*rotCtrl);
    savedCamera->perspective = true;
    savedCamera->size = savedCamera->appliedPerspective ? size : widthAtDistance(position.length(), getFov());
    savedCamera->horFOV = horFOV;
    savedCamera->position = position;
}

void TEditView::restoreSavedCamera()
{
    if (!savedCamera) return;
    const std::unique_ptr<TSavedCamera> kept = std::move(savedCamera);
    if (kept->rotCtrl) rotCtrl = std::move(kept->rotCtrl);
    size = kept->size;
    position = kept->position;
    horFOV = kept->horFOV;
    setPerspective(kept->perspective);
    if (kept->adoptOnRestore) {
        setRotCtrlKind(rckBall, true, std::move(kept->adoptOnRestore));
        dirty = true;
    } else {
        markCameraChanged();
    }
}

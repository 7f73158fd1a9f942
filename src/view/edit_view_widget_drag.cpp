// The edit view's editing helpers: when the pin and the rectangle are shown,
// how their drags end in the model, the axes of the placement rotations, and
// the view members the dialogs and scripts ask.
#include <cmath>

#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "script/camera_def.h"
#include "view/edit_plane_axes.h"
#include "view/edit_view.h"
#include "view/edit_widget.h"

namespace {

// A centre drag that ends this near the centre it started from changes nothing.
constexpr double centreMoveTolerance = 1e-6;

bool helperAllowed(const TEditManagerSession* session, bool wanted)
{
    if (!session || !wanted || !session->inEditingMode()) return false;
    const int pickMode = session->pickMode;
    if (pickMode != pmNone && pickMode != pmWidgetMove && pickMode != pmWidgetCentre && pickMode != pmWidgetRotate)
        return false;
    return session->mainItemHasPosInfo(true);
}

}  // namespace

bool TEditView::pinShown() const
{
    return perspective && dragState != vdsRegion && session && helperAllowed(session, session->editPinWanted);
}

bool TEditView::rectShown() const
{
    return !perspective && session && helperAllowed(session, session->editRectWanted);
}

TMatrix TEditView::pinDiscRotation(const TMatrix& pinPlacement, double degrees)
{
    // Into pin space, about the head's direction there, and back.
    TMatrix inverse = pinPlacement;
    inverse.invert();
    TMatrix local;
    local.setRotate(true, degrees, 0.0, -1.0, 0.0);
    TMatrix out;
    out.setMul(inverse, local);
    out.setMul(out, pinPlacement);
    return out;
}

TMatrix TEditView::rotationAbout(const TVec3d& centre, const TVec3d& axis, double degrees)
{
    TVec3d unit = axis;
    const double length = unit.length();
    if (length > 0.0) unit = unit * (1.0 / length);
    TMatrix out = TMatrix::translation(TVec3d() - centre);
    out.mulRotateAB(true, degrees, unit.x, unit.y, unit.z);
    out.mulTranslateAB(centre.x, centre.y, centre.z);
    return out;
}

bool TEditView::rectRotation(double degrees, TMatrix& out)
{
    TVec3d centre;
    if (!session || !session->getSelPos(centre)) return false;
    if (dirty) setupProjection();
    TVec3d normal;
    getEditPlaneNormal(normal, false);
    // The eye looks down its -Z: the normal's eye Z tells which way it faces.
    const double towardViewer = normal.x * modelView[2] + normal.y * modelView[6] + normal.z * modelView[10];
    if (towardViewer < 0.0) normal = TVec3d() - normal;
    out = rotationAbout(centre, normal, degrees);
    return true;
}

bool TEditView::draggedSelectionMove(TMatrix& move) const
{
    if (!session) return false;
    if (session->pickMode == pmDragSel) {
        move = session->selGridPlacement;
        return true;
    }
    TVec3d selPos;
    if (session->pickMode != pmWidgetMove || !hasDragTarget || !session->getSelPos(selPos)) return false;
    move = snapped ? snappedMove : TMatrix::translation(session->grid.local2WorldPos(dragTarget) - selPos);
    return true;
}

void TEditView::showDragInGeneratedPart()
{
    if (!session) return;
    TMatrix move;
    if (draggedSelectionMove(move)) {
        session->showDragInGeneratedPart(&move);
    } else if (session->pickMode != pmWidgetMove) {
        // Another view of the session may be dragging the pin.
        session->showDragInGeneratedPart(nullptr);
    }
}

void TEditView::finishWidgetDrag()
{
    if (!session) return;
    const int pickMode = session->pickMode;
    if (pickMode == pmWidgetMove || pickMode == pmWidgetCentre) updateGridFromDrag();
    TVec3d selPos;
    const bool placed = session->getSelPos(selPos);
    TMatrix move;
    if (pickMode == pmWidgetMove && draggedSelectionMove(move)) {
        if (snapped || TVec3d(move[12], move[13], move[14]).length() > 0.0) session->transformSelection(move, true);
    } else if (pickMode == pmWidgetCentre && hasDragTarget && placed) {
        const TVec3d centre = session->grid.local2WorldPos(dragTarget);
        if ((centre - selPos).length() > centreMoveTolerance) session->moveSelCentre(centre, false);
    } else if (pickMode == pmWidgetRotate && placed) {
        TEditWidget* widget = getWidget();
        const double angle = widget ? widget->getDragAngle() : 0.0;
        TMatrix transform;
        bool turned = false;
        if (angle != 0.0 && perspective) {
            TMatrix placement;
            bool flipped = false;
            turned = getPinPlacement(placement, flipped);
            if (turned) transform = pinDiscRotation(placement, angle);
        } else if (angle != 0.0) {
            turned = rectRotation(angle, transform);
        }
        // The selection turns about its own position; a custom centre stays.
        if (turned) session->transformSelection(transform, false);
    }
    session->setPickMode(pmNone);
    hasDragTarget = false;
    snapped = false;
    requestRedraw();
}

bool TEditView::cancelWidgetDrag()
{
    const int pickMode = session ? session->pickMode : pmNone;
    if (pickMode != pmWidgetMove && pickMode != pmWidgetCentre && pickMode != pmWidgetRotate) return false;
    hasDragTarget = false;
    session->setPickMode(pmNone);
    requestRedraw();
    return true;
}

bool TEditView::showsWidgetRotation() const
{
    return session && session->pickMode == pmWidgetRotate && editMan && editMan->activeEditWin == editWin;
}

void TEditView::showCentreDrag()
{
    if (!session || session->pickMode != pmWidgetCentre || !hasDragTarget) return;
    session->setGridPosOri(nullptr, nullptr, &dragTarget, false);
}

void TEditView::keyRotateAxis(int axis, bool flip, double angle, TVec3d& outAxis, double& outAngle)
{
    outAxis = TVec3d();
    setComponent(outAxis, axis, 1.0);
    if (editMan && editMan->mapKeyRotate2Screen) {
        if (dirty) setupProjection();
        TMatrix eye = modelView;
        eye[12] = eye[13] = eye[14] = 0.0;
        // Grid axes as the screen shows them, each turned to the nearest
        // screen axis: column i names the grid axis that runs along screen
        // axis i.
        TMatrix toScreen;
        toScreen.setMul(gridOri(session), eye);
        toScreen.snapOriToAxes();
        outAxis = TVec3d(toScreen[axis], toScreen[4 + axis], toScreen[8 + axis]);
    }
    // The model's Y axis points down.
    outAngle = axis == 1 ? -angle : angle;
    if (flip) outAngle = -outAngle;
}

TCameraDef TEditView::getCamera()
{
    TCameraDef def;
    storeCamera(def);
    return def;
}

void TEditView::getEditPlaneNormal(TVec3d& out, bool gridLocal) const
{
    out = TVec3d();
    setComponent(out, normalAxisOf(editPlane), 1.0);
    if (!gridLocal && session) out.rotate(gridOri(session));
}

bool TEditView::setViewRotation(const TMatrix& ori, bool force)
{
    if (!perspective) {
        if (!force) return false;
        setProjection(true, false);
    }
    setOrientationFrom(ori);
    orientationChanged();
    requestRedraw();
    return true;
}

bool TEditView::setEditPlaneIfIdle(int plane, bool refresh)
{
    if (session && session->pickMode != pmNone) return false;
    return setEditPlane(plane, refresh);
}

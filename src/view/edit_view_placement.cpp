// The edit view's placements: the work part being inserted, copies of the
// selection and pasted lines float with the pointer on the edit plane (the
// drag target) until a click or a drop places them; parts dragged from other
// windows and the selection dragged out of the source window are placed the
// same way. The frame shows what floats where it would land.
#include <cstring>
#include <string>

#include "app/shell/env_manager.h"
#include "app/shell/input_state.h"
#include "base/logger.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/ld_sub_file_render_helper.h"
#include "edit/part_drag_object.h"
#include "view/edit_plane_axes.h"
#include "view/edit_view.h"
#include "view/edit_win.h"
#include "view/src_win_sel_drag.h"

namespace {

bool floatsLines(int pickMode) { return pickMode == pmDragSel || pickMode == pmFloatCopies || pickMode == pmFloatPaste; }

bool sameMatrix(const TMatrix& a, const TMatrix& b) { return std::memcmp(a.m, b.m, sizeof(a.m)) == 0; }

}  // namespace

void TEditView::updatePlacementTarget()
{
    hasDragTarget = false;
    snapped = false;
    TVec3d point;
    if (!session || !getGridPoint(point, false, false, false)) return;
    // A selection dragged from elsewhere moves only in the view that took it.
    if (session->pickMode == pmDragSel && !holdsDraggedLines) return;
    TDragTargetInput input;
    input.pickMode = session->pickMode;
    input.pointer = point;
    input.workOri = session->workOri;
    input.dragOffset = getDragOffset();
    input.normalAxis = normalAxisOf(editPlane);
    input.partSnapping = partSnapping;
    TVec3d selPos;
    if (session->getSelPos(selPos)) input.selPos = session->grid.world2LocalPos(selPos);
    // The floating copies stand at the origin; the dragged selection and
    // the pasted lines where their main line is.
    if (input.pickMode == pmDragSel || input.pickMode == pmFloatPaste) {
        session->selection.getMainMatrix(input.objectPlacement);
    }
    TDragTarget target;
    if (!dragTargetFinder.find(session->grid, input, target)) return;
    dragTarget = target.position;
    hasDragTarget = true;
    snapped = target.snapped;
    // The work part goes in at the work placement; the plane through it
    // keeps the pointer's depth.
    if (input.pickMode != pmDragSel) session->workPos = target.position;
    session->setGridPosOri(&target.placement, &point, &target.position, false);
}

TVec3d TEditView::getDragOffset() const
{
    if (partSnapping && session && TDragTargetFinder::snapsInPick(session->pickMode)) return TVec3d();
    return dragOffset;
}

bool TEditView::finishPlacementClick()
{
    if (!session) return false;
    const int pickMode = session->pickMode;
    if (pickMode != pmPlacePartClick && pickMode != pmFloatCopies && pickMode != pmFloatPaste) return false;
    // The click's own position decides, not the last move's.
    updatePlacementTarget();
    if (pickMode == pmPlacePartClick) {
        const TMatrix placement = session->selGridPlacement;
        session->insertWorkPart(snapped ? &placement : nullptr, nullptr, nullptr);
    } else if (pickMode == pmFloatCopies) {
        session->finishPlaceNew(false, false);
    } else {
        session->finishPlacePasted(false);
    }
    hasDragTarget = false;
    requestRedraw();
    return true;
}

bool TEditView::dropWorkPart(TInputState& input)
{
    if (!session || session->pickMode != pmPlacePartDrag) return false;
    trackPointer(input);
    updatePlacementTarget();
    const TMatrix placement = session->selGridPlacement;
    session->insertWorkPart(snapped ? &placement : nullptr, nullptr, nullptr);
    hasDragTarget = false;
    input.handled = true;
    requestRedraw();
    return true;
}

void TEditView::takeDraggedPart()
{
    if (!session || !envMan || !editMan || envMan->dragState != TEnvManager::dsObjectDrag) return;
    TDragObject* object = envMan->dragObject.get();
    if (!object || object->getKind() != dkPart || !session->checkCanEdit(false, false)) return;
    editMan->setWorkPart(static_cast<TPartDragObject*>(object)->part, false);
    session->setPickMode(pmPlacePartDrag);
    session->resetGridPosOri(editWin);
}

void TEditView::takeDraggedLines()
{
    if (!session || session->pickMode != pmDragSel || TSrcWinSelDrag::runningSession() != session) return;
    // The lines move by their placements: without one of its own the main
    // line has nowhere to go.
    if (!session->mainItemHasPosInfo(true)) return;
    holdsDraggedLines = true;
    // No point was grabbed here: the selection's position goes under the
    // pointer.
    dragOffset = TVec3d();
    session->resetGridPosOri(editWin);
}

void TEditView::handBackDraggedLines()
{
    if (!holdsDraggedLines) return;
    holdsDraggedLines = false;
    hasDragTarget = false;
    if (!session || session->pickMode != pmDragSel) return;
    const TMatrix identity;
    session->setGridPosOri(&identity, nullptr, nullptr, false);
}

bool TEditView::dropDraggedLines(TInputState& input)
{
    if (!session || session->pickMode != pmDragSel || !holdsDraggedLines) return false;
    trackPointer(input);
    updatePlacementTarget();
    if (!hasDragTarget) return false;
    const TVec3d at = dragTarget;
    holdsDraggedLines = false;
    hasDragTarget = false;
    const bool moved = session->finishSelDrag(false, nullptr);
    if (logAdmits(logLevelInfo)) {
        const std::string text = std::string("Edit view drop places the dragged lines at ") +
                                 vec3dToStr(at).toUTF8() + (moved ? "." : ", where they were.");
        logText(nullptr, logLevelInfo, text.c_str());
    }
    input.handled = true;
    requestRedraw();
    return true;
}

TLDSubFileRenderHelper* TEditView::preparePlacementPreview()
{
    const int pickMode = session ? session->pickMode : pmNone;
    showDragInGeneratedPart();
    // The target is the session's: every view of it shows the placement,
    // also one the pointer is not over.
    if (renderHelper) {
        if (floatsLines(pickMode)) {
            // Only a new placement moves the drawn lines again.
            if (!renderHelper->dragActive || !sameMatrix(renderHelper->dragMatrix, session->selGridPlacement)) {
                renderHelper->dragMatrix = session->selGridPlacement;
                renderHelper->dragActive = true;
                renderHelper->itemsDirty = true;
            }
            previewMovesLines = true;
        } else if (previewMovesLines) {
            renderHelper->dragActive = false;
            renderHelper->itemsDirty = true;
            previewMovesLines = false;
        }
    }
    if (!session || !session->placesWorkPart() || !editMan || !session->workPartHasPosition() ||
        !session->inEditingMode()) {
        // Nothing of a part inserted earlier is kept: its file may close.
        insertHelper.reset();
        return nullptr;
    }
    if (!insertHelper) {
        insertHelper = std::make_unique<TLDSubFileRenderHelper>(editWin, editMan->workPart, false, false, false);
    } else {
        insertHelper->changeWorkPart(editMan->workPart);
    }
    const TMatrix placement =
        snapped ? session->selGridPlacement : session->grid.local2WorldMatrix(session->getWorkPosOri());
    TMatrix toEye;
    toEye.setMul(placement, modelView);
    if (!sameMatrix(toEye, insertHelper->viewMatrix)) {
        insertHelper->viewMatrix = toEye;
        insertHelper->itemsDirty = true;
    }
    insertHelper->overrideColour = editMan->workColor;
    return insertHelper.get();
}

void TEditView::drawPlacementPreview(TLDSubFileRenderHelper& preview, bool& another)
{
    // Drawn on its own, after the model: its transparent faces come last.
    if (!preview.render(session ? session->hotIntObj : nullptr, nullptr, nullptr)) another = true;
    loadMatrices();
}

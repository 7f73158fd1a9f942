// The edit view's pointer handling: camera drags, the region selection, the
// wheel, hover tracking of the pin, rectangle and model, and the drags of the
// selection that the pin and rectangle start; and its keys, which go on to
// the command lists.
#include <memory>

#include "app/shell/action_list.h"
#include "app/shell/hot_key.h"
#include "app/shell/input_event.h"
#include "app/shell/input_state.h"
#include "base/pick_ray.h"
#include "edit/edit_action_list.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_item.h"
#include "edit/hot_int_obj.h"
#include "edit/ld_sub_file_render_helper.h"
#include "flex/path_point_action.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/hot_kind.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "render/rot_ctrl.h"
#include "script/ani_manager.h"
#include "view/edit_plane_axes.h"
#include "view/edit_rect.h"
#include "view/edit_view.h"
#include "view/edit_win.h"
#include "view/editing_pin.h"
#include "view/hot_widget_obj.h"
#include "view/info_box_hot_obj.h"
#include "view/region_select.h"
#include "view/view_action_lists.h"
#include "view/view_action_target.h"
#include "view/view_benchmark.h"
#include "view/view_info_boxes.h"

namespace {

// The edit manager's drag settings: rotation by the left or right button
// (0) or by Shift and the middle button (1); panning with Shift and the left
// or right button (0) or with the middle button (1).
int rotationMode() { return editMan ? editMan->rotationMode : 0; }
int panningMode() { return editMan ? editMan->panningMode : 0; }

bool isPress(int kind) { return kind == ptrLeftDown || kind == ptrRightDown || kind == ptrMiddleDown; }

bool rotationButtonsHeld(const TInputState& input)
{
    if (rotationMode() == 0) return input.leftDown || input.rightDown;
    return input.middleDown && input.shiftDown;
}

}  // namespace

void TEditView::mouseInput(TInputState& input)
{
    TLDSubFile* subFile = session ? session->subFile : nullptr;
    // Nothing to point at while the model is still being read.
    if (!subFile || subFile->state == sfLoading) return;
    if (isPress(input.kind) && benchmark) {
        benchmark.reset();
        requestRedraw();
    }
    trackPointer(input);
    if (compassShown() && dragState == vdsIdle) {
        bool changed = false;
        const bool taken = compass->handlePointer(input, changed);
        if (changed) requestRedraw();
        if (taken) return;
    }
    const int pickMode = session->pickMode;
    // The canvas drops a move still waiting for its input timer when a
    // button goes down, so the hover state may be that of an earlier place: a
    // press acts on what lies under its own position.
    if (isPress(input.kind) && dragState == vdsIdle && pickMode == pmNone && updateHot(input)) requestRedraw();
    if (dragState == vdsIdle && pickMode == pmNone) {
        THotIntObj* object = session->activeIntObj ? session->activeIntObj : session->hotIntObj;
        if (object) {
            // Only the object's own answer counts, not a flag the event came with.
            input.handled = false;
            object->handleInput(input);
            if (input.handled) return;
        }
    }
    switch (input.kind) {
    case ptrLeftDown:
        dragState = vdsIdle;
        // A resize started from the keyboard ends with the next click.
        if (lengthDrag) {
            lengthDrag = false;
            break;
        }
        if (finishPlacementClick()) break;
        if (pickMode == pmNone && !pressWidget(input)) beginCameraDrag(input);
        break;
    case ptrLeftUp:
        // The release carries the pointer's last position: the canvas drops
        // a move still waiting for its input timer when a button goes up.
        if (dragState == vdsPanning && panningMode() == 0) continuePan(input.x, input.y);
        if ((dragState == vdsRotating && rotationMode() == 0) || (dragState == vdsPanning && panningMode() == 0))
            dragState = vdsIdle;
        lengthDrag = false;
        if (pickMode == pmWidgetMove || pickMode == pmWidgetRotate || pickMode == pmWidgetCentre) finishWidgetDrag();
        break;
    case ptrRightDown:
        if (dragState == vdsIdle) dragState = vdsMenuPending;
        break;
    case ptrRightUp:
        if (dragState == vdsMenuPending) {
            if (editWin) editWin->openContextMenu(input.x, input.y);
            dragState = vdsIdle;
        } else if ((dragState == vdsRotating && rotationMode() == 0) ||
                   (dragState == vdsPanning && panningMode() == 0)) {
            dragState = vdsIdle;
        } else if (dragState == vdsRegion) {
            endRegion(true);
        }
        break;
    case ptrMiddleDown:
        if (dragState == vdsIdle && (rotationMode() == 1 || panningMode() == 1)) beginCameraDrag(input);
        break;
    case ptrMiddleUp:
        if ((dragState == vdsRotating && rotationMode() == 1) || (dragState == vdsPanning && panningMode() == 1))
            dragState = vdsIdle;
        break;
    case ptrMotion:
        switch (dragState) {
        case vdsIdle:
            if (lengthDrag) {
                TMatrix placement;
                bool flipped = false;
                if (getPinPlacement(placement, flipped)) {
                    const double distance =
                        screenPointToPlane(input.x, input.y, placement, TVec3d(0.0, -1.0, 0.0), *this, false);
                    if (pin->dragLength(distance)) requestRedraw();
                }
            } else if (pickMode == pmNone) {
                if (updateHot(input)) requestRedraw();
            } else if (pickMode == pmWidgetRotate) {
                TEditWidget* widget = getWidget();
                if (widget && widget->dragRotate(input)) requestRedraw();
            }
            updateGridFromDrag();
            break;
        case vdsMenuPending:
            if (input.ctrlDown && !input.shiftDown) {
                rectSelect->begin(input);
                dragState = vdsRegion;
            } else if (!beginCameraDrag(input)) {
                dragState = vdsIdle;
            }
            break;
        case vdsRotating:
            if (rotationButtonsHeld(input)) {
                rotateDrag(input.x, input.y);
                orientationChanged();
            } else {
                dragState = vdsIdle;
            }
            break;
        case vdsPanning:
            if (panningMode() == 0 || input.middleDown) {
                continuePan(input.x, input.y);
            } else {
                dragState = vdsIdle;
            }
            break;
        case vdsRegion:
            if (rectSelect->drag(input)) requestRedraw();
            break;
        default:
            break;
        }
        break;
    case ptrWheel:
        if (dragState == vdsRegion) {
            if (rectSelect->wheel(input)) requestRedraw();
        } else {
            wheelZoom(input, false);
        }
        break;
    case ptrDoubleClick:
        dragState = vdsIdle;
        break;
    default:
        return;
    }
    input.handled = true;
    TVec3d gridPos;
    if (hasDragTarget) {
        input.position = vec3dToStr(dragTarget);
    } else if (getGridPoint(gridPos, false, false, false)) {
        input.position = vec3dToStr(gridPos);
    }
    // What the pointer is over tells the status bar what it is and how it
    // is pointed at.
    THotIntObj* hot = session->hotIntObj;
    if (dragState == vdsIdle && hot && hot->view == this) hot->describe(input);
}

bool TEditView::beginCameraDrag(const TInputState& input)
{
    const bool sideButton = input.leftDown || input.rightDown;
    bool pan = false;
    if (panningMode() == 1) {
        pan = input.middleDown && (!perspective || !input.shiftDown);
    } else {
        pan = (input.shiftDown || !perspective) && sideButton;
        if (!pan && !perspective) return false;
    }
    if (pan) {
        beginPan(input.x, input.y, !input.ctrlDown);
        return true;
    }
    if (!perspective || !rotationButtonsHeld(input)) return false;
    rotCtrl->beginDrag(input.x, input.y,
                       TRect(viewTransform.viewportX, viewTransform.viewportY, viewTransform.viewportWidth,
                             viewTransform.viewportHeight));
    dragState = vdsRotating;
    return true;
}

void TEditView::endRegion(bool apply)
{
    if (apply) {
        rectSelect->finish();
    } else {
        rectSelect->cancel();
    }
    dragState = vdsIdle;
    requestRedraw();
}

void TEditView::cancelInteraction()
{
    if (dragState == vdsRegion) endRegion(false);
    dragState = vdsIdle;
    requestRedraw();
}

void TEditView::keyInput(TInputEvent& event)
{
    // The canvas fires hot keys on either the press or the release of a
    // key, as the user chose; characters never do, but an interactive
    // animation may take them.
    if (event.handled) return;
    const bool key = event.kind == iekKeyDown || event.kind == iekKeyUp;
    if (key && event.specialKey == nkEsc && (dragState != vdsIdle || cancelWidgetDrag())) {
        if (dragState != vdsIdle) cancelInteraction();
        event.handled = true;
        return;
    }
    if (aniMan && aniMan->isInteractiveActive() && aniMan->dispatchKey(event)) return;
    if (key) offerKeyToCommands(event);
}

void TEditView::offerKeyToCommands(TInputEvent& event)
{
    if (!editMan || !session) return;
    // The commands act on the active edit window's view: the window the key
    // came to becomes that one.
    if (currentEditView() != this && editWin) editWin->activate();
    const std::vector<std::unique_ptr<TActionList>>& lists = editMan->viewActionLists;
    const auto offer = [&event](TActionList* list) {
        if (list) list->dispatchHotKey(event);
    };
    // In animation mode the playback keys come before the editing ones.
    if (session->interactionMode == imAni && aniMan) offer(aniMan->actions.get());
    // A hot path point handle takes its keys before the view does.
    offer(editMan->pathPointActions.get());
    if (lists.size() == size_t(valCount)) {
        // A floating placement takes the arrows for its rotations.
        if (floatsPlacement(this)) offer(lists[valPlacement].get());
        if (kbEditMode >= kemRotate && kbEditMode <= kemCenMove) offer(lists[valPinRotate + kbEditMode].get());
        offer(lists[valView].get());
    }
    offer(editMan->sesActions.get());
}

void TEditView::deactivate()
{
    cancelInteraction();
    lengthDrag = false;
    widgetHotId = 0;
    dropWidgetHotObj();
}

void TEditView::pointerEnter(TInputState& input)
{
    trackPointer(input);
    pointerInside = true;
    takeDraggedPart();
    takeDraggedLines();
    updateGridFromDrag();
}

void TEditView::pointerLeave()
{
    pointerInside = false;
    // Only what the picture showed of the pointer asks for a new one: a still
    // picture of a large model is not drawn again for a pointer that passed
    // over it on its way to a menu.
    bool shown = widgetHotId != 0 || hotLinePath.count > 0 || holdsDraggedLines;
    // A part dragged from another window is placed only while it is over the view.
    if (session && session->pickMode == pmPlacePartDrag) {
        session->setPickMode(pmNone);
        shown = true;
    }
    handBackDraggedLines();
    widgetHotId = 0;
    hotLinePath.clear();
    // Whatever the pointer was over here, a part or a widget, is hot no longer;
    // a drag's active object stays the session's.
    if (session && session->hotIntObj && session->hotIntObj->view == this) {
        session->changeHotIntObj(nullptr);
        shown = true;
    }
    if (shown) requestRedraw();
}

void TEditView::dropWidgetHotObj()
{
    if (session && dynamic_cast<THotWidgetObj*>(session->hotIntObj) && session->hotIntObj->view == this)
        session->changeHotIntObj(nullptr);
}

bool TEditView::updateHot(const TInputState& input)
{
    if (redirectsToPlane(input)) return false;
    const int oldId = widgetHotId;
    const size_t oldLine = hotLinePath.count > 0 ? size_t(hotLinePath[hotLinePath.count - 1]) : 0;
    widgetHotId = 0;
    hotLinePath.clear();
    bool boxChanged = false;
    if (hotInfoBox(input, boxChanged)) return boxChanged || oldId != 0 || oldLine != 0;
    TPickRay ray;
    makePickRay(input.x, input.y, ray);
    const bool canEdit = session && session->pickMode == pmNone;
    TVec3d selPos;
    const bool withWidget = canEdit && helperShown() && session->getSelPos(selPos);
    bool widgetHit = false;
    if (!perspective && withWidget) widgetHit = rect->registerPicks(ray, input);
    // The model pick leaves the ray's hit flag down once the path reaches a
    // line of the shown sub-file; its answer says whether a part was hit.
    bool modelHit = false;
    if (!widgetHit && renderHelper) modelHit = renderHelper->pickSubFile(ray, renderHelper->updateHiddenMark());
    // The pin is tested on the same ray, so that a nearer pin part wins.
    if (perspective && withWidget) pin->registerPicks(ray, input);
    if (ray.hit && ray.hitKind == pinHitKind && isPinId(ray.hitId)) {
        widgetHotId = ray.hitId;
    } else if (ray.hit && ray.hitKind == rectHitKind && isRectId(ray.hitId)) {
        widgetHotId = ray.hitId;
    } else if (modelHit) {
        hotLinePath = snapFigureHit(ray) ? renderHelper->innerHitPath : renderHelper->pickPath;
    }
    handHotToSession(ray.hitId);
    const size_t newLine = hotLinePath.count > 0 ? size_t(hotLinePath[hotLinePath.count - 1]) : 0;
    return oldId != widgetHotId || oldLine != newLine;
}

bool TEditView::snapFigureHit(const TPickRay& ray) const
{
    // A figure inside a part is hot on its own, and its path reaches down to
    // its meta; what a click on it selects its hot object decides.
    const TGrowArray<TLDLine*>& inner = renderHelper->innerHitPath;
    return ray.hitKind == hkSnapMeta && inner.count > 0 && inner[inner.count - 1]->getHotKind() == hkSnapMeta;
}

bool TEditView::redirectsToPlane(const TInputState& input)
{
    // The running animation's plane takes the pointer: what is hot stays
    // hot, so that its control hears the moves that follow.
    if (!session || session->interactionMode != imAni || !aniMan || !aniMan->isInteractiveActive()) return false;
    TPickRay ray;
    makePickRay(input.x, input.y, ray);
    return aniMan->handlePlaneRedirect(ray);
}

bool TEditView::hotInfoBox(const TInputState& input, bool& changed)
{
    int x = 0;
    int y = 0;
    toViewPixels(input.x, input.y, x, y);
    TViewInfoBox* box = infoBoxes->hitTest(x, y);
    if (!box || !box->isActive() || !session) return false;
    const auto* hot = dynamic_cast<const TInfoBoxHotObj*>(session->hotIntObj);
    changed = !hot || hot->box != box;
    if (changed) session->changeHotIntObj(new TInfoBoxHotObj(session, this, box));
    return true;
}

void TEditView::handHotToSession(int hitId)
{
    if (!session) return;
    if (widgetHotId != 0) {
        handWidgetToSession();
        return;
    }
    TLDLine* line = hotLinePath.count > 0 ? hotLinePath[hotLinePath.count - 1] : nullptr;
    if (!line) {
        session->changeHotIntObj(nullptr);
        return;
    }
    auto path = std::make_unique<TLinePath>();
    for (int i = 0; i < hotLinePath.count; ++i) path->add(hotLinePath[i]);
    session->setHotIntObj(line, line->getHotKind(), hitId, this, path.release());
}

void TEditView::handWidgetToSession()
{
    // The widget part is pressed and dragged through the view; the hot object
    // answers for its hint and context menu.
    TEditWidget* widget = getWidget();
    auto* hot = dynamic_cast<THotWidgetObj*>(session->hotIntObj);
    if (hot && hot->view == this && hot->widget == widget) {
        hot->hotId = widgetHotId;
        session->changeHotIntObj(hot);
        return;
    }
    const int kind = isPinId(widgetHotId) ? hkEditPin : hkEditRect;
    session->changeHotIntObj(new THotWidgetObj(session, this, widget, kind, widgetHotId));
}

bool TEditView::pressWidget(const TInputState& input)
{
    const int id = widgetHotId;
    TInputState state = input;
    if (id == phiTip) {
        lengthDrag = true;
        return true;
    }
    if (id >= phiModeRotate && id <= phiModeCenMove) {
        setKbEditMode(id - phiModeRotate);
        return true;
    }
    if ((id >= phiMoveZ && id <= phiMovePlane) || (id >= rhiMoveVertical && id <= rhiMovePlane))
        return beginMoveDrag(state, true);
    if ((id >= phiCenMoveZ && id <= phiFoot) || (id >= rhiCenMoveVertical && id <= rhiCenMovePlane))
        return beginCenterDrag(true);
    if (id == phiDisc) {
        pin->beginRotate();
        return beginRotateDrag();
    }
    if (isRectId(id)) {
        int x = 0;
        int y = 0;
        toViewPixels(input.x, input.y, x, y);
        bool redraw = false;
        const double angle = rect->getPointerAngle(x, y, rect->centreX, rect->centreY, redraw);
        rect->beginRotate(angle);
        return beginRotateDrag();
    }
    return false;
}

bool TEditView::startPinResize()
{
    if (!perspective || !session || !session->editPinWanted || !session->inEditingMode()) return false;
    const int pickMode = session->pickMode;
    if (pickMode != pmNone && (pickMode < pmWidgetMove || pickMode > pmWidgetRotate)) return false;
    const TGroupItem* mainItem = session->selection.getMainItem();
    TLDLine* mainLine = mainItem ? mainItem->getLine() : nullptr;
    if (!mainLine || !mainLine->getPosOri()) return false;
    widgetHotId = phiTip;
    lengthDrag = true;
    requestRedraw();
    return true;
}

bool TEditView::beginMoveDrag(TInputState& state, bool tellUser)
{
    if (!session || !session->checkCanEdit(false, tellUser)) return false;
    session->setPickMode(pmWidgetMove);
    beginPinDrag(state.x, state.y);
    return true;
}

bool TEditView::beginCenterDrag(bool tellUser)
{
    if (!session || !session->checkCanEdit(false, tellUser)) return false;
    session->setPickMode(pmWidgetCentre);
    beginPinDrag(pointerX, pointerY);
    return true;
}

bool TEditView::beginRotateDrag()
{
    if (!session || !session->checkCanEdit(false, false)) return false;
    session->setPickMode(pmWidgetRotate);
    requestRedraw();
    return true;
}

void TEditView::beginPinDrag(int grabX, int grabY)
{
    dragOffset = TVec3d();
    TVec3d selPos;
    TVec3d grab;
    if (!session || !session->getSelPos(selPos)) return;
    TEditWidget* widget = getWidget();
    bool firstFree = true;
    bool secondFree = true;
    // A drag that started on a line, not on a part of the widget, moves in the whole plane.
    if (widget && widgetHotId != 0) widget->getFreeAxes(widgetHotId, firstFree, secondFree);
    // The pin's parts above the foot are dragged in the plane of the bar's
    // bottom end; everything else in the plane through the work position.
    dragPlaneOffset = isPinId(widgetHotId) && widgetHotId != phiFoot ? pin->dragPlaneHeight : 0.0;
    if (pin->flipped) dragPlaneOffset = -dragPlaneOffset;
    if (getGridPointAt(grabX, grabY, grab, !firstFree, !secondFree, false)) {
        dragOffset = session->grid.world2LocalPos(selPos) - grab;
        setComponent(dragOffset, normalAxisOf(editPlane), 0.0);
    }
    updateGridFromDrag();
}

void TEditView::updateGridFromDrag()
{
    if (!session) return;
    const int pickMode = session->pickMode;
    if (TDragTargetFinder::isPlacingPick(pickMode)) {
        updatePlacementTarget();
        return;
    }
    if (pickMode != pmWidgetMove && pickMode != pmWidgetCentre) {
        hasDragTarget = false;
        return;
    }
    TEditWidget* widget = getWidget();
    bool firstFree = true;
    bool secondFree = true;
    if (widget && widgetHotId != 0) widget->getFreeAxes(widgetHotId, firstFree, secondFree);
    TVec3d point;
    if (!getGridPoint(point, !firstFree, !secondFree, false)) return;
    TVec3d selPos;
    TVec3d target = point + dragOffset;
    // The dead axis stays where the selection is.
    if (session->getSelPos(selPos)) {
        const int normal = normalAxisOf(editPlane);
        setComponent(target, normal, component(session->grid.world2LocalPos(selPos), normal));
    }
    dragTarget = target;
    hasDragTarget = true;
    snapped = false;
    if (pickMode == pmWidgetMove && firstFree && secondFree) snapWidgetMove(point);
    showCentreDrag();
    // The view shows nothing else of a move before the release.
    showDragInGeneratedPart();
}

void TEditView::snapWidgetMove(const TVec3d& point)
{
    TVec3d selPos;
    if (!partSnapping || !session->getSelPos(selPos)) return;
    TDragTargetInput input;
    input.pickMode = pmDragSel;
    input.pointer = point;
    input.workOri = session->workOri;
    input.dragOffset = dragOffset;
    input.normalAxis = normalAxisOf(editPlane);
    input.partSnapping = true;
    input.selPos = session->grid.world2LocalPos(selPos);
    session->selection.getMainMatrix(input.objectPlacement);
    snapGrabShift = session->grid.local2WorldPos(dragOffset) - session->grid.local2WorldPos(TVec3d());
    TDragTarget target;
    const bool found = dragTargetFinder.find(session->grid, input, target);
    snapGrabShift = TVec3d();
    if (!found || !target.snapped) return;
    dragTarget = target.position;
    snappedMove = target.placement;
    snapped = true;
}

bool TEditView::keyMoveSel(const int counts[3])
{
    if (!session || !session->hasSelection() || !session->checkCanEdit(false, true)) return false;
    const TVec3d world = session->grid.planeStepVector(editPlane, counts[0], counts[1], counts[2], true);
    TMatrix move;
    move[12] = world.x;
    move[13] = world.y;
    move[14] = world.z;
    return session->transformSelection(move, true);
}

bool TEditView::keyMoveCentre(const int counts[3])
{
    if (!session || !session->hasSelection() || !session->checkCanEdit(false, true)) return false;
    session->moveSelCentre(session->grid.planeStepVector(editPlane, counts[0], counts[1], counts[2], true), true);
    return true;
}

bool TEditView::keyRotateSel(int count)
{
    TVec3d centre;
    if (!session || !session->hasSelection() || !session->checkCanEdit(false, true) || !session->getSelPos(centre))
        return false;
    TMatrix ori;
    getPinOri(ori);
    // The pin's axis, turned toward the viewer.
    const TVec3d axis(ori[4], ori[5], ori[6]);
    TMatrix transform;
    transform[12] = -centre.x;
    transform[13] = -centre.y;
    transform[14] = -centre.z;
    transform.mulRotateAB(true, count * session->getRotateStep(), axis.x, axis.y, axis.z);
    transform.mulTranslateAB(centre.x, centre.y, centre.z);
    return session->transformSelection(transform, false);
}

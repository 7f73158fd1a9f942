/*
 * Lets the pointer and the keys change a path point's control distances and radius through its
 * handles. hotChanged marks the hot handle and claims or gives up the key target, and handleInput
 * then sends presses, moves and releases to beginDrag, dragTo and endDrag. During a drag,
 * applyValues creates one step at the first real change and rewrites it afterwards. Keys and typed
 * values register a finished step at once.
 */
#include "edit/path_point_hot_obj.h"

#include <cstdlib>

#include "app/shell/env_manager.h"
#include "app/shell/input_state.h"
#include "base/gl_view_transform.h"
#include "base/text_helpers.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/editor_views.h"
#include "edit/path_point_props_mutation.h"
#include "edit/path_point_step.h"
#include "flex/path_point_handles.h"
#include "flex/vnk_path_point_meta_line.h"
#include "ldraw/lines/line_path.h"

namespace {

TPathPointActionList* pathPointKeys() { return editMan ? editMan->pathPointActions.get() : nullptr; }

// The value a handle drives.
double& handleValue(TPathPointProps& props, int hotId)
{
    // The result is a reference into props, so callers can read or assign through it. Any id other
    // than the two control handles selects the radius, which is why callers must first make sure
    // that a value handle is hot.
    if (hotId == pphPrevControl) return props.prevCPDist;
    if (hotId == pphNextControl) return props.nextCPDist;
    return props.cirR;
}

bool isValueHandle(int hotId) { return isPathPointControlHandle(hotId) || isPathPointRadiusHandle(hotId); }

}  // namespace

TPathPointHotObj::TPathPointHotObj(TEditManagerSession* session, TEditView* view, TLinePath* path, int hotId)
    : THotLineObj(session, view, path, hotId)
{
}

TPathPointHotObj::~TPathPointHotObj()
{
    TPathPointActionList* keys = pathPointKeys();
    // The keys hold a bare pointer, which would dangle after this object is gone. Another object
    // may have become the target meanwhile, and its claim must stay.
    if (keys && keys->target == this) keys->target = nullptr;
}

TVNKPathPointMetaLine* TPathPointHotObj::getPoint() const
{
    TLDLine* line = getPathLine();
    return line ? static_cast<TVNKPathPointMetaLine*>(line->asMeta(miPathPoint)) : nullptr;
}

void TPathPointHotObj::retarget(TLinePath* newPath, int newHotId, TEditManagerSession* newSession,
                                TEditView* newView)
{
    // The old point has to be fetched before the base call replaces the path. It is reset only
    // when the point really changes; moving between handles of one point leaves it alone.
    TVNKPathPointMetaLine* before = getPoint();
    THotLineObj::retarget(newPath, newHotId, newSession, newView);
    if (before && before != getPoint()) before->hotHandle = pphPoint;
}

void TPathPointHotObj::hotChanged(bool redraw, bool leaving)
{
    // Leaving counts as pointing at the point itself, which is no value handle, so the branch
    // below also gives up the key target.
    const int handle = leaving ? pphPoint : getHotId();
    if (TVNKPathPointMetaLine* point = getPoint()) point->hotHandle = handle;
    if (TPathPointActionList* keys = pathPointKeys()) {
        if (isValueHandle(handle)) {
            keys->target = this;
        } else if (keys->target == this) {
            keys->target = nullptr;
        }
    }
    THotLineObj::hotChanged(redraw, leaving);
}

int TPathPointHotObj::getKind() const { return hkPathPoint; }

void TPathPointHotObj::describe(TInputState& state)
{
    state.cursorKind = cursorKindHand;
    state.hint = TWideString();
    TVNKPathPointMetaLine* point = getPoint();
    if (!point) return;
    // The sign of the list index is dropped for display: -3 shows as #3.
    const int number = std::abs(point->listIndex);
    const int hotId = getHotId();
    std::string text;
    if (hotId == pphPrevControl) {
        text = strFormat("Previous ctrl point (path point #%i, length=%.2f)", number, point->props.prevCPDist);
    } else if (hotId == pphNextControl) {
        text = strFormat("Next ctrl point (path point #%i, length=%.2f)", number, point->props.nextCPDist);
    } else if (isPathPointRadiusHandle(hotId)) {
        text = strFormat("Circle ctrl point (path point #%i, radius=%.2f)", number, point->props.cirR);
    } else {
        text = strFormat("Path point #%i", number);
    }
    state.hint = TWideString(text.c_str(), true);
}

void TPathPointHotObj::handleInput(TInputState& state)
{
    TVNKPathPointMetaLine* point = getPoint();
    if (!point || !isValueHandle(getHotId())) {
        THotLineObj::handleInput(state);
        return;
    }
    pressState = psIdle;
    switch (state.kind) {
    case ptrLeftDown:
        if (!dragging) beginDrag(*point, state);
        break;
    case ptrMotion:
        if (dragging) dragTo(*point, state);
        break;
    case ptrLeftUp:
        if (dragging) {
            endDrag();
            // Only a release that ends a drag is marked as handled.
            state.handled = true;
        }
        break;
    case ptrDoubleClick:
        inputValue(*point);
        state.handled = true;
        break;
    default:
        break;
    }
}

bool TPathPointHotObj::pointerDistance(const TInputState& state, double& out) const
{
    const TEditorViews* views = TEditorViews::current();
    if (!view || !views) return false;
    out = roundToHalfUnit(screenPointToPlane(state.x, state.y, dragFrame, dragDirection,
                                             views->viewTransformOf(view), true));
    return true;
}

void TPathPointHotObj::beginDrag(TVNKPathPointMetaLine& point, TInputState& state)
{
    // Outside the editing modes the press is the view's.
    if (!session || !session->checkCanEdit(false, false)) return;
    const int hotId = getHotId();
    const TPathPointGeometry& g = point.getGeometry();
    // The point's frame in the view's model.
    TMatrix parent;
    if (TLinePath* held = getPath()) held->getParentPosOri(parent);
    TMatrix world;
    // The point's own placement comes first, then that of its parents on the path.
    world.setMul(point.posOri, parent);
    TVec3d origin(0, 0, 0);
    if (isPathPointRadiusHandle(hotId)) {
        dragDirection = pathRadiusHandleAxis(hotId, point.props.cirDir);
    } else {
        const bool incoming = hotId == pphPrevControl;
        origin = incoming ? g.inTangent : g.outTangent;
        // Normalized, so that positions along the direction measure plain distance from the
        // tangent point to the pointer.
        dragDirection = ((incoming ? g.inControl : g.outControl) - origin).normalized();
    }
    TMatrix shift;
    shift[12] = origin.x;
    shift[13] = origin.y;
    shift[14] = origin.z;
    // Elements 12 to 14 hold the translation. The shift is the first factor because the tangent
    // point is given in the point's own frame.
    dragFrame.setMul(shift, world);
    double distance = 0;
    if (!pointerDistance(state, distance)) return;
    // A radius handle stands out beyond the circle.
    const double offset = isPathPointRadiusHandle(hotId) ? TPathPointGeometry::handleOffset : 0;
    startProjection = roundToHalfUnit(distance - offset);
    TPathPointProps props;
    point.getProps(props);
    startValue = handleValue(props, hotId);
    // No step exists yet; a click without a change of value leaves nothing in the undo history.
    liveStep = nullptr;
    dragging = true;
    state.handled = true;
}

void TPathPointHotObj::dragTo(TVNKPathPointMetaLine& point, TInputState& state)
{
    const int hotId = getHotId();
    double distance = 0;
    if (!pointerDistance(state, distance)) return;
    state.handled = true;
    // Grabbed once the pointer moves: the object keeps the drag when the
    // pointer leaves the handle. A click alone leaves it hot, for a double
    // click to ask for the value.
    if (session && session->activeIntObj != this) session->setActiveIntObj(this);
    const double offset = isPathPointRadiusHandle(hotId) ? TPathPointGeometry::handleOffset : 0;
    // Only the movement since the press counts, so the handle does not jump when grabbed off
    // centre. With a start value of 10, a press at 12 and the pointer now at 15.5, the value is
    // 15.5 + 10 - 12 = 13.5.
    const double value = roundToHalfUnit(distance - offset) + startValue - startProjection;
    TPathPointProps props;
    point.getProps(props);
    TPathPointProps changed = props;
    handleValue(changed, hotId) = value;
    // Ctrl makes both sides of a point between two others alike.
    if (isPathPointControlHandle(hotId) && state.ctrlDown && point.hasInSide() && point.hasOutSide()) {
        changed.prevCPDist = value;
        changed.nextCPDist = value;
    }
    changed.clamp();
    // Rounding and clamping often give the present values again, and such a motion must not create
    // or reapply a step.
    if (changed.equals(props)) return;
    applyValues(point, changed);
}

void TPathPointHotObj::applyValues(TVNKPathPointMetaLine& point, const TPathPointProps& props)
{
    if (!session) return;
    if (!liveStep) {
        // The returned record stays with the undo history. Later moves change only its new values,
        // so one undo goes back to the state before the drag.
        liveStep = session->addPathPointPropsStep(&point, props, true);
    } else {
        liveStep->newProps = props;
        liveStep->reapply();
    }
    TEditorViews* views = TEditorViews::current();
    if (view && views) views->redrawView(view);
}

void TPathPointHotObj::endDrag()
{
    dragging = false;
    // The step is announced once, as the drag left it.
    if (liveStep) {
        if (auto* step = dynamic_cast<TPathPointStep*>(liveStep->owner)) {
            // Cleared before notify, so the announcement goes out with the step no longer marked
            // live.
            step->live = false;
            step->notify(true);
        }
        // Forgotten here so that the next drag cannot write into this finished step.
        liveStep = nullptr;
    }
    if (session && session->activeIntObj == this) session->releaseActiveIntObj();
}

bool TPathPointHotObj::stepControlPoint(int action)
{
    TVNKPathPointMetaLine* point = getPoint();
    const int hotId = getHotId();
    if (!point || !session || !isValueHandle(hotId) || !session->checkCanEdit(false, true)) return false;
    // Every action other than the two increments counts as a decrease.
    const bool up = action == ppaHorInc || action == ppaVerInc;
    TPathPointProps props;
    point->getProps(props);
    TPathPointProps changed = props;
    handleValue(changed, hotId) += up ? pathPointValueStep : -pathPointValueStep;
    changed.clamp();
    // A value already at its limit adds no step, yet the key still reports success.
    if (changed.equals(props)) return true;
    session->addPathPointPropsStep(point, changed, false);
    return true;
}

void TPathPointHotObj::inputValue(TVNKPathPointMetaLine& point)
{
    const int hotId = getHotId();
    if (!session || !session->checkCanEdit(false, true)) return;
    TPathPointProps props;
    point.getProps(props);
    double value = handleValue(props, hotId);
    const TWideString prompt(isPathPointRadiusHandle(hotId) ? "Radius" : "Distance");
    // A false result from the input leaves the point as it was and registers no step.
    if (!envMan || !session || !envMan->runInput(value, prompt, TWideString("Input"))) return;
    handleValue(props, hotId) = value;
    session->addPathPointPropsStep(&point, props, false);
}

/*
 * Turns pointer input on a marker into resizing. The hot id chosen by the pick decides the route:
 * 0 goes to the ordinary line handling, a handle id goes to handleResize. The drag state lives in
 * the marker itself (hotHandle, dragHandle, dragOffset), so press, motion and release are tied
 * together through the marker, while the session keeps this object active between press and
 * release.
 */
#include "edit/vnk_marker_hot_obj.h"

#include <cmath>

#include "app/shell/input_state.h"
#include "base/matrix.h"
#include "edit/edit_manager_session.h"
#include "edit/editor_views.h"
#include "ldraw/lines/line_path.h"
#include "ldraw/lines/vnk_marker_meta_line.h"

namespace {

const char* handleHint(int hotId)
{
    switch (hotId) {
    case 6000: return "Resize negative x-axis length.";
    case 6001: return "Resize positive x-axis length.";
    case 6002: return "Resize negative y-axis length.";
    case 6003: return "Resize positive y-axis length.";
    case 6004: return "Resize negative z-axis length.";
    case 6005: return "Resize positive z-axis length.";
    case 6100: case 6102: return "Resize x-axis lengths.";
    case 6104: case 6106: return "Resize y-axis lengths.";
    case 6108: case 6110: return "Resize z-axis lengths.";
    case 6101: case 6103: case 6105: case 6107: case 6109: case 6111: return "Resize all lengths.";
    default: return nullptr;
    }
}

}  // namespace

TVNKMarkerHotObj::TVNKMarkerHotObj(TEditManagerSession* session, TEditView* view, TLinePath* path, int hotId)
    : THotLineObj(session, view, path, hotId)
{
}

TVNKMarkerMetaLine* TVNKMarkerHotObj::getMarker() const
{
    TLDLine* line = getPathLine();
    // The cast relies on every item kind from ikMarkerTemp to ikMarker belonging to a
    // TVNKMarkerMetaLine; a new kind placed in that range must keep to this.
    return line && line->getItemKind() >= ikMarkerTemp && line->getItemKind() <= ikMarker
               ? static_cast<TVNKMarkerMetaLine*>(line)
               : nullptr;
}

void TVNKMarkerHotObj::hotChanged(bool changed, bool leaving)
{
    if (TVNKMarkerMetaLine* marker = getMarker()) {
        const int handle = leaving ? 0 : getHotId();
        // Moving to another handle or leaving the marker ends a drag in progress by clearing
        // dragHandle. An unchanged handle leaves the drag alone.
        if (handle != marker->hotHandle) {
            marker->listDirty = true;
            marker->hotHandle = handle;
            marker->dragHandle = 0;
        }
    }
    // The qualified call goes straight to THotIntObj and bypasses any override in THotLineObj.
    THotIntObj::hotChanged(changed, leaving);
}

void TVNKMarkerHotObj::handleInput(TInputState& state)
{
    if (getHotId() == 0) {
        THotLineObj::handleInput(state);
        return;
    }
    pressState = psIdle;
    TVNKMarkerMetaLine* marker = getMarker();
    if (!marker) return;
    bool markerChanged = false;
    handleResize(*marker, state, markerChanged);
    // A press counts as handled only when it started a drag, so a press that found no distance
    // does not make this object active. A release is handled in either case and so gives the
    // session's active object free.
    if (state.handled && session) {
        // The grabbed object keeps the drag when the pointer leaves the handle.
        if (state.kind == ptrLeftDown) session->setActiveIntObj(this);
        if (state.kind == ptrLeftUp) session->releaseActiveIntObj();
    }
    TEditorViews* views = TEditorViews::current();
    if (markerChanged && view && views) views->redrawView(view);
}

void TVNKMarkerHotObj::describe(TInputState& state)
{
    state.cursorKind = cursorKindHand;
    state.hint = TWideString();
    const int hotId = getHotId();
    if (hotId != 0) {
        if (const char* text = handleHint(hotId)) state.hint = TWideString(text);
        return;
    }
    TVNKMarkerMetaLine* marker = getMarker();
    if (!marker) return;
    marker->getDescription(state.hint);
    const bool grouped = session && session->currentGroupOf(marker);
    if (grouped) {
        state.hint += TWideString(" ");
        getGroupHint(state.hint, true);
    }
}

int TVNKMarkerHotObj::getKind() const { return TVNKMarkerMetaLine::hotKind; }

bool TVNKMarkerHotObj::pointerDistance(const TVNKMarkerMetaLine& marker, const TInputState& input, int dir,
                                       double& out) const
{
    const TEditorViews* views = TEditorViews::current();
    if (!view || !views) return false;
    TMatrix world;
    // Without a path the matrix stays as constructed.
    if (TLinePath* held = getPath()) held->getPosOri(world, nullptr);
    out = marker.axisDistance(input.x, input.y, world, dir, views->viewTransformOf(view));
    return true;
}

int TVNKMarkerHotObj::handleResize(TVNKMarkerMetaLine& marker, TInputState& input, bool& changed)
{
    changed = false;
    const int hotId = getHotId();
    // Brings the marker up to date when the picked handle is not yet its hot one. This also
    // reports a change, since the display has to be redrawn although no length differs.
    if (hotId != marker.hotHandle) {
        marker.listDirty = true;
        changed = true;
        marker.hotHandle = hotId;
    }
    double g = 0.0;
    switch (input.kind) {
    case ptrLeftUp:
        input.handled = true;
        marker.dragHandle = 0;
        break;
    case ptrLeftDown:
        // The distance under the pointer at the press is handed to beginDrag as the starting point
        // for the motion that follows.
        if (TVNKMarkerMetaLine::isHandle(marker.hotHandle) &&
            pointerDistance(marker, input, TVNKMarkerMetaLine::handleDirection(marker.hotHandle), g)) {
            marker.beginDrag(g);
            input.handled = true;
        }
        break;
    // Motion follows dragHandle, the handle being dragged, and not the hot one; the release sets
    // it to 0. The new length is the stored offset plus the current distance: 3.4 plus 16.3 is
    // 19.7, which reaches dragTo as 20. Motion during a drag is handled even if the length stays
    // the same.
    case ptrMotion:
        if (TVNKMarkerMetaLine::isHandle(marker.dragHandle) &&
            pointerDistance(marker, input, TVNKMarkerMetaLine::handleDirection(marker.dragHandle), g)) {
            // Rounded, not cut: a pointer back at the pressed point gives the
            // length it had, wherever between whole units it was pressed.
            if (marker.dragTo(static_cast<int>(std::lround(marker.dragOffset + g)), input.ctrlDown)) changed = true;
            input.handled = true;
        }
        break;
    default:
        break;
    }
    return input.kind;
}

/*
 * Turns pointer input on a line in an editing view into selecting, deselecting, dragging or
 * opening a referenced sub-file. A press records its position and a press state, and the later
 * motion or release reads that state to tell a click from a drag. While an interactive animation
 * is active, input goes to the animation control of the line's group instead and the selection is
 * left alone. The object owns its line path and holds the control's group as a plain pointer,
 * which is checked against the group manager before use.
 */
#include "edit/hot_line_obj.h"

#include <cstdlib>

#include "app/shell/input_state.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/editor_views.h"
#include "edit/group_manager.h"
#include "edit/item_group.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "script/ani_control.h"
#include "script/ani_manager.h"

namespace {
bool interactiveAnimationActive() { return aniMan && aniMan->isInteractiveActive(); }

// Reason given to the selection when a click empties it.
constexpr int clearReasonDeselect = 4;

TLDLine* lastLineOf(const TLinePath& path) { return path.count > 0 ? path[path.count - 1] : nullptr; }
}  // namespace

THotLineObj::THotLineObj(TEditManagerSession* session, TEditView* view, TLinePath* path, int hotId)
    : THotIntObj(session, view), hotId(hotId), path(path)
{
}

TLDLine* THotLineObj::getTargetLine() const { return getPathLine(); }

bool THotLineObj::tracks(const TLDLine* line) const { return getPathLine() == line; }

THotLineObj::~THotLineObj() = default;

bool THotLineObj::takesPath() const { return true; }

void THotLineObj::retarget(TLinePath* newPath, int newHotId, TEditManagerSession* newSession, TEditView* newView)
{
    // The object owns a path handed over from here on: kept as the new target,
    // or deleted when the held path stands for it.
    const bool samePath = newPath == path.get();
    std::unique_ptr<TLinePath> offered(samePath ? nullptr : newPath);
    // The comparison must come before bind and the assignments below, which overwrite the values
    // it reads. An equal path in another object still counts as the same target, and the offered
    // copy is then deleted on return.
    const bool sameTarget = newHotId == hotId && newSession == session && newView == view && newPath && path &&
                            newPath->equals(*path);
    if (sameTarget) {
        if (!interactiveAnimationActive()) aniGroup = nullptr;
        return;
    }
    hotId = newHotId;
    lastHotId = 0;
    bind(newSession, newView);
    // A press begun on the former target must not turn into a click or drag on the new one.
    pressState = psIdle;
    changed = true;
    if (!samePath) path = std::move(offered);
    // Needs both the new path and the new session, so it comes after bind and the move.
    aniGroup = findAniGroup();
}

// Answers once per change: after a retarget to hot id 3 the first call finds changed set and
// returns true, the second finds 3 equal to 3 and returns false.
bool THotLineObj::takeChange()
{
    const bool result = changed || hotId != lastHotId;
    changed = false;
    lastHotId = hotId;
    return result;
}

void THotLineObj::hotChanged(bool redraw, bool leaving)
{
    THotIntObj::hotChanged(redraw, leaving);
    if (!interactiveAnimationActive()) {
        aniGroup = nullptr;
        return;
    }
    // Leaving counts as having no group, so the code below takes the focus from the held control
    // and gives it to none.
    TItemGroup* group = leaving ? nullptr : findAniGroup();
    if (!isLiveAniGroup(group)) group = nullptr;
    // Without this test, repeated calls over the same group would send its control focus events
    // again.
    if (group == aniGroup) return;
    // The held group may have been dissolved since; only a listed one is told.
    if (isLiveAniGroup(aniGroup)) aniGroup->aniControl->fireFocusEvent(false);
    if (group) group->aniControl->fireFocusEvent(true);
    aniGroup = group;
}

void THotLineObj::handleInput(TInputState& state)
{
    if (interactiveAnimationActive()) {
        // The pointer may have come to rest on the part before its control
        // was made (the user started the animation from the keyboard): the
        // press finds the control under it all the same.
        if (!isLiveAniGroup(aniGroup)) {
            aniGroup = findAniGroup();
            if (!isLiveAniGroup(aniGroup)) aniGroup = nullptr;
            if (aniGroup) aniGroup->aniControl->fireFocusEvent(true);
        }
        if (aniGroup) aniGroup->aniControl->dispatchEvent(state);
        // The press counts as handled even with no control under it.
        if (state.kind == ptrLeftDown) state.handled = true;
        return;
    }
    switch (state.kind) {
    case ptrLeftDown:
        handlePress(state);
        break;
    case ptrLeftUp:
        handleRelease(state);
        break;
    case ptrMotion:
        handleMotion(state);
        break;
    case ptrDoubleClick:
        handleDoubleClick();
        break;
    default:
        break;
    }
}

void THotLineObj::describe(TInputState& state)
{
    state.cursorKind = cursorKindHand;
    state.hint = TWideString();
    getGroupHint(state.hint, true);
}

int THotLineObj::getKind() const
{
    const TLDLine* line = getPathLine();
    return line ? line->getHotKind() : 0;
}

int THotLineObj::getHotId() const { return hotId; }

TLDLine* THotLineObj::getPathLine() const { return path && path->count > 0 ? (*path)[path->count - 1] : nullptr; }

TLinePath* THotLineObj::getPath() const { return path.get(); }

TItemGroup* THotLineObj::findAniGroup() const
{
    const TLDLine* line = lastLineOf(selectedPath());
    TItemGroup* group = line && session ? session->currentGroupOf(line) : nullptr;
    if (!group) return nullptr;
    return group->kind == gkAniControl && group->aniControl ? group : nullptr;
}

// The order of the tests matters, as aniControl is read only after the manager has confirmed the
// group.
bool THotLineObj::isLiveAniGroup(const TItemGroup* group)
{
    // The list is asked first: a group it no longer holds may be gone.
    return groupMan && groupMan->listsGroup(group) && group->aniControl;
}

TLinePath THotLineObj::selectedPath() const { return path ? *path : TLinePath(); }

void THotLineObj::handlePress(TInputState& state)
{
    pressX = state.x;
    pressY = state.y;
    const TLinePath selected = selectedPath();
    TLDLine* line = lastLineOf(selected);
    if (!line || !session) return;
    // Shift alone picks the work part line and leaves the selection as it is; with Ctrl or Alt
    // held as well, the press goes on to the selection below.
    if (state.shiftDown && !state.ctrlDown && !state.altDown) {
        if (editMan) editMan->setWorkPartLine(line, false);
        pressState = psIdle;
        state.handled = true;
        return;
    }
    TItemGroup& selection = session->selection;
    // A line carrying the selection's stamp is already selected.
    if (line->groupStamp() == selection.stamp) {
        if (state.ctrlDown && state.shiftDown) {
            pressState = psIdle;
            selection.setMainItem(selected);
        } else {
            // The selection is not touched yet: a drag from here moves all of it, and only a
            // release without a drag deselects.
            pressState = psSelected;
        }
    } else {
        selection.selectItem(selected, nullptr, state.ctrlDown, 0, state.shiftDown);
        // A Ctrl press is finished with the selecting itself, so moving on with the button down
        // starts no drag.
        pressState = state.ctrlDown ? psIdle : psUnselected;
    }
    state.handled = true;
}

void THotLineObj::handleRelease(TInputState& state)
{
    // Only a press on an already selected line acts on release. A line selected by this same press
    // is in psUnselected and therefore stays selected.
    if (pressState != psSelected || !session) return;
    if (state.ctrlDown) {
        session->selection.deselectItem(selectedPath(), 0);
    } else {
        session->selection.clearSel(clearReasonDeselect);
    }
    state.handled = true;
    pressState = psIdle;
}

void THotLineObj::handleMotion(TInputState& state)
{
    if (!state.leftDown || !view || (pressState != psUnselected && pressState != psSelected)) return;
    // Either axis is enough, and a travel of exactly dragThreshold still counts as a click.
    const bool dragged = std::abs(state.x - pressX) > dragThreshold || std::abs(state.y - pressY) > dragThreshold;
    if (!dragged) {
        state.handled = true;
        return;
    }
    // The selection is grabbed where the button went down: the travel up to
    // this move, all of a quick short drag, moves it too.
    TInputState pressed = state;
    pressed.x = pressX;
    pressed.y = pressY;
    TEditorViews* views = TEditorViews::current();
    if (views && views->beginMoveDrag(view, pressed, false)) state.handled = true;
    // Cleared even when no drag could begin, so the coming release does not empty the selection
    // and further motion does not try again.
    pressState = psIdle;
}

void THotLineObj::handleDoubleClick()
{
    const TLDLine* line = lastLineOf(selectedPath());
    // Opens the sub-file the line refers to, but only while the session has no operation running;
    // a line without a reference does nothing.
    if (session && session->operationCounter == 0 && line) {
        TLDSubFile* referenced = line->getRefSubFile();
        if (referenced && editMan) editMan->activateSessionFor(referenced, referenced->isEditable());
    }
    pressState = psIdle;
}

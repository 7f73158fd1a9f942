// Input routing of TEnvManager: pointer records go to the window under the
// pointer or to the one that holds it (a pressed button, a divider, a moved
// panel, an object drag), key records to the window under the pointer and
// then to the hot keys; a dialog's modal lock ends every drag.
#include <algorithm>
#include <cstdlib>

#include <wx/utils.h>

#include "app/gl/edit_area_overlay.h"
#include "app/gl/gl_canvas.h"
#include "app/gl/gl_dock_win.h"
#include "app/gl/gl_win.h"
#include "app/gl/gl_win_event.h"
#include "app/gl/placeholder_win.h"
#include "app/shell/env_manager.h"
#include "app/shell/file_monitor.h"
#include "app/shell/input_event.h"
#include "app/shell/input_state.h"
#include "app/shell/layout_node.h"
#include "app/shell/layout_text.h"
#include "app/shell/main_frame.h"
#include "base/env_man_event.h"
#include "base/event_hub.h"
#include "base/log_context.h"
#include "base/logger.h"

namespace {

// Windows of a layer above this one float over the layout.
constexpr int routingTopLayoutLayer = 9;
// The value of the application activation notification.
constexpr int32_t appActivatedValue = 5;

// The canvas counts a pointer's y from the bottom as canvas height - its row
// from the top, so the rows of a rect are hit by y + 1 to y + height; with
// y <= py < y + height a window's top row would go to the window above it,
// and the canvas's top row to none.
bool holdsPointer(const TRect& r, int x, int y)
{
    return x >= r.x && x < r.x + r.width && y > r.y && y <= r.y + r.height;
}

bool isButtonPress(int kind) { return kind == ptrLeftDown || kind == ptrRightDown || kind == ptrMiddleDown; }

// Whether the button whose release is upKind is still held.
bool buttonHeld(const TInputState& state, int upKind)
{
    switch (upKind) {
    case ptrLeftUp:
        return state.leftDown;
    case ptrRightUp:
        return state.rightDown;
    case ptrMiddleUp:
        return state.middleDown;
    default:
        return false;
    }
}

// The name a window is known by in the log.
std::string routedWinName(const TGLWin* win)
{
    if (!win) return "no window";
    if (const auto* placeholder = dynamic_cast<const TPlaceholderWin*>(win)) return placeholder->name.toUTF8();
    const int kind = win->getWinKind();
    if (kind > lwkEditArea && kind < lwkCount) return layoutWinNames[kind];
    if (win->getWinClass() == wcEditWin) return "editWin";
    return "window of layer " + std::to_string(win->getLayer());
}

// The pointer over a divider of the layout: the shape that says which way
// it moves, and its hint.
void showDividerCursor(TInputState& state, const TEnvManager::TDividerHit& hit)
{
    const TLayoutNode* node = hit.node;
    const bool acrossX = node && (node->kind == lkVer || (node->kind == lkQuad && hit.index == 0));
    state.cursorKind = acrossX ? ckSizeWE : ckSizeNS;
    state.hint = TWideString("Resize views.");
}

void postWinEvent(int channel, TGLWin* first, TGLWin* second)
{
    if (!eventHub) return;
    TGLWinEvent event(channel, first, second);
    eventHub->post(&event);
}

// Counts a routing in progress for as long as it runs, however it ends.
class TRoutingDepth {
public:
    explicit TRoutingDepth(int& depth) : depth(depth) { ++depth; }
    ~TRoutingDepth() { --depth; }
    TRoutingDepth(const TRoutingDepth&) = delete;
    TRoutingDepth& operator=(const TRoutingDepth&) = delete;

private:
    int& depth;
};

}  // namespace

TGLWin* TEnvManager::getWinAt(int x, int y, bool flipY) const
{
    if (flipY) y = canvasHeight - y;
    TGLWin* maximised = editAreaNode ? editAreaNode->maximised : nullptr;
    bool editLayerMet = false;
    for (auto it = winList.rbegin(); it != winList.rend(); ++it) {
        TGLWin* win = it->get();
        const int layer = win->getLayer();
        if (zoomEditArea && layer <= wlDocked) continue;
        if (maximised && layer == wlEditWin) {
            // The first edit window met stands for the maximised one, which
            // covers the others.
            if (editLayerMet) continue;
            editLayerMet = true;
            if (holdsPointer(maximised->rect, x, y)) return maximised;
            continue;
        }
        if (holdsPointer(win->rect, x, y)) return win;
    }
    return nullptr;
}

void TEnvManager::onMouse(TInputState& state)
{
    if (!hasCanvas() || inputDepth > 0 || modalCount > 0) return;
    TRoutingDepth depth(inputDepth);
    // Known before the routing: a command that a click runs places its window
    // at the click, and a press carries the position of the move it dropped.
    lastMouseX = state.x;
    lastMouseY = state.y;
    TGLWin* w = getWinAt(state.x, state.y, false);
    TGLWin* old = hotWin;
    state.hotWin = w;
    if (w != old) {
        state.prevHotWin = old;
        setHotWin(w, state);
        postWinEvent(hubChannelHotWinChanged, old, w);
        // A handler may have closed the window the pointer entered.
        w = hotWin;
        state.hotWin = w;
    }
    // A press anywhere closes the unpinned menus, except the one pressed in.
    if (isButtonPress(state.kind) && menuPressHook) menuPressHook(w);
    switch (dragState) {
    case dsIdle:
        routeIdle(state, w);
        break;
    case dsCapture:
        routeCapture(state, w);
        break;
    case dsObjectDrag:
        routeObjectDrag(state, w);
        break;
    case dsDivider:
        routeDivider(state);
        break;
    case dsWinMove:
        routeWinMove(state);
        break;
    case dsWinResize:
        routeWinResize(state);
        break;
    case dsWaitRelease:
        routeWaitRelease(state);
        break;
    default:
        resetDrag();
        break;
    }
    if (state.cursorKind == ckDefault && !busyText.isEmpty()) state.cursorKind = ckWait;
    applyCursor(state);
}

void TEnvManager::pointerLeftCanvas()
{
    if (!hotWin || inputDepth > 0 || modalCount > 0 || dragState != dsIdle) return;
    TRoutingDepth depth(inputDepth);
    TGLWin* old = hotWin;
    TInputState state;
    state.prevHotWin = old;
    setHotWin(nullptr, state);
    postWinEvent(hubChannelHotWinChanged, old, nullptr);
}

void TEnvManager::routeIdle(TInputState& state, TGLWin* w)
{
    const bool floating = w && w->getLayer() > routingTopLayoutLayer;
    if (w) {
        if (isButtonPress(state.kind) && floating) raiseGLWin(w);
        if (isButtonPress(state.kind) || state.kind == ptrWheel) setActiveWin(w);
    }
    // The layout's dividers lie between the docked windows, also where a
    // leaf has no window to hit.
    if (!floating && routeDividerHit(state)) return;
    if (!floating && routeToSesPanel(state)) return;
    if (!w) return;
    if (state.kind == ptrRightDown && !w->handlesContextClick()) state.handled = popupContextMenu(state);
    if (state.handled) return;
    if (isButtonPress(state.kind)) {
        // The window keeps the pointer until this button is released.
        dragState = dsCapture;
        dragWin = w;
        dragUpKind = state.kind + 1;
    }
    giveToWin(state, w);
}

bool TEnvManager::routeToSesPanel(TInputState& state)
{
    if (!sesPanel || !holdsPointer(editAreaRect, state.x, state.y)) return false;
    sesPanel->handleMouse(state);
    return state.handled;
}

bool TEnvManager::routeDividerHit(TInputState& state)
{
    TLayoutNode* root = zoomEditArea ? editAreaNode : mainLayoutRoot.get();
    const bool press = state.kind == ptrLeftDown;
    if (!root || !hitDivider(root, state.x, canvasHeight - state.y, press)) return false;
    showDividerCursor(state, dividerHit);
    if (press) {
        dragState = dsDivider;
        dragUpKind = ptrLeftUp;
        state.handled = true;
    }
    return true;
}

void TEnvManager::routeCapture(TInputState& state, TGLWin* w)
{
    TGLWin* holder = dragWin;
    giveToWin(state, holder);
    // The handler may have started something else (a panel move, an object
    // drag) or a dialog may have ended the capture.
    if (dragState != dsCapture) return;
    if (state.kind != dragUpKind && buttonHeld(state, dragUpKind)) return;
    if (state.kind == dragUpKind && w != holder && logAdmits(logLevelInfo)) {
        logMsg(nullptr, logLevelInfo, "Pointer released over \"%s\", the release went to \"%s\" where it was pressed.",
               routedWinName(w).c_str(), routedWinName(holder).c_str());
    }
    resetDrag();
}

void TEnvManager::routeObjectDrag(TInputState& state, TGLWin* w)
{
    if (dragObject && dragObject->target != w) dragObject->setTarget(w);
    if (!w) {
        // Released over no window: nothing can take the object.
        if (!state.leftDown) endDrag();
        return;
    }
    state.setWinRect(w->rect);
    const int kind = state.kind;
    if (kind == ptrLeftUp) {
        // The target sees the pointer arrive without the release, which
        // belongs to the drop.
        state.kind = ptrNone;
        giveToWin(state, w);
        state.kind = kind;
        // This is the release a drag pulled out of a press waits for: a drag
        // it ends must not wait on and swallow the next press (the second
        // click of a double click).
        if (dragUpKind == ptrLeftUp) dragUpKind = 0;
        if (dragState == dsObjectDrag) dropDragObject(state);
        return;
    }
    if (kind != ptrRightDown && kind != ptrRightUp && kind != ptrMotion && kind != ptrWheel) return;
    giveToWin(state, w);
    if (!state.handled && !state.leftDown && dragState == dsObjectDrag) dropDragObject(state);
}

void TEnvManager::routeDivider(TInputState& state)
{
    // The release carries the pointer's last position: the canvas dropped
    // the move still waiting for its timer.
    if (state.kind == ptrLeftUp) moveDivider(state.x, canvasHeight - state.y);
    if (!state.leftDown) {
        endDividerDrag();
        resetDrag();
        return;
    }
    moveDivider(state.x, canvasHeight - state.y);
    showDividerCursor(state, dividerHit);
    state.handled = true;
}

void TEnvManager::routeWinMove(TInputState& state)
{
    // As with dividers, the release brings the last position along.
    if (state.kind == ptrLeftUp && !state.ctrlDown) dragPanelTo(state.x, state.y);
    if (state.kind == ptrLeftUp || !state.leftDown) {
        endPanelDrag();
        return;
    }
    state.handled = true;
    // CTRL docks the panel where the pointer is; without it the panel floats
    // under the pointer.
    if (state.ctrlDown && dragPanel && dockPanelAt(dragPanel, state.x, canvasHeight - state.y)) return;
    dragPanelTo(state.x, state.y);
}

void TEnvManager::checkWinResize(TInputState& state, TGLDockWin* win)
{
    if (!win || state.handled || dragState > dsCapture) return;
    const TRect& r = win->rect;
    int xSide = 0;
    int ySide = 0;
    const bool onBorder = !win->docked && state.cursorKind == ckDefault && holdsPointer(r, state.x, state.y) &&
                          r.edgeHitTest(state.x, state.y, xSide, ySide, resizeBorder);
    const bool press = state.kind == ptrLeftDown;
    if (!onBorder) {
        // The grab point of a docked panel is its top-left corner: it hangs
        // from the pointer once it leaves the layout.
        if (press && state.ctrlDown) {
            int grabX = 0;
            int grabY = 0;
            if (!win->docked) state.relativeTo(r, grabX, grabY);
            state.handled = startPanelDrag(win, grabX, grabY);
        }
        return;
    }
    if (ySide == 0) {
        state.cursorKind = ckSizeWE;
    } else if (xSide == 0) {
        state.cursorKind = ckSizeNS;
    } else {
        // Bottom-left and top-right lie on one diagonal, the other two corners on the other.
        state.cursorKind = xSide == ySide ? ckSizeNESW : ckSizeNWSE;
    }
    state.hint = TWideString("Resize window.");
    if (!press) return;
    resizeX = xSide != 0;
    resizeY = ySide != 0;
    resizeAnchorX = xSide < 0 ? r.x + r.width : r.x;
    resizeAnchorY = ySide < 0 ? r.y + r.height : r.y;
    dragState = dsWinResize;
    dragWin = win;
    dragUpKind = ptrLeftUp;
    state.handled = true;
}

void TEnvManager::routeWinResize(TInputState& state)
{
    TGLWin* win = dragWin;
    const bool ends = state.kind == ptrLeftUp || !state.leftDown;
    // The release, too, brings the pointer's last position.
    if (win && (state.kind == ptrMotion || state.kind == ptrLeftUp)) {
        TRect r = win->rect;
        if (resizeX) {
            r.x = std::min(resizeAnchorX, state.x);
            r.width = std::abs(state.x - resizeAnchorX);
        }
        if (resizeY) {
            r.y = std::min(resizeAnchorY, state.y);
            r.height = std::abs(state.y - resizeAnchorY);
        }
        win->setRect(r, false);
        state.handled = true;
    }
    if (ends) resetDrag();
}

void TEnvManager::routeWaitRelease(TInputState& state)
{
    if (state.kind == dragUpKind || !buttonHeld(state, dragUpKind)) resetDrag();
}

void TEnvManager::giveToWin(TInputState& state, TGLWin* win)
{
    if (!win || win->closing) return;
    state.setWinRect(win->rect);
    win->mouseInput(state, state.topX, state.topY);
}

void TEnvManager::applyCursor(const TInputState& state)
{
    if (mainFrame) mainFrame->setCursorKind(state.cursorKind);
}

bool TEnvManager::popupContextMenu(TInputState& state)
{
    return hotWin && !hotWin->closing && hotWin->openContextMenu(state.x, state.y);
}

void TEnvManager::onKey(TInputEvent& event)
{
    if (!hasCanvas() || inputDepth > 0 || modalCount > 0) return;
    TRoutingDepth depth(inputDepth);
    event.canvasX = event.x;
    event.canvasY = canvasHeight - event.y;
    // The hot window stays the one the pointer routing found: hot tracking
    // (enter and leave) belongs to pointer events.
    if (TGLWin* w = getWinAt(event.canvasX, event.canvasY, false)) {
        event.winX = event.canvasX - w->rect.x;
        event.winY = w->rect.y + w->rect.height - event.canvasY;
        setActiveWin(w);
        if (!w->closing) w->keyInput(event);
    }
    if (!event.handled) dispatchHotKey(event);
}

void TEnvManager::startDrag(std::unique_ptr<TDragObject> object)
{
    if (!object) return;
    // Only one object travels at a time: the one before hears it ended.
    if (dragState == dsObjectDrag) endDrag();
    // A drag pulled out of a press keeps waiting for that button: a drag
    // that ends early leaves the rest of the press to nobody, instead of
    // letting the window under the pointer take it for a new press.
    dragUpKind = dragState == dsCapture ? dragUpKind : 0;
    dragObject = std::move(object);
    dragState = dsObjectDrag;
    dragWin = dragObject->source;
    postWinEvent(hubChannelDragStarted, nullptr, hotWin);
}

void TEnvManager::cancelDrag()
{
    if (dragState == dsObjectDrag) endDrag();
}

void TEnvManager::endDrag()
{
    // Taken out first: whatever the object does when told cannot reach it again.
    std::unique_ptr<TDragObject> object = std::move(dragObject);
    dragWin = nullptr;
    dragState = dragUpKind != 0 ? dsWaitRelease : dsIdle;
    if (object) object->onEnd(hotWin);
}

void TEnvManager::dropDragObject(TInputState& state)
{
    TGLWin* target = hotWin;
    if (!dragObject || !target || target->closing) {
        if (dragState == dsObjectDrag) endDrag();
        return;
    }
    // Taken out first: a dialog that the drop asks (how to use a template)
    // ends the drag, which must not take the object from under the target.
    std::unique_ptr<TDragObject> object = std::move(dragObject);
    int dropResult = 0;
    if (!target->handleDrop(*object, state, dropResult)) {
        dragObject = std::move(object);
        endDrag();
        return;
    }
    resetDrag();
    object->onDropped(target, dropResult);
    postWinEvent(hubChannelDragDropped, nullptr, target);
}

void TEnvManager::resetDrag()
{
    dragState = dsIdle;
    dragWin = nullptr;
    dragUpKind = 0;
}

void TEnvManager::endDragsForModal()
{
    if (dragState == dsObjectDrag) endDrag();
    if (dragState == dsDivider) endDividerDrag();
    endPanelDrag();
    resetDrag();
    if (glCanvas) glCanvas->clearHeldButtons();
}

void TEnvManager::setKeyMonitoring(bool on)
{
    if (glCanvas) glCanvas->setKeyMonitoring(on);
}

void TEnvManager::readHeldKeys(TInputState& out) const
{
    if (!glCanvas) return;
    const wxMouseState held = wxGetMouseState();
    out.shiftDown = held.ShiftDown();
    out.ctrlDown = held.ControlDown();
    out.altDown = held.AltDown();
    out.leftDown = held.LeftIsDown();
    out.rightDown = held.RightIsDown();
    out.middleDown = held.MiddleIsDown();
}

void TEnvManager::forgetRoutedWin(const TGLWin* win)
{
    if (dragObject) dragObject->forgetWin(win);
    if (dragWin == win) {
        // Nothing is left to hold the pointer for: an object drag ends
        // without a drop, a capture or move simply stops.
        if (dragState == dsObjectDrag) {
            endDrag();
        } else {
            resetDrag();
        }
    }
    if (glCanvas) glCanvas->forgetWindow(win);
}

void TEnvManager::setAppActive(bool active)
{
    windowLeft = nullptr;
    if (active == appActive) return;
    appActive = active;
    logText(nullptr, logLevelInfo, active ? "The application has the focus again." : "The application lost the focus.");
    if (active) {
        announceActivation();
        return;
    }
    if (glCanvas) glCanvas->setInputEnabled(false);
}

void TEnvManager::setTopWindowActive(const void* window, bool active)
{
    if (!active) {
        windowLeft = appActive ? window : nullptr;
        return;
    }
    const bool returned = window == windowLeft;
    windowLeft = nullptr;
    // With no deactivation, input never stopped: the return is announced
    // only for the files changed meanwhile.
    if (!returned || !fileMonitor) return;
    fileMonitor->poll();
    if (!fileMonitor->hasPending()) return;
    logText(nullptr, logLevelInfo,
            "The focus came back before the toolkit reported it gone, with files changed meanwhile: taken as a "
            "return.");
    announceActivation();
}

void TEnvManager::announceActivation()
{
    if (eventHub) eventHub->post(new TEnvManEvent(hubChannelAppActivated, appActivatedValue), true);
}

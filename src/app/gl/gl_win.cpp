/*
 * Supplies the default behaviour of a window and the shared paths for redraw, geometry and
 * closing. Redraw requests set flags and notify envMan; the drawing itself happens later, when
 * paint finds redrawPending set and paintContent prepares GL and calls render. Rectangle changes
 * all pass through setRect, which fits them first. Closing sets a flag that silences further
 * requests, then leaves the rest to envMan, or releases the GL objects at once without one.
 */
#include "app/gl/gl_win.h"

#include <GL/glew.h>

#include <algorithm>

#include "app/shell/env_manager.h"
#include "render/gl_context_lock.h"

namespace {

constexpr const char* winCfgGroupPrefix = "winCfg";

}  // namespace

TGLWin::TContextMenuOpener TGLWin::contextMenuOpener = nullptr;

TGLWin::~TGLWin() = default;

void TGLWin::paint()
{
    if (redrawPending) paintContent();
}

void TGLWin::mouseInput(TInputState&, int, int) {}
void TGLWin::keyInput(TInputEvent&) {}
TMenuItem* TGLWin::getContextMenu(int, int) { return nullptr; }
void TGLWin::rectChanged() {}

void TGLWin::fitRect(TRect& newRect)
{
    newRect.width = std::max(newRect.width, getMinWidth());
    newRect.height = std::max(newRect.height, getMinHeight());
    if (envMan) envMan->clampToCanvas(newRect);
}

void TGLWin::beforeReleaseGL() {}
void TGLWin::cfgIO(TIniKeyList&, bool) {}
// Ignores the file, so a window that overrides just cfgIO has its settings in the layout state
// too.
void TGLWin::layoutStateIO(TIniFile&, TIniKeyList& keys, bool load) { cfgIO(keys, load); }
void TGLWin::pointerEnter(TInputState&) {}
void TGLWin::pointerLeave() {}
void TGLWin::activate() {}
bool TGLWin::handlesContextClick() { return false; }
void TGLWin::handleDrop(const TWideStringList&) {}
bool TGLWin::handleDrop(TDragObject&, TInputState&, int&) { return false; }
void TGLWin::canvasResized() {}
bool TGLWin::isPersistent() const { return false; }
int TGLWin::getWinClass() const { return wcOther; }
int TGLWin::getLayer() const { return wlDocked; }
int TGLWin::getWinKind() const { return wkNone; }
int TGLWin::getMinWidth() const { return 0; }
int TGLWin::getMinHeight() const { return 0; }
void TGLWin::setClearColor() {}
bool TGLWin::usesViewport() const { return true; }
void TGLWin::onDock() {}

void TGLWin::requestRedraw()
{
    // Set before requestRepaint, which returns early when a redraw is pending: a window waiting
    // only for a repaint must still learn that its content changed.
    if (!closing) contentChanged = true;
    requestRepaint();
}

void TGLWin::requestRepaint()
{
    if (closing || redrawPending) return;
    redrawPending = true;
    if (envMan) envMan->onWinRedrawRequested(this);
}

void TGLWin::queueRedraw()
{
    if (!closing && envMan) envMan->queueRedraw(this);
}

bool TGLWin::close()
{
    if (closing) return false;
    flagClosing();
    return true;
}

// Does not test closing itself, so callers check it first. The flag is set before envMan is told,
// so redraw requests made during that call do nothing.
void TGLWin::flagClosing()
{
    closing = true;
    if (envMan) {
        envMan->onWinClosed(this);
    } else {
        finishClose();
    }
}

void TGLWin::finishClose()
{
    beforeReleaseGL();
    const bool glToken = glContextAcquire();
    releaseGL();
    // A pending redraw keeps later redraw requests from reaching envMan.
    redrawPending = true;
    glContextRelease(glToken);
}

bool TGLWin::setRect(const TRect& newRect, bool silent)
{
    TRect fitted = newRect;
    fitRect(fitted);
    const bool moved = fitted.x != rect.x || fitted.y != rect.y;
    const bool resized = fitted.width != rect.width || fitted.height != rect.height;
    // Compared after fitting, so a request that is clamped back to the current rect counts as no
    // change.
    if (!moved && !resized) return false;
    const TRect oldRect = rect;
    // envMan is called twice, with true while rect still holds the old value and with false once
    // the new one is stored.
    if (!silent && envMan) envMan->onWinRectChanged(this, oldRect, fitted, true);
    rect = fitted;
    localRect = TRect(0, 0, fitted.width, fitted.height);
    sizeChanged = resized;
    posChanged = moved;
    if (silent) return true;
    if (envMan) envMan->onWinRectChanged(this, oldRect, fitted, false);
    requestRedraw();
    rectChanged();
    return true;
}

bool TGLWin::setPos(int x, int y, bool topEdge, bool silent)
{
    TRect moved = rect;
    moved.x = x;
    // Rects count y from the bottom: a top edge at 300 with height 200 stores y = 100.
    moved.y = topEdge ? y - rect.height : y;
    return setRect(moved, silent);
}

bool TGLWin::moveToMouse(bool topEdge, bool silent)
{
    if (!envMan) return false;
    return setPos(envMan->lastMouseX, envMan->lastMouseY, topEdge, silent);
}

bool TGLWin::paintContent()
{
    paintScratch = false;
    if (usesViewport()) glViewport(rect.x, rect.y, rect.width, rect.height);
    // glClear obeys the scissor box but not the viewport, so the box is set even for windows that
    // manage their own viewport.
    glScissor(rect.x, rect.y, rect.width, rect.height);
    setClearColor();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    render();
    return true;
}

bool TGLWin::openContextMenu(int x, int y)
{
    TMenuItem* menu = getContextMenu(x, y);
    return menu && contextMenuOpener && contextMenuOpener(menu, x, y);
}

TWideString TGLWin::getConfigGroupName() const
{
    if (!isPersistent()) return TWideString();
    TWideString name(winCfgGroupPrefix);
    name += TWideString(static_cast<int>(persistentIndex));
    return name;
}

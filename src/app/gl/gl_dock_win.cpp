#include "app/gl/gl_dock_win.h"

#include <GL/glew.h>

#include <algorithm>

#include "app/gl/gl_bevel.h"
#include "app/shell/env_manager.h"
#include "app/shell/input_state.h"
#include "app/theme/gui_theme.h"
#include "base/ini_key_list.h"
#include "base/vec4f.h"
#include "render/gl_colour.h"
#include "render/render_manager.h"

namespace {

// Pointer shapes of envMan's table: the hand over the close button, the
// four-way arrow over the move grip.
constexpr int dockCloseCursor = 6;
constexpr int dockMoveCursor = 11;

// The title bar reacts in this band (frame coordinates, y from the top).
constexpr int titleHitTop = 5;
constexpr int titleHitBottom = 12;
constexpr int titleHitMargin = 5;
// The close button spans w - 18 .. w - 7.
constexpr int closeBtnLeftInset = 18;
constexpr int closeBtnRightInset = 7;
// The close cross: (w - 18, 3)-(w - 6, 15) and (w - 6, 3)-(w - 18, 15).
constexpr int crossLeftInset = 18;
constexpr int crossRightInset = 6;
constexpr int crossTop = 3;
constexpr int crossBottom = 15;
// Grip lines from x = 6 to w - 22 at every other row from 3 to 13.
constexpr int gripLeft = 6;
constexpr int gripRightInset = 22;
constexpr int gripFirstRow = 3;
constexpr int gripLastRow = 13;
constexpr int gripRowStep = 2;

constexpr const char* posSizeKey = "posSize";
const TRect defaultFloatingRect{0, 0, 400, 200};

void drawTitleBar(int w, int h, bool closeHot)
{
    const TGuiColors& colors = currentGuiColors();
    glColour(colors.dockWinCap_BG);
    glBegin(GL_QUADS);
    glVertex2i(0, 0);
    glVertex2i(0, dockWinTitleHeight);
    glVertex2i(w - 1, dockWinTitleHeight);
    glVertex2i(w - 1, 0);
    glEnd();

    glColour(colors.dockWinCap_Details);
    glBegin(GL_LINES);
    for (int row = gripFirstRow; row <= gripLastRow; row += gripRowStep) {
        glVertex2i(gripLeft, row);
        glVertex2i(w - gripRightInset, row);
    }
    glEnd();

    glColour(closeHot ? colors.dockWinCap_CloseBtnHot : colors.dockWinCap_CloseBtn);
    glBegin(GL_LINES);
    glVertex2i(w - crossLeftInset, crossTop);
    glVertex2i(w - crossRightInset, crossBottom);
    glVertex2i(w - crossRightInset, crossTop);
    glVertex2i(w - crossLeftInset, crossBottom);
    glEnd();

    glColour(colors.dockWin_Frame);
    glBegin(GL_LINES);
    glVertex2i(0, dockWinTitleHeight);
    glVertex2i(w, dockWinTitleHeight);
    glEnd();
    glBegin(GL_LINE_LOOP);
    glVertex2i(0, 0);
    glVertex2i(w - 1, 0);
    glVertex2i(w - 1, h - 1);
    glVertex2i(0, h - 1);
    glEnd();
}

}  // namespace

void TGLDockWin::releaseGL()
{
    if (frameList != 0) glDeleteLists(frameList, 1);
    frameList = 0;
    frameDirty = true;
}

void TGLDockWin::rectChanged()
{
    frameDirty = true;
    if (!docked) floatingRect = rect;
}

void TGLDockWin::fitRect(TRect& newRect)
{
    const int minHeight = getMinHeight() + (docked ? 0 : dockWinTitleHeight);
    newRect.width = std::max(newRect.width, getMinWidth());
    newRect.height = std::max(newRect.height, minHeight);
    if (envMan) envMan->clampToCanvas(newRect);
}

void TGLDockWin::canvasResized()
{
    if (!docked) setRect(floatingRect, false);
}

int TGLDockWin::getLayer() const { return docked ? wlDocked : wlFloating; }

void TGLDockWin::onDock()
{
    if (docked) return;
    floatingRect = rect;
    docked = true;
    frameDirty = true;
}

void TGLDockWin::buildFrameList()
{
    if (frameList == 0) frameList = glGenLists(1);
    // Without a current context there is no list to compile: stay dirty.
    if (frameList == 0) return;
    glNewList(frameList, GL_COMPILE);
    if (docked) {
        drawBevel(rect.width, rect.height);
    } else {
        drawTitleBar(rect.width, rect.height, closeBtnHot);
    }
    glEndList();
    frameDirty = false;
}

void TGLDockWin::drawFrame()
{
    if (frameDirty) buildFrameList();
    if (frameList == 0) return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, rect.width, rect.height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glCallList(frameList);
}

void TGLDockWin::mouseInput(TInputState& event, int x, int y)
{
    if (envMan) envMan->checkWinResize(event, this);
    handleFrameMouse(event, x, y);
}

void TGLDockWin::handleFrameMouse(TInputState& event, int x, int y)
{
    if (docked) return;
    const int w = rect.width;
    bool hot = false;
    const bool inTitle = y >= titleHitTop && y <= titleHitBottom && x >= titleHitMargin && x <= w - titleHitMargin;
    const bool press = event.kind == ptrLeftDown && !event.handled;
    if (inTitle && x >= w - closeBtnLeftInset && x <= w - closeBtnRightInset) {
        if (event.cursorKind == 0) {
            event.cursorKind = dockCloseCursor;
            event.hint = TWideString("Close window.");
        }
        if (press) {
            if (!closing) flagClosing();
            event.handled = true;
        }
        hot = renMan && renMan->menuHotTracking();
    } else if (inTitle) {
        if (event.cursorKind == 0) {
            event.cursorKind = dockMoveCursor;
            event.hint = TWideString("Move window.");
        }
        if (press && envMan && envMan->startPanelDrag(this, x, y)) event.handled = true;
    }
    if (hot == closeBtnHot) return;
    closeBtnHot = hot;
    frameDirty = true;
    requestRedraw();
}

void TGLDockWin::posSizeIO(TIniKeyList& keys, bool load)
{
    keys.rectIO(load, TWideString(posSizeKey), floatingRect, &defaultFloatingRect);
    // A stored rect without area cannot be shown; it falls back to the default.
    if (load && (floatingRect.width <= 0 || floatingRect.height <= 0)) floatingRect = defaultFloatingRect;
}

void TGLDockWin::undock()
{
    // Floating first, so that the fit leaves room for the title bar also when
    // the stored rect was too low for it.
    docked = false;
    setRect(floatingRect, true);
    frameDirty = true;
    if (envMan) envMan->undockPanel(this);
}

bool TGLDockWin::close()
{
    if (docked && envMan && envMan->dockingLocked) return false;
    if (docked) undock();
    return TGLWin::close();
}

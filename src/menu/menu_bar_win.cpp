/*
 * Runs the menu bar along the top of the canvas: menu buttons in one strip, action buttons in
 * another, a movable divider between them when both have content. Content and layout changes set
 * flags; render() then rebuilds the elements, places the strips and draws, in that order. The
 * pointer's target is one number, hot: 0 for nothing, values from menuBarHotMenuBase up for menus,
 * from menuBarHotButtonBase down for buttons, and one value for the divider. Pointer input goes to
 * a running drag first and to hit testing otherwise; keys reach a strip through the navigation
 * actions.
 */
#include "menu/menu_bar_win.h"

#include <GL/glew.h>

#include <algorithm>

#include "app/shell/action_list.h"
#include "app/shell/env_manager.h"
#include "app/shell/input_event.h"
#include "app/shell/input_state.h"
#include "app/theme/gui_theme.h"
#include "base/event_hub.h"
#include "base/option_event.h"
#include "menu/menu_bar_action_btn.h"
#include "menu/menu_bar_menu_btn.h"
#include "menu/menu_bar_sep.h"
#include "menu/menu_gl.h"
#include "menu/menu_manager.h"
#include "menu/menu_vocabulary.h"
#include "render/render_manager.h"

namespace {

constexpr int menuStripStep = 80;
// One button further: 24 pixels plus a gap of 3 on either side.
constexpr int buttonStripStep = 30;
// The divider: the menu strip ends 5 pixels before it, the button strip
// starts 6 pixels after it, and it is hit within 9 pixels.
constexpr int dividerBefore = 5;
constexpr int dividerAfter = 6;
constexpr int dividerHitRange = 9;
constexpr int dividerTop = 6;
constexpr int dividerBottomInset = 8;
// Pointer shapes of envMan's table.
constexpr int cursorSizeHorizontal = 2;

}  // namespace

TMenuBarWin::TMenuBarWin() : menuStrip(this, menuStripStep), buttonStrip(this, buttonStripStep)
{
    hubSubscribe(this, hubChannelCommonOption);
    canvasResized();
}

TMenuBarWin::~TMenuBarWin()
{
    // Another window may already be registered; its pointer must stay.
    if (menuMan && menuMan->menuBarWin == this) menuMan->menuBarWin = nullptr;
}

void TMenuBarWin::releaseGL()
{
    menuStrip.releaseGL();
    buttonStrip.releaseGL();
    // The buttons' textures may go with the GL objects: new buttons look
    // them up again.
    needsRebuild = true;
    // Cached by the manager and used by buttons without an icon, so it goes too.
    if (menuMan) menuMan->missingImage = nullptr;
}

int TMenuBarWin::getLayer() const { return wlMenuBar; }
int TMenuBarWin::getWinKind() const { return wkMenuBar; }

void TMenuBarWin::canvasResized()
{
    if (!envMan || envMan->canvasWidth <= 0) return;
    // Canvas y grows upward, so this is the top edge.
    setRect(TRect(0, envMan->canvasHeight - menuBarWinHeight, envMan->canvasWidth, menuBarWinHeight), false);
    relayoutPending = true;
}

void TMenuBarWin::onEvent(TEvent* event)
{
    if (event->getGroup() != TOptionEvent::group) return;
    const int option = static_cast<TOptionEvent*>(event)->option;
    if (option == optionMenusHotTracking || option == optionAllHotTracking) requestRedraw();
}

void TMenuBarWin::rebuild()
{
    menuStrip.clear();
    buttonStrip.clear();
    if (!menuMan) return;
    for (TAction* action : menuMan->menuBarBtns->actions) {
        if (action) {
            buttonStrip.add(std::make_unique<TMenuBarActionBtn>(&buttonStrip, action));
        } else {
            buttonStrip.add(std::make_unique<TMenuBarSep>(&buttonStrip));
        }
    }
    for (int id : menuMan->menuBarMenus) {
        // Ids without a menu are left out, so an index into menuStrip need not match one into
        // menuBarMenus.
        if (TMenuItem* menu = menuMan->findMenuById(id)) {
            menuStrip.add(std::make_unique<TMenuBarMenuBtn>(&menuStrip, menu, id));
        }
    }
}

void TMenuBarWin::configChanged()
{
    needsRebuild = true;
    // The old index may name another element, or none, after the rebuild.
    hot = 0;
    menuStrip.position = 0;
    buttonStrip.position = 0;
    setDivider(-1);
    requestRedraw();
}

void TMenuBarWin::placeStrips()
{
    const int width = rect.width;
    if (bothFilled()) {
        menuStrip.measure();
        // -1 means not set: the divider then goes just after the menus. With 300 pixels of menus
        // in a bar of 1000 it lands at 305; the menu strip takes 0 to 300, the button strip 311 to
        // 1000.
        if (divider == -1) divider = std::min(menuStrip.contentWidth, width) + dividerBefore;
        menuStrip.place(0, divider - dividerBefore, rect.height);
        buttonStrip.place(divider + dividerAfter, width - divider - dividerAfter, rect.height);
    } else if (!menuStrip.isEmpty()) {
        menuStrip.place(0, width, rect.height);
    } else if (!buttonStrip.isEmpty()) {
        buttonStrip.place(0, width, rect.height);
    }
    // The clip rects are in canvas pixels.
    menuStrip.clipRect.x += rect.x;
    menuStrip.clipRect.y = rect.y;
    buttonStrip.clipRect.x += rect.x;
    buttonStrip.clipRect.y = rect.y;
}

void TMenuBarWin::setDivider(int x)
{
    if (x == divider) return;
    // A dragged divider stops where the menus end, as more room would stay empty; -1 passes
    // through to ask for the default.
    if (x != -1 && divider != -1) x = std::min(x, menuStrip.contentWidth + dividerBefore);
    divider = x;
    relayoutPending = true;
    requestRedraw();
}

void TMenuBarWin::setClearColor()
{
    const TVec4f& colour = currentGuiColors().menuBar_BG;
    glClearColor(colour.x, colour.y, colour.z, 1.0f);
}

void TMenuBarWin::render()
{
    if (needsRebuild) {
        // placeStrips() measures the new elements, so a rebuild forces a new layout in the same
        // frame.
        rebuild();
        needsRebuild = false;
        relayoutPending = true;
    }
    if (relayoutPending || sizeChanged || posChanged) {
        placeStrips();
        relayoutPending = false;
    }
    setMenu2DState(rect.width, rect.height, true);
    const TGuiColors& colors = currentGuiColors();
    setMenuTexturing(false);
    setMenuColour(colors.bevel1, colors.bevel1.w);
    drawMenuLine(0, rect.height - 1, rect.width, rect.height - 1);
    setMenuColour(colors.bevel3, colors.bevel3.w);
    drawMenuLine(0, rect.height - 2, rect.width, rect.height - 2);
    const bool tracking = renMan && renMan->menuHotTracking();
    if (!menuStrip.isEmpty()) {
        if (bothFilled()) {
            setMenuColour(colors.menuBar_splitter, colors.menuBar_splitter.w);
            drawMenuLine(divider, dividerTop, divider, rect.height - dividerBottomInset);
        }
        menuStrip.draw(hot >= menuBarHotMenuBase ? hot - menuBarHotMenuBase : -1, tracking);
    }
    if (!buttonStrip.isEmpty()) {
        buttonStrip.draw(hot <= menuBarHotButtonBase ? menuBarHotButtonBase - hot : -1, tracking);
    }
    // The strips narrowed the scissor to their own spans; this sets it back to the whole bar.
    glScissor(rect.x, rect.y, rect.width, rect.height);
}

int TMenuBarWin::hitTest(int x, int y) const
{
    // Tested first, because the range of 9 pixels reaches over the ends of both strips.
    if (bothFilled() && std::abs(x - divider) <= dividerHitRange) return menuBarHotDivider;
    const int menuAt = menuStrip.elementAt(x, y);
    if (menuAt >= 0) return menuBarHotMenuBase + menuAt;
    const int buttonAt = buttonStrip.elementAt(x, y);
    if (buttonAt >= 0 && !buttonStrip.elements[static_cast<size_t>(buttonAt)]->isInert()) {
        return menuBarHotButtonBase - buttonAt;
    }
    return 0;
}

TMenuBarStrip* TMenuBarWin::stripAt(int barX)
{
    if (!menuStrip.isEmpty() && menuStrip.holds(barX)) return &menuStrip;
    if (!buttonStrip.isEmpty() && buttonStrip.holds(barX)) return &buttonStrip;
    return nullptr;
}

void TMenuBarWin::mouseInput(TInputState& event, int, int)
{
    const int lx = event.x - rect.x;
    // Bar y runs down from the top while canvas y runs up: a pointer 10 pixels below the top edge
    // gives 10.
    const int ly = rect.y + rect.height - event.y;
    // A drag takes every event until one arrives with the left button up, and hit testing waits
    // until then.
    if (dragMode == 1) {
        if (event.leftDown) {
            setDivider(lx);
        } else {
            dragMode = 0;
        }
        event.handled = true;
        return;
    }
    if (dragMode == 2) {
        if (event.leftDown && dragStrip) {
            // The content follows the pointer: 10 pixels to the left raise position by 10. lastX
            // is updated even at the strip's end, so turning back works at once.
            if (dragStrip->setPosition(dragStrip->position + lastX - event.x)) requestRedraw();
            lastX = event.x;
        } else {
            dragMode = 0;
        }
        event.handled = true;
        return;
    }
    handleIdle(event, lx, ly);
}

void TMenuBarWin::handleIdle(TInputState& event, int lx, int ly)
{
    const int oldHot = hot;
    hot = hitTest(lx, ly);
    if (event.kind == ptrWheel) {
        if (TMenuBarStrip* strip = stripAt(lx)) {
            // A wheel value of 1 scrolls back one step, taking the menu strip from 200 to 120.
            if (strip->setPosition(strip->position - strip->scrollStep * event.wheel)) requestRedraw();
        }
        event.handled = true;
    } else if (event.kind == ptrDoubleClick && hot == menuBarHotDivider) {
        menuStrip.setPosition(0);
        setDivider(-1);
        event.handled = true;
    } else if (event.kind == ptrLeftDown) {
        if (hot == menuBarHotDivider) {
            dragMode = 1;
            // Clearing hot skips the divider branch further down, hence the cursor set here.
            event.cursorKind = cursorSizeHorizontal;
            hot = 0;
        } else if (hot != 0) {
            // The divider was handled above, so the sign alone tells the strip.
            TMenuBarElement& element = hot > 0 ? *menuStrip.elements[static_cast<size_t>(hot - menuBarHotMenuBase)]
                                               : *buttonStrip.elements[static_cast<size_t>(menuBarHotButtonBase - hot)];
            if (element.isClickable()) element.click(event);
        } else if ((dragStrip = stripAt(lx))) {
            // A press on free space drags the strip; that includes separators, which hitTest()
            // reports as 0.
            lastX = event.x;
            dragMode = 2;
            event.cursorKind = cursorKindHand;
        }
        event.handled = true;
    }
    if (hot == menuBarHotDivider) {
        event.hint = TWideString("Move divider");
        event.cursorKind = cursorSizeHorizontal;
    } else if (hot >= menuBarHotMenuBase) {
        event.hint = menuStrip.elements[static_cast<size_t>(hot - menuBarHotMenuBase)]->getHint();
        event.cursorKind = cursorKindHand;
    } else if (hot <= menuBarHotButtonBase) {
        event.hint = buttonStrip.elements[static_cast<size_t>(menuBarHotButtonBase - hot)]->getHint();
        event.cursorKind = cursorKindHand;
    }
    const bool tracking = renMan && renMan->menuHotTracking();
    if (hot != oldHot && (oldHot != 0 || tracking)) requestRedraw();
}

void TMenuBarWin::keyInput(TInputEvent& event)
{
    TMenuBarStrip* strip = stripAt(event.x - rect.x);
    // Set before the dispatch, because scrollStripUnderPointer() works on keyStrip.
    keyStrip = strip;
    if (menuMan) menuMan->menuBarNavActions->dispatchHotKey(event);
}

bool TMenuBarWin::scrollStripUnderPointer(int action)
{
    if (!keyStrip || !keyStrip->scrollAction(action)) return false;
    requestRedraw();
    return true;
}

TMenuItem* TMenuBarWin::getContextMenu(int, int) { return menuMan ? menuMan->findMenuById(miGUI) : nullptr; }

void TMenuBarWin::pointerLeave()
{
    // Leaving the bar ends a drag even with the button held.
    dragMode = 0;
    if (hot == 0) return;
    hot = 0;
    if (renMan && renMan->menuHotTracking()) requestRedraw();
}

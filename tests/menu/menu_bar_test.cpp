// The menu bar: its two strips built from the configured lists, the spacing
// of their elements, the divider, sideways scrolling, clicks on its buttons
// and what a new configuration resets.
#include <gtest/gtest.h>

#include <vector>

#include "app/shell/input_state.h"
#include "menu/menu_bar_win.h"
#include "menu/menu_fixture.h"
#include "menu/menu_vocabulary.h"

namespace {

using vornik::test::MenuFixture;
using vornik::test::TTestAction;

// Drives a real menu bar window on the fixture's 1000 by 800 canvas without drawing it. The bar
// helper hands the menus and buttons to the menu manager, then rebuilds and places the strips by
// hand, so a test can read element rectangles straight away. The send helper gives pointer events
// directly to the window instead of through the environment's dispatch. Both strips, the divider
// and the drag state live in that one window, so steps inside a test build on each other and their
// order matters.
class MenuBarTest : public MenuFixture {
protected:
    // The bar with the menus and buttons (null: a separator), strips placed.
    TMenuBarWin* bar(const std::vector<int>& barMenus, const std::vector<TAction*>& buttons)
    {
        // A local list that ends with this helper; the actions in it stay owned by the fixture,
        // and the manager has to keep its own copy of the list.
        TActionList list(false, false);
        for (TAction* action : buttons) list.actions.add(action);
        menus->setMenuBarContent(barMenus, list);
        // The window must exist before menuBarWin is read, and this call creates it.
        menus->updateMenuBar();
        TMenuBarWin* win = menus->menuBarWin;
        win->rebuild();
        // Configuring the bar sets this flag. It is cleared here because the rebuild has just been
        // done by hand.
        win->needsRebuild = false;
        win->placeStrips();
        return win;
    }
    // The names run from bar_action0 upwards, so a second call in one test would register the same
    // names again.
    std::vector<TAction*> actionsNamed(int count)
    {
        std::vector<TAction*> list;
        for (int i = 0; i < count; i++) list.push_back(addAction(("bar_action" + std::to_string(i)).c_str()));
        return list;
    }
    // Returns the event after the window has handled it, so a caller can read what the window
    // wrote into it, such as the hint.
    TInputState send(TMenuBarWin* win, int kind, int x, int wheel = 0, bool leftHeld = false)
    {
        TInputState event;
        event.kind = kind;
        event.x = x;
        // Events carry canvas coordinates, and the bar lies at the bottom of the canvas, so y is
        // taken from the middle of its rectangle. The hitTest calls below use a small y within the
        // window instead.
        event.y = win->rect.y + win->rect.height / 2;
        event.wheel = wheel;
        // A press counts as held by itself; a motion during a drag has to pass leftHeld.
        event.leftDown = leftHeld || kind == ptrLeftDown;
        win->mouseInput(event, 0, 0);
        return event;
    }
    // Free pixels between an element and its right neighbour, which must exist. With one at x 5
    // and width 40 and the next at 57, the gap is 57 - 45 = 12.
    static int gapBetween(const TMenuBarStrip& strip, int first)
    {
        const TRect& a = strip.elements[static_cast<size_t>(first)]->rect;
        const TRect& b = strip.elements[static_cast<size_t>(first + 1)]->rect;
        return b.x - (a.x + a.width);
    }
};

TEST_F(MenuBarTest, ElementsAreSpacedByTheirGaps)
{
    std::vector<TAction*> buttons = actionsNamed(3);
    // The separator goes in at index 2, giving button, button, separator, button: four elements.
    buttons.insert(buttons.begin() + 2, nullptr);
    TMenuBarWin* win = bar({miFile, miView, 99}, buttons);
    // The id that names no menu is left out.
    ASSERT_EQ(win->menuStrip.elements.size(), 2u);
    ASSERT_EQ(win->buttonStrip.elements.size(), 4u);
    EXPECT_EQ(win->menuStrip.elements[0]->rect.x, 5);
    EXPECT_EQ(gapBetween(win->menuStrip, 0), 12);
    EXPECT_EQ(gapBetween(win->buttonStrip, 0), 6);
    EXPECT_EQ(gapBetween(win->buttonStrip, 1), 8);
    // Measured from the separator's left edge, not from its right one, so gapBetween would not
    // give this number.
    EXPECT_EQ(win->buttonStrip.elements[3]->rect.x, win->buttonStrip.elements[2]->rect.x + 8);
    // Five pixels of margin at both ends.
    const TRect& last = win->buttonStrip.elements.back()->rect;
    EXPECT_EQ(win->buttonStrip.contentWidth, last.x + last.width + 5);
    // The divider follows the menus; separators are never hot.
    EXPECT_EQ(win->divider, win->menuStrip.contentWidth + 5);
    EXPECT_EQ(win->hitTest(win->divider, 15), menuBarHotDivider);
    // Element rectangles are relative to their strip, so the strip's left edge is added. Nothing
    // is scrolled yet, so no position is subtracted.
    const int sepX = win->buttonStrip.left + win->buttonStrip.elements[2]->rect.x;
    EXPECT_EQ(win->hitTest(sepX, 12), 0);
}

TEST_F(MenuBarTest, EmptyOrSingleStripsHaveNoDivider)
{
    TMenuBarWin* empty = bar({}, {});
    for (int x : {0, 5, 500, 995}) EXPECT_EQ(empty->hitTest(x, 15), 0);
    TMenuBarWin* menusOnly = bar({miFile, miModel}, {});
    // Without buttons the menus take the full canvas width, and -1 stands for no divider.
    EXPECT_EQ(menusOnly->menuStrip.width, canvasWidth);
    EXPECT_EQ(menusOnly->divider, -1);
    for (int x = 0; x < canvasWidth; x += 7) EXPECT_NE(menusOnly->hitTest(x, 15), menuBarHotDivider);
}

TEST_F(MenuBarTest, DividerStopsAtTheMenusAndLeftMakesThemScroll)
{
    TMenuBarWin* win = bar({miFile, miModel, miView}, actionsNamed(2));
    const int menusEnd = win->menuStrip.contentWidth + 5;
    send(win, ptrLeftDown, win->divider);
    ASSERT_EQ(win->dragMode, 1);
    // 900 lies right of where the menus end, so the divider stays at menusEnd.
    send(win, ptrMotion, 900, 0, true);
    EXPECT_EQ(win->divider, menusEnd);
    send(win, ptrMotion, 40, 0, true);
    // The strips are placed again before maxPosition is read, because the menus now have only 40
    // pixels and no longer fit.
    win->placeStrips();
    EXPECT_EQ(win->divider, 40);
    EXPECT_GT(win->menuStrip.maxPosition, 0);
    send(win, ptrLeftUp, 40);
    EXPECT_EQ(win->dragMode, 0);
    // A double click on the divider puts it back.
    send(win, ptrDoubleClick, 40);
    win->placeStrips();
    EXPECT_EQ(win->divider, menusEnd);
}

TEST_F(MenuBarTest, WheelAndKeysScrollTheStripUnderThePointer)
{
    TMenuBarWin* win = bar({miFile}, actionsNamed(60));
    TMenuBarStrip& buttons = win->buttonStrip;
    // Sixty buttons must overflow the bar by more than 100 pixels, or the positions 100 and 120
    // used further down would be cut short.
    ASSERT_GT(buttons.maxPosition, 100);
    const int overButtons = buttons.left + 10;
    send(win, ptrWheel, overButtons, -1);
    EXPECT_EQ(buttons.position, 30);
    send(win, ptrWheel, overButtons, 1);
    // The first notch back undoes the 30 pixels; the second has nothing left to undo and the
    // position stops at 0.
    send(win, ptrWheel, overButtons, 1);
    EXPECT_EQ(buttons.position, 0);

    TInputEvent key;
    key.x = overButtons;
    win->keyInput(key);
    EXPECT_EQ(win->keyStrip, &buttons);
    EXPECT_TRUE(win->scrollStripUnderPointer(saEnd));
    EXPECT_EQ(buttons.position, buttons.maxPosition);
    // Already at the end, so there is nothing to scroll and the call reports false.
    EXPECT_FALSE(win->scrollStripUnderPointer(saUnitForwardHorizontal));

    // Dragging the strip by hand moves it against the pointer.
    buttons.setPosition(100);
    // The gap after a button well right of the divider.
    const TRect& some = buttons.elements[10]->rect;
    // Two pixels past the button fall inside the 6 pixel gap between buttons. The position is
    // subtracted to turn a place in the strip's content into one on the screen.
    const int empty = buttons.left + some.x + some.width + 2 - buttons.position;
    send(win, ptrLeftDown, empty);
    ASSERT_EQ(win->dragMode, 2);
    send(win, ptrMotion, empty - 20, 0, true);
    // The pointer went 20 pixels left, so the position grows from 100 to 120.
    EXPECT_EQ(buttons.position, 120);

    // A new configuration starts both strips at 0 with the divider automatic.
    win->setDivider(30);
    // The manager is given its own button list here, so it has to cope with source and target
    // being the same.
    menus->setMenuBarContent({miFile}, *menus->menuBarBtns);
    EXPECT_EQ(buttons.position, 0);
    EXPECT_EQ(win->divider, -1);
    EXPECT_TRUE(win->needsRebuild);
}

TEST_F(MenuBarTest, ButtonsOpenTheirMenuOrRunTheirAction)
{
    std::vector<TAction*> buttons = actionsNamed(2);
    static_cast<TTestAction*>(buttons[1])->enabled = false;
    TMenuBarWin* win = bar({miFile, miView}, buttons);
    const TRect& view = win->menuStrip.elements[1]->rect;
    send(win, ptrLeftDown, view.x + 2);
    ASSERT_EQ(menus->menuWins.size(), 1u);
    TMenuWin* opened = menus->menuWins[0];
    EXPECT_EQ(opened->item, menus->findMenuById(miView));
    // The menu is placed from the button's left edge, not from the pointer, which was at view.x +
    // 2. Its bottom edge ends 10 pixels above the bar.
    EXPECT_EQ(opened->rect.x, view.x + 10);
    EXPECT_EQ(opened->rect.y + opened->rect.height, win->rect.y - 10);

    for (int i = 0; i < 2; i++) {
        const TRect& r = win->buttonStrip.elements[static_cast<size_t>(i)]->rect;
        send(win, ptrLeftDown, win->buttonStrip.left + r.x + 2);
    }
    EXPECT_EQ(static_cast<TTestAction*>(buttons[0])->runs, 1);
    EXPECT_EQ(static_cast<TTestAction*>(buttons[1])->runs, 0);
    EXPECT_EQ(send(win, ptrMotion, view.x + 2).hint.toUTF8(), "Manage (sub)windows.");
}

TEST_F(MenuBarTest, WithoutHotTrackingMovingOntoAnElementRequestsNoRedraw)
{
    TMenuBarWin* win = bar({miFile}, {});
    menus->setHotTracking(false);
    // Building the bar may have left a redraw pending, so the flag is cleared to see the motion's
    // effect alone. The element under the pointer is still tracked in hot.
    win->redrawPending = false;
    send(win, ptrMotion, win->menuStrip.elements[0]->rect.x + 2);
    EXPECT_EQ(win->hot, menuBarHotMenuBase);
    EXPECT_FALSE(win->redrawPending);
}

}  // namespace

// The OpenGL window bases: rectangles fitted to the minimum size and the
// canvas, silent and announced changes, redraw requests and the deferred
// redraw list, the title bar of floating panels, docking, and the window
// settings saved per persistent window.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/gl/gl_dock_win.h"
#include "app/gl/gl_win.h"
#include "app/shell/env_manager.h"
#include "app/shell/input_state.h"
#include "base/event_hub.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_key_list.h"
#include "base/rect.h"
#include "gl_win_fixture.h"
#include "menu/menu_manager.h"
#include "render/render_manager.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::GLWinFixture;
using vornik::test::TCountingEnv;
using vornik::test::TScopedGlobal;
using vornik::test::TTestPanel;
using vornik::test::TTestWin;
using TLog = vornik::test::TWinLog;

// Records the menus opened.
class TRecordingMenus : public TMenuManager {
public:
    // Keeps the arguments for the test to read and returns null, so no menu window is created and
    // openContextMenu has to cope with that.
    TMenuWin* openMenuWin(TMenuItem* menu, int x, int y, bool exact) override
    {
        opened = menu;
        atX = x;
        atY = y;
        exactPlacement = exact;
        return nullptr;
    }
    TMenuItem* opened = nullptr;
    int atX = 0;
    int atY = 0;
    // Starts as true, so the false expected after opening can only have come from the call.
    bool exactPlacement = true;
};

using GLWinTest = GLWinFixture;

// One setRect request and the rect it must leave behind, both as x, y, width and height. y counts
// upwards, so y is the bottom edge and y plus height the top one.
struct TFitCase {
    const char* what;
    TRect requested;
    TRect stored;
};

TEST_F(GLWinTest, RectsAreFittedToTheMinimumSizeAndTheCanvas)
{
    // The expected values follow from an 800 by 600 canvas. Reaching out right and top gives x 800
    // - 200 = 600 and y 600 - 100 = 500. A window 700 high cannot fit, so its top edge stays on
    // the canvas top, y 600 - 700 = -100, and its lower part hangs out.
    const TFitCase cases[] = {
        {"smaller than the minimum grows", {10, 10, 50, 20}, {10, 10, 100, 50}},
        {"reaching out right and top moves in", {700, 580, 200, 100}, {600, 500, 200, 100}},
        {"below the origin moves in", {-5, -7, 120, 60}, {0, 0, 120, 60}},
        {"larger than the canvas keeps its size, left and top edges", {30, 30, 1000, 700}, {0, -100, 1000, 700}},
        {"inside stays", {100, 200, 300, 150}, {100, 200, 300, 150}},
    };
    // One window serves all the cases, so a request starts from the rect of the case before; the
    // result must depend on the request alone.
    TTestWin* win = add("win", {0, 0, 400, 200});
    win->minWidth = 100;
    win->minHeight = 50;
    for (const TFitCase& c : cases) {
        SCOPED_TRACE(c.what);
        win->setRect(c.requested, false);
        EXPECT_EQ(win->rect, c.stored);
        // localRect takes the fitted size, not the requested one, with its origin at 0, 0.
        EXPECT_EQ(win->localRect, TRect(0, 0, c.stored.width, c.stored.height));
    }
}

TEST_F(GLWinTest, SilentChangesOnlyStoreTheRect)
{
    TTestWin* win = add("win", {0, 0, 400, 200});
    settle();
    // Only x differs, 0 against 10, so the position flag is set and the size flag is not. Being
    // silent, the change is stored and returns true, but no redraw or rect callback follows.
    EXPECT_TRUE(win->setRect({10, 0, 400, 200}, true));
    EXPECT_EQ(win->rect, TRect(10, 0, 400, 200));
    EXPECT_TRUE(win->posChanged);
    EXPECT_FALSE(win->sizeChanged);
    EXPECT_FALSE(win->redrawPending);
    EXPECT_EQ(win->rectChanges, 0);
    EXPECT_EQ(env.invalidations, 0);

    EXPECT_TRUE(win->setRect({10, 0, 300, 200}, true));
    // The flags describe the latest change alone: x and y are the same as before, so posChanged
    // falls back to false without anyone resetting it.
    EXPECT_FALSE(win->posChanged);
    EXPECT_TRUE(win->sizeChanged);
    EXPECT_EQ(win->localRect, TRect(0, 0, 300, 200));
}

TEST_F(GLWinTest, AnnouncedChangesRedrawAndTellTheWindow)
{
    TTestWin* win = add("win", {0, 0, 400, 200});
    settle();
    EXPECT_TRUE(win->setRect({5, 6, 400, 200}, false));
    EXPECT_TRUE(win->redrawPending);
    EXPECT_EQ(win->rectChanges, 1);
    EXPECT_GT(env.invalidations, 0);

    // The same rect again, or one that fits to the same, changes nothing.
    settle();
    // settle() clears the pending redraw and the invalidation count but leaves rectChanges, which
    // is why 1 is still expected at the end. An unchanged rect returns false whether silent or
    // not.
    EXPECT_FALSE(win->setRect({5, 6, 400, 200}, false));
    EXPECT_FALSE(win->setRect({5, 6, 400, 200}, true));
    win->minWidth = 400;
    // The comparison is made after fitting: the requested width of 100 grows to the minimum of
    // 400, which gives the stored 5, 6, 400, 200 again.
    EXPECT_FALSE(win->setRect({5, 6, 100, 200}, false));
    EXPECT_FALSE(win->redrawPending);
    EXPECT_EQ(win->rectChanges, 1);
    EXPECT_EQ(env.invalidations, 0);
}

TEST_F(GLWinTest, PositionsByTheTopEdgeAndThePointer)
{
    TTestWin* win = add("win", {0, 0, 400, 200});
    // With the third argument true, y names the top edge: 500 - 200 = 300 becomes the stored y.
    // With false, as in the next call, y is stored as it is.
    EXPECT_TRUE(win->setPos(20, 500, true, false));
    EXPECT_EQ(win->rect, TRect(20, 300, 400, 200));
    EXPECT_TRUE(win->setPos(20, 100, false, false));
    EXPECT_EQ(win->rect, TRect(20, 100, 400, 200));
    env.lastMouseX = 50;
    env.lastMouseY = 450;
    // The window takes its place from the pointer position kept in env, with its top left corner
    // there: x 50 and y 450 - 200 = 250.
    EXPECT_TRUE(win->moveToMouse(true, true));
    EXPECT_EQ(win->rect, TRect(50, 250, 400, 200));
    // The pointer has not moved, so the same rect results and the call reports no change.
    EXPECT_FALSE(win->moveToMouse(true, true));
}

TEST_F(GLWinTest, RedrawRequests)
{
    TTestWin* win = add("win", {0, 0, 100, 100});
    // Created with a redraw pending: a request adds nothing.
    env.invalidations = 0;
    win->requestRedraw();
    EXPECT_EQ(env.invalidations, 0);

    settle();
    // With nothing pending, a request sets the flag and invalidates once. The flag is what makes
    // further requests free until the window has been drawn.
    win->requestRedraw();
    EXPECT_TRUE(win->redrawPending);
    EXPECT_EQ(env.invalidations, 1);

    // The deferred list takes a window once and redraws it at the idle tick.
    settle();
    win->queueRedraw();
    win->queueRedraw();
    EXPECT_EQ(env.redrawQueue.size(), 1u);
    // Queueing alone does not mark the window; the idle tick turns the queued entry into a pending
    // redraw and empties the list.
    EXPECT_FALSE(win->redrawPending);
    env.onIdleTick();
    EXPECT_TRUE(win->redrawPending);
    EXPECT_TRUE(env.redrawQueue.empty());
}

TEST(GLWinIdle, WithoutEnvManClosingReleasesOnly)
{
    // Declared before the window, so envMan is still null while the window is destroyed at the end
    // of the test. The log also comes before the window that writes to it.
    TScopedGlobal<TEnvManager> noEnv(envMan, nullptr);
    TLog log;
    TTestWin win("alone", log);
    EXPECT_TRUE(win.close());
    // A second close returns false and logs nothing, so the two entries below stem from the first
    // call, in that order.
    EXPECT_FALSE(win.close());
    EXPECT_EQ(log, (TLog{"before alone", "release alone"}));
    // The pointer position comes from the environment manager, so without one there is nowhere to
    // move to.
    EXPECT_FALSE(win.moveToMouse(false, false));
}

TEST_F(GLWinTest, PersistentWindowsAreNumberedAndKeepTheirSettings)
{
    TTestWin* first = add("first", {0, 0, 10, 10});
    TTestWin* passing = add("passing", {0, 0, 10, 10});
    // The last argument tells whether the panel starts docked. The panel is numbered below
    // although the test never sets persistent on it, unlike the plain window.
    TTestPanel* panel = addPanel("panel", {0, 0, 200, 100}, false);
    first->persistent = true;
    first->zoom = 7;
    panel->floatingRect = TRect(10, 20, 300, 150);

    TIniFile cfg;
    // false saves and true loads. Saving also hands out the numbers in window order; a window that
    // is not persistent keeps -1 and uses up no number, so the panel gets 1 and not 2. The group
    // names are built from these numbers, hence the checks after the call.
    env.windowsCfgIO(cfg, false);
    EXPECT_EQ(first->persistentIndex, 0);
    EXPECT_EQ(passing->persistentIndex, -1);
    EXPECT_EQ(panel->persistentIndex, 1);
    EXPECT_EQ(first->getConfigGroupName().toUTF8(), "winCfg0");
    EXPECT_EQ(passing->getConfigGroupName().toUTF8(), "");
    EXPECT_EQ(panel->getConfigGroupName().toUTF8(), "winCfg1");
    ASSERT_EQ(cfg.count(), 2);
    TIniKeyGroup* panelGroup = cfg.getKeyGroup(TWideString("winCfg1"));
    // posSize holds the floating rect, not the panel's current 0 0 200 100.
    EXPECT_EQ(panelGroup->keys.getValue(TWideString("posSize"), TWideString()).toUTF8(), "10 20 300 150");
    EXPECT_EQ(cfg.getKeyGroup(TWideString("winCfg0"))->keys.getValue(TWideString("zoom"), TWideString()).toUTF8(),
              "7");

    // Windows restored in the same order read their groups back.
    TLog otherLog;
    // Declared after otherLog, so the log outlives the windows handed to this manager.
    TEnvManager restored;
    TScopedGlobal<TEnvManager> useRestored(envMan, &restored);
    // The window that was not persistent is left out here. It had no number, so the other two
    // still get 0 and 1 and find their groups.
    auto win = std::make_unique<TTestWin>("first", otherLog);
    win->persistent = true;
    TTestWin* again = static_cast<TTestWin*>(restored.addGLWin(std::move(win)));
    auto* panelAgain = static_cast<TTestPanel*>(
        restored.addGLWin(std::make_unique<TTestPanel>("panel", otherLog, false)));
    restored.windowsCfgIO(cfg, true);
    EXPECT_EQ(again->zoom, 7);
    EXPECT_EQ(panelAgain->floatingRect, TRect(10, 20, 300, 150));
}

// A stored posSize text and the floating rect that loading it must give.
struct TPosSizeCase {
    const char* text;  // null: no key
    TRect loaded;
};

TEST(GLDockWinSettings, StoredFloatingRects)
{
    // The rect a load falls back to when the key is missing, cannot be read or has a width or
    // height that is not above zero.
    const TRect fallback(0, 0, 400, 200);
    const TPosSizeCase cases[] = {
        {"5 6 300 120", {5, 6, 300, 120}},
        {nullptr, fallback},
        {"5 6 0 120", fallback},
        {"5 6 300 -4", fallback},
        {"nonsense", fallback},
    };
    TLog log;
    for (const TPosSizeCase& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(missing)");
        TTestPanel panel("panel", log, false);
        // Differs from the stored rects and from the fallback, so a load that left the old value
        // in place would be noticed.
        panel.floatingRect = TRect(1, 2, 3, 4);
        TIniKeyList keys;
        if (c.text) keys.setValue(TWideString("posSize"), TWideString(c.text));
        panel.posSizeIO(keys, true);
        EXPECT_EQ(panel.floatingRect, c.loaded);
    }
}

// A point in a 200 by 100 panel with the cursor kind and hint expected there, and what a left
// press does. closes and drags are never both true; where both are false, the press stays
// unhandled.
struct TTitleCase {
    int x, y;
    int cursor;
    const char* hint;
    bool closes;
    bool drags;
};

TEST_F(GLWinTest, TitleBarOfAFloatingPanel)
{
    // w = 200: the close button spans x 182..193, the bar reacts in y 5..12
    // and x 5..195.
    const TTitleCase cases[] = {
        {182, 8, 6, "Close window.", true, false},  {193, 8, 6, "Close window.", true, false},
        {188, 5, 6, "Close window.", true, false},  {188, 12, 6, "Close window.", true, false},
        {181, 8, 11, "Move window.", false, true},  {194, 8, 11, "Move window.", false, true},
        {195, 8, 11, "Move window.", false, true},  {5, 8, 11, "Move window.", false, true},
        {100, 5, 11, "Move window.", false, true},  {188, 4, 0, "", false, false},
        {188, 13, 0, "", false, false},             {4, 8, 0, "", false, false},
        {196, 8, 0, "", false, false},              {100, 30, 0, "", false, false},
    };
    // The cases sit on both sides of the edges: x 193 still closes while 194 drags, x 195 drags
    // while 196 does nothing, and y 4 and 13 lie just outside the bar. A new panel is added for
    // each case because a press may close it.
    for (const TTitleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
        TTestPanel* panel = addPanel("panel", {0, 0, 200, 100}, false);
        TInputState move;
        move.kind = ptrMotion;
        // Motion sets the cursor and hint but leaves the event unhandled, so others may still act
        // on it.
        panel->handleFrameMouse(move, c.x, c.y);
        EXPECT_EQ(move.cursorKind, c.cursor);
        EXPECT_EQ(move.hint.toUTF8(), c.hint);
        EXPECT_FALSE(move.handled);
        EXPECT_FALSE(panel->closing);

        // A new state, so that nothing set by the motion carries over into the press.
        TInputState press;
        press.kind = ptrLeftDown;
        press.leftDown = true;
        panel->handleFrameMouse(press, c.x, c.y);
        EXPECT_EQ(press.handled, c.closes || c.drags);
        EXPECT_EQ(panel->closing, c.closes);
        EXPECT_EQ(env.dragPanel == panel, c.drags);
        // Clears up for the next case: a drag would stay in env.dragPanel, and a panel that was
        // not closed would remain among the windows. The idle tick then lets go of the closed
        // panel.
        env.endPanelDrag();
        if (!panel->closing) panel->close();
        env.onIdleTick();
    }
}

TEST_F(GLWinTest, TitleBarLeavesHandledEventsAndDockedPanelsAlone)
{
    TTestPanel* docked = addPanel("docked", {0, 0, 200, 100}, true);
    TInputState press;
    press.kind = ptrLeftDown;
    // The same point is the close button of a floating panel of this size; a docked one has no
    // title bar to react.
    docked->handleFrameMouse(press, 188, 8);
    EXPECT_EQ(press.cursorKind, 0);
    EXPECT_FALSE(docked->closing);

    // A shape set by someone else stays; a handled press closes nothing.
    TTestPanel* floating = addPanel("floating", {0, 0, 200, 100}, false);
    TInputState handled;
    handled.kind = ptrLeftDown;
    handled.handled = true;
    handled.cursorKind = 3;
    floating->handleFrameMouse(handled, 188, 8);
    EXPECT_EQ(handled.cursorKind, 3);
    EXPECT_FALSE(floating->closing);
}

TEST_F(GLWinTest, CloseButtonIsHotOnlyWithMenuHotTracking)
{
    TTestPanel* panel = addPanel("panel", {0, 0, 200, 100}, false);
    TInputState move;
    move.kind = ptrMotion;
    panel->handleFrameMouse(move, 188, 8);
    EXPECT_FALSE(panel->closeBtnHot);

    TMenuManager menus;
    TScopedGlobal<TMenuManager> useMenus(menuMan, &menus);
    // The redraw and frame flags are cleared first, so finding them set below proves that the
    // change to hot set them.
    settle();
    panel->frameDirty = false;
    panel->handleFrameMouse(move, 188, 8);
    EXPECT_TRUE(panel->closeBtnHot);
    EXPECT_TRUE(panel->frameDirty);
    EXPECT_TRUE(panel->redrawPending);

    // Leaving the button cools it.
    settle();
    panel->handleFrameMouse(move, 100, 8);
    EXPECT_FALSE(panel->closeBtnHot);
    EXPECT_TRUE(panel->redrawPending);

    // The pointer left the button above, so it would turn hot again here. Either switch being off,
    // in the menu manager or in the render manager, is enough to keep it cold.
    menus.useHotTracking = false;
    panel->handleFrameMouse(move, 188, 8);
    EXPECT_FALSE(panel->closeBtnHot);
    menus.useHotTracking = true;
    render.allowHotTracking = false;
    panel->handleFrameMouse(move, 188, 8);
    EXPECT_FALSE(panel->closeBtnHot);
}

TEST_F(GLWinTest, FloatingPanelsMakeRoomForTheTitleBar)
{
    TTestPanel* docked = addPanel("docked", {0, 0, 200, 10}, true);
    TTestPanel* floating = addPanel("floating", {0, 0, 200, 10}, false);
    // The requested height of 10 is below the minimum of 40. A floating panel has its minimum
    // raised by the title height, so the content keeps its 40.
    EXPECT_EQ(docked->rect.height, 40);
    EXPECT_EQ(floating->rect.height, 40 + dockWinTitleHeight);
    EXPECT_EQ(docked->getLayer(), wlDocked);
    EXPECT_EQ(floating->getLayer(), wlFloating);
}

TEST_F(GLWinTest, UndockingRestoresTheFloatingRectSilently)
{
    TTestWin* other = add("other", {0, 0, 50, 50});
    TTestPanel* panel = addPanel("panel", {0, 0, 200, 100}, false);
    // An announced move of a floating panel is copied to floatingRect, the rect that undocking
    // returns to.
    panel->setRect({30, 40, 250, 120}, false);
    EXPECT_EQ(panel->floatingRect, TRect(30, 40, 250, 120));

    env.dockPanel(panel);
    EXPECT_TRUE(panel->docked);
    EXPECT_EQ(order(), (std::vector<std::string>{"other", "panel"}));
    ASSERT_EQ(env.dockedPanels.size(), 1u);
    panel->setRect({0, 300, 400, 300}, false);
    // Docked moves leave the floating rect alone.
    EXPECT_EQ(panel->floatingRect, TRect(30, 40, 250, 120));
    // Added while the panel is docked; undocking must still put the panel last, behind this window
    // in the order.
    add("later", {0, 0, 10, 10});

    settle();
    // settle() does not reset this counter, and the moves above have raised it.
    panel->rectChanges = 0;
    panel->undock();
    EXPECT_FALSE(panel->docked);
    EXPECT_EQ(panel->rect, TRect(30, 40, 250, 120));
    // The rect went from 0, 300, 400, 300 to the floating one without a rect callback; frameDirty
    // is what tells that the frame must be drawn anew.
    EXPECT_EQ(panel->rectChanges, 0);
    EXPECT_TRUE(panel->frameDirty);
    EXPECT_TRUE(env.dockedPanels.empty());
    EXPECT_EQ(order(), (std::vector<std::string>{"other", "later", "panel"}));
    // The rest is laid out (drawn) again.
    EXPECT_TRUE(other->redrawPending);
}

TEST_F(GLWinTest, UndockingLeavesRoomForTheTitleBar)
{
    TTestPanel* panel = addPanel("panel", {0, 0, 200, 100}, true);
    // A stored floating rect lower than the panel's minimum with a title bar.
    panel->floatingRect = TRect(10, 10, 200, 30);
    panel->undock();
    // Only the height grows. y is the bottom edge and stays at 10, so the added room goes on top.
    EXPECT_EQ(panel->rect, TRect(10, 10, 200, 40 + dockWinTitleHeight));
}

TEST_F(GLWinTest, ClosingDockedPanels)
{
    TTestPanel* panel = addPanel("panel", {0, 0, 200, 100}, true);
    // Differs from the docked rect, so finding it after the close shows that closing undocked the
    // panel first.
    panel->floatingRect = TRect(10, 10, 300, 200);
    env.dockingLocked = true;
    // While docking is locked a docked panel can be neither closed nor dragged, and the refused
    // close leaves its state as it was.
    EXPECT_FALSE(panel->close());
    EXPECT_FALSE(panel->closing);
    EXPECT_TRUE(panel->docked);
    EXPECT_FALSE(env.startPanelDrag(panel, 10, 8));

    env.dockingLocked = false;
    EXPECT_TRUE(panel->close());
    // The panel can still be read after close(), since closed windows wait in closedWins until the
    // idle tick empties it. After that tick the pointers must not be used.
    EXPECT_FALSE(panel->docked);
    EXPECT_TRUE(panel->closing);
    EXPECT_EQ(panel->rect, TRect(10, 10, 300, 200));
    EXPECT_TRUE(env.dockedPanels.empty());
    EXPECT_FALSE(panel->close());

    // A docked panel closed through its base leaves the layout as well.
    TTestPanel* second = addPanel("second", {0, 0, 200, 100}, true);
    ASSERT_EQ(env.dockedPanels.size(), 1u);
    EXPECT_TRUE(static_cast<TGLWin*>(second)->close());
    EXPECT_TRUE(env.dockedPanels.empty());
    env.onIdleTick();
    EXPECT_TRUE(env.closedWins.empty());
}

TEST_F(GLWinTest, DraggingAPanelByItsTitleBar)
{
    TTestPanel* panel = addPanel("panel", {100, 100, 200, 100}, false);
    // Grabbed 30 pixels right of its left edge, 8 below its top edge.
    ASSERT_TRUE(env.startPanelDrag(panel, 30, 8));
    // The grab offset is kept: x is 330 - 30 = 300. The top edge lies 8 above the pointer at 400,
    // and taking off the height of 100 gives y 300.
    EXPECT_TRUE(env.dragPanelTo(330, 392));
    EXPECT_EQ(panel->rect, TRect(300, 300, 200, 100));
    EXPECT_EQ(panel->floatingRect, panel->rect);
    panel->close();
    // Closing ends the drag as well, so a later pointer move finds no panel and returns false
    // instead of moving a closed one.
    EXPECT_EQ(env.dragPanel, nullptr);
    EXPECT_FALSE(env.dragPanelTo(0, 0));
}

TEST_F(GLWinTest, FloatingPanelsRefitIntoAResizedCanvas)
{
    TTestPanel* panel = addPanel("panel", {0, 0, 200, 100}, false);
    panel->setRect({500, 400, 200, 100}, false);
    TTestWin* plain = add("plain", {500, 400, 200, 100});
    // The floating panel is moved back in: x 400 - 200 = 200 and y 300 - 100 = 200.
    env.setCanvasSize(400, 300);
    EXPECT_EQ(panel->rect, TRect(200, 200, 200, 100));
    // Other windows are laid out by their owners.
    EXPECT_EQ(plain->rect, TRect(500, 400, 200, 100));
}

TEST_F(GLWinTest, ContextMenusOpenThroughTheMenuManager)
{
    TTestWin* win = add("win", {0, 0, 100, 100});
    TRecordingMenus menus;
    TScopedGlobal<TMenuManager> useMenus(menuMan, &menus);
    // Without a menu of its own the window returns false before it reaches the manager.
    EXPECT_FALSE(win->openContextMenu(10, 20));
    EXPECT_EQ(menus.opened, nullptr);

    // The menu is only handed on, never read: any address stands for one.
    int menuStandIn = 0;
    win->menu = reinterpret_cast<TMenuItem*>(&menuStandIn);
    // The result is true although the manager returned null: it tells that a menu was handed on,
    // not that a menu window exists.
    EXPECT_TRUE(win->openContextMenu(10, 20));
    EXPECT_EQ(menus.opened, win->menu);
    EXPECT_EQ(menus.atX, 10);
    EXPECT_EQ(menus.atY, 20);
    EXPECT_FALSE(menus.exactPlacement);
}

TEST_F(GLWinTest, ActiveAndHotWindowsHearOfChangesOnce)
{
    TTestWin* win = add("win", {0, 0, 100, 100});
    TTestWin* other = add("other", {100, 0, 100, 100});
    env.setActiveWin(win);
    env.setActiveWin(win);
    TInputState event;
    env.setHotWin(win, event);
    env.setHotWin(win, event);
    env.setHotWin(other, event);
    env.setHotWin(nullptr, event);
    // Repeated calls with the same window log nothing. On a change the old window hears of leaving
    // before the new one of entering, and null only leaves.
    EXPECT_EQ(log, (TLog{"activate win", "enter win", "leave win", "enter other", "leave other"}));
}

}  // namespace

// Menu windows: their layout from the rows and caption, opening at the
// pointer, choosing rows with the pointer (plain commands close unpinned
// windows, toggles stay), the caption bar buttons, scrolling by wheel and
// keys, windows of menus whose rows change or go away while they show them,
// and what the window draws.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/action.h"
#include "app/shell/input_event.h"
#include "app/shell/input_state.h"
#include "app/shell/nav_action.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/item_group.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/line_path.h"
#include "library/ld_library_manager.h"
#include "menu/action_menu_item.h"
#include "menu/menu_bar_win.h"
#include "menu/menu_fixture.h"
#include "menu/menu_vocabulary.h"
#include "menu/grouping_layer_menu_item.h"
#include "menu/step_list_menu.h"
#include "menu/step_menu_item.h"
#include "menu/sub_menu_item.h"
#include "support/gl_test_context.h"
#include "support/scoped_global.h"
#include "support/test_data.h"

namespace {

using vornik::test::MenuFixture;
using vornik::test::TScopedGlobal;
using vornik::test::TTestAction;

// A menu of the test's own rows, which counts how often its rows are measured.
class TTestMenu : public TMenuItem {
public:
    TTestMenu(const char* caption, TMenuItem* parent) : TMenuItem(mkSubMenu, parent), caption(caption) {}
    TWideString getCaption() const override { return TWideString(caption.c_str()); }
    bool choose(TMenuWin* win) override
    {
        if (menuMan) menuMan->openMenuInPlace(win, this);
        return true;
    }
    std::string caption;
};

class TCountingRow : public TMenuItem {
public:
    TCountingRow(const char* caption, int& measures)
        : TMenuItem(mkValue, nullptr), caption(caption), measures(measures)
    {
    }
    TWideString getCaption() const override { return TWideString(caption.c_str()); }
    void measure(TFontFace* font, int& captionWidth, int& hotKeyWidth) override
    {
        measures++;
        TMenuItem::measure(font, captionWidth, hotKeyWidth);
    }
    std::string caption;
    int& measures;
};

class MenuWinTest : public MenuFixture {
protected:
    MenuWinTest()
    {
        command = addAction("test_command");
        toggle = addAction("test_toggle", true);
    }

    // A menu with n command rows, or the given rows.
    TTestMenu* makeMenu(const char* caption, int commands)
    {
        owned.push_back(std::make_unique<TTestMenu>(caption, nullptr));
        TTestMenu* menu = owned.back().get();
        for (int i = 0; i < commands; i++) menu->addChild(std::make_unique<TActionMenuItem>(command, menu));
        menu->dirty = false;
        return menu;
    }

    // A pointer event at a window-local point (y downward from the top).
    TInputState at(TMenuWin* win, int kind, int lx, int ly)
    {
        TInputState event;
        event.kind = kind;
        event.x = win->rect.x + lx;
        event.y = win->rect.y + win->rect.height - ly;
        event.leftDown = kind == ptrLeftDown || (kind == ptrMotion && dragging);
        event.rightDown = kind == ptrRightDown;
        return event;
    }
    TInputState send(TMenuWin* win, int kind, int lx, int ly, int wheel = 0)
    {
        TInputState event = at(win, kind, lx, ly);
        event.wheel = wheel;
        win->mouseInput(event, lx, ly);
        return event;
    }
    // A left or right press in the middle of a visible row.
    TInputState pressRow(TMenuWin* win, int row, int kind = ptrLeftDown)
    {
        const TRect& r = win->areas[static_cast<size_t>(win->firstRowArea + row)];
        return send(win, kind, r.x + 2, r.y + r.height / 2);
    }
    TInputState pressButton(TMenuWin* win, int button)
    {
        const TRect& r = win->areas[static_cast<size_t>(button)];
        return send(win, ptrLeftDown, r.x + 2, r.y + 2);
    }
    int top(const TMenuWin* win) const { return win->rect.y + win->rect.height; }

    TTestAction* command;
    TTestAction* toggle;
    bool dragging = false;
    std::vector<std::unique_ptr<TTestMenu>> owned;
};

TEST_F(MenuWinTest, LayoutFollowsRowsCaptionAndRowLimit)
{
    const struct {
        const char* caption;
        int rows;
        int visible;
        bool scrolls;
    } cases[] = {
        {"Few", 3, 3, false},
        {"Many", 25, 20, true},
        {"A caption much wider than any of the rows below it", 1, 1, false},
        {"Empty", 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        TMenuWin* win = menus->openMenuWin(makeMenu(c.caption, c.rows), 100, 700, true);
        ASSERT_NE(win, nullptr);
        const int h = win->rowHeight;
        ASSERT_GT(h, 0);
        EXPECT_EQ(win->visibleRows, c.visible);
        EXPECT_EQ(static_cast<int>(win->areas.size()), mwbCount + c.visible);
        EXPECT_EQ(win->rect.height, c.visible == 0 ? 38 : c.visible * (h + 4) - 4 + 42);
        EXPECT_EQ(top(win), 700);   // the top edge is where the window was opened
        const int caption = win->captionText.width;
        const int rowsWidth = win->item->measureRows(win->itemFont) + (c.scrolls ? 21 : 0);
        EXPECT_EQ(win->rect.width, std::max(caption + 140, rowsWidth + 10));
        if (c.visible > 0) {
            const TRect& row = win->areas[static_cast<size_t>(win->firstRowArea)];
            EXPECT_EQ(row.width, win->rowsRect.width - (c.scrolls ? 21 : 0));
            EXPECT_EQ(row.y, 37);
        }
        EXPECT_EQ(win->scrollBar.canScroll(), c.scrolls);
        // The pin and close buttons sit at the right end of the caption bar.
        EXPECT_EQ(win->areas[mwbClose].x + 24 + 5, win->rect.width);
        win->close();
    }
}

// A menu that shows all its rows, however many (as the File and LDraw menus do).
class TAllRowsMenu : public TTestMenu {
public:
    using TTestMenu::TTestMenu;
    int getMaxRows() override { return childCount(); }
};

TEST_F(MenuWinTest, AMenuTallerThanTheCanvasScrollsTheRowsThatDoNotFit)
{
    auto menu = std::make_unique<TAllRowsMenu>("All rows", nullptr);
    constexpr int rows = 40;
    for (int i = 0; i < rows; i++) menu->addChild(std::make_unique<TActionMenuItem>(command, menu.get()));
    menu->dirty = false;
    TMenuWin* win = menus->openMenuWin(menu.get(), 100, 700, true);
    ASSERT_NE(win, nullptr);
    const int step = win->rowHeight + 4;
    const int fit = (canvasHeight - 42 + 4) / step;
    ASSERT_LT(fit, rows);
    EXPECT_EQ(win->visibleRows, fit);
    EXPECT_LE(win->rect.height, canvasHeight);
    EXPECT_GE(win->rect.y, 0);
    EXPECT_TRUE(win->scrollBar.canScroll());
    // The last row is reached by the wheel.
    for (int i = 0; i < rows; i++) send(win, ptrWheel, 10, 10, -1);
    EXPECT_EQ(win->itemAtElement(win->firstRowArea + fit - 1), menu->child(rows - 1));

    // A smaller canvas takes rows away, a canvas tall enough shows them all.
    env.setCanvasSize(canvasWidth, canvasHeight / 2);
    EXPECT_EQ(win->visibleRows, (canvasHeight / 2 - 42 + 4) / step);
    EXPECT_LE(win->rect.height, canvasHeight / 2);
    env.setCanvasSize(canvasWidth, rows * step + 42);
    EXPECT_EQ(win->visibleRows, rows);
    EXPECT_FALSE(win->scrollBar.canScroll());
    win->close();
    env.destroyClosedWins();
}

TEST_F(MenuWinTest, MenusOpenAtThePointerOrExactlyThere)
{
    TTestMenu* menu = makeMenu("Menu", 2);
    TMenuWin* offset = menus->openMenuWin(menu, 200, 500, false);
    EXPECT_EQ(offset->rect.x, 210);
    EXPECT_EQ(top(offset), 490);
    TMenuWin* exact = menus->openMenuWin(menu, 200, 500, true);
    EXPECT_EQ(exact->rect.x, 200);
    EXPECT_EQ(top(exact), 500);
    EXPECT_EQ(exact->getLayer(), wlMenu);
    EXPECT_EQ(menus->menuWins, (std::vector<TMenuWin*>{offset, exact}));
    EXPECT_EQ(menu->windows.size(), 2u);
    // A window opened near the canvas edge is moved inside it.
    TMenuWin* edge = menus->openMenuWin(menu, canvasWidth - 5, 20, true);
    EXPECT_LE(edge->rect.x + edge->rect.width, canvasWidth);
    EXPECT_GE(edge->rect.y, 0);
}

TEST_F(MenuWinTest, CommandsCloseUnpinnedWindowsAndTogglesStayOpen)
{
    TTestMenu* menu = makeMenu("Menu", 1);
    menu->addChild(std::make_unique<TActionMenuItem>(toggle, menu));
    TMenuWin* win = menus->openMenuWin(menu, 100, 600, true);

    // A toggle steps forward with the left button, back with the right one,
    // and the window grows with the longer state text.
    const int narrow = win->rect.width;
    EXPECT_TRUE(pressRow(win, 1).handled);
    EXPECT_FALSE(win->closing);
    EXPECT_EQ(toggle->lastStep, 1);
    EXPECT_GT(win->rect.width, narrow);
    EXPECT_EQ(top(win), 600);
    pressRow(win, 1, ptrRightDown);
    EXPECT_EQ(toggle->lastStep, -1);
    EXPECT_EQ(win->rect.width, narrow);

    // A right click on a plain command does nothing.
    pressRow(win, 0, ptrRightDown);
    EXPECT_EQ(command->runs, 0);
    EXPECT_FALSE(win->closing);

    // Pinned, a command runs and the window stays; unpinned it closes.
    pressButton(win, mwbPin);
    EXPECT_TRUE(win->pinned);
    EXPECT_EQ(send(win, ptrMotion, win->areas[mwbPin].x + 2, 8).hint.toUTF8(), "Detach menu.");
    pressRow(win, 0);
    EXPECT_EQ(command->runs, 1);
    EXPECT_FALSE(win->closing);
    pressButton(win, mwbPin);
    EXPECT_EQ(send(win, ptrMotion, win->areas[mwbPin].x + 2, 8).hint.toUTF8(), "Keep menu open.");
    pressRow(win, 0);
    EXPECT_EQ(command->runs, 2);
    EXPECT_TRUE(win->closing);
}

TEST_F(MenuWinTest, DisabledRowsIgnoreClicksAndHeadingsNeverGetHot)
{
    TTestMenu* menu = makeMenu("Menu", 1);
    command->enabled = false;
    TMenuWin* win = menus->openMenuWin(menu, 100, 600, true);
    pressRow(win, 0);
    EXPECT_EQ(command->runs, 0);
    EXPECT_FALSE(win->closing);

    TMenuItem* file = menus->findMenuById(miFile);
    TMenuWin* fileWin = menus->openMenuWin(file, 300, 700, true);
    const TRect& separator = fileWin->areas[static_cast<size_t>(fileWin->firstRowArea + 4)];
    EXPECT_EQ(fileWin->hitTest(separator.x + 2, separator.y + 2), 0);
}

TEST_F(MenuWinTest, CaptionButtonsGoHomeUpAndClose)
{
    TMenuItem* exportMenu = menus->findMenuById(miViewExport);
    TMenuWin* win = menus->openMenuWin(exportMenu, 150, 650, true);
    pressButton(win, mwbPin);

    // Up: the parent replaces the window at the same corner, pinned as it was.
    pressButton(win, mwbUp);
    EXPECT_TRUE(win->closing);
    ASSERT_EQ(menus->menuWins.size(), 2u);
    TMenuWin* up = menus->menuWins.back();
    EXPECT_EQ(up->item, exportMenu->parent);
    EXPECT_EQ(up->rect.x, 150);
    EXPECT_EQ(top(up), 650);
    EXPECT_TRUE(up->pinned);
    env.destroyClosedWins();

    // Home: the main menu, whose up button does nothing.
    pressButton(up, mwbHome);
    TMenuWin* home = menus->menuWins.back();
    EXPECT_EQ(home->item, menus->mainMenu.get());
    env.destroyClosedWins();
    pressButton(home, mwbUp);
    EXPECT_FALSE(home->closing);
    EXPECT_EQ(menus->menuWins.size(), 1u);

    // A submenu row replaces the window the same way.
    pressRow(home, 0);
    EXPECT_EQ(menus->menuWins.back()->item, menus->findMenuById(miFile));
    env.destroyClosedWins();
    pressButton(menus->menuWins.back(), mwbClose);
    env.destroyClosedWins();
    EXPECT_TRUE(menus->menuWins.empty());
}

TEST_F(MenuWinTest, PressesElsewhereCloseOnlyUnpinnedMenus)
{
    TTestMenu* menu = makeMenu("Menu", 2);
    TMenuWin* pressed = menus->openMenuWin(menu, 100, 700, true);
    TMenuWin* pinned = menus->openMenuWin(menu, 400, 700, true);
    TMenuWin* other = menus->openMenuWin(menu, 700, 700, true);
    pinned->pinned = true;
    // A move closes nothing; a press closes what is neither pressed nor pinned.
    // Routing finds the window under the pointer itself.
    TInputState event;
    event.kind = ptrMotion;
    event.x = pressed->rect.x + pressed->rect.width / 2;
    event.y = pressed->rect.y + pressed->rect.height / 2;
    env.onMouse(event);
    EXPECT_FALSE(other->closing);
    event.kind = ptrRightDown;
    env.onMouse(event);
    EXPECT_FALSE(pressed->closing);
    EXPECT_FALSE(pinned->closing);
    EXPECT_TRUE(other->closing);
    // A press outside every menu closes the pressed one too.
    event.kind = ptrLeftDown;
    event.x = 0;
    event.y = 0;
    env.onMouse(event);
    EXPECT_TRUE(pressed->closing);
    EXPECT_FALSE(pinned->closing);
}

TEST_F(MenuWinTest, CaptionBarMovesTheWindow)
{
    TMenuWin* win = menus->openMenuWin(makeMenu("Menu", 2), 100, 700, true);
    const TInputState hover = send(win, ptrMotion, win->rect.width / 2, 10);
    EXPECT_EQ(hover.hint.toUTF8(), "Move menu.");
    EXPECT_EQ(hover.cursorKind, 11);
    send(win, ptrLeftDown, win->rect.width / 2, 10);
    EXPECT_TRUE(win->moving);
    dragging = true;
    TInputState move = at(win, ptrMotion, win->rect.width / 2 + 30, 10 + 20);
    win->mouseInput(move, 0, 0);
    EXPECT_EQ(win->rect.x, 130);
    EXPECT_EQ(top(win), 680);
    dragging = false;
    send(win, ptrLeftUp, 0, 0);
    EXPECT_FALSE(win->moving);
}

TEST_F(MenuWinTest, WheelScrollsOneRowAndKeysScrollTheLastUsedWindow)
{
    TMenuWin* win = menus->openMenuWin(makeMenu("Long", 30), 100, 750, true);
    // Toward the user: one row further down, from anywhere in the window.
    send(win, ptrWheel, 10, 10, -1);
    EXPECT_EQ(win->scrollBar.position, 1);
    send(win, ptrWheel, 10, 10, 1);
    EXPECT_EQ(win->scrollBar.position, 0);

    TAction* pageDown = env.findAction(TWideString("menuWin_pgDown"));
    TAction* end = env.findAction(TWideString("menuWin_end"));
    ASSERT_NE(pageDown, nullptr);
    EXPECT_FALSE(pageDown->isEnabled());   // no window used yet
    send(win, ptrLeftDown, win->rect.width / 2, 10);
    send(win, ptrLeftUp, win->rect.width / 2, 10);
    ASSERT_TRUE(pageDown->isEnabled());
    EXPECT_TRUE(pageDown->execute(1));
    EXPECT_EQ(win->scrollBar.position, 10);   // the page is the visible rows; 30 - 20 is the end
    ASSERT_TRUE(end->isEnabled());
    EXPECT_FALSE(end->execute(1));
    // The rows shown are the scrolled ones.
    EXPECT_EQ(win->itemAtElement(win->firstRowArea), win->item->child(10));

    win->close();
    env.destroyClosedWins();
    EXPECT_EQ(menus->activeMenuWin, nullptr);
    EXPECT_FALSE(pageDown->isEnabled());
}

TEST_F(MenuWinTest, WithoutHotTrackingNothingIsHotYetClicksWork)
{
    TMenuWin* win = menus->openMenuWin(makeMenu("Menu", 2), 100, 700, true);
    const TRect& row = win->areas[static_cast<size_t>(win->firstRowArea)];
    send(win, ptrMotion, row.x + 2, row.y + 2);
    EXPECT_EQ(win->hot, win->firstRowArea + 1);
    menus->setHotTracking(false);
    send(win, ptrMotion, row.x + 3, row.y + 2);
    EXPECT_EQ(win->hot, 0);
    pressRow(win, 0);
    EXPECT_EQ(command->runs, 1);
}

TEST_F(MenuWinTest, FontSizeSwitchLaysOutEveryWindowAgainWithItsTopKept)
{
    TMenuWin* win = menus->openMenuWin(makeMenu("Menu", 5), 100, 700, true);
    const int normalHeight = win->rect.height;
    env.findAction(TWideString("menuMan_toggleFontSize"))->execute(1);
    EXPECT_LT(win->rect.height, normalHeight);
    EXPECT_EQ(top(win), 700);
}

TEST_F(MenuWinTest, RowsAreMeasuredOncePerChangeOfTheMenu)
{
    int measures = 0;
    TTestMenu* menu = makeMenu("Counted", 0);
    for (int i = 0; i < 50; i++) menu->addChild(std::make_unique<TCountingRow>("Row", measures));
    TMenuWin* win = menus->openMenuWin(menu, 100, 700, true);
    EXPECT_EQ(measures, 50);
    // Recolouring relayouts and redraws of the window measure nothing again.
    menu->invalidateAndRelayout(false, false);
    win->relayout();
    EXPECT_EQ(measures, 50);
    // A change of the rows measures them once more.
    menu->addChild(std::make_unique<TCountingRow>("Row", measures));
    win->relayout();
    EXPECT_EQ(measures, 101);
}

TEST_F(MenuWinTest, AWindowWhoseMenuIsDeletedClosesAndForgetsIt)
{
    TTestMenu* parent = makeMenu("Parent", 0);
    TMenuItem* child = parent->addChild(std::make_unique<TTestMenu>("Child", parent));
    child->dirty = false;
    TMenuWin* win = menus->openMenuWin(child, 100, 700, true);
    win->pinned = true;
    parent->clearChildren(0);
    EXPECT_TRUE(win->closing);
    EXPECT_EQ(win->item, nullptr);
    // Late input and drawing find nothing to use.
    send(win, ptrLeftDown, 10, 40);
    win->render();
    env.destroyClosedWins();
    EXPECT_TRUE(menus->menuWins.empty());
}

// A model whose main sub-file has a number of building steps, open in the
// current session of an edit manager.
class TStepModel {
public:
    explicit TStepModel(int steps)
    {
        file.finishLoad();
        model = file.subFiles[0];
        for (int i = 1; i < steps; i++) addStep();
        model->state = sfReady;
        session = editor.newSession(model, false);
    }
    void addStep()
    {
        TWideString rest;
        TLDLine* line = createLineFromText(&file, model, TWideString("0 STEP"), rest);
        line->parseText(rest, false, nullptr);
        file.appendLine(line);
        model->headerInfo.markDirty();
    }

    TLDLibraryManager library;
    TScopedGlobal<TLDLibraryManager> useLibrary{libMan, &library};
    TLDFile file{TWideString("/models/steps.ldr"), TWideString(), lkNormal, skModel, false};
    TEditManager editor;
    TScopedGlobal<TEditManager> useEditor{editMan, &editor};
    TLDSubFile* model;
    TEditManagerSession* session;
};

// Counts the notifications of one hub channel.
class TChannelCounter : public TEventListener {
public:
    explicit TChannelCounter(int channel) { hubSubscribe(this, channel); }
    void onEvent(TEvent*) override { count++; }
    int count = 0;
};

constexpr int stepListChanged = 67;
constexpr int currentStepChanged = 72;

TEST_F(MenuWinTest, PinnedStepMenuFollowsTheModelsSteps)
{
    TStepModel steps(5);
    TMenuItem* stepping = menus->findMenuById(miStepping);
    auto* list = static_cast<TStepListMenu*>(stepping);
    TMenuWin* win = menus->openMenuWin(stepping, 100, 780, true);
    win->pinned = true;
    ASSERT_EQ(list->fixedCount, 14);
    ASSERT_EQ(stepping->childCount(), 14 + 5);
    EXPECT_EQ(stepping->child(14)->getCaption().toUTF8(), "Step 1");
    EXPECT_EQ(stepping->child(18)->getCaption().toUTF8(), "Step 5");
    // The fixed part and three steps show before the list scrolls.
    EXPECT_EQ(win->visibleRows, 17);
    EXPECT_TRUE(win->scrollBar.canScroll());

    // An appended step adds its row live; the rows already there stay.
    TMenuItem* firstStep = stepping->child(14);
    steps.addStep();
    TEvent appended(stepListChanged);
    hub.post(&appended);
    EXPECT_EQ(stepping->childCount(), 14 + 6);
    EXPECT_EQ(stepping->child(14), firstStep);
    EXPECT_EQ(stepping->child(19)->getCaption().toUTF8(), "Step 6");
    EXPECT_EQ(win->scrollBar.total, 20);

    // Choosing a step makes it current through the session, which tells
    // every listener (the step lists recolour), and keeps the window.
    TChannelCounter stepChanges(currentStepChanged);
    win->scrollAction(saEnd);
    const int lastRow = win->visibleRows - 1;
    EXPECT_EQ(win->itemAtElement(win->firstRowArea + lastRow)->getCaption().toUTF8(), "Step 6");
    pressRow(win, lastRow - 3);
    EXPECT_EQ(steps.session->getCurStepNr(), 3);
    EXPECT_EQ(stepChanges.count, 1);
    EXPECT_FALSE(win->closing);
    EXPECT_EQ(stepping->childCount(), 20);
    // The current step again changes nothing.
    pressRow(win, lastRow - 3);
    EXPECT_EQ(stepChanges.count, 1);

    // Without a session only the fixed part is left, and the window shrinks.
    steps.editor.curSession = nullptr;
    hub.post(&appended);
    EXPECT_EQ(stepping->childCount(), 14);
    EXPECT_EQ(win->visibleRows, 14);
    EXPECT_EQ(win->scrollBar.position, 0);
    win->render();   // no row beyond the list is drawn
}

// A row of the move list moves the selected part to its step; a grouping
// layer row makes its layer the session's, and chosen again does nothing.
TEST_F(MenuWinTest, MoveToStepAndGroupingLayerRowsActOnTheCurrentSession)
{
    TStepModel steps(2);
    TWideString rest;
    TLDLine* part =
        createLineFromText(&steps.file, steps.model, TWideString("1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"), rest);
    part->parseText(rest, false, nullptr);
    steps.file.appendLine(part);
    steps.model->headerInfo.markDirty();
    TLinePath path;
    path.add(part);
    steps.session->selection.selectItem(path, nullptr, true, scrAdded, false);
    const auto stepOfThePart = [&steps] {
        for (int i = 0; i < steps.model->lineCount; i++) {
            const TLDLine* line = steps.model->getLine(i);
            if (line->state == lsActive && line->isRef()) return steps.model->headerInfo.getSteps().getStepOfLine(i);
        }
        return 0;
    };
    ASSERT_EQ(stepOfThePart(), 2);
    TStepMenuItem moveToFirst(1, false, nullptr);
    EXPECT_TRUE(moveToFirst.isEnabled());
    EXPECT_TRUE(moveToFirst.choose(nullptr));
    EXPECT_EQ(stepOfThePart(), 1);

    TGroupingLayerMenuItem third(3, nullptr);
    TGroupingLayerMenuItem none(0, nullptr);
    EXPECT_TRUE(third.isEnabled());
    EXPECT_FALSE(third.isCurrent());
    EXPECT_TRUE(third.choose(nullptr));
    EXPECT_EQ(steps.session->groupingLayer, 3);
    EXPECT_TRUE(third.isCurrent());
    EXPECT_FALSE(third.choose(nullptr));
    EXPECT_TRUE(none.choose(nullptr));
    EXPECT_EQ(steps.session->groupingLayer, 0);
    EXPECT_TRUE(none.isCurrent());

    steps.editor.curSession = nullptr;
    EXPECT_FALSE(moveToFirst.isEnabled());
    EXPECT_FALSE(third.isEnabled());
}

TEST_F(MenuWinTest, NotificationsBeforeOpenGLRunsChangeNothing)
{
    TStepModel steps(2);
    render.platformUsable = false;
    TMenuItem* stepping = menus->findMenuById(miStepping);
    stepping->buildIfDirty();
    EXPECT_EQ(stepping->childCount(), 16);
    steps.addStep();
    TEvent appended(stepListChanged);
    hub.post(&appended);
    EXPECT_FALSE(stepping->dirty);
    EXPECT_EQ(stepping->childCount(), 16);
}

// Drawing into an offscreen context.
class MenuWinDrawTest : public MenuWinTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gl.isValid()) << gl.error();
        ASSERT_EQ(glewInit(), GLEW_OK);
        // As in the canvas: each window clears only its own rect.
        glEnable(GL_SCISSOR_TEST);
    }
    static bool near(const vornik::test::TRgb& pixel, const TVec4f& colour)
    {
        const auto close = [](int channel, float wanted) { return std::abs(channel - wanted * 255.0f) <= 2.0f; };
        return close(pixel.r, colour.x) && close(pixel.g, colour.y) && close(pixel.b, colour.z);
    }
    vornik::test::TGLTestContext gl{canvasWidth, canvasHeight};
};

TEST_F(MenuWinDrawTest, WindowDrawsCaptionBarBackgroundAndHotOutline)
{
    TMenuWin* win = menus->openMenuWin(makeMenu("Menu", 25), 100, 700, true);
    win->paint();
    win->redrawPending = false;
    // The first drawing builds the scroll bar, which clears the hot element.
    const TRect& row = win->areas[static_cast<size_t>(win->firstRowArea + 2)];
    send(win, ptrMotion, row.x + 2, row.y + 2);
    ASSERT_TRUE(win->redrawPending);
    win->paint();
    gl.capture();
    const TGuiColors& colors = currentGuiColors();
    // Canvas y counts from the bottom: the caption bar is the top 32 rows.
    const int left = win->rect.x;
    const int topY = win->rect.y + win->rect.height - 1;
    EXPECT_TRUE(near(gl.pixel(left + 70, topY - 16), colors.menu_capBG));
    EXPECT_TRUE(near(gl.pixel(left + 2, topY - 100), colors.menu_BG));
    EXPECT_TRUE(near(gl.pixel(left, topY - 100), colors.menu_border));
    // The hot row's outline starts at its left edge.
    EXPECT_TRUE(near(gl.pixel(left + row.x, topY - row.y - row.height / 2), colors.menu_hot));
    // The scroll bar's track lies at the right edge below the caption.
    EXPECT_TRUE(near(gl.pixel(left + win->rect.width - 8, win->rect.y + 3), colors.menu_scrollBarBG));
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());
}

}  // namespace

namespace {

TEST_F(MenuWinTest, StepMenuOfARealSubModelListsItsSteps)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    TLDLibraryManager library;
    TScopedGlobal<TLDLibraryManager> useLibrary(libMan, &library);
    const std::filesystem::path model = dataDir / "models" / "10174-1-ImperialAT-ST-UCS.mpd";
    TLDFile file(TWideString(model.string(), true), TWideString(), lkNormal, skUnknown, false);
    ASSERT_TRUE(file.load());
    file.finishLoad();
    TLDSubFile* subModel = nullptr;
    for (TLDSubFile* subFile : file.subFiles) {
        if (subFile->name.compare("10174 - subModel-22.ldr", true) == 0) subModel = subFile;
    }
    ASSERT_NE(subModel, nullptr);
    TEditManager editor;
    TScopedGlobal<TEditManager> useEditor(editMan, &editor);
    editor.newSession(subModel, false);

    TMenuItem* stepping = menus->findMenuById(miStepping);
    TMenuWin* win = menus->openMenuWin(stepping, 100, 780, true);
    auto* list = static_cast<TStepListMenu*>(stepping);
    ASSERT_EQ(stepping->childCount() - list->fixedCount, 5);
    win->scrollAction(saEnd);
    EXPECT_EQ(win->itemAtElement(win->firstRowArea + win->visibleRows - 1)->getCaption().toUTF8(), "Step 5");
    editor.curSession = nullptr;
}

}  // namespace

namespace {

constexpr int editSettingChanged = 65;

TEST_F(MenuWinTest, AToggleWhoseChangeRebuildsItsMenuLeavesNoStaleRow)
{
    // The grid menu is rebuilt when an edit setting changes, which its own
    // toggles do: the row that ran is deleted while it is still choosing.
    TTestAction* snap = addAction("editSes_toggleGridSnapMode", true);
    snap->onRun = [this] {
        TEvent changed(editSettingChanged);
        hub.post(&changed);
    };
    TMenuItem* grid = menus->findMenuById(miGrid);
    TMenuWin* win = menus->openMenuWin(grid, 100, 700, true);
    TMenuItem* before = grid->child(0);
    pressRow(win, 0);
    EXPECT_EQ(snap->runs, 1);
    EXPECT_FALSE(win->closing);
    EXPECT_NE(grid->child(0), before);
    EXPECT_EQ(grid->child(0)->getCaption().toUTF8(), "Caption of editSes_toggleGridSnapMode (a much longer state)");
    pressRow(win, 0, ptrRightDown);
    EXPECT_EQ(snap->lastStep, -1);
}

}  // namespace

namespace {

TEST_F(MenuWinTest, SessionListIsInNaturalOrderAndTheCurrentOneStaysAsItIs)
{
    TLDLibraryManager library;
    TScopedGlobal<TLDLibraryManager> useLibrary(libMan, &library);
    TLDFile file{TWideString("/models/set.mpd"), TWideString(), lkNormal, skModel, false};
    file.finishLoad();
    file.isMPD = true;
    file.subFiles[0]->name = TWideString("part10.ldr");
    TLDSubFile* second = file.addSubFile(TWideString("part2.ldr"));
    for (TLDSubFile* subFile : file.subFiles) subFile->state = sfReady;
    TEditManager editor;
    TScopedGlobal<TEditManager> useEditor(editMan, &editor);
    editor.newSession(second, true);
    editor.newSession(file.subFiles[0], false);

    TMenuItem* session = menus->findMenuById(miModel);
    session->buildIfDirty();
    TMenuItem* list = session->child(0);
    TMenuWin* win = menus->openMenuWin(list, 100, 700, true);
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(list->child(0)->getCaption().toUTF8(), "set.mpd?part2.ldr");
    EXPECT_EQ(list->child(1)->getCaption().toUTF8(), "set.mpd?part10.ldr");
    EXPECT_EQ(&list->child(1)->getTextColor(), &currentGuiColors().menu_itemTextCur);
    EXPECT_EQ(list->child(0)->getHint().toUTF8(), "Switch to \"set.mpd?part2.ldr\" session.");

    pressRow(win, 1);
    EXPECT_FALSE(win->closing);
    pressRow(win, 0);
    EXPECT_EQ(editor.curSession->subFile, second);
    EXPECT_TRUE(win->closing);
    editor.curSession = nullptr;
}

}  // namespace

namespace {

TEST_F(MenuWinDrawTest, MenuBarAndStartMenuDrawTheirFrames)
{
    menus->updateMenuBar();
    TMenuBarWin* bar = menus->menuBarWin;
    ASSERT_NE(bar, nullptr);
    env.showStartMenu(true);
    TGLWin* start = env.startMenu;
    ASSERT_NE(start, nullptr);
    bar->redrawPending = true;
    bar->paint();
    start->redrawPending = true;
    start->paint();
    gl.capture();
    const TGuiColors& colors = currentGuiColors();
    // The bar's two bottom lines and its background.
    EXPECT_TRUE(near(gl.pixel(canvasWidth / 2, bar->rect.y), colors.bevel1));
    EXPECT_TRUE(near(gl.pixel(canvasWidth / 2, bar->rect.y + 1), colors.bevel3));
    EXPECT_TRUE(near(gl.pixel(canvasWidth - 3, bar->rect.y + 20), colors.menuBar_BG));
    // The start menu: centred, outlined, with its background inside.
    EXPECT_EQ(start->rect.x, (canvasWidth - start->rect.width) / 2);
    EXPECT_TRUE(near(gl.pixel(start->rect.x, start->rect.y + start->rect.height / 2), colors.menuGetStarted_border));
    EXPECT_TRUE(near(gl.pixel(start->rect.x + 2, start->rect.y + 2), colors.menuGetStarted_BG));
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());
}

}  // namespace

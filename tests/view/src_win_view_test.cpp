// The source window's line tree and its ties to the session: which rows a
// model shows as nodes open and close, how clicks select lines, and how the
// view follows the selection and the building step.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/shell/action_list.h"
#include "app/shell/env_manager.h"
#include "app/shell/hot_key.h"
#include "app/shell/input_event.h"
#include "app/shell/input_event.h"
#include "app/shell/input_state.h"
#include "app/shell/nav_action.h"
#include "app/theme/gui_theme.h"
#include "base/event_hub.h"
#include "base/ini_key_list.h"
#include "base/log_main_context.h"
#include "edit/edit_action_list.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_action.h"
#include "edit/edit_manager_session.h"
#include "edit/hot_int_obj.h"
#include "edit/mutation_list.h"
#include "edit/mutation_list_event.h"
#include "edit/part_drag_object.h"
#include "edit/session_event.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/lines/line_path.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "render/font_face.h"
#include "support/gl_test_context.h"
#include "support/scoped_global.h"
#include "view/source_win.h"
#include "view/src_win_action.h"
#include "view/src_win_event.h"
#include "view/src_win_sel_drag.h"
#include "view/src_win_settings.h"
#include "view/src_win_view.h"

namespace {

// Drives the source window at three levels: a view's row tree on its own, a window fed with
// pointer and key events, and the commands that act on the active window. The fixture loads a
// small file with several models, makes its own edit manager the global one and opens a session on
// the first model. Tests set the interaction mode (0 viewing, 1 plain editing, 2 nested editing),
// act, and compare row texts, selected rows, line texts or scroll positions. Row numbers count
// visible rows, so they shift when a node above is opened.
std::string placed(int colour, const char* name, int x = 0)
{
    // Only colour, x and name vary, and the matrix is the identity. placed(1, "brick.dat", 40)
    // gives "1 1 40 0 0 1 0 0 0 1 0 0 0 1 brick.dat".
    return "1 " + std::to_string(colour) + " " + std::to_string(x) + " 0 0 1 0 0 0 1 0 0 0 1 " + name;
}

// Rows of the main model, all closed:
// 0 "0 FILE main.ldr", 1 "0 Main", 2 sub.ldr, 3 brick, 4 STEP, 5 brick, 6 sub.ldr, 7 a missing file.
// sub.ldr shows "0 FILE sub.ldr", "0 Sub" and two bricks.
const std::vector<std::string> modelLines = {
    "0 FILE main.ldr", "0 Main", placed(4, "sub.ldr"), placed(1, "brick.dat", 40), "0 STEP", placed(2, "brick.dat", 80),
    placed(14, "sub.ldr", 120), placed(7, "nowhere.ldr"),
    "0 FILE sub.ldr", "0 Sub", placed(16, "brick.dat"), placed(14, "brick.dat", 20),
    "0 FILE brick.dat", "0 Brick", "0 Name: brick.dat", "0 !LDRAW_ORG Part",
    "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10"};

class SrcWinViewTest : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        open(modelLines);
    }
    void TearDown() override
    {
        // The view goes first because it works on the session. Then the global edit manager is put
        // back, and only then does the base fixture drop the documents the session was opened on.
        view.reset();
        useEdits.reset();
        DocumentFixture::TearDown();
    }
    // The document as loaded; with checked, its circular references cleared as
    // the dependency check does after a load.
    void open(const std::vector<std::string>& lines, bool checked = true)
    {
        TLDFile* file = loadText("model.mpd", lines);
        for (TLDSubFile* sub : file->subFiles) {
            if (checked) sub->checkDependencies();
        }
        main = file->subFiles[0];
        // A test may open a second document, but the global is replaced once and stays replaced
        // until TearDown.
        if (!useEdits) useEdits = std::make_unique<vornik::test::TScopedGlobal<TEditManager>>(editMan, &edits);
        session = edits.newSession(main, false);
        view = std::make_unique<TSrcWinView>(settings, session);
    }
    // Each row as its level and text, "1 0 Main".
    std::vector<std::string> rowTexts()
    {
        std::vector<std::string> out;
        for (const TSrcNode* node : view->getRows()) {
            TWideString text;
            node->line->getLineText(text, false, false);
            out.push_back(std::to_string(node->level) + " " + text.toUTF8());
        }
        return out;
    }
    std::set<int> selectedRows()
    {
        std::set<int> out;
        // The selection belongs to the session, and the rows are just this view's way of showing
        // it. A selected line inside a closed node has no row and so does not appear in the set.
        for (int i = 0; i < view->rowCount(); i++) {
            if (view->isRowSelected(i)) out.insert(i);
        }
        return out;
    }
    // A vertical bar over the rows with a page of the given rows.
    void pageOf(int rows)
    {
        // The row count is read at the time of the call, so nodes have to be opened or closed
        // before the page is set up.
        view->vScroll.setup(false, 0, 0, 16, 200, view->rowCount(), rows);
    }

    TEditManager edits;
    std::unique_ptr<vornik::test::TScopedGlobal<TEditManager>> useEdits;
    TLDSubFile* main = nullptr;
    TEditManagerSession* session = nullptr;
    // Tests change these settings after the view was built and expect it to obey, so the view
    // works with this very object and not with a copy.
    TSrcWinSettings settings;
    std::unique_ptr<TSrcWinView> view;
};

TEST_F(SrcWinViewTest, ReferencesToLoadedModelsOpenAndClose)
{
    const std::vector<std::string> closed = {
        "1 0 FILE main.ldr", "1 0 Main", "1 " + placed(4, "sub.ldr"), "1 " + placed(1, "brick.dat", 40), "1 0 STEP",
        "1 " + placed(2, "brick.dat", 80), "1 " + placed(14, "sub.ldr", 120), "1 " + placed(7, "nowhere.ldr")};
    const std::vector<std::string> subRows = {"2 0 FILE sub.ldr", "2 0 Sub", "2 " + placed(16, "brick.dat"),
                                              "2 " + placed(14, "brick.dat", 20)};
    ASSERT_EQ(rowTexts(), closed);

    struct Case {
        const char* what;
        int row;
        bool open;
        bool changes;
    };
    const Case refused[] = {
        {"a part never opens", 3, true, false},
        {"a missing file never opens", 7, true, false},
        {"a comment never opens", 1, true, false},
        {"a closed node does not close again", 2, false, false},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        // The return value tells whether the tree changed. It is false both for a line that cannot
        // open and for a node already in the wanted state.
        EXPECT_EQ(view->setRowOpen(c.row, c.open, false), c.changes);
        EXPECT_EQ(rowTexts(), closed);
    }

    ASSERT_TRUE(view->setRowOpen(2, true, false));
    std::vector<std::string> opened = closed;
    // The nested rows come directly below their reference: sub.ldr is row 2, so its four rows take
    // the places 3 to 6.
    opened.insert(opened.begin() + 3, subRows.begin(), subRows.end());
    EXPECT_EQ(rowTexts(), opened);
    EXPECT_FALSE(view->setRowOpen(2, true, false)) << "already open";

    ASSERT_TRUE(view->setRowOpen(2, false, false));
    EXPECT_EQ(rowTexts(), closed);

    EXPECT_TRUE(view->setAllOpen(true));
    // Both references to sub.ldr open separately, each with its own four rows: 8 + 2 * 4 = 16.
    EXPECT_EQ(view->rowCount(), static_cast<int>(closed.size() + 2 * subRows.size()));
    EXPECT_TRUE(view->setAllOpen(false));
    EXPECT_EQ(rowTexts(), closed);
}

TEST_F(SrcWinViewTest, StepsCountTopLevelStepLinesAndPassDownToNestedRows)
{
    view->setAllOpen(true);
    std::vector<int> steps;
    // With everything open the STEP line is row 8, so rows 0 to 8 are in step 1. The brick, the
    // second sub.ldr with its four rows and the missing file make up the seven rows of step 2.
    for (const TSrcNode* node : view->getRows()) steps.push_back(node->step);
    // The STEP line closes step 1; sub.ldr's rows take their reference's step.
    EXPECT_EQ(steps, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2}));
}

TEST_F(SrcWinViewTest, RowsFollowRemovedLinesAndKeepOpenNodes)
{
    ASSERT_TRUE(view->setRowOpen(6, true, false));
    // The node's address is remembered, since the test has to show that the rebuild reuses the
    // same object. A new node for the same line would have lost its open state.
    const TSrcNode* openNode = view->rowAt(6);
    main->getLine(3)->setRemoved(true, false, true);   // the first brick
    // Removing a line does not touch the view by itself here. The flag makes the next access
    // rebuild the rows: 8 + 4 nested - 1 removed = 11, and the open node moves from row 6 to row
    // 5.
    view->setRowsDirty();

    EXPECT_EQ(view->rowCount(), 11);
    EXPECT_EQ(view->rowAt(5), openNode) << "the node of a line still there is kept";
    EXPECT_TRUE(openNode->open);
    EXPECT_EQ(view->rowAt(6)->level, 2);
}

TEST_F(SrcWinViewTest, ModelsReferencingEachOtherOpenOnlyOncePerBranch)
{
    view.reset();
    // Before the dependency check has cleared them, the references resolve.
    open({"0 FILE a.ldr", placed(1, "b.ldr"), "0 FILE b.ldr", placed(2, "a.ldr"), placed(3, "b.ldr")}, false);
    view->setAllOpen(true);   // must end
    // b.ldr opens below a.ldr; neither opens again inside itself.
    std::vector<int> levels;
    // The five rows are the FILE line of a.ldr and its reference to b.ldr, then below it the FILE
    // line of b.ldr and its references to a.ldr and to itself. Opening either of the last two
    // would repeat a model already open on this branch.
    for (const TSrcNode* node : view->getRows()) levels.push_back(node->level);
    EXPECT_EQ(levels, (std::vector<int>{1, 1, 2, 2, 2}));
}

TEST_F(SrcWinViewTest, ClicksSelectRowsAndRanges)
{
    struct Click {
        int row;
        bool shift;
        bool ctrl;
    };
    struct Case {
        const char* what;
        int mode;       // the session's interaction mode
        bool openSub;   // the first sub.ldr open: its rows are 3 to 6
        std::vector<Click> clicks;
        std::set<int> selected;
    };
    // With CTRL+SHIFT the anchor's own state decides. In the adding case rows 1, 3 and 5 are
    // selected with anchor 3, so 4 and 6 join. In the other case rows 1 to 6 are selected, CTRL
    // then takes out 3 and makes it the anchor, and the range up to 5 deselects 4 and 5, which
    // leaves 1, 2 and 6.
    const Case cases[] = {
        {"a click selects its row", 1, false, {{3, false, false}}, {3}},
        {"CTRL adds", 1, false, {{3, false, false}, {5, false, true}}, {3, 5}},
        {"CTRL on a selected row deselects it", 1, false, {{3, false, false}, {3, false, true}}, {}},
        {"a second plain click replaces", 1, false, {{3, false, false}, {5, false, false}}, {5}},
        {"SHIFT from a selected anchor selects the range", 1, false, {{3, false, false}, {6, true, false}},
         {3, 4, 5, 6}},
        {"the range runs upwards too", 1, false, {{6, false, false}, {3, true, false}}, {3, 4, 5, 6}},
        {"the range replaces the selection", 1, false, {{1, false, false}, {3, false, true}, {5, true, false}},
         {3, 4, 5}},
        {"CTRL+SHIFT adds the rows whose state differs from the anchor's", 1, false,
         {{1, false, false}, {5, false, true}, {3, false, true}, {6, true, true}}, {1, 3, 4, 5, 6}},
        {"CTRL+SHIFT from an unselected anchor deselects", 1, false,
         {{1, false, false}, {6, true, false}, {3, false, true}, {5, true, true}}, {1, 2, 6}},
        {"SHIFT onto a selected row without CTRL changes nothing", 1, false,
         {{3, false, false}, {5, false, true}, {3, true, false}}, {3, 5}},
        {"the FILE line cannot be clicked", 1, false, {{0, false, false}}, {}},
        {"a SHIFT click on the FILE line does nothing", 1, false, {{2, false, false}, {0, true, false}}, {2}},
        {"nested rows cannot be clicked in normal editing", 1, true, {{4, false, false}}, {}},
        {"nested rows can be clicked in nested editing", 2, true, {{4, false, false}}, {4}},
        {"a range skips a FILE line it crosses", 2, true, {{2, false, false}, {5, true, false}}, {2, 4, 5}},
        {"view mode clicks nothing", 0, false, {{3, false, false}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session->selection.clearSel(0);
        // The anchor is kept apart from the selection, so clearing the selection is not enough. An
        // anchor left from the case before would change what the first SHIFT click of the next one
        // means.
        view->anchor.clear();
        session->interactionMode = c.mode;
        // All nodes are closed again so that the row numbers of the table hold. With sub.ldr still
        // open, row 3 would be its FILE line instead of the first brick.
        view->setAllOpen(false);
        if (c.openSub) {
            ASSERT_TRUE(view->setRowOpen(2, true, false));
        }
        for (const Click& click : c.clicks) view->onRowPress(click.row, click.shift, click.ctrl);
        EXPECT_EQ(selectedRows(), c.selected);
    }
}

TEST_F(SrcWinViewTest, ClickedRowBecomesAnchorWhileTheFirstStaysMain)
{
    session->interactionMode = 1;
    // onRowPress returns true when it changed the selection. A plain press on a selected row must
    // report false and keep the selection, because it may be the start of a drag of all selected
    // rows.
    ASSERT_TRUE(view->onRowPress(3, false, false));
    EXPECT_FALSE(view->onRowPress(3, false, false)) << "a plain click on a selected row leaves it for a drag";
    ASSERT_TRUE(view->onRowPress(5, false, true));
    ASSERT_EQ(view->anchor.count, 1);
    // The anchor is a path of lines from the top model down. A top-level row has a path of one
    // line, and it is the CTRL clicked row 5 here, while the main item is still row 3.
    EXPECT_EQ(view->anchor[0], main->getLine(5));
    ASSERT_NE(session->selection.getMainItem(), nullptr);
    EXPECT_EQ(session->selection.getMainItem()->path[0], main->getLine(3));
    ASSERT_TRUE(view->onRowPress(6, false, true));
    EXPECT_TRUE(view->hotPath.equals(view->anchor)) << "the clicked row is also the hot path";
}

TEST_F(SrcWinViewTest, DoubleClickOnAStepLineMakesItsStepCurrent)
{
    session->interactionMode = 1;
    ASSERT_EQ(session->getCurStepNr(), 2);
    EXPECT_FALSE(view->onRowDoubleClick(3)) << "not a step line";
    // The STEP line in row 4 closes step 1, so the double click goes from step 2 back to step 1.
    EXPECT_TRUE(view->onRowDoubleClick(4));
    EXPECT_EQ(session->curStep, 1);
    EXPECT_FALSE(view->onRowDoubleClick(4)) << "already current";
    session->pickMode = 2;
    // The step is set back to 2 by hand. If it were still 1, the refusal below could come from the
    // step being current already and would prove nothing about picking.
    session->curStep = 2;
    EXPECT_FALSE(view->onRowDoubleClick(4)) << "not while picking";
}

TEST_F(SrcWinViewTest, SelectionChangesScrollAsTheSettingSays)
{
    struct Case {
        const char* what;
        int followSel;
        int reason;
        bool pointerHere;
        int firstRow;
    };
    const Case cases[] = {
        {"on new: inserted parts are followed", fsOnNew, srInserted, false, 9},
        {"on new: lines added to a selection are not", fsOnNew, srAdded, false, 0},
        {"on changes: every reason", fsOnChange, srAdded, false, 9},
        {"moved items are never followed", fsOnChange, srMoved, false, 0},
        {"never with none", fsNone, srInserted, false, 0},
        {"a change made in the window itself does not scroll it", fsOnChange, srInserted, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.followSel = c.followSel;
        // A round that followed the selection has opened the node and scrolled. Both are undone
        // here, in this order, because the page is set up from the closed tree's row count.
        view->setAllOpen(false);
        pageOf(3);
        view->vScroll.scroll(0, false, false);
        // The second brick inside the second sub.ldr: its node opens on the way.
        TLinePath path;
        path.add(main->getLine(6));
        path.add(main->file->subFiles[1]->getLine(3));
        session->selection.selectItem(path, nullptr, false, 0, true);
        view->hotPath.clear();
        // The bare view is not told of selection changes by the event hub in this test, so the
        // reason and the pointer's place are handed over directly.
        view->selectionChanged(c.reason, c.pointerHere);
        EXPECT_EQ(view->vScroll.position, c.firstRow);
        EXPECT_EQ(view->rowAt(6)->open, c.firstRow > 0) << "following opens the nodes on the way";
    }
}

TEST_F(SrcWinViewTest, ScrollingCentresARangeThatFitsAndLeavesAVisibleOne)
{
    view->setAllOpen(true);   // 16 rows
    pageOf(5);
    struct Case {
        int top;
        int first;
        int last;
        int topAfter;
    };
    // With 16 rows and a page of 5 the last start is 11. Row 9 gets two rows above it, giving 7,
    // and rows 8 to 10 get one, giving 7 as well. Rows 2 to 12 do not fit and start the page at 2.
    // Row 15 would want 13 and is held at 11, and row 0 would want -2 and is held at 0.
    const Case cases[] = {{0, 1, 3, 0}, {0, 9, 9, 7}, {0, 8, 10, 7}, {0, 2, 12, 2}, {0, 15, 15, 11}, {10, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        view->vScroll.scroll(c.top, false, false);
        view->scrollToRows(c.first, c.last);
        EXPECT_EQ(view->vScroll.position, c.topAfter);
    }
}

TEST_F(SrcWinViewTest, StepChangesAreFollowedOnlyWhenAskedAndMadeByTheUser)
{
    view->setAllOpen(true);
    pageOf(4);
    struct Case {
        bool followStep;
        bool byUser;
        int top;
    };
    // With all nodes open, step 2 covers rows 9 to 15. Its seven rows do not fit the page of four,
    // so the page starts at the step's first row, 9. If either the setting or the user's part is
    // missing, the view stays at 0.
    for (const Case c : {Case{false, true, 0}, Case{true, false, 0}, Case{true, true, 9}}) {
        SCOPED_TRACE(std::to_string(c.followStep) + std::to_string(c.byUser));
        settings.followStep = c.followStep;
        view->vScroll.scroll(0, false, false);
        session->curStep = 2;
        view->stepChanged(c.byUser);
        EXPECT_EQ(view->vScroll.position, c.top);
    }
}

TEST_F(SrcWinViewTest, CurrentStepBackgroundCoversTheVisibleRowsOfTheStep)
{
    pageOf(4);
    int first = -1;
    int last = -1;
    session->curStep = 1;
    // The result is cut to the page. Step 1 covers rows 0 to 4, but a page of four from the top
    // shows just 0 to 3.
    ASSERT_TRUE(view->curStepRows(first, last));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 3);
    session->curStep = 2;
    EXPECT_FALSE(view->curStepRows(first, last)) << "step 2 starts below the page";
    // A page that starts at row 3 shows rows 3 to 6. Step 2 covers rows 5 to 7, so 5 and 6 are
    // left.
    view->vScroll.scroll(3, false, false);
    ASSERT_TRUE(view->curStepRows(first, last));
    EXPECT_EQ(first, 5);
    EXPECT_EQ(last, 6);
    settings.showCurStep = false;
    EXPECT_FALSE(view->curStepRows(first, last));
}

// The window over the same model, 300 x 200 pixels at the canvas origin.
class SrcWinTest : public SrcWinViewTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the window shows the current session of the global
        // edit manager and both have to exist by then.
        SrcWinViewTest::SetUp();
        win = std::make_unique<TSrcWin>(true);
        win->rect = TRect{0, 0, 300, 200};
        win->localRect = win->rect;
        // Row height, text frame and the current view are read by the helpers below, so the window
        // is laid out before a test starts.
        win->layout();
    }
    void TearDown() override
    {
        // The window is destroyed while the session and the global edit manager it works with are
        // still in place. The base teardown removes them.
        win.reset();
        SrcWinViewTest::TearDown();
    }
    // A pointer event of the kind at x and y counted from the window's top left.
    TInputState pointerAt(int kind, int x, int y, bool shift = false, bool ctrl = false)
    {
        TInputState event;
        event.kind = kind;
        event.x = win->rect.x + x;
        // Events count y from the canvas' bottom, the helpers from the window's top. In this
        // window of height 200 at the origin, y 50 from the top becomes 150.
        event.y = win->rect.y + win->rect.height - y;
        event.shiftDown = shift;
        event.ctrlDown = ctrl;
        event.leftDown = kind == ptrLeftDown;
        return event;
    }
    int rowMiddle(int row) const
    {
        // The scroll position is taken off, so the row number is that of the whole tree. With text
        // starting at y 14 and rows 12 high, row 3 is probed at 14 + 36 + 6 = 56. A row scrolled
        // off the page yields a y outside the text.
        return win->textRect.y + (row - win->curView->vScroll.position) * win->rowHeight + win->rowHeight / 2;
    }
    void press(int kind, int x, int row, bool shift = false, bool ctrl = false)
    {
        TInputState event = pointerAt(kind, x, rowMiddle(row), shift, ctrl);
        win->mouseInput(event, 0, 0);
    }
    // One indent step past the left edge of the text lies beyond the column of the node icons, so
    // a press there reaches the text of a top-level row. Four pixels from the left edge, by
    // contrast, hits the icon.
    int textX() const { return win->textRect.x + win->indentStep + 4; }
    // The text of each row the window shows.
    std::vector<std::string> shownRows()
    {
        std::vector<std::string> out;
        // These are the rows of the window's own view. The fixture's view is another view of the
        // same session, with its own open nodes and scroll position.
        for (const TSrcNode* node : win->curView->getRows()) {
            TWideString text;
            node->line->getLineText(text, false, false);
            out.push_back(text.toUTF8());
        }
        return out;
    }

    std::unique_ptr<TSrcWin> win;
};

TEST_F(SrcWinTest, TextFrameStartsBelowTheTitleBarOfAFloatingWindow)
{
    for (const bool docked : {true, false}) {
        SCOPED_TRACE(docked ? "docked" : "floating");
        TSrcWin other(docked);
        other.rect = TRect{0, 0, 300, 200};
        other.layout();
        // A floating window gives up 16 more pixels at the top. On the right and at the bottom 23
        // pixels stay free, so in a window 300 wide the frame runs from x 8 to 277. The text
        // starts 6 pixels below the top of the frame.
        const int top = docked ? 8 : 24;
        EXPECT_EQ(other.frameRect.y, top);
        EXPECT_EQ(other.frameRect.x, 8);
        EXPECT_EQ(other.frameRect.x + other.frameRect.width, 300 - 23);
        EXPECT_EQ(other.frameRect.y + other.frameRect.height, 200 - 23);
        EXPECT_EQ(other.textRect.y, top + 6);
        EXPECT_EQ(other.curView, other.viewFor(session)) << "it shows the current session";
    }
}

// The log says what the window shows: a sub-file read while its file still
// loads is renamed when the load completes, with the same rows, and the rows
// are logged again under the new name; an unchanged layout logs nothing.
TEST_F(SrcWinTest, TheShownRowsAreLoggedAgainUnderANewNameOnly)
{
    TLogMainContext mainContext;
    vornik::test::TScopedGlobal<TLogMainContext> useMainContext(logMainContext, &mainContext);
    const auto shownLines = [this] {
        const std::string text = logText();
        std::vector<std::string> lines;
        for (size_t at = text.find("Source window shows "); at != std::string::npos;
             at = text.find("Source window shows ", at + 1)) {
            // Each match is cut at the end of its log line. If the log ends without a line break,
            // find returns npos and the count becomes so large that substr takes the rest of the
            // text.
            lines.push_back(text.substr(at, text.find('\n', at) - at));
        }
        return lines;
    };
    // The fixture's window has laid out its rows already.
    const size_t before = shownLines().size();
    win->relayout(true, false);
    win->layout();
    EXPECT_EQ(shownLines().size(), before) << "the same rows of the same name are not logged again";

    // The name is changed directly on the sub-file and no event is posted, so the new layout
    // itself has to notice that it differs from the one logged last.
    session->subFile->name = TWideString("renamed.ldr");
    win->relayout(true, false);
    win->layout();
    const std::vector<std::string> lines = shownLines();
    ASSERT_EQ(lines.size(), before + 1);
    EXPECT_NE(lines.back().find("rows of \"renamed.ldr\""), std::string::npos) << lines.back();
}

TEST_F(SrcWinTest, PointerPicksRowsIconsAndScrollBars)
{
    struct Case {
        const char* what;
        int x;
        int y;
        int code;
    };
    const int iconX = win->textRect.x + 4;
    // A row's text has the code row + 1, so row 3 gives 4 and 0 is free to mean nothing. Icons
    // count down from their own base, and the parts of a scroll bar are given as the complement of
    // the part, which keeps the three kinds apart.
    const Case cases[] = {
        {"row text", textX(), rowMiddle(3), 4},
        {"the icon of an openable reference", iconX, rowMiddle(2), srcWinIconHotBase - 2},
        {"left of a part's text", iconX, rowMiddle(3), 0},
        {"the vertical bar's track", win->rect.width - 15, win->frameRect.y + win->frameRect.height - 4, ~sbpTrackAfter},
        {"outside the text", 2, 2, 0},
    };
    // The bar is set up by hand with 40 rows and a page of 5, more than the model has. At position
    // 0 the thumb is then at the top, and the probe four pixels above the bottom falls on the
    // track after it.
    win->curView->vScroll.setup(false, win->rect.width - 23, win->frameRect.y, 16, win->frameRect.height, 40, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(win->hitTest(c.x, c.y), c.code);
    }
}

TEST_F(SrcWinTest, ClicksSelectOpenNodesAndSetTheStep)
{
    session->interactionMode = 1;
    press(ptrLeftDown, textX(), 3);
    press(ptrLeftDown, textX(), 6, true);
    // selectedRows asks the fixture's view, which shares the session's selection with the window.
    // Its nodes stay closed when the window's icon is pressed below, so these numbers do not move
    // along with the window's rows.
    EXPECT_EQ(selectedRows(), (std::set<int>{3, 4, 5, 6})) << "SHIFT+click selects the range";

    press(ptrLeftDown, win->textRect.x + 4, 2);
    EXPECT_EQ(win->curView->rowCount(), 12) << "the icon opened sub.ldr";

    // sub.ldr's four rows now stand above the STEP line, which moves from row 4 to row 8. The line
    // still closes step 1.
    press(ptrDoubleClick, textX(), 8);   // the STEP line, moved down by the open node
    EXPECT_EQ(session->curStep, 1);

    struct Hint {
        int x;
        int y;
        const char* text;
    };
    for (const Hint h : {Hint{win->textRect.x + 4, rowMiddle(2), "Collapse subfile lines"},
                         Hint{win->rect.width - 15, win->frameRect.y + win->frameRect.height - 4, "Scroll lines."}}) {
        TInputState move = pointerAt(ptrMotion, h.x, h.y);
        win->mouseInput(move, 0, 0);
        EXPECT_EQ(move.hint.toUTF8(), h.text);
        EXPECT_EQ(move.cursorKind, cursorKindHand);
    }
    // The second press on the same icon closes the node again, and the hint has to change from
    // collapsing to expanding.
    press(ptrLeftDown, win->textRect.x + 4, 2);
    TInputState overIcon = pointerAt(ptrMotion, win->textRect.x + 4, rowMiddle(2));
    win->mouseInput(overIcon, 0, 0);
    EXPECT_EQ(overIcon.hint.toUTF8(), "Expand subfile lines");
    TInputState overText = pointerAt(ptrMotion, textX(), rowMiddle(5));
    win->mouseInput(overText, 0, 0);
    EXPECT_FALSE(overText.hint.isEmpty()) << "a row's hint describes its line";
}

TEST_F(SrcWinTest, WheelScrollsOneRowOrAPageWithCtrl)
{
    // The window is made lower so that not all eight rows fit. Otherwise there would be nothing to
    // scroll and the wheel could not be seen to work.
    win->rect = TRect{0, 0, 300, 100};
    win->relayout(false, false);
    win->layout();
    const int page = win->curView->vScroll.pageSize;
    ASSERT_LT(page, 8);
    TInputState down = pointerAt(ptrWheel, textX(), rowMiddle(0));
    down.wheel = -1;
    win->mouseInput(down, 0, 0);
    EXPECT_EQ(win->curView->vScroll.position, 1);
    down.ctrlDown = true;
    win->mouseInput(down, 0, 0);
    // The second turn moves a whole page but stops at the last start. With a page of 4 that is the
    // smaller of 1 + 4 = 5 and 8 - 4 = 4.
    EXPECT_EQ(win->curView->vScroll.position, std::min(1 + page, 8 - page));
    EXPECT_EQ(win->curView->hScroll.position, 0) << "the wheel never moves the horizontal bar";
}

// Scrolled right to the end, the text stands as many characters left as the
// user's least width ("defHorWidth") goes past the page; a narrower setting
// than the page leaves nothing to scroll.
TEST_F(SrcWinTest, TheTextScrollsRightAsFarAsTheLeastWidthTheUserSet)
{
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    // The number of whole characters that fit between the frame's inner margins. The frame is 269
    // wide, so with characters of 7 pixels it is 257 / 7 = 36, and a least width of 300 lets the
    // text move (300 - 36) * 7 = 1848 pixels.
    const int page = (win->frameRect.width - 12) / win->charWidth;
    for (const int least : {300, 40, 0}) {
        SCOPED_TRACE(least);
        env.defHorWidth = least;
        win->relayout(false, false);
        win->layout();
        const int textLeft = win->rowTextLeft(0);
        // A target far past the end is used because the bar stops at its own limit, and that limit
        // is what the test measures.
        win->curView->hScroll.scroll(1000000, false, false);
        EXPECT_EQ(textLeft - win->rowTextLeft(0), std::max(least - page, 0) * win->charWidth);
        // Back to the left end, since the next round reads textLeft before it scrolls.
        win->curView->hScroll.scroll(0, false, false);
    }
}

TEST_F(SrcWinTest, DrawsTheCurrentStepAndTheSelection)
{
    vornik::test::TGLTestContext gl(300, 200);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    session->interactionMode = 1;
    session->curStep = 2;
    press(ptrLeftDown, textX(), 1);
    win->paintContent();
    gl.capture();
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());

    const TGuiColors& colours = currentGuiColors();
    // Colours are stored from 0 to 1 and pixels from 0 to 255. A difference of 2 is allowed in
    // every channel for rounding when the colour is drawn.
    auto near = [](const vornik::test::TRgb& pixel, const TVec4f& colour) {
        return std::abs(pixel.r - colour.x * 255) <= 2 && std::abs(pixel.g - colour.y * 255) <= 2 &&
               std::abs(pixel.b - colour.z * 255) <= 2;
    };
    const int x = win->textRect.x + win->textRect.width - 3;
    // The picture's y counts from the bottom, so the row's middle is taken off the window height
    // of 200. Step 2 begins at row 5, which puts row 6 inside it and row 3 in step 1.
    auto pixelAtRow = [&](int row) { return gl.pixel(x, 200 - rowMiddle(row)); };
    EXPECT_TRUE(near(pixelAtRow(6), colours.sourceWin_curStepBG)) << "a row of step 2";
    EXPECT_TRUE(near(pixelAtRow(3), colours.sourceWin_BG)) << "a row of step 1";
    EXPECT_FALSE(near(pixelAtRow(1), colours.sourceWin_BG)) << "the selected row is highlighted";
    // The icon's left edge, wherever the rasteriser puts a line on the pixel grid.
    auto iconEdgeAtRow = [&](int row) {
        const int y = 200 - 1 - rowMiddle(row);
        for (int dx = -1; dx <= 1; dx++) {
            if (near(gl.pixel(win->textRect.x + dx, y), colours.sourceWin_mainLines)) return true;
        }
        return false;
    };
    EXPECT_TRUE(iconEdgeAtRow(2)) << "sub.ldr's node icon";
    EXPECT_FALSE(iconEdgeAtRow(3)) << "no icon for a part";
}

TEST_F(SrcWinTest, CommandsActOnTheActiveWindow)
{
    TOwningArray<TAction> actions;
    addSrcWinActions(actions);
    constexpr int navFirst = swcCommandCount;   // the scroll commands follow the window's own
    ASSERT_EQ(actions.count, navFirst + static_cast<int>(navCommandCount));
    auto action = [&](int i) { return actions[i]; };
    auto nameOf = [](const TAction* a) {
        TWideString name;
        a->getName(name);
        return name.toUTF8();
    };
    // The window exists, but it has not been activated, and the commands look for the active one.
    EXPECT_FALSE(action(swcExpAll)->isEnabled()) << "no active source window yet";
    TWideString state;
    action(swcToggleFollowSel)->getStateText(state);
    EXPECT_EQ(state.toUTF8(), "none");

    win->activate();
    struct Case {
        int index;
        const char* name;
        int id;
        const char* key;
    };
    const Case table[] = {{swcClose, "srcWin_close", 80000, ""},
                          {swcExpAll, "srcWin_expAll", 80002, "SHIFT+*"},
                          {swcNodeColAll, "srcWin_nodeColAll", 80005, "CTRL+*"},
                          {swcFlipScroll2Shadow, "srcWin_flipScroll2Shadow", 80011, ""},
                          {navFirst + navPageDown, "srcWin_scrollPageDown", 81005, "PGDN"}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nameOf(action(c.index)), c.name);
        EXPECT_EQ(action(c.index)->getId(), c.id);
        // An empty key text in the table stands for a command without a default key, which is
        // compared with noHotKey instead of being parsed.
        EXPECT_EQ(action(c.index)->getDefHotKey(), *c.key ? str2HotKey(TWideString(c.key)) : noHotKey);
    }

    ASSERT_TRUE(action(swcExpAll)->isEnabled());
    EXPECT_TRUE(action(swcExpAll)->execute(1));
    EXPECT_EQ(win->curView->rowCount(), 16);
    // execute reports whether something changed. All 16 rows are open by now, so a second run has
    // nothing to do and returns false.
    EXPECT_FALSE(action(swcExpAll)->execute(1)) << "nothing left to open";
    ASSERT_TRUE(action(swcColAll)->isEnabled());
    EXPECT_TRUE(action(swcColAll)->execute(1));
    EXPECT_EQ(win->curView->rowCount(), 8);

    struct Cycle {
        int step;
        const char* state;
    };
    ASSERT_TRUE(action(swcToggleFollowSel)->isEnabled());
    // The setting has three values and wraps around both ways, starting from the default that
    // follows new selections. One step gives "On changes", the next "No", one back "On changes"
    // again, and three steps make a full round that ends where it began.
    for (const Cycle c : {Cycle{1, "On changes"}, Cycle{1, "No"}, Cycle{-1, "On changes"}, Cycle{3, "On changes"}}) {
        EXPECT_TRUE(action(swcToggleFollowSel)->execute(c.step));
        action(swcToggleFollowSel)->getStateText(state);
        EXPECT_EQ(state.toUTF8(), c.state) << "step " << c.step;
    }
    ASSERT_TRUE(action(swcFlipShowCurStep)->isEnabled());
    EXPECT_TRUE(action(swcFlipShowCurStep)->execute(1));
    EXPECT_FALSE(win->settings.showCurStep);

    TAction* pageDown = action(navFirst + navPageDown);
    // The bar gets a page of three rows, so one page down from 0 has to end at row 3.
    win->curView->vScroll.setup(false, 0, 0, 16, 100, win->curView->rowCount(), 3);
    ASSERT_TRUE(pageDown->isEnabled());
    EXPECT_TRUE(pageDown->execute(1));
    EXPECT_EQ(win->curView->vScroll.position, 3);
}

TEST_F(SrcWinTest, KeysTheWindowLeavesGoToTheSessionCommands)
{
    edits.srcWinActions->resetHotKeys();
    edits.sesActions->resetHotKeys();
    TAction* docInfo = nullptr;
    // The command is found by its code name, so the test does not depend on its place in the list.
    // A renamed command fails at the check below instead of being skipped.
    for (TAction* a : edits.sesActions->actions) {
        TWideString name;
        a->getName(name);
        if (name.toUTF8() == "editSes_flipDocInfoVis") docInfo = a;
    }
    ASSERT_NE(docInfo, nullptr);
    TWideString before;
    docInfo->getStateText(before);
    TInputEvent event;
    event.kind = iekKeyDown;
    event.hotKey = str2HotKey(TWideString("CTRL+I"));
    // The key goes to the window, which has no use for it. The session's command is seen to run by
    // its state text, which must differ from the one read before.
    win->keyInput(event);
    EXPECT_TRUE(event.handled);
    TWideString after;
    docInfo->getStateText(after);
    EXPECT_NE(after, before);
}

TEST_F(SrcWinTest, SettingsAreStoredByTheirCodeNames)
{
    win->settings = TSrcWinSettings{tfShort, false, fsOnChange, true, false, false};
    TIniKeyList keys;
    // The second argument gives the direction: false writes the settings into the list, true reads
    // them from it.
    win->cfgIO(keys, false);
    struct Key {
        const char* key;
        const char* value;
    };
    for (const Key k : {Key{"textFormat", "short"}, Key{"followSel", "change"}}) {
        EXPECT_EQ(keys.getValue(TWideString(k.key), TWideString()).toUTF8(), k.value) << k.key;
    }
    TSrcWin other(false);
    other.cfgIO(keys, true);
    EXPECT_TRUE(other.settings == win->settings);

    TIniKeyList odd;
    odd.setValue(TWideString("followSel"), TWideString("sometimes"));
    // The window still holds the short format read before. The list has no textFormat key at all,
    // so the official format found afterwards shows that a missing key resets the setting to its
    // default instead of keeping the old value.
    other.cfgIO(odd, true);
    EXPECT_EQ(other.settings.followSel, fsOnNew) << "an unknown value reads as the default";
    EXPECT_EQ(other.settings.textFormat, tfOfficial);
}

// The rows' text in a real monospaced face.
TEST_F(SrcWinTest, WritesTheRowsInTheThemeFont)
{
    vornik::test::TGLTestContext gl(300, 200);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    // The GL functions can only be loaded once a context is current, so this has to follow the
    // creation of the test context.
    ASSERT_EQ(glewInit(), static_cast<GLenum>(GLEW_OK));
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    {
        // The block makes sure that the face is gone before FT_Done_FreeType closes its library.
        // Inside it, locals are destroyed in reverse order, so the global theme is put back before
        // the theme and the face it points to disappear.
        TFontFace face(TWideString("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"), 12, library, false);
        ASSERT_TRUE(face.prep(nullptr));
        TGuiTheme theme;
        theme.fonts.sourceWin_text.face = &face;
        vornik::test::TScopedGlobal<TGuiTheme> useTheme(guiTheme, &theme);
        // The new face changes the height of the rows and the width of the characters, so a layout
        // made with the old metrics cannot be used for painting or for rowMiddle.
        win->relayout(false, false);
        win->paintContent();
        gl.capture();
        EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());

        // Row 1 is "0 Main": some pixels of its first characters differ from the background.
        const TVec4f& bg = currentGuiColors().sourceWin_BG;
        int inked = 0;
        const int top = rowMiddle(1) - win->rowHeight / 2;
        for (int y = top; y < top + win->rowHeight; y++) {
            for (int x = textX() - 4; x < textX() + 40; x++) {
                const vornik::test::TRgb p = gl.pixel(x, 200 - 1 - y);
                // A pixel counts as text if its red or green is more than 30 steps from the
                // background. Blurred glyph edges close to the background are not counted, and one
                // clear pixel is enough.
                if (std::abs(p.r - bg.x * 255) > 30 || std::abs(p.g - bg.y * 255) > 30) inked++;
            }
        }
        EXPECT_GT(inked, 0);
        // The window gives back its GL objects, and after it the face, while the context is still
        // there.
        win->releaseGL();
        face.release();
    }
    FT_Done_FreeType(library);
}

TEST_F(SrcWinTest, TextFormatChangeRelaysOutEveryWindowAndGo2SelScrolls)
{
    TSrcWin other(false);
    other.rect = TRect{0, 0, 300, 200};
    other.layout();
    win->layout();
    win->activate();
    TSrcWinAction toggle(swcToggleTextFormat);
    ASSERT_TRUE(toggle.isEnabled());
    // The command works on the active window, so win has to be activated before. Both windows must
    // ask for a new layout, although just the active one's setting has changed.
    ASSERT_TRUE(toggle.execute(1));
    EXPECT_EQ(win->settings.textFormat, tfShort);
    EXPECT_EQ(other.settings.textFormat, tfOfficial) << "only the active window's setting";
    EXPECT_TRUE(win->layoutDirty);
    EXPECT_TRUE(other.layoutDirty) << "every source window lays out again";

    TSrcWinAction go2Sel(swcGo2Sel);
    win->curView->vScroll.setup(false, 0, 0, 16, 100, win->curView->rowCount(), 2);
    ASSERT_TRUE(go2Sel.isEnabled());
    EXPECT_FALSE(go2Sel.execute(1)) << "nothing selected";
    // The window would follow the selection by itself.
    win->settings.followSel = fsNone;
    TLinePath path;
    path.add(main->getLine(6));
    session->selection.selectItem(path, nullptr, false, 0, true);
    EXPECT_TRUE(go2Sel.execute(1));
    // Eight rows with a page of two allow starts up to 6, so the selected row 6 becomes the top
    // row.
    EXPECT_EQ(win->curView->vScroll.position, 6);
}

TEST_F(SrcWinTest, FollowsTheSelectionAndTheStepItHearsOfOnTheHub)
{
    win->curView->vScroll.setup(false, 0, 0, 16, 100, win->curView->rowCount(), 2);
    TLinePath path;
    path.add(main->getLine(6));
    session->selection.selectItem(path, nullptr, false, 0, true);
    EXPECT_EQ(win->curView->vScroll.position, 6) << "a new selection scrolls into view";
    EXPECT_EQ(win->curView->anchor.count, 1) << "the last selected item becomes the anchor";

    win->settings.followStep = true;
    ASSERT_TRUE(session->setCurStepNr(1, false));
    EXPECT_EQ(win->curView->vScroll.position, 6) << "a step change the user did not make is not followed";
    ASSERT_TRUE(session->setCurStepNr(2, true));
    // Going to step 2 first makes this call a real change from 2 to 1. Step 1 is already current
    // after the call that was not followed, so asking for it directly would change nothing.
    ASSERT_TRUE(session->setCurStepNr(1, true));
    EXPECT_EQ(win->curView->vScroll.position, 0) << "the first step's rows, longer than a page, start at the top";
}

TEST_F(SrcWinTest, UndoStepsOfItsSessionRebuildTheRows)
{
    win->layout();
    // The flag must be down before the events are posted, or the check that it goes up would pass
    // without them.
    ASSERT_FALSE(win->layoutDirty);
    // This list belongs to no session, the one below to the session shown. Apart from that the two
    // events are alike, so the list's session is what decides whether the rows are rebuilt.
    TMutationList elsewhere(nullptr, 96);
    TMutationListEvent otherStep(96, &elsewhere, true);
    eventHub->post(&otherStep);
    EXPECT_FALSE(win->layoutDirty) << "a step of no session the window shows";
    TMutationList here(session, 96);
    TMutationListEvent step(96, &here, true);
    eventHub->post(&step);
    EXPECT_TRUE(win->layoutDirty);
}

// A spring made from a template, as a part dropped from the part bin makes
// one, shows the lines it was given while a worker prepares its coil.
TEST_F(SrcWinTest, ASpringMadeFromATemplateShowsItsLinesWhileItsCoilIsPrepared)
{
    vornik::test::TGLTestContext gl(300, 200);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    TLDFile* shipped = loadText("spring_template.ldr",
                                {"0 Spring", "0 !VORNIK CONTENT [type=spring]",
                                 "0 !VORNIK SPRING_POINT [group=start] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                                 "0 !VORNIK SPRING_POINT [group=end] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]",
                                 "0 !VORNIK SPRING_SECTION [windingCnt=10] [proportion=1]"});
    TLDSubFile* made = newFile(dir / "spring.ldr", skModel)->subFiles[0];
    // The new sub-file starts without the template's content. Copying the lines is what turns it
    // into a spring, which the check for a content handler confirms.
    made->replicateLines(shipped->subFiles[0]);
    ASSERT_NE(made->contentHandler, nullptr) << "not a spring";
    win->showSession(edits.newSession(made, false));
    ASSERT_TRUE(win->paintContent());
    const std::vector<std::string> before = shownRows();
    ASSERT_TRUE(std::any_of(before.begin(), before.end(),
                            [](const std::string& row) { return row.starts_with("0 !VORNIK CONTENT "); }))
        << ::testing::PrintToString(before);

    // What a worker does with the spring before the views draw it.
    ASSERT_TRUE(made->prepData());
    ASSERT_TRUE(win->paintContent());
    EXPECT_EQ(shownRows(), before);
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());
}

// A line that leaves the shown sub-file with no undo step or event the window
// hears of leaves its row at the next paint, which never draws the row from
// the deleted line.
TEST_F(SrcWinTest, ALineDeletedWithoutAWordToTheWindowLeavesItsRowAtTheNextPaint)
{
    vornik::test::TGLTestContext gl(300, 200);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    const std::vector<std::string> before = shownRows();
    int position = main->lineCount;
    TLDLine* added = main->addNewLine(TWideString(placed(4, "sub.ldr", 160).c_str()), position, false);
    ASSERT_NE(added, nullptr);
    TMutationList inserted(session, 96);
    TMutationListEvent step(96, &inserted, true);
    // The insertion is announced as an undo step, so the window takes up the new row in the usual
    // way. That gives it a node for a line that is then removed with no such event.
    eventHub->post(&step);
    ASSERT_TRUE(win->paintContent());
    ASSERT_EQ(shownRows().size(), before.size() + 1);

    // From here on added points to a deleted line and must not be used. The window still has the
    // row's node, and the paint that follows has to drop it before drawing.
    main->deleteLineObject(added, false);
    ASSERT_TRUE(win->paintContent());
    EXPECT_EQ(shownRows(), before);
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());
}

TEST_F(SrcWinTest, HotLinesGoBothWaysBetweenTheWindowAndTheEditingViews)
{
    session->interactionMode = 1;
    TInputState over = pointerAt(ptrMotion, textX(), rowMiddle(3));
    win->mouseInput(over, 0, 0);
    ASSERT_NE(session->hotIntObj, nullptr) << "hovering a row makes its line the session's hot object";
    EXPECT_EQ(session->hotIntObj->getPathLine(), main->getLine(3));
    // The point 2, 2 lies outside the text frame, so the window has no row under the pointer and
    // takes the session's hot object back.
    TInputState away = pointerAt(ptrMotion, 2, 2);
    win->mouseInput(away, 0, 0);
    EXPECT_EQ(session->hotIntObj, nullptr);

    struct Case {
        const char* what;
        std::vector<TLDLine*> path;
        int hotCode;
    };
    TLDSubFile* sub = nullptr;
    ASSERT_TRUE(main->getLine(2)->refersToModel(sub));
    // Row 5 gives the hot code 5 + 1 = 6. For the line inside the closed node there is no row and
    // the code is 0, but the view still keeps the full path of two lines, which the last check of
    // the loop compares.
    const Case cases[] = {
        {"a top-level row", {main->getLine(5)}, 6},
        {"a line inside a closed node has no visible row", {main->getLine(2), sub->getLine(3)}, 0},
        {"no hot object", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TLinePath path;
        for (TLDLine* line : c.path) path.add(line);
        TSessionEvent event(hubChannelHotIntObj, session);
        // p2 points to a local path, which stays valid because the event is posted within the same
        // round. Null stands for no hot object.
        event.p2 = c.path.empty() ? nullptr : &path;
        eventHub->post(&event);
        EXPECT_EQ(win->hotCode, c.hotCode);
        EXPECT_EQ(win->curView->hotPath.count, path.count);
    }
}

TEST_F(SrcWinViewTest, TheNewWindowCommandOpensAFloatingActiveWindowAtThePointer)
{
    // This environment is a local object, so it and the windows it owns are gone when the test's
    // body ends, before TearDown removes the session they show.
    TEnvManager env;
    env.canvasWidth = 800;
    env.canvasHeight = 600;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    constexpr int newSrcWinIndex = 14;
    TAction* command = edits.actions->findById(editManagerActionBase + newSrcWinIndex);
    ASSERT_NE(command, nullptr);
    TWideString name;
    command->getName(name);
    EXPECT_EQ(name.toUTF8(), "srcWin_new");

    struct Case {
        int mouseX;
        int mouseY;
        int x;   // where the window's bottom left corner lands
        int y;
    };
    // The last one would reach past the canvas' top edge and is kept inside.
    const Case cases[] = {{100, 150, 100, 150}, {20, 500, 20, 600 - 200}};
    TSrcWin* before = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mouseY);
        env.lastMouseX = c.mouseX;
        env.lastMouseY = c.mouseY;
        ASSERT_TRUE(command->isEnabled());
        ASSERT_TRUE(command->execute(1));
        TSrcWin* made = edits.activeSrcWin;
        ASSERT_NE(made, nullptr);
        // Every run has to make a window of its own and make it the active one. Finding the window
        // of the round before would mean that the command reused it.
        EXPECT_NE(made, before);
        EXPECT_FALSE(made->docked);
        EXPECT_EQ(made->rect.x, c.x);
        EXPECT_EQ(made->rect.y, c.y);
        EXPECT_EQ(made->rect.height, 200);
        // It shows the current session, and envMan owns it.
        ASSERT_NE(made->curView, nullptr);
        EXPECT_EQ(made->curView->session, session);
        EXPECT_EQ(edits.srcWins[edits.srcWins.count - 1], made);
        before = made;
    }
    EXPECT_EQ(edits.srcWins.count, 2);
}

TEST_F(SrcWinViewTest, AFloatingWindowIsResizedByItsBorderBeforeItsRowsSeeThePress)
{
    TEnvManager env;
    env.canvasWidth = 800;
    env.canvasHeight = 600;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    env.lastMouseX = 100;
    env.lastMouseY = 150;
    TSrcWin* win = edits.createSrcWin(false, true);
    ASSERT_NE(win, nullptr);
    ASSERT_FALSE(win->docked);
    const int selected = session->selection.itemCount();
    // Just inside its bottom edge (y counts up from the canvas' bottom).
    TInputState event;
    event.kind = ptrMotion;
    // The middle of the lower edge is away from the corners, so the press is on one border alone.
    event.x = win->rect.x + win->rect.width / 2;
    event.y = win->rect.y + 2;
    win->mouseInput(event, event.x, event.y);
    EXPECT_EQ(event.hint.toUTF8(), "Resize window.");
    // A fresh event is used for the press, so that a handled flag or hint left by the motion
    // cannot be taken for its result.
    event = TInputState();
    event.kind = ptrLeftDown;
    event.leftDown = true;
    event.x = win->rect.x + win->rect.width / 2;
    event.y = win->rect.y + 2;
    win->mouseInput(event, event.x, event.y);
    EXPECT_TRUE(event.handled);
    EXPECT_EQ(env.dragState, TEnvManager::dsWinResize);
    EXPECT_EQ(session->selection.itemCount(), selected);
    // The press has started a resize that no release ends, so the drag state is reset by hand
    // before the environment goes out of scope.
    env.dragState = TEnvManager::dsIdle;
}

TEST_F(SrcWinTest, TheActiveWindowIsAnnouncedWithTheOneBefore)
{
    struct TRecorder : TEventListener {
        void onEvent(TEvent* event) override
        {
            // The event is copied because it belongs to the poster and need not live on after
            // onEvent returns. Events of other types fail the cast and are passed over.
            if (const auto* e = dynamic_cast<TSrcWinEvent*>(event)) seen.push_back(*e);
        }
        std::vector<TSrcWinEvent> seen;
    } recorder;
    eventHub->subscribe(&recorder, hubChannelActiveSrcWin);
    edits.setActiveSrcWin(win.get());
    edits.setActiveSrcWin(win.get());
    ASSERT_EQ(recorder.seen.size(), 1u) << "only a change is announced";
    EXPECT_EQ(recorder.seen[0].first, nullptr);
    EXPECT_EQ(recorder.seen[0].second, win.get());
    EXPECT_EQ(recorder.seen[0].code, srcWinEventKind);
    EXPECT_EQ(edits.activeWinKind, winKindSource);
    // The recorder is a local object, so it has to be taken off the hub before it goes out of
    // scope. The hub would otherwise keep a pointer to a dead listener.
    eventHub->unsubscribeAll(&recorder);
}

}  // namespace

namespace {

// The clipboard of the pastes below.
class TClipboardEnv : public TEnvManager {
public:
    bool getClipboardText(TWideString& out) override
    {
        out = TWideString(clipboard, true);
        // The result tells whether there was text, but out is written in both cases, so an empty
        // clipboard also empties the caller's string.
        return !clipboard.empty();
    }
    bool clipboardHasText() override { return !clipboard.empty(); }

    std::string clipboard;
};

// The texts of a sub-file's lines, in file order; removed lines (kept for
// their undo steps) are left out.
std::vector<std::string> lineTexts(const TLDSubFile* subFile)
{
    std::vector<std::string> out;
    for (int i = 0; i < subFile->lineCount; i++) {
        const TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive) continue;
        TWideString text;
        line->getLineText(text, false, false);
        out.push_back(text.toUTF8());
    }
    return out;
}

}  // namespace

TEST_F(SrcWinViewTest, RowsOfferInsertionZonesByTheEditingMode)
{
    struct Case {
        const char* what;
        int mode;
        bool openSub;
        int row;
        std::vector<int> zones;   // at the top, the middle and the bottom of a 12 pixel row
    };
    const Case cases[] = {
        {"a top-level row in plain editing: halves", 1, false, 3, {izBefore, izAfter, izAfter}},
        {"a loaded model's reference in plain editing: halves", 1, false, 2, {izBefore, izAfter, izAfter}},
        {"a nested row in plain editing: none", 1, true, 4, {izNone, izNone, izNone}},
        {"a loaded model's reference in nested editing: thirds", 2, false, 2, {izBefore, izInto, izAfter}},
        {"a missing file's reference in nested editing: halves", 2, false, 7, {izBefore, izAfter, izAfter}},
        {"a nested row in nested editing: halves", 2, true, 4, {izBefore, izAfter, izAfter}},
        {"viewing: none", 0, false, 3, {izNone, izNone, izNone}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session->interactionMode = c.mode;
        view->setAllOpen(false);
        if (c.openSub) {
            ASSERT_TRUE(view->setRowOpen(2, true, false));
        }
        std::vector<int> zones;
        // The three heights probe a row 12 pixels high. Split in halves, 6 already belongs to the
        // lower one, which is why the middle reads as after. Split in thirds, 1, 6 and 11 fall
        // into one third each: before, into and after.
        for (const int y : {1, 6, 11}) zones.push_back(view->rowZone(view->rowAt(c.row), y, 12));
        EXPECT_EQ(zones, c.zones);
    }
}

// A press during the source window's paste, duplicate and insert picks puts
// the lines at the point it names, as one undo step, and ends the pick.
TEST_F(SrcWinViewTest, InsertionPicksPutTheLinesAtThePressedPoint)
{
    TClipboardEnv env;
    env.clipboard = placed(4, "pasted.dat") + "\r\n";
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    session->interactionMode = 1;
    const std::vector<std::string> before = lineTexts(main);
    const int rows = view->rowCount();

    struct Case {
        const char* what;
        int code;
        int at;   // the pasted line's index
    };
    // All nodes are closed, so a row's number is also its line's index: before row 3 is index 3,
    // after it index 4. The row count itself is a valid row for the end of the list and puts the
    // line behind the last one.
    const Case pastes[] = {
        {"before a row", srcInsertCode(3, izBefore), 3},
        {"after a row", srcInsertCode(3, izAfter), 4},
        {"at the end", srcInsertCode(rows, izBefore), static_cast<int>(before.size())},
    };
    for (const Case& c : pastes) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(session->pasteClipboard(true, nullptr));
        ASSERT_EQ(session->pickMode, pmSourcePaste);
        // Counted after the paste has begun its pick, so the difference of one below belongs to
        // the insertion alone.
        const int steps = session->undoHistory.getUndoPos();
        EXPECT_TRUE(view->pickInsertPoint(c.code));
        EXPECT_EQ(session->pickMode, pmNone);
        EXPECT_EQ(session->undoHistory.getUndoPos(), steps + 1);
        std::vector<std::string> expected = before;
        expected.insert(expected.begin() + c.at, placed(4, "pasted.dat"));
        EXPECT_EQ(lineTexts(main), expected);
        // Undoing restores the file for the next case. The pasted line may stay in the sub-file in
        // a removed state, which lineTexts leaves out, so the texts equal those from before.
        ASSERT_TRUE(session->undoStep());
        EXPECT_EQ(lineTexts(main), before);
    }

    // Duplicates of the selected brick go before the STEP line.
    view->onRowPress(3, false, false);
    ASSERT_TRUE(session->setPickMode(pmSourceDuplicate));
    EXPECT_TRUE(view->pickInsertPoint(srcInsertCode(4, izBefore)));
    std::vector<std::string> expected = before;
    expected.insert(expected.begin() + 4, before[3]);
    EXPECT_EQ(lineTexts(main), expected);
    EXPECT_EQ(session->pickMode, pmNone);
    ASSERT_TRUE(session->undoStep());

    // A code past the end names no point: the pick ends with nothing inserted.
    ASSERT_TRUE(session->pasteClipboard(true, nullptr));
    EXPECT_FALSE(view->pickInsertPoint(srcInsertCode(rows + 1, izBefore)));
    EXPECT_EQ(session->pickMode, pmNone);
    EXPECT_EQ(lineTexts(main), before);
}

// Lines pasted into a loaded model's reference in nested editing go into
// that model.
TEST_F(SrcWinViewTest, APasteIntoAReferenceLandsInTheReferencedModel)
{
    TClipboardEnv env;
    env.clipboard = placed(4, "pasted.dat") + "\r\n";
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    session->interactionMode = 2;
    TLDSubFile* sub = nullptr;
    ASSERT_TRUE(main->getLine(2)->refersToModel(sub));
    const std::vector<std::string> before = lineTexts(sub);
    ASSERT_TRUE(session->pasteClipboard(true, nullptr));
    EXPECT_TRUE(view->pickInsertPoint(srcInsertCode(2, izInto)));
    std::vector<std::string> expected = before;
    // Pasting into a reference names no line inside the model, so the new line is expected behind
    // the model's last one.
    expected.push_back(placed(4, "pasted.dat"));
    EXPECT_EQ(lineTexts(sub), expected);
}

TEST_F(SrcWinTest, PressesDuringAPastePickTheInsertionPoint)
{
    TClipboardEnv env;
    env.clipboard = placed(4, "pasted.dat") + "\r\n";
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    session->interactionMode = 1;
    ASSERT_TRUE(session->pasteClipboard(true, nullptr));
    // The layout is done again after the pick has begun, so that the hit test below works on the
    // rows as they stand during the pick.
    win->relayout(false, false);
    win->layout();

    // Left of the text, in the row's lower half: the pick takes the whole row.
    const int lower = rowMiddle(5) + win->rowHeight / 4;
    TInputState over = pointerAt(ptrMotion, win->textRect.x + 2, lower);
    win->mouseInput(over, 0, 0);
    EXPECT_EQ(win->hotCode, srcInsertCode(5, izAfter));
    EXPECT_EQ(over.hint.toUTF8(), "Insert items.");
    // Two pixels below the last row there is no row to hit, but during a pick the free space
    // stands for the end of the file and gives the row count as its row.
    const int below = win->textRect.y + win->curView->rowCount() * win->rowHeight + 2;
    EXPECT_EQ(win->hitTest(textX(), below), srcInsertCode(win->curView->rowCount(), izBefore))
        << "below the last row lies the end";

    TInputState pressed = pointerAt(ptrLeftDown, win->textRect.x + 2, lower);
    win->mouseInput(pressed, 0, 0);
    EXPECT_TRUE(pressed.handled);
    EXPECT_EQ(session->pickMode, pmNone);
    TWideString text;
    // After row 5 means index 6, as the window's nodes are all closed and rows and lines have the
    // same numbers.
    main->getLine(6)->getLineText(text, false, false);
    EXPECT_EQ(text.toUTF8(), placed(4, "pasted.dat"));
}

// A press on a selected row arms a drag that starts past five pixels; a drop
// on the window moves the selected lines to the point under the pointer as
// one undo step, and a drag that ends elsewhere leaves them where they were.
TEST_F(SrcWinTest, SelectedRowsDragToTheDropPoint)
{
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    session->interactionMode = 1;
    const std::vector<std::string> before = lineTexts(main);
    press(ptrLeftDown, textX(), 3);
    ASSERT_EQ(selectedRows(), std::set<int>{3});

    // The first press selected the row. Just this second one, on a row already selected, can arm
    // the drag, which is why two presses are needed.
    TInputState press3 = pointerAt(ptrLeftDown, textX(), rowMiddle(3));
    win->mouseInput(press3, 0, 0);
    ASSERT_TRUE(win->dragArmed) << "a press on a selected row arms a drag";
    // Four pixels to the side is still within the limit, so a slightly unsteady click does not
    // begin to move lines.
    TInputState near = pointerAt(ptrMotion, textX() + 4, rowMiddle(3));
    near.leftDown = true;
    win->mouseInput(near, 0, 0);
    EXPECT_EQ(session->pickMode, pmNone) << "five pixels are not a drag yet";
    // What an earlier placement left: the views draw dragged lines by it.
    TMatrix moved;
    moved[12] = 9.0;
    session->setGridPosOri(&moved, nullptr, nullptr, true);
    TInputState far = pointerAt(ptrMotion, textX(), rowMiddle(6));
    far.leftDown = true;
    win->mouseInput(far, 0, 0);
    ASSERT_EQ(session->pickMode, pmDragSel);
    ASSERT_NE(env.dragObject, nullptr);
    EXPECT_EQ(env.dragObject->source, win.get());
    EXPECT_EQ(env.dragObject->getKind(), dkContent) << "other windows cannot tell the selection from nothing";
    EXPECT_TRUE(session->selGridPlacement.isIdentity(false)) << "the lines start drawn away from where they are";
    // Back from an edit view that moved them: shown where they are again.
    session->setGridPosOri(&moved, nullptr, nullptr, true);
    win->pointerEnter(far);
    EXPECT_TRUE(session->selGridPlacement.isIdentity(false)) << "still drawn where the edit view put them";
    EXPECT_EQ(env.dragWin, win.get());

    // Dropped in the lower half of the last brick's row (6 sub.ldr): after it.
    const int steps = session->undoHistory.getUndoPos();
    TInputState drop = pointerAt(ptrLeftUp, textX(), rowMiddle(6) + win->rowHeight / 4);
    int result = 0;
    EXPECT_TRUE(win->handleDrop(*env.dragObject, drop, result));
    // The test plays the environment's part at the end of a drag: it asks the window to take the
    // drop and then tells the drag object where it ended and with what result.
    env.dragObject->onDropped(win.get(), result);
    EXPECT_EQ(session->pickMode, pmNone);
    EXPECT_EQ(session->undoHistory.getUndoPos(), steps + 1) << "the move is one undo step";
    std::vector<std::string> expected = before;
    expected.erase(expected.begin() + 3);
    expected.insert(expected.begin() + 6, before[3]);
    EXPECT_EQ(lineTexts(main), expected);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(lineTexts(main), before);

    // Ended over nothing that takes it: the lines stay.
    ASSERT_TRUE(session->startSelDrag(true));
    // The drag object is told that no window took it. It has to end the session's pick mode by
    // itself, or the session would stay in the drag.
    TSrcWinSelDrag lost(win.get(), session);
    lost.onEnd(nullptr);
    EXPECT_EQ(session->pickMode, pmNone);
    EXPECT_EQ(lineTexts(main), before);

    // A CTRL press never arms a drag.
    TInputState ctrlPress = pointerAt(ptrLeftDown, textX(), rowMiddle(5), false, true);
    win->mouseInput(ctrlPress, 0, 0);
    EXPECT_FALSE(win->dragArmed);
}

// A part dragged in from another window: over the window it is the work
// part being inserted, a drop in the lower half of a row puts it after the
// row's line as one step, and leaving the window ends the insertion.
TEST_F(SrcWinTest, APartDraggedInGoesInAtTheRowItIsDroppedOn)
{
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    session->interactionMode = 1;
    TWorkPart part;
    part.setSubfile(main->file->subFiles[2]);
    env.startDrag(std::make_unique<TPartDragObject>(nullptr, part));
    // A quarter of a row below the middle lies in the lower half, so the part goes in after row 3,
    // at index 4.
    const int lower = rowMiddle(3) + win->rowHeight / 4;
    TInputState enter = pointerAt(ptrMotion, textX(), lower);
    win->pointerEnter(enter);
    EXPECT_EQ(session->pickMode, pmPlacePartDrag);
    EXPECT_TRUE(edits.workPart.refersToSubfile(main->file->subFiles[2]));
    win->pointerLeave();
    EXPECT_EQ(session->pickMode, pmNone) << "the insertion outlived the pointer";

    // Leaving has ended the insertion, so the pointer enters once more, and the motion after it
    // tells the window which row lies under the pointer.
    win->pointerEnter(enter);
    win->mouseInput(enter, 0, 0);
    const std::vector<std::string> before = lineTexts(main);
    const int steps = session->undoHistory.getUndoPos();
    int result = 0;
    ASSERT_TRUE(win->handleDrop(*env.dragObject, enter, result));
    // handleDrop was called directly, so the environment still holds its drag. Cancelling it
    // afterwards must neither undo the insertion nor leave the pick mode on.
    env.cancelDrag();
    EXPECT_EQ(session->pickMode, pmNone);
    EXPECT_EQ(session->undoHistory.getUndoPos(), steps + 1);
    const std::vector<std::string> after = lineTexts(main);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_NE(after[4].find("brick.dat"), std::string::npos) << after[4];
    std::vector<std::string> rest = after;
    // Without the new line the file has to equal the old one, which shows that the drop moved or
    // changed nothing else.
    rest.erase(rest.begin() + 4);
    EXPECT_EQ(rest, before);

    // Where editing is off, the part is not taken.
    session->interactionMode = 0;
    env.startDrag(std::make_unique<TPartDragObject>(nullptr, part));
    win->pointerEnter(enter);
    EXPECT_EQ(session->pickMode, pmNone);
    EXPECT_FALSE(win->handleDrop(*env.dragObject, enter, result));
    env.cancelDrag();
    EXPECT_EQ(lineTexts(main), after);
}

// While an insertion waits for a row of this window, the selection grid
// stands at the work placement (where the part goes in), not where the grid
// was left by the selection before: for a part dragged in, for an insertion
// pick the pointer brings in, and for one started while this window is the
// active one.
TEST_F(SrcWinTest, AnInsertionOverTheWindowPutsTheGridAtTheWorkPlacement)
{
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    session->interactionMode = 1;
    session->grid.set(TVec3d(10.0, 0.0, 0.0), TMatrix());
    TMatrix turned;
    turned.setRotate(true, 90.0, 0.0, 1.0, 0.0);
    session->setWorkPlacement(TVec3d(50.0, -8.0, 30.0), turned);
    const TMatrix expected = session->grid.local2WorldMatrix(session->getWorkPosOri());
    // Puts the grid somewhere it cannot be by chance, so that each of the three checks proves that
    // the window has moved it to the work placement. It is called anew before each, since the
    // check before has left the grid in the right place.
    const auto strayGrid = [this] {
        TMatrix elsewhere;
        elsewhere[12] = 400.0;
        const TVec3d stray(-70.0, 0.0, 90.0);
        session->setGridPosOri(&elsewhere, &stray, &stray, true);
    };
    const auto expectAtWork = [&](const char* what) {
        // The matrix is compared element by element with a small tolerance, because a rotation by
        // 90 degrees computed in floating point is not exact.
        for (int i = 0; i < 16; i++) EXPECT_NEAR(session->selGridPlacement[i], expected[i], 1e-9) << what << " " << i;
        EXPECT_NEAR((session->planePos - session->workPos).length(), 0.0, 1e-9) << what;
    };
    TWorkPart part;
    part.setSubfile(main->file->subFiles[2]);
    TInputState enter = pointerAt(ptrMotion, textX(), rowMiddle(3));

    strayGrid();
    env.startDrag(std::make_unique<TPartDragObject>(nullptr, part));
    win->pointerEnter(enter);
    ASSERT_EQ(session->pickMode, pmPlacePartDrag);
    expectAtWork("a part dragged in");
    win->pointerLeave();
    env.cancelDrag();

    ASSERT_TRUE(session->startInsert(false));
    ASSERT_EQ(session->pickMode, pmPlacePartClick);
    // The grid is displaced after the pick has begun, so its place can only be put right by the
    // pointer entering the window.
    strayGrid();
    win->pointerEnter(enter);
    expectAtWork("an insertion pick brought in");
    win->pointerLeave();
    session->setPickMode(pmNone);

    strayGrid();
    // Here the order is the other way round: the grid is displaced first, since with the window
    // active it is startInsert that has to place it, without a pointer event.
    win->activate();
    ASSERT_TRUE(session->startInsert(false));
    expectAtWork("an insertion started in the active window");
    session->setPickMode(pmNone);
}

namespace {

// The line whose dialog the runner below was asked for; it answers as if cancelled.
TLDLine* askedForProps = nullptr;
bool recordPropsDlg(TLDLine* line, TEditManagerSession*)
{
    askedForProps = line;
    return false;
}

}  // namespace

// A middle press opens the properties of the pressed row's line, which the
// dialogs edit as the main selected item.
TEST_F(SrcWinTest, AMiddlePressOpensThePropertiesOfTheRowsLine)
{
    // Dialogs are registered by the kind of line. The rows 3 and 5 are both part references, so
    // this one registration answers for both.
    ASSERT_TRUE(registerPropsDlg(main->getLine(5)->getItemKind(), recordPropsDlg));
    session->interactionMode = 1;
    press(ptrLeftDown, textX(), 3);
    // CTRL adds row 6 to row 3. The middle press on row 5 then has a selection of two others to
    // replace, which shows as the set with 5 alone.
    press(ptrLeftDown, textX(), 6, false, true);

    struct Case {
        const char* what;
        int row;
        bool asked;
        std::set<int> selected;
    };
    // The cases build on each other and must stay in this order. The first leaves row 5 selected,
    // the second presses it again, and the third expects it to be still selected after a press on
    // the FILE line.
    const Case cases[] = {
        {"an unselected row becomes the selection", 5, true, {5}},
        {"a selected row becomes the main item and keeps the others", 5, true, {5}},
        {"a row that cannot be clicked asks for nothing", 0, false, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before each press, so a line recorded in the round before cannot be taken for
        // this one's.
        askedForProps = nullptr;
        press(ptrMiddleDown, textX(), c.row);
        EXPECT_EQ(askedForProps, c.asked ? main->getLine(c.row) : nullptr);
        EXPECT_EQ(selectedRows(), c.selected);
    }

    press(ptrLeftDown, textX(), 3, false, true);
    ASSERT_EQ(selectedRows(), (std::set<int>{3, 5}));
    askedForProps = nullptr;
    press(ptrMiddleDown, textX(), 3);
    EXPECT_EQ(askedForProps, main->getLine(3));
    EXPECT_EQ(selectedRows(), (std::set<int>{3, 5})) << "a selected row keeps the selection";
    // CTRL added row 3 to a selection that began with row 5. The middle press must make row 3 the
    // main item without dropping row 5, because the dialog edits the main item.
    EXPECT_EQ(session->selection.getMainLine(), main->getLine(3));
    // The registration does not end with the fixture, so the recorder is replaced by a runner that
    // just answers as cancelled.
    registerPropsDlg(main->getLine(5)->getItemKind(), [](TLDLine*, TEditManagerSession*) { return false; });
}

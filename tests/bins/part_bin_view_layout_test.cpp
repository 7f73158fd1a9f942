// The part bin window's two arrangements: a window taller than wide lays the
// tabs, caption and filter row out along its top and scrolls rows of cells
// down; a wider one runs them up its left side and scrolls columns of cells
// to the right. What the pointer hits, the minimum size, the cells' rects on
// the canvas, scrolling to a cell and the arrow commands follow the
// arrangement.
#include <memory>
#include <sstream>
#include <string>

#include "app/shell/nav_action.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_state.h"
#include "part_bin_fixture.h"

namespace vornik::test {
namespace {

std::string text(const TRect& r)
{
    std::ostringstream out;
    out << r.x << " " << r.y << " " << r.width << " " << r.height;
    return out.str();
}

class PartBinViewLayout : public PartBinFixture {
protected:
    // A window of the size over a group of 40 parts, laid out with three
    // cells a line (the tab font falls back to 18 pixels without a theme).
    TPartBinView& openWindow(const TRect& rect, bool docked)
    {
        std::string items;
        for (int i = 0; i < 40; i++) items += std::to_string(3001 + i) + ".dat\n";
        writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n\n\n<items>\n" + items);
        start();
        bool loaded = false;
        TPartBinGroup* root = manager->loadGroupFile(TWideString("root"), TWideString("shelf"), loaded, false, false);
        EXPECT_NE(root, nullptr);
        view = std::make_unique<TPartBinView>(docked);
        view->rect = rect;
        view->localRect = TRect(0, 0, rect.width, rect.height);
        view->zoom = 3;
        view->calcLayout();
        view->currentView().pushGroup(root);
        EXPECT_TRUE(view->currentView().shownLevel()->update());
        return *view;
    }

    std::unique_ptr<TPartBinView> view;
};

TEST_F(PartBinViewLayout, AWiderWindowRunsTheTabsUpItsLeftSideAndScrollsColumnsOfCells)
{
    struct Case {
        const char* what;
        TRect rect;
        bool docked;
        bool landscape;
        const char* firstTab;
        const char* lastTab;
        int captionPos;
        const char* dialogButton;
        const char* clearButton;
        const char* filterRect;
        const char* cellArea;
        const char* grid;   // x, y, columns, rows, cell width and height
        const char* scrollBar;
    };
    // The turned picture of the portrait one: tab 1 at the bottom, the
    // filter dialog button below its text and the clear button above it.
    const Case cases[] = {
        {"portrait", TRect(0, 0, 260, 600), true, false, "13 8 34 22", "183 8 34 22", 40, "14 60 24 24",
         "222 60 24 24", "44 60 172 24", "8 84 229 509", "8 86 3 7 76 72", "237 84 16 509"},
        {"landscape", TRect(0, 0, 600, 260), true, true, "8 213 22 34", "8 43 22 34", 40, "60 222 24 24",
         "60 14 24 24", "60 44 24 172", "84 8 509 229", "86 8 7 3 72 76", "84 237 509 16"},
        // floating: the title bar takes the top of the length
        {"floating landscape", TRect(0, 0, 600, 276), false, true, "8 229 22 34", "8 59 22 34", 40, "60 238 24 24",
         "60 30 24 24", "60 60 24 172", "84 24 509 229", "86 24 7 3 72 76", "84 253 509 16"},
        {"square", TRect(0, 0, 300, 300), true, false, "13 8 34 22", "183 8 34 22", 40, "14 60 24 24",
         "262 60 24 24", "44 60 212 24", "8 84 269 209", "9 84 3 2 89 104", "277 84 16 209"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPartBinView& window = openWindow(c.rect, c.docked);
        EXPECT_EQ(window.landscape, c.landscape);
        EXPECT_EQ(text(window.tabRects.front()), c.firstTab);
        EXPECT_EQ(text(window.tabRects.back()), c.lastTab);
        EXPECT_EQ(window.captionPos, c.captionPos);
        EXPECT_EQ(text(window.buttonRects[pbfbDialog]), c.dialogButton);
        EXPECT_EQ(text(window.buttonRects[pbfbClear]), c.clearButton);
        EXPECT_EQ(text(window.filterRect), c.filterRect);
        EXPECT_EQ(text(window.cellArea), c.cellArea);
        const TPartBinGrid& g = window.grid;
        std::ostringstream grid;
        grid << g.x << " " << g.y << " " << g.cols << " " << g.rows << " " << g.cellW << " " << g.cellH;
        EXPECT_EQ(grid.str(), c.grid);
        EXPECT_EQ(text(window.scrollBar.bar), c.scrollBar);
        EXPECT_EQ(window.scrollBar.horizontal, c.landscape);
        // three cells a line, a page of the lines on the screen
        EXPECT_EQ(window.currentView().shownLevel()->cellsPerLine, 3);
        EXPECT_EQ(window.scrollBar.total, 14);
        EXPECT_EQ(window.scrollBar.pageSize, g.visibleLines(c.landscape));
        view.reset();
        stop();
    }
}

TEST_F(PartBinViewLayout, ATurnedWindowTakesTheOtherArrangementAtItsNextLayout)
{
    TPartBinView& window = openWindow(TRect(0, 0, 600, 260), true);
    TPartBinCellList& level = *window.currentView().shownLevel();
    ASSERT_TRUE(window.navigate(navRight));
    window.zoom = 2;
    window.localRect = window.rect = TRect(0, 0, 260, 600);
    window.rectChanged();
    EXPECT_TRUE(window.landscape);
    window.calcLayout();
    ASSERT_TRUE(level.update());
    EXPECT_FALSE(window.landscape);
    EXPECT_FALSE(window.scrollBar.horizontal);
    // two cells a row now, twenty rows, from the second one: the first cell
    // of the second row on the screen is the fifth
    EXPECT_EQ(level.cellsPerLine, 2);
    EXPECT_EQ(window.scrollBar.total, 20);
    const TRect cell = window.getCellRect(0, 1, true);
    EXPECT_EQ(window.hitTest(cell.x + cell.width / 2, cell.y + cell.height / 2), 1 + 4 * partBinHitStride);
}

TEST_F(PartBinViewLayout, ThePointerFindsTabsButtonsFilterTextScrollBarAndCellsInLandscape)
{
    TPartBinView& window = openWindow(TRect(0, 0, 600, 260), true);
    struct Case {
        int x;
        int y;
        int hot;
    };
    const Case cases[] = {
        {15, 230, pbvhTabBase},           // tab 1 at the bottom
        {15, 50, pbvhTabBase - 5},        // tab 6 at the top
        {15, 5, pbvhNone},                // the margin above the strip
        {15, 255, pbvhNone},              // and below it
        {70, 230, pbvhDialogButton},      // the bottom of the filter column
        {70, 20, pbvhClearButton},        // its top
        {70, 120, pbvhFilterText},
        {45, 120, pbvhNone},              // the caption
        {100, 245, int(pbvhScrollBase) - sbpThumb},   // at the start of the bar, half of its length
        {500, 245, int(pbvhScrollBase) - sbpTrackAfter},
        {86 + 36, 8 + 38, 1},             // the first cell, the top of the first column
        {86 + 36, 8 + 76 + 38, 1 + partBinHitStride},
        {86 + 72 + 36, 8 + 38, 1 + 3 * partBinHitStride},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(window.hitTest(c.x, c.y), c.hot);
    }
}

TEST_F(PartBinViewLayout, TheMinimumSizeKeepsTheTabStripAlongTheWindowAndTheRestAcrossIt)
{
    // six tabs of a line of the 18 pixel digits and 4, and 26; 18 and 124
    struct Case {
        TRect rect;
        int minWidth;
        int minHeight;
    };
    for (const Case& c : {Case{TRect(0, 0, 260, 600), 158, 142}, Case{TRect(0, 0, 600, 260), 142, 158}}) {
        TPartBinView& window = openWindow(c.rect, true);
        EXPECT_EQ(window.getMinWidth(), c.minWidth);
        EXPECT_EQ(window.getMinHeight(), c.minHeight);
        view.reset();
        stop();
    }
}

TEST_F(PartBinViewLayout, ACellsCanvasRectCountsFromTheWindowsBottomAndItsItemRectFollowsTheArrangement)
{
    // the window at (100, 50) of the canvas, y up
    TPartBinView& window = openWindow(TRect(100, 50, 600, 260), true);
    EXPECT_EQ(text(window.getCellRect(2, 1, true)), "230 84 72 76");
    EXPECT_EQ(text(window.getCellRect(2, 1, false)), "330 150 72 76");
    // the fifth cell: the second of the second column
    TRect item;
    ASSERT_TRUE(window.getItemRect(1 + 4 * partBinHitStride, true, item));
    EXPECT_EQ(text(item), text(window.getCellRect(1, 1, true)));
    // one column on, it moves left by one
    ASSERT_TRUE(window.navigate(navRight));
    ASSERT_TRUE(window.getItemRect(1 + 4 * partBinHitStride, true, item));
    EXPECT_EQ(text(item), text(window.getCellRect(0, 1, true)));
    EXPECT_EQ(window.hitTest(item.x + item.width / 2, item.y + item.height / 2), 1 + 4 * partBinHitStride);
}

TEST_F(PartBinViewLayout, ACellScrolledToInLandscapeShowsInItsColumn)
{
    TPartBinView& window = openWindow(TRect(0, 0, 600, 260), true);
    TPartBinCellList& level = *window.currentView().shownLevel();
    // cell 30 lies in column 10 of 14, of which the last 7 fit
    ASSERT_TRUE(level.scrollToCell(level.cellAt(30)));
    EXPECT_EQ(window.scrollBar.position, 7);
    TRect item;
    ASSERT_TRUE(window.getItemRect(1 + 30 * partBinHitStride, true, item));
    EXPECT_EQ(text(item), text(window.getCellRect(3, 0, true)));
    // a cell on the screen already moves nothing
    EXPECT_FALSE(level.scrollToCell(level.cellAt(25)));
}

TEST_F(PartBinViewLayout, TheArrowsAlongTheLinesScrollAndTheOthersDoNothing)
{
    struct Case {
        TRect rect;
        int back;
        int forward;
        int across[2];
    };
    const Case cases[] = {
        {TRect(0, 0, 260, 600), navUp, navDown, {navLeft, navRight}},
        {TRect(0, 0, 600, 260), navLeft, navRight, {navUp, navDown}},
    };
    for (const Case& c : cases) {
        TPartBinView& window = openWindow(c.rect, true);
        SCOPED_TRACE(window.landscape ? "landscape" : "portrait");
        for (int command : c.across) {
            EXPECT_FALSE(window.navigates(command));
            EXPECT_FALSE(window.navigate(command));
        }
        EXPECT_EQ(window.scrollBar.position, 0);
        EXPECT_FALSE(window.navigate(c.back));
        EXPECT_TRUE(window.navigate(c.forward));
        EXPECT_EQ(window.scrollBar.position, 1);
        EXPECT_TRUE(window.navigate(c.back));
        EXPECT_EQ(window.scrollBar.position, 0);
        // the last line, and a page back from it: the lines on the screen less one
        EXPECT_TRUE(window.navigate(navEnd));
        EXPECT_EQ(window.scrollBar.position, 14 - window.scrollBar.pageSize);
        EXPECT_TRUE(window.navigate(navPageUp));
        EXPECT_EQ(window.scrollBar.position, 14 - 2 * window.scrollBar.pageSize + 1);
        view.reset();
        stop();
    }
}

}  // namespace
}  // namespace vornik::test

// The cells of a part bin level on the window's grid: slots and hit codes
// with and without the up cell, the lines the scroll bar gets, scrolling that
// keeps the up cell in place, a group change that makes new cells, the way
// back up, and levels whose group the manager removed.
#include <memory>
#include <string>

#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_sys_root_group.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_state.h"
#include "part_bin_fixture.h"

namespace vornik::test {
namespace {

class CellLists : public PartBinFixture {
protected:
    // A shelf whose root holds the part count parts and a link to "child",
    // shown in a window of columns cells a line.
    void open(int parts, int columns)
    {
        std::string items;
        for (int i = 0; i < parts; i++) items += std::to_string(3001 + i) + ".dat\n";
        writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n\n\n<items>\n" + items + "child\n");
        writeText("bins/shelf/child.pbg", "[options]\nkind=basic\n\n\n<items>\n3020.dat\n3021.dat\n");
        start();
        bool loaded = false;
        root = manager->loadGroupFile(TWideString("root"), TWideString("shelf"), loaded, false, false);
        ASSERT_NE(root, nullptr);
        view = std::make_unique<TPartBinView>(true);
        view->localRect = view->rect = TRect(0, 0, 40 * columns + 31, 400);
        view->zoom = columns;
        view->calcLayout();
        ASSERT_EQ(view->grid.cols, columns);
        state().pushGroup(root);
    }
    TPartBinViewState& state() { return view->currentView(); }
    TPartBinCellList& level() { return *state().shownLevel(); }
    // The hit code in the middle of a grid cell.
    int hitAt(int column, int row)
    {
        const TRect r = view->getCellRect(column, row, true);
        return level().hitTest(r.x + r.width / 2, r.y + r.height / 2, column, row);
    }
    // Opens the child group through its cell, the last of the root.
    void openChild(int parts)
    {
        ASSERT_TRUE(level().clickHit(1 + partBinHitStride * parts, false));
        ASSERT_EQ(state().depth(), 2);
    }

    TPartBinGroup* root = nullptr;
    std::unique_ptr<TPartBinView> view;
};

TEST_F(CellLists, TheFirstLevelStartsWithItsFirstCellAndDeeperLevelsWithTheUpCell)
{
    open(6, 3);
    ASSERT_TRUE(level().update());
    EXPECT_FALSE(level().showsUpCell());
    EXPECT_EQ(level().visibleCount(), 7);
    EXPECT_EQ(level().lineCount(), 3);
    EXPECT_EQ(view->scrollBar.total, 3);
    EXPECT_EQ(hitAt(0, 0), 1);
    EXPECT_EQ(hitAt(2, 1), 1 + partBinHitStride * 5);
    EXPECT_EQ(hitAt(1, 2), partBinNoHit);
    int column = -1;
    int row = -1;
    ASSERT_TRUE(level().hitToGridPos(1 + partBinHitStride * 4, column, row));
    EXPECT_EQ(column, 1);
    EXPECT_EQ(row, 1);

    openChild(6);
    ASSERT_TRUE(level().update());
    EXPECT_TRUE(level().showsUpCell());
    EXPECT_EQ(level().shownCount, 3);
    EXPECT_EQ(hitAt(0, 0), partBinUpHit);
    EXPECT_EQ(hitAt(1, 0), 1);
    EXPECT_EQ(hitAt(2, 0), 1 + partBinHitStride);
    // the up cell leads back to the first level
    EXPECT_TRUE(level().clickHit(partBinUpHit, false));
    EXPECT_EQ(state().depth(), 1);
    EXPECT_EQ(state().shownLevel()->group(), root);
}

TEST_F(CellLists, ScrollingKeepsTheUpCellInTheFirstSlotUnlessALineHoldsOneCell)
{
    struct Case {
        int columns;
        int firstSlotHit;   // the first slot's hit code one line down
        int nextCell;       // the cell in the slot after it
    };
    // four a line: the up cell stays and covers cell 3; one a line: it scrolls away
    for (const Case& c : {Case{4, partBinUpHit, 4}, Case{1, 1, 1}}) {
        SCOPED_TRACE(c.columns);
        // a child of many parts, so that the level scrolls
        std::string items;
        for (int i = 0; i < 40; i++) items += std::to_string(3001 + i) + ".dat\n";
        writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n\n\n<items>\nchild\n");
        writeText("bins/shelf/child.pbg", "[options]\nkind=basic\n\n\n<items>\n" + items);
        start();
        bool loaded = false;
        root = manager->loadGroupFile(TWideString("root"), TWideString("shelf"), loaded, false, false);
        view = std::make_unique<TPartBinView>(true);
        view->localRect = view->rect = TRect(0, 0, 40 * c.columns + 31, 200);
        view->zoom = c.columns;
        view->calcLayout();
        state().pushGroup(root);
        openChild(0);
        ASSERT_TRUE(level().update());
        ASSERT_TRUE(view->scrollBar.scroll(1, true, false));
        EXPECT_EQ(hitAt(0, 0), c.firstSlotHit);
        EXPECT_EQ(hitAt(1 % c.columns, 1 / c.columns), 1 + partBinHitStride * c.nextCell);
        view.reset();
        stop();
    }
}

TEST_F(CellLists, AChangedGroupGetsNewCellsAndARemovedGroupIsLeft)
{
    open(3, 2);
    ASSERT_TRUE(level().update());
    const TPartBinCell* before = level().cellAt(0);
    root->deleteItemAt(0);
    ASSERT_TRUE(level().update());
    EXPECT_EQ(level().visibleCount(), 3);
    EXPECT_EQ(level().cellAt(0)->item, root->getItems()[0]);
    EXPECT_NE(level().cellAt(0), before);

    openChild(2);
    TPartBinGroup* child = state().shownLevel()->group();
    ASSERT_NE(child, nullptr);
    // the child goes: its level and what lies beyond it are left, and the
    // window never reaches its cells again
    child->removed = true;
    EXPECT_EQ(state().shownLevel()->group(), root);
    EXPECT_EQ(state().depth(), 1);
    root->removed = true;
    EXPECT_EQ(state().shownLevel(), nullptr);
}

TEST_F(CellLists, TabsWriteAndReadTheirPathTexts)
{
    open(1, 2);
    TPartBinGroup* binRoot = root;
    view.reset();
    view = std::make_unique<TPartBinView>(true);
    TPartBinViewState& tab = state();
    TPartBinGroup* sysRoot = manager->rootGroup;
    ASSERT_NE(sysRoot, nullptr);
    ASSERT_EQ(sysRoot->itemCount(), 1);
    // one bin: the tab starts at its top group
    tab.ensureStart(sysRoot);
    ASSERT_EQ(tab.depth(), 1);
    EXPECT_EQ(tab.shownLevel()->group(), binRoot);
    EXPECT_EQ(tab.getPathText().toUTF8(), "shelf");
    struct Case {
        const char* path;
        int depth;
        const char* written;
    };
    const Case cases[] = {
        {"shelf:child", 2, "shelf:child"},
        {" shelf : CHILD ", 2, "shelf:child"},
        {"shelf:gone:child", 1, "shelf"},
        {"nothing", 1, "shelf"},
        {"", 1, "shelf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        tab.setPathText(TWideString(c.path), sysRoot);
        EXPECT_EQ(tab.depth(), c.depth);
        EXPECT_EQ(tab.getPathText().toUTF8(), c.written);
    }
    // the first level stays when the up action finds nothing above it
    tab.setPathText(TWideString("shelf"), sysRoot);
    tab.setDepth(-1);
    EXPECT_EQ(tab.depth(), 1);
}

TEST_F(CellLists, WithSeveralBinsATabStartsAtTheBinSelection)
{
    writeText("bins/box/root.pbg", "[options]\nkind=basic\n\n\n<items>\n3001.dat\n");
    open(1, 2);
    TPartBinGroup* sysRoot = manager->rootGroup;
    ASSERT_EQ(sysRoot->itemCount(), 2);
    view = std::make_unique<TPartBinView>(true);
    TPartBinViewState& tab = state();
    tab.ensureStart(sysRoot);
    EXPECT_EQ(tab.getPathText().toUTF8(), "?sysRoot?");
    tab.setPathText(TWideString("?sysRoot?"), sysRoot);
    EXPECT_EQ(tab.depth(), 1);
    tab.setPathText(TWideString("box"), sysRoot);
    EXPECT_EQ(tab.depth(), 2);
    EXPECT_EQ(tab.getPathText().toUTF8(), "box");
    EXPECT_EQ(tab.shownLevel()->group()->bin.toUTF8(), "box");
}

}  // namespace
}  // namespace vornik::test

// The cells of a part bin level on the window's grid: slots and hit codes
// with and without the up cell, in rows (portrait) and in columns
// (landscape), the lines the scroll bar gets, scrolling that keeps the up
// cell in place, a group change that makes new cells, the way back up,
// levels whose group the manager removed, category links left out while
// their groups are empty, and templates groups that follow a file saved
// into or out of a template folder.
#include <memory>
#include <string>

#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_sys_root_group.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_filter.h"
#include "bins/part_bin_view_state.h"
#include "bins/part_bin_vocabulary.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_event.h"
#include "library/ld_inventory.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_library_manager.h"
#include "part_bin_fixture.h"
#include "support/wide_path.h"

namespace vornik::test {
namespace {

class CellLists : public PartBinFixture {
protected:
    // A shelf whose root holds the part count parts and a link to "child"
    // of childParts parts, shown in a window of perLine cells a line.
    void open(int parts, int perLine, bool landscape = false, int childParts = 2)
    {
        writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n\n\n<items>\n" + partLines(parts) + "child\n");
        writeText("bins/shelf/child.pbg", "[options]\nkind=basic\n\n\n<items>\n" + partLines(childParts));
        showRoot(perLine, landscape);
    }
    // The shelf's root group, loaded once the manager starts, shown in a
    // window of perLine cells a line.
    void showRoot(int perLine, bool landscape = false)
    {
        start();
        bool loaded = false;
        root = manager->loadGroupFile(TWideString("root"), TWideString("shelf"), loaded, false, false);
        ASSERT_NE(root, nullptr);
        makeView(perLine, landscape);
        state().pushGroup(root);
    }
    // A docked window with cells of 40 pixels, perLine a line: rows of a
    // window eight cells high, or columns of a window three cells wide.
    void makeView(int perLine, bool landscape)
    {
        view = std::make_unique<TPartBinView>(true);
        // Beside the cells: the margins and scroll bar (31) across the
        // lines, the tab strip, caption and filter row (84) and the margin
        // (7) along them.
        const int across = 40 * perLine + 31;
        view->localRect = view->rect =
            landscape ? TRect(0, 0, 84 + 3 * 40 + 7, across) : TRect(0, 0, across, 84 + 8 * 40 + 7);
        view->zoom = perLine;
        view->calcLayout();
        ASSERT_EQ(view->landscape, landscape);
        ASSERT_EQ(view->grid.cellsPerLine(landscape), perLine);
        ASSERT_EQ(view->grid.cellW, 40);
        ASSERT_EQ(view->grid.cellH, 40);
    }
    static std::string partLines(int count)
    {
        std::string items;
        for (int i = 0; i < count; i++) items += std::to_string(3001 + i) + ".dat\n";
        return items;
    }
    // The names of the items whose cells the level shows, in order.
    std::string shownNames()
    {
        std::string names;
        if (!level().update()) return names;
        for (int i = 0; i < level().visibleCount(); i++) names += level().cellAt(i)->item->getNameText().toUTF8() + " ";
        return names;
    }
    TPartBinViewState& state() { return view->currentView(); }
    TPartBinCellList& level() { return *state().shownLevel(); }
    // The hit code in the middle of a grid cell.
    int hitAt(int column, int row)
    {
        const TRect r = view->getCellRect(column, row, true);
        return level().hitTest(r.x + r.width / 2, r.y + r.height / 2, column, row, view->landscape);
    }
    // The hit code of the slot at place in line of the visible window.
    int hitAtSlot(int line, int place) { return view->landscape ? hitAt(line, place) : hitAt(place, line); }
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
    ASSERT_TRUE(level().hitToGridPos(1 + partBinHitStride * 4, false, column, row));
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

TEST_F(CellLists, InLandscapeALineIsAColumnThatTheCellsFillFromTheTop)
{
    open(6, 3, true);
    ASSERT_TRUE(level().update());
    EXPECT_EQ(level().cellsPerLine, 3);
    EXPECT_EQ(level().lineCount(), 3);
    EXPECT_EQ(view->scrollBar.total, 3);
    EXPECT_EQ(view->scrollBar.pageSize, 3);
    struct Case {
        int column;
        int row;
        int cell;   // -1: none
    };
    for (const Case& c : {Case{0, 0, 0}, Case{0, 2, 2}, Case{1, 0, 3}, Case{1, 2, 5}, Case{2, 0, 6}, Case{2, 1, -1}}) {
        SCOPED_TRACE(testing::Message() << c.column << ", " << c.row);
        EXPECT_EQ(hitAt(c.column, c.row), c.cell < 0 ? partBinNoHit : 1 + partBinHitStride * c.cell);
        if (c.cell < 0) continue;
        int column = -1;
        int row = -1;
        ASSERT_TRUE(level().hitToGridPos(1 + partBinHitStride * c.cell, true, column, row));
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(row, c.row);
    }

    // deeper down the up cell tops the first column
    openChild(6);
    ASSERT_TRUE(level().update());
    EXPECT_EQ(hitAt(0, 0), partBinUpHit);
    EXPECT_EQ(hitAt(0, 1), 1);
    EXPECT_EQ(hitAt(0, 2), 1 + partBinHitStride);
    EXPECT_EQ(hitAt(1, 0), partBinNoHit);
}

TEST_F(CellLists, ScrollingKeepsTheUpCellInTheFirstSlotUnlessALineHoldsOneCell)
{
    struct Case {
        int perLine;
        bool landscape;
        int firstSlotHit;   // the first slot's hit code one line on
        int nextCell;       // the cell in the slot after it
    };
    // four a line: the up cell stays and covers cell 3; one a line: it
    // scrolls away; in rows and in columns alike
    for (const Case& c : {Case{4, false, partBinUpHit, 4}, Case{1, false, 1, 1}, Case{4, true, partBinUpHit, 4},
                          Case{1, true, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.perLine << (c.landscape ? " landscape" : " portrait"));
        // a child of many parts, so that the level scrolls
        writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n\n\n<items>\nchild\n");
        writeText("bins/shelf/child.pbg", "[options]\nkind=basic\n\n\n<items>\n" + partLines(40));
        showRoot(c.perLine, c.landscape);
        openChild(0);
        ASSERT_TRUE(level().update());
        ASSERT_TRUE(view->scrollBar.scroll(1, true, false));
        EXPECT_EQ(hitAt(0, 0), c.firstSlotHit);
        const int next = 1 + partBinHitStride * c.nextCell;
        EXPECT_EQ(hitAtSlot(1 / c.perLine, 1 % c.perLine), next);
        // the cell's grid place counts from the first visible line
        int column = -1;
        int row = -1;
        ASSERT_TRUE(level().hitToGridPos(next, c.landscape, column, row));
        EXPECT_EQ(c.landscape ? row : column, 1 % c.perLine);
        EXPECT_EQ(c.landscape ? column : row, 1 / c.perLine);
        view.reset();
        stop();
    }
}

TEST_F(CellLists, AGroupOpenedFromAScrolledLevelShowsItsFirstLine)
{
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        open(40, 2, landscape, 40);
        ASSERT_TRUE(level().update());
        ASSERT_TRUE(view->scrollBar.scroll(3, false, false));
        openChild(40);
        ASSERT_TRUE(level().update());
        EXPECT_EQ(view->scrollBar.position, 0);
        EXPECT_EQ(hitAt(0, 0), partBinUpHit);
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

// The links of a category list hide when empty: a category whose group is
// missing or holds nothing has no cell.
TEST_F(CellLists, ACategoryLinkShowsNoCellWhileItsGroupIsMissingOrEmpty)
{
    struct Case {
        const char* kind;
        const char* shown;
    };
    // links read by a category list hide when empty; those of a basic group do not
    for (const Case& c : {Case{"catList", "full "}, Case{"basic", "empty full missing "}}) {
        SCOPED_TRACE(c.kind);
        writeText("bins/shelf/root.pbg", std::string("[options]\nkind=") + c.kind + "\n\n\n<items>\nempty\nfull\nmissing\n");
        writeText("bins/shelf/full.pbg", "[options]\nkind=basic\n\n\n<items>\n3001.dat\n");
        writeText("bins/shelf/empty.pbg", "[options]\nkind=basic\n");
        showRoot(3, false);
        EXPECT_EQ(shownNames(), c.shown);
        view.reset();
        stop();
    }
}

// A model saved into a template folder is a template from then on: a
// templates group whose rules take it shows its cell at once, before the
// templates inventory lists it; a parts group, or rules that refuse it, do
// not.
TEST_F(CellLists, AModelSavedIntoATemplateFolderJoinsTheTemplatesGroupsThatTakeIt)
{
    TLDLibraryManager library;
    TScopedGlobal<TLDLibraryManager> useLibrary{libMan, &library};
    library.templateLocations.add(folder("templates"));
    std::filesystem::create_directories(dir / "templates");
    std::filesystem::create_directories(dir / "models");
    struct Case {
        const char* source;
        const char* rules;
        const char* shown;
    };
    const Case cases[] = {
        {"templates", "include all", "hose.ldr wheel.ldr "},
        {"templates", "include description wheel", "wheel.ldr "},
        {"templates", "include description tyre", ""},
        {"parts", "include all", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + ": " + c.rules);
        writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n\n\n<items>\ntemplates\n");
        writeText("bins/shelf/templates.pbg", std::string("[options]\nkind=filter\nsortOn=name\nsourceInv=") +
                                                   c.source + "\n\n\n<rules>\n" + c.rules + "\n");
        start();
        bool loaded = false;
        TPartBinGroup* templates =
            manager->loadGroupFile(TWideString("templates"), TWideString("shelf"), loaded, false, false);
        ASSERT_NE(templates, nullptr);
        makeView(3, false);
        state().pushGroup(templates);
        EXPECT_EQ(shownNames(), "");
        for (const char* name : {"wheel.ldr", "hose.ldr"}) {
            const std::string description = name == std::string("wheel.ldr") ? "Wheel" : "Hose";
            writeText(std::filesystem::path("models") / name, "0 " + description + "\r\n0 Name: " + name + "\r\n");
            TLDFile model(widePath(dir / "models" / name), TWideString(), lkNormal, skModel, false);
            ASSERT_TRUE(model.load());
            model.finishLoad();
            ASSERT_TRUE(model.saveAs(folder("templates") + TWideString(name), false, nullptr, nullptr, {}));
            EXPECT_EQ(model.locationKind, lkUsrTemplate);
            TLDSubFile* saved = model.subFiles[0];
            if (name == std::string("wheel.ldr") && std::string(c.shown).find("wheel") != std::string::npos) {
                ASSERT_TRUE(level().update());
                ASSERT_GT(level().visibleCount(), 0);
                EXPECT_EQ(level().cellAt(0)->item->getSubFile(), saved);
            }
            // the group lets go of the file with the model
            TGrowArray<TLDFile*> closing;
            closing.add(&model);
            TLDEvent closed(hubChannelFilesClosing, nullptr, nullptr);
            closed.fileList = &closing;
            hub.post(&closed);
        }
        EXPECT_EQ(shownNames(), c.shown);
        // another model saved over a listed template is that template's cell
        writeText("models/other.ldr", "0 Wheel\r\n0 Name: other.ldr\r\n");
        TLDFile other(widePath(dir / "models" / "other.ldr"), TWideString(), lkNormal, skModel, false);
        ASSERT_TRUE(other.load());
        other.finishLoad();
        ASSERT_TRUE(other.saveAs(folder("templates") + TWideString("wheel.ldr"), false, nullptr, nullptr, {}));
        EXPECT_EQ(shownNames(), c.shown);
        TGrowArray<TLDFile*> closing;
        closing.add(&other);
        TLDEvent closed(hubChannelFilesClosing, nullptr, nullptr);
        closed.fileList = &closing;
        hub.post(&closed);
        view.reset();
        stop();
        std::filesystem::remove_all(dir / "templates");
        std::filesystem::create_directories(dir / "templates");
    }
}

// A template opened from the templates inventory and saved under another
// name outside the template folders is the user's model now: the cell of the
// template shows the template in its folder again, not the moved file.
TEST_F(CellLists, ATemplateSavedOutOfItsFolderLeavesItsCellToTheTemplate)
{
    TLDLibraryManager library;
    TScopedGlobal<TLDLibraryManager> useLibrary{libMan, &library};
    library.templateLocations.add(folder("templates"));
    writeText("templates/hose.ldr", "0 Hose\r\n0 Name: hose.ldr\r\n");
    std::filesystem::create_directories(dir / "models");
    TLDInventory* inventory = library.getInventory(pbsiTemplates);
    auto* entry = new TLDInventoryEntry(inventory);
    entry->state = iesCurrent;
    entry->path = folder("templates") + TWideString("hose.ldr");
    entry->name = TWideString("hose.ldr");
    entry->description = TWideString("Hose");
    entry->locationKind = lkUsrTemplate;
    inventory->entries.add(entry->path, 0, entry);

    writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n\n\n<items>\nhose.ldr:[sourceInv=templates]\n");
    showRoot(3, false);
    ASSERT_EQ(shownNames(), "hose.ldr ");
    TLDSubFile* opened = level().cellAt(0)->item->getSubFile();
    ASSERT_NE(opened, nullptr);
    TLDFile* file = opened->file;
    EXPECT_EQ(file->locationKind, lkUsrTemplate);
    // without workers the load ran at once: the GUI thread's share ends it
    library.processJobResults();
    ASSERT_TRUE(file->saveAs(folder("models") + TWideString("my_hose.ldr"), false, nullptr, nullptr, {}));
    EXPECT_EQ(file->locationKind, lkNormal);
    EXPECT_EQ(readText("models/my_hose.ldr").substr(0, 6), "0 Hose");

    ASSERT_EQ(shownNames(), "hose.ldr ");
    TLDSubFile* shown = level().cellAt(0)->item->getSubFile();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->file, file);
    EXPECT_EQ(shown->file->folder, folder("templates"));
    EXPECT_EQ(shown->file->fileName.toUTF8(), "hose.ldr");
    view.reset();
    stop();
}

}  // namespace
}  // namespace vornik::test

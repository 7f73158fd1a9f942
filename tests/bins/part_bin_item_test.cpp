// The item kinds of the part bin: the keys of part items, bill-of-materials
// entries, tool items of the line kinds, and what each exports.
#include <iterator>
#include <string>

#include "base/ini_key_list.h"
#include "bins/part_bin_basic_group.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_bom_item.h"
#include "bins/part_bin_tool_item.h"
#include "bins/part_bin_tool_preview_cell.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_state.h"
#include "bins/part_bin_vocabulary.h"
#include "edit/edit_manager.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "part_bin_fixture.h"

namespace vornik::test {
namespace {

using Items = PartBinFixture;

// Gives the keys an item would write. itemIO works both ways: false fills the key list from the
// item, true sets the item from the key list.
std::string keysOf(TPartBinItem& item)
{
    TIniKeyList keys;
    item.itemIO(keys, false);
    return keys.getText().toUTF8();
}

TEST_F(Items, APartItemWritesOnlyTheKeysThatDifferFromTheDefaults)
{
    TPartBinBasicGroup group(TWideString("g"), TWideString("b"), pbgkBasic);
    struct Case {
        const char* keys;
        const char* written;
    };
    // Each case is read into an item and written back. Values that equal a default vanish, and so
    // do those that cannot be used: "[sourceInv=wrong] [count=0]" comes back as empty text,
    // because the item keeps its default inventory and count.
    const Case cases[] = {
        {"", ""},
        {"[color=16]", ""},   // 16 is no colour
        {"[color=4] [count=3] [ts=1700000000]", "[color=4] [count=3] [ts=1700000000]"},
        {"[sourceInv=templates]", "[sourceInv=templates]"},
        {"[sourceInv=wrong] [count=0]", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // A new item for each case, so that no key of the case before is carried over. Its
        // arguments are the defaults that the written keys are measured against.
        TPartBinPartItem item(&group, TWideString("parts/3001.dat"), partBinNoColorCode, pbsiParts, 0);
        TIniKeyList keys;
        keys.setText(TWideString(c.keys));
        item.itemIO(keys, true);
        EXPECT_EQ(keysOf(item), c.written);
    }
    // the export names the part without its extension
    TPartBinPartItem item(&group, TWideString("3001.dat"), 4, pbsiParts, 0);
    // The constructor call sets no count, so it is set here to a value that shows up in the
    // exported row.
    item.count = 2;
    int count = 0;
    unsigned code = 0;
    TWideString name, description;
    item.getExportRow(count, code, name, description);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(code, 4u);
    EXPECT_EQ(name.toUTF8(), "3001");
}

TEST_F(Items, ABillOfMaterialsEntryInAnInheritedColourHasNone)
{
    TPartBinBasicGroup group(TWideString("g"), TWideString("b"), pbgkBasic);
    // A newly made file already has a first sub-file, which the entries below refer to. The items
    // cache a pointer into this file, so it is declared before them and outlives them.
    TLDFile file(TWideString("3001.dat"), skPart);
    // 16 and 24 are the LDraw codes for the main and the edge colour, which a part takes from its
    // surroundings. They name no colour to buy the part in, so hasColor() is false, while the
    // count of 5 is kept.
    for (const unsigned inherited : {16u, 24u}) {
        TPartBinBomItem item(&group, file.subFiles[0], inherited, 5);
        EXPECT_EQ(item.itemKind, pbikBom);
        EXPECT_FALSE(item.hasColor());
        EXPECT_EQ(item.count, 5);
        EXPECT_EQ(item.cachedSubFile(), file.subFiles[0]);
        EXPECT_TRUE(item.isPartItem());
    }
    // Code 4 is a colour of its own, the counterpart to the two inherited codes.
    TPartBinBomItem red(&group, file.subFiles[0], 4, 1);
    EXPECT_TRUE(red.hasColor());
    // closing its file drops the cached sub-file, the name stays
    TGrowArray<TLDFile*> closing;
    closing.add(&file);
    int dropped = 0;
    // Drops the cached sub-file if its file is among the closing ones, and counts that in dropped.
    // The counter is passed in from outside and so starts at 0 here; one item with a cached
    // sub-file makes it 1.
    red.dropSubFiles(closing, dropped);
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(red.cachedSubFile(), nullptr);
    EXPECT_EQ(red.getName().toUTF8(), "3001.dat");
}

TEST_F(Items, AToolsGroupKeepsTheLineKindsThatHaveATemplate)
{
    TEditManager edits;
    // Declared after the edit manager it points to, so it is destroyed first and the global never
    // outlives its object. Both stand before start(), so the edit manager is in place when the
    // groups load.
    TScopedGlobal<TEditManager> useEdits{editMan, &edits};
    writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n");
    writeText("bins/shelf/tools.pbg",
              "[options]\nkind=tools\n\n\n<items>\nSTEP\ncomment with words\nnone\nsubFile\nbogus\nline\n");
    start();
    bool loaded = false;
    TPartBinGroup* tools = manager->loadGroupFile(TWideString("tools"), TWideString("shelf"), loaded, false, false);
    ASSERT_NE(tools, nullptr);
    // Case is ignored and only the first word of a line counts: "STEP" gives step and "comment
    // with words" gives comment. The lines none, subFile and bogus give no item, so three of the
    // six are left.
    std::string names;
    for (TPartBinItem* item : tools->getItems()) {
        EXPECT_EQ(item->itemKind, pbikTool);
        names += item->getNameText().toUTF8() + " ";
    }
    EXPECT_EQ(names, "step comment line ");
    TWideString label;
    // The cast relies on the item kind checked in the loop above.
    static_cast<TPartBinToolItem*>(tools->getItems()[0])->getListLabel(label);
    EXPECT_FALSE(label.isEmpty());
    // Written again, the group keeps its item lines as they were, also those
    // it does not show.
    tools->modified = true;
    // Stopping writes the groups marked as modified, so the file read next is the one the group
    // wrote.
    stop();
    EXPECT_NE(readText("bins/shelf/tools.pbg").find("<items>\nSTEP\ncomment with words\nnone\nsubFile\nbogus\nline\n"),
              std::string::npos);
}

// The metas of snapping and of flexible parts that a tools group lists come
// as cells of their kinds: a shape that stands on its own in a model is drawn
// in 3D, the others show their kinds' pictures; each names its meta.
TEST_F(Items, AToolsGroupShowsTheSnapPathAndSpringMetasItLists)
{
    TEditManager edits;
    TScopedGlobal<TEditManager> useEdits{editMan, &edits};
    struct Case {
        const char* name;
        bool drawn;   // in 3D, else its kind's picture
        const char* hint;
    };
    // The order matters: the names are written to the group file in this order, and cell i is
    // later compared with case i.
    const Case cases[] = {
        {"snapClear", false, "Vornik clear snap info meta."},
        {"snapCyl", true, "Vornik cylindrical snap info meta."},
        {"snapClp", true, "Vornik clip snap info meta."},
        {"snapFgr", true, "Vornik fingers snap info meta."},
        {"snapGen", true, "Vornik generic shape snap info meta."},
        {"snapIncl", false, "Vornik include shadow file snap info meta."},
        {"pathAnchor", true, "Path anchor meta."},
        {"pathPointBezier", true, "Path bezier point meta."},
        {"pathPointCircle", true, "Path circle point meta."},
        {"pathSkin", false, "Path skin meta."},
        {"pathLength", false, "Path length meta."},
        {"springPoint", true, "Spring point meta."},
        {"springSection", false, "Spring section meta."},
        {"springAnchor", true, "Spring anchor meta."},
    };
    std::string items;
    for (const Case& c : cases) items += std::string(c.name) + "\n";
    writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n");
    writeText("bins/shelf/tools.pbg", "[options]\nkind=tools\n\n\n<items>\n" + items);
    start();
    bool loaded = false;
    TPartBinGroup* tools = manager->loadGroupFile(TWideString("tools"), TWideString("shelf"), loaded, false, false);
    ASSERT_NE(tools, nullptr);
    TPartBinView view(true);
    // The view gets its size before calcLayout(), which works from it. The same rectangle serves
    // as the local and the outer one.
    view.localRect = view.rect = TRect(0, 0, 200, 600);
    view.calcLayout();
    // Makes the tools group the level on show; only then does shownLevel() give the cell list of
    // this group.
    view.currentView().pushGroup(tools);
    TPartBinCellList& shown = *view.currentView().shownLevel();
    // The cells are built from the group's items here, so the count and the cells are read only
    // afterwards.
    ASSERT_TRUE(shown.update());
    // Has to stop the test on a mismatch, as the loop uses the cell index for the table too: a
    // fifteenth cell would read past its end. It also shows that none of the listed metas was
    // dropped on load.
    ASSERT_EQ(shown.visibleCount(), int(std::size(cases)));
    for (int i = 0; i < shown.visibleCount(); i++) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        TPartBinCell* cell = shown.cellAt(i);
        EXPECT_EQ(cell->item->getNameText().toUTF8(), c.name);
        // The cast gives null for a cell of another type, so one comparison covers both outcomes:
        // snapCyl must come as a preview cell, and snapClear must not.
        EXPECT_EQ(dynamic_cast<TPartBinToolPreviewCell*>(cell) != nullptr, c.drawn);
        TWideString hint;
        cell->getHint(0, hint);
        EXPECT_EQ(hint.toUTF8(), c.hint);
    }
}

}  // namespace
}  // namespace vornik::test

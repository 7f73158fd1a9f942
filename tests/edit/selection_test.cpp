// The selection of a session: selecting, adding, removing and toggling items
// with the reasons they are announced with, the stamp that tells a line it is
// selected, the group that stands in for a grouped line, the custom centre,
// and what closing a file takes out of it.
#include <gtest/gtest.h>

#include "edit/item_group.h"
#include "edit_session_fixture.h"

namespace {

// Runs a session's selection through its direct calls and checks items, main item, stamp and
// announced reasons after them. The model has three ungrouped references at x 0, 20 and 40 with a
// comment line behind them, so tests can tell lines with a placement from one without. Selected
// state is read from the lines' stamps and not from the item list, which also checks that the two
// agree. Further tests cover the layer mask of a group and the closing of a file that selected
// paths run through.
class SelectionTest : public vornik::test::EditSessionFixture {
protected:
    void SetUp() override
    {
        EditSessionFixture::SetUp();
        file = loadText("sel.ldr", {"0 Model", "0 Name: sel.ldr", "", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                    "1 1 20 0 0 1 0 0 0 1 0 0 0 1 3002.dat", "1 2 40 0 0 1 0 0 0 1 0 0 0 1 3003.dat",
                                    "0 // a comment"});
        main = file->subFiles[0];
        session = openSession(main);
        for (int i = 0; i < 3; i++) refs[i] = nthRef(main, i);
    }
    // A line counts as selected only while its stamp equals the selection's current one. Renewing
    // the selection's stamp therefore unselects all lines that still carry the old one, without
    // visiting them.
    bool isSelected(TLDLine* line) const { return line->groupStamp() == session->selection.stamp; }
    std::vector<bool> selected() const
    {
        return {isSelected(refs[0]), isSelected(refs[1]), isSelected(refs[2])};
    }

    TLDFile* file = nullptr;
    TLDSubFile* main = nullptr;
    TEditManagerSession* session = nullptr;
    TLDLine* refs[3] = {};
};

TEST_F(SelectionTest, SelectAddRemoveAndToggleRenewTheStampAndTellWhy)
{
    enum TOp { select, add, deselect, toggle, clear };
    struct Step {
        TOp op;
        int ref;
        std::vector<bool> selected;
        int reason;   // -1: no change announced
        int mainRef;  // -1: no main item
    };
    // The rows run in order on one selection, each starting from what the row before left. For
    // example, toggling 0 after selecting 2 adds it and keeps 2 as main item; toggling 2 then
    // removes the main item, and 0 takes its place.
    const Step steps[] = {
        {select, 0, {true, false, false}, scrReplaced, 0},
        {add, 1, {true, true, false}, scrAdded, 0},
        {select, 2, {false, false, true}, scrReplaced, 2},
        {toggle, 0, {true, false, true}, scrAdded, 2},
        {toggle, 2, {true, false, false}, scrRemoved, 0},
        {deselect, 1, {true, false, false}, -1, 0},   // not selected: nothing
        {toggle, 0, {false, false, false}, scrCleared, -1},
        {add, 1, {false, true, false}, scrReplaced, 1},   // into an empty selection
        {clear, 0, {false, false, false}, scrCleared, -1},
        {clear, 0, {false, false, false}, -1, -1},   // already empty
    };
    TItemGroup& selection = session->selection;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "op " << step.op << " on " << step.ref);
        recorder.entries.clear();
        // Kept to show that a call without effect leaves the stamp alone, while a real change must
        // renew it.
        const int stampBefore = selection.stamp;
        const TLinePath path = pathOf({refs[step.ref]});
        switch (step.op) {
            case select: selection.selectItem(path, nullptr, false, 0, false); break;
            case add: selection.selectItem(path, nullptr, true, 0, false); break;
            case deselect: selection.deselectItem(path, 0); break;
            case toggle: selection.toggleItem(path); break;
            case clear: selection.clearSel(scrCleared); break;
        }
        EXPECT_EQ(selected(), step.selected);
        if (step.reason < 0) {
            EXPECT_TRUE(recorder.reasons().empty());
            EXPECT_EQ(selection.stamp, stampBefore);
        } else {
            // The reason names the outcome and not the call: toggling the last item off reports
            // scrCleared, and adding to an empty selection reports scrReplaced.
            EXPECT_EQ(recorder.reasons(), std::vector<int>{step.reason});
            EXPECT_NE(selection.stamp, stampBefore);
        }
        TLDLine* mainLine = selection.getMainLine();
        EXPECT_EQ(mainLine, step.mainRef < 0 ? nullptr : refs[step.mainRef]);
    }
}

TEST_F(SelectionTest, OnlyTheEditingModesChangeTheSelectionButClearingWorksAlways)
{
    TItemGroup& selection = session->selection;
    ASSERT_TRUE(selection.selectItem(pathOf({refs[0]}), nullptr, false, 0, false));
    // Written straight to the field because setIntMode would clear the selection, and the refusals
    // below need an item that is still there.
    session->interactionMode = imView;
    EXPECT_FALSE(selection.selectItem(pathOf({refs[1]}), nullptr, true, 0, false));
    EXPECT_FALSE(selection.deselectItem(pathOf({refs[0]}), 0));
    EXPECT_FALSE(selection.setMainItem(pathOf({refs[0]})));
    EXPECT_EQ(selected(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(selection.clearSel(scrCleared));
    EXPECT_EQ(selection.itemCount(), 0);
}

TEST_F(SelectionTest, TheMainItemPrefersALineWhosePlacementCanBeEdited)
{
    TItemGroup& selection = session->selection;
    // Line numbers count from 0 and include the blank line: two header lines, the blank, three
    // references, then the comment at 6.
    TLDLine* comment = main->getLine(6);
    selection.selectLine(comment, false, 0);
    EXPECT_EQ(selection.getMainLine(), comment);   // the only item
    selection.selectLine(refs[1], true, 0);
    // The comment was selected first but has no placement to edit, so the reference takes over as
    // main item as soon as it is added.
    EXPECT_EQ(selection.getMainLine(), refs[1]);
    // Making another item main is announced with its own reason.
    recorder.entries.clear();
    // Naming the current main item again succeeds, yet announces nothing.
    EXPECT_TRUE(selection.setMainItem(pathOf({refs[1]})));
    EXPECT_TRUE(recorder.reasons().empty());   // it already was
    // Adding a second reference leaves refs[1] as main item, so the next setMainItem has a real
    // change to make.
    selection.selectLine(refs[2], true, 0);
    recorder.entries.clear();
    EXPECT_TRUE(selection.setMainItem(pathOf({refs[2]})));
    EXPECT_EQ(recorder.reasons(), std::vector<int>{scrMainItem});
    EXPECT_EQ(selection.getMainLine(), refs[2]);
}

TEST_F(SelectionTest, AGroupedLineSelectsItsGroupWhileItsStampIsCurrent)
{
    TItemGroup* group = groups->newGroup(session, TWideString(), 1);
    group->addLineItem(refs[0], false, true);
    group->addLineItem(refs[1], false, true);
    // A grouping pass of its own stamps the new group's lines, whatever the
    // session's last pass cached.
    groups->getStamp(session, true, groupKindAny);

    TItemGroup& selection = session->selection;
    selection.selectItem(pathOf({refs[0]}), nullptr, false, 0, false);
    ASSERT_EQ(selection.itemCount(), 1);
    EXPECT_EQ(selection.getItem(0)->nested, group);
    // Only refs[0] was asked for, but the group went in as one item, so refs[1] carries the
    // selection's stamp as well.
    EXPECT_EQ(selected(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(selection.getTotalLineCount(), 2);
    // Deselecting any of its lines takes the whole group out.
    EXPECT_TRUE(selection.deselectItem(pathOf({refs[1]}), 0));
    EXPECT_EQ(selection.itemCount(), 0);

    // With a stale grouping stamp the line stands for itself.
    refs[0]->setGroup(group, session->getGroupingStamp() - 1);
    // The same call as before now yields a plain line item: the line still points to the group,
    // but its stamp is one behind the session's grouping stamp.
    selection.selectItem(pathOf({refs[0]}), nullptr, false, 0, false);
    ASSERT_EQ(selection.itemCount(), 1);
    EXPECT_EQ(selection.getItem(0)->nested, nullptr);
}

TEST_F(SelectionTest, ACustomCentreIsDroppedByReplacingButNotByChangingTheMainItem)
{
    TItemGroup& selection = session->selection;
    selection.selectItem(pathOf({refs[0]}), nullptr, false, 0, true);
    selection.selectItem(pathOf({refs[1]}), nullptr, true, 0, false);
    // The main item is refs[0] at the origin, so this point lies away from it and counts as a
    // custom centre.
    selection.setCenterChecked(TVec3d(5, 5, 5));
    ASSERT_TRUE(selection.hasCustomCenter);
    // Read after the centre is set, so that the checks below count only later changes.
    const int counter = selection.centreChangeCounter;
    selection.setMainItem(pathOf({refs[1]}));
    EXPECT_TRUE(selection.hasCustomCenter);
    selection.selectItem(pathOf({refs[2]}), nullptr, true, 0, false);   // adding keeps it too
    EXPECT_TRUE(selection.hasCustomCenter);
    EXPECT_EQ(selection.centreChangeCounter, counter);
    // Replacing the selection drops the custom centre and moves the counter on by exactly one,
    // while the two calls before left both untouched.
    selection.selectItem(pathOf({refs[2]}), nullptr, false, 0, false);
    EXPECT_FALSE(selection.hasCustomCenter);
    EXPECT_EQ(selection.centreChangeCounter, counter + 1);
    // A point on the main item is no custom centre.
    selection.setCenterChecked(TVec3d(40, 0, 0));
    // refs[2] is the only item now and stands at (40, 0, 0), the very point that was set.
    EXPECT_FALSE(selection.hasCustomCenter);
}

TEST(ItemGroupLayers, ALayerNumberBuildsTheMask)
{
    struct Case {
        int layer;
        uint32_t bits;
        bool anywhere;
    };
    // Layers 1 to 32 map to bits 0 to 31, so 32 gives 1u << 31. Neighbours outside the range, 0
    // and 33, must give an empty mask; shifting a 32-bit value by 32 would be undefined. 256 sets
    // all bits, while 257 sets none and raises allLayers instead, so a test of the mask alone
    // would miss such a group.
    const Case cases[] = {{1, 1u, false},  {32, 1u << 31, false}, {0, 0, false},        {33, 0, false},
                          {258, 0, false}, {256, ~0u, false},     {257, 0, true}};
    for (const Case& c : cases) {
        TItemGroup group(nullptr, TWideString(), gkModel, c.layer, false);
        EXPECT_EQ(group.layerBits, c.bits) << c.layer;
        EXPECT_EQ(group.allLayers, c.anywhere) << c.layer;
    }
}

// A model that uses a sub-model whose parts are selected through it.
class SelectionAcrossFilesTest : public vornik::test::EditSessionFixture {};

TEST_F(SelectionAcrossFilesTest, ClosingAReferencedFileLeavesNothingOfItSelectedOrHidden)
{
    TLDFile* part = loadText("wheel.ldr", {"0 Wheel", "0 Name: wheel.ldr", "", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    TLDFile* model = loadText("car.ldr", {"0 Car", "0 Name: car.ldr", "", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 wheel.ldr",
                                          "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    TLDSubFile* main = model->subFiles[0];
    TEditManagerSession* session = openSession(main);
    TLDLine* wheelRef = nthRef(main, 0);
    TLDLine* ownPart = nthRef(main, 1);
    TLDLine* inWheel = nthRef(part->subFiles[0], 0);
    TItemGroup& selection = session->selection;
    // The path leads through the reference in car.ldr to a line owned by wheel.ldr, so this item
    // depends on both files.
    selection.selectItem(pathOf({wheelRef, inWheel}), nullptr, false, 0, true);
    selection.selectItem(pathOf({ownPart}), nullptr, true, 0, false);
    // Hiding keeps the selected items as a nested group in hiddenItems. The same two items are
    // selected again afterwards, so that both lists hold a path into wheel.ldr when it closes.
    session->hiddenItems.hideSel();
    selection.selectItem(pathOf({wheelRef, inWheel}), nullptr, false, 0, true);
    selection.selectItem(pathOf({ownPart}), nullptr, true, 0, false);

    // The announcement has to come before the delete, while the lines of the file still exist, so
    // that the lists can find and drop the items that lead into it.
    announceClosing(part);
    // The file goes, as the library manager deletes a closed file.
    files.erase(std::find(files.begin(), files.end(), part));
    delete part;

    // The whole path item goes, although its first line, wheelRef, belongs to the file that stays
    // open.
    ASSERT_EQ(selection.itemCount(), 1);
    EXPECT_EQ(selection.getMainLine(), ownPart);
    // Stamping works on the items that are left, so a path kept into the deleted file would show
    // up here.
    selection.stampLines();
    EXPECT_TRUE(session->hiddenItems.isHidden(ownPart));
    // The hidden snapshot held two lines and must have shrunk in the same way, leaving just the
    // model's own part.
    TItemGroup* snapshot = session->hiddenItems.getItem(0)->nested;
    ASSERT_EQ(snapshot->itemCount(), 1);
    EXPECT_EQ(snapshot->getItem(0)->getLine(), ownPart);
}

}  // namespace

// Hidden items: hide snapshots on a session's hidden-items stack, shown again
// one by one or all at once, and what they do to the selection.
#include <gtest/gtest.h>

#include "edit/item_group.h"
#include "edit/line_ins_del_mutation.h"
#include "edit_session_fixture.h"

namespace {

// Drives the session's hidden-items stack through the selection: a test selects lines, hides them
// as one snapshot and reads back which references count as hidden. The set-up loads one small
// model and keeps three part references and a comment line, which the tests share by index. The
// event recorder, cleared just before the step under test, shows which selection reasons that step
// raised. The last test adds the undo stack, since undoing an insertion takes away a line that a
// snapshot still holds.
class HiddenItemsTest : public vornik::test::EditSessionFixture {
protected:
    void SetUp() override
    {
        EditSessionFixture::SetUp();
        file = loadText("hide.ldr", {"0 Model", "0 Name: hide.ldr", "", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                     "1 1 20 0 0 1 0 0 0 1 0 0 0 1 3002.dat", "1 2 40 0 0 1 0 0 0 1 0 0 0 1 3003.dat",
                                     "0 // a comment"});
        main = file->subFiles[0];
        session = openSession(main);
        for (int i = 0; i < 3; i++) refs[i] = nthRef(main, i);
        comment = main->getLine(6);
    }
    void select(std::initializer_list<TLDLine*> lines)
    {
        // Clearing first makes the selection exactly the given lines, whatever an earlier step
        // left selected.
        session->selection.clearSel(scrCleared);
        for (TLDLine* line : lines) session->selection.selectLine(line, true, 0);
    }
    std::vector<bool> hidden()
    {
        std::vector<bool> out;
        for (TLDLine* line : refs) out.push_back(stack().isHidden(line));
        return out;
    }
    TItemGroup& stack() { return session->hiddenItems; }
    int selectedLines() { return session->selection.getTotalLineCount(); }

    TLDFile* file = nullptr;
    TLDSubFile* main = nullptr;
    TEditManagerSession* session = nullptr;
    TLDLine* refs[3] = {};
    TLDLine* comment = nullptr;
};

TEST_F(HiddenItemsTest, OnlyModelItemsHideAndTheRestStaysSelected)
{
    select({comment});
    EXPECT_FALSE(stack().hideSel());
    EXPECT_EQ(selectedLines(), 1);
    EXPECT_EQ(stack().itemCount(), 0);

    select({comment, refs[1]});
    // Selecting raises events of its own, so the recorder is emptied after it and before hiding;
    // otherwise the single scrHidden expected below would not be alone.
    recorder.entries.clear();
    ASSERT_TRUE(stack().hideSel());
    EXPECT_EQ(hidden(), (std::vector<bool>{false, true, false}));
    // The hidden reference leaves the selection and the comment, which cannot be hidden, becomes
    // its main line.
    EXPECT_EQ(session->selection.getMainLine(), comment);
    EXPECT_EQ(selectedLines(), 1);
    EXPECT_EQ(recorder.reasons(), std::vector<int>{scrHidden});
    EXPECT_EQ(recorder.channels().back(), hubChannelHiddenItems);

    // Hiding what is hidden already does nothing.
    select({refs[1]});
    EXPECT_FALSE(stack().hideSel());

    select({refs[0], refs[2]});
    recorder.entries.clear();
    ASSERT_TRUE(stack().hideSel());
    EXPECT_EQ(selectedLines(), 0);
    EXPECT_EQ(recorder.reasons(), std::vector<int>{scrHidden});
    EXPECT_EQ(hidden(), (std::vector<bool>{true, true, true}));
}

TEST_F(HiddenItemsTest, UnhidingShowsTheNewestSnapshotAndSelectsItOnlyIntoAnEmptySelection)
{
    // Each pass pushes one snapshot, so refs[0] lies at the bottom and refs[2] on top, to be shown
    // first.
    for (TLDLine* line : refs) {
        select({line});
        ASSERT_TRUE(stack().hideSel());
    }
    ASSERT_EQ(stack().itemCount(), 3);

    recorder.entries.clear();
    ASSERT_TRUE(stack().unhideLast(true));
    EXPECT_EQ(hidden(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(recorder.reasons(), std::vector<int>{scrUnhidden});
    EXPECT_EQ(session->selection.getMainLine(), refs[2]);

    recorder.entries.clear();
    ASSERT_TRUE(stack().unhideLast(false));   // the selection is not empty: it stays
    EXPECT_EQ(hidden(), (std::vector<bool>{true, false, false}));
    // With refs[2] still selected, showing refs[1] raises no selection reason at all.
    EXPECT_TRUE(recorder.reasons().empty());
    EXPECT_EQ(session->selection.getMainLine(), refs[2]);

    session->selection.clearSel(scrCleared);
    ASSERT_TRUE(stack().unhideAll(true));
    EXPECT_EQ(hidden(), (std::vector<bool>{false, false, false}));
    // Only the snapshot of refs[0] was left on the stack, so showing all selects one line.
    EXPECT_EQ(selectedLines(), 1);
    EXPECT_FALSE(stack().unhideLast(true));
    EXPECT_FALSE(stack().unhideAll(true));
}

TEST_F(HiddenItemsTest, ShowSelectedTakesTheItemsOutOfEverySnapshot)
{
    select({refs[0], refs[1]});
    ASSERT_TRUE(stack().hideSel());
    // The same item hidden again in a second snapshot, with another one.
    TItemGroup* second = nullptr;
    select({refs[2]});
    ASSERT_TRUE(stack().hideSel());
    second = stack().getItem(1)->nested;
    // Hiding refs[0] through the selection again would do nothing, so the duplicate is put
    // straight into the second snapshot's nested group.
    second->addLineItem(refs[0], false, false);

    select({refs[0]});
    ASSERT_TRUE(stack().showSelected());
    // refs[0] sat in both snapshots; had it been removed from only one of them, it would still
    // count as hidden.
    EXPECT_EQ(hidden(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(stack().itemCount(), 2);   // snapshots stay, also when emptied
    EXPECT_FALSE(stack().showSelected());   // nothing of it is hidden any more
}

TEST_F(HiddenItemsTest, AHiddenLineThatAnUndoTakesAwayIsNoLongerHidden)
{
    TLDLine* copy = refs[0]->cloneByText(file, main);
    main->insLine(main->lineCount, copy, true);
    // The line is already inserted by hand, so the mutation is registered afterwards to give
    // undoStep an insertion to take back.
    auto insert = std::make_unique<TMutationList>(session, hubChannelChangeLinesInserted);
    insert->add(std::make_unique<TLineInsDelMutation>(copy, false));
    session->registerStep(std::move(insert));
    select({copy, refs[1]});
    ASSERT_TRUE(stack().hideSel());
    EXPECT_TRUE(stack().isHidden(copy));

    // Hiding came after the registered step, yet this undo reverts the insertion: refs[1] stays
    // hidden and the snapshot shrinks from two items to one.
    ASSERT_TRUE(session->undoStep());
    EXPECT_FALSE(stack().isHidden(copy));
    EXPECT_TRUE(stack().isHidden(refs[1]));
    EXPECT_EQ(stack().getItem(0)->nested->itemCount(), 1);
}

}  // namespace

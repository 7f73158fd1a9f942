// What the selection does on its own channels: a selected group that leaves
// the session's grouping layer leaves the selection (42), the missing-files
// dialog's request selects the references to missing files (45), and a new
// interaction mode clears the selection (82).
#include <gtest/gtest.h>

#include "edit/item_group.h"
#include "edit/session_event.h"
#include "edit_session_fixture.h"

namespace {

// Loads a small model, groups its first two references on layer 1 and leaves the third ungrouped,
// then drives the selection through the event hub instead of calling it directly. The tests change
// a group's layers, switch interaction modes or post a request, and read the result from the item
// count and the reasons in the recorder. The recorder is emptied after the preparation, so that an
// exact match on its reasons covers just the events under test.
class SelectionEventsTest : public vornik::test::EditSessionFixture {
protected:
    void SetUp() override
    {
        EditSessionFixture::SetUp();
        file = loadText("model.ldr", {"0 Model", "0 Name: model.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                      "1 4 20 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 STEP",
                                      "1 4 40 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
        model = file->subFiles[0];
        session = openSession(model);
        group = groups->newGroup(session, TWideString("Pair"), 1);
        for (int i : {0, 1}) group->addLineItem(nthRef(model, i), false, true);
    }

    TLDFile* file = nullptr;
    TLDSubFile* model = nullptr;
    TEditManagerSession* session = nullptr;
    TItemGroup* group = nullptr;
};

TEST_F(SelectionEventsTest, AGroupThatLeavesTheGroupingLayerLeavesTheSelection)
{
    ASSERT_TRUE(session->selection.selectItem(pathOf({nthRef(model, 0)}), nullptr, false, 0, false));
    // Adding the ungrouped third reference gives two items, the group and this line. With a line
    // left over, the group's departure has to be announced as a removal and not as a clearing.
    ASSERT_TRUE(session->selection.selectLine(nthRef(model, 2), true, 0));
    ASSERT_EQ(session->selection.indexOfGroup(group), 0);

    recorder.entries.clear();
    group->setLayers(0b11, false);   // still on layer 1
    EXPECT_EQ(session->selection.indexOfGroup(group), 0);
    // Layer 1 is bit 0 of the mask, so 0b11 kept the group on it and 0b10 takes it off.
    group->setLayers(0b10, false);
    EXPECT_EQ(session->selection.indexOfGroup(group), -1);
    EXPECT_EQ(session->selection.itemCount(), 1);
    EXPECT_EQ(recorder.reasons(), std::vector<int>{scrRemoved});   // three lines were selected
}

TEST_F(SelectionEventsTest, ANewInteractionModeClearsTheSelection)
{
    ASSERT_TRUE(session->selection.selectLine(nthRef(model, 2), false, 0));
    TLDFile* second = loadText("second.ldr", {"0 Second", "0 Name: second.ldr"});
    TEditManagerSession* other = openSession(second->subFiles[0]);
    // Opening the second session comes before this, so nothing it announces can count against the
    // mode change.
    recorder.entries.clear();
    // Plain events travel on these channels too and carry nothing to read.
    for (int channel : {hubChannelIntMode, hubChannelGroupLayers, hubChannelSelectMissing, hubChannelSessionReady}) {
        TEvent plain(channel);
        hub.post(&plain);
    }
    EXPECT_EQ(session->selection.itemCount(), 1);
    // Another session's mode is none of this selection's business.
    ASSERT_TRUE(other->setIntMode(imView, false, true, false));
    EXPECT_EQ(session->selection.itemCount(), 1);
    ASSERT_TRUE(session->setIntMode(imView, false, true, false));
    EXPECT_EQ(session->selection.itemCount(), 0);
    // Exactly one entry also shows that neither the plain events nor the other session's mode
    // announced a change.
    EXPECT_EQ(recorder.reasons(), std::vector<int>{scrCleared});
}

TEST_F(SelectionEventsTest, TheMissingFilesDialogsRequestSelectsTheirReferences)
{
    TLDFile* missing = loadText("gaps.ldr", {"0 Gaps", "0 Name: gaps.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 nothere.dat",
                                            "1 4 20 0 0 1 0 0 0 1 0 0 0 1 gone.dat", "0 STEP",
                                            "1 4 40 0 0 1 0 0 0 1 0 0 0 1 nothere.dat"});
    TLDSubFile* gaps = missing->subFiles[0];
    TEditManagerSession* gapSession = openSession(gaps);
    // The STEP line puts the third reference in step 2, so with step 1 current the second use of
    // nothere.dat must stay unselected.
    ASSERT_TRUE(gapSession->setCurStepNr(1, true));
    TLDSubFile* nothere = nthRef(gaps, 0)->getRefSubFile();
    // A reference to a file that cannot be found still leads to a sub-file object, marked
    // sfMissing, and this object serves as the target below.
    ASSERT_NE(nothere, nullptr);
    ASSERT_EQ(nothere->state.load(), sfMissing);

    struct Case {
        const char* name;
        TItemGroup* selection;
        int reason;
        // Null asks for all missing files. The two rows that expect 0 use it too, so they stay
        // empty because of the wrong selection or reason and not for want of a match.
        TLDSubFile* target;
        int selected;
    } const cases[] = {
        {"another selection's request", &session->selection, scrMissing, nullptr, 0},
        {"another reason", &gapSession->selection, scrAdded, nullptr, 0},
        {"one missing file, up to the current step", &gapSession->selection, scrMissing, nothere, 1},
        {"every missing file", &gapSession->selection, scrMissing, nullptr, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous row selected, and does so before the recorder is emptied so
        // that scrCleared is not among the reasons checked.
        gapSession->selection.clearSel(scrCleared);
        recorder.entries.clear();
        TSelectionChangeEvent request(hubChannelSelectMissing, c.selection, c.reason, nullptr);
        request.missingTarget = c.target;
        hub.post(&request);
        EXPECT_EQ(gapSession->selection.itemCount(), c.selected);
        if (c.selected > 0) { EXPECT_EQ(recorder.reasons(), std::vector<int>{scrMissing}); }
    }
}

}  // namespace

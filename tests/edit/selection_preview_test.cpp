// A nested group shown inside the selection as a preview: its content is
// replaced by copies of the given paths and its lines show selected; it
// leaves again without a list; each change is announced as an addition
// while the work colour may not follow the preview, and leaving an absent
// preview announces nothing.
#include <gtest/gtest.h>

#include "edit/edit_manager.h"
#include "edit/item_group.h"
#include "edit_session_fixture.h"
#include "support/scoped_global.h"

namespace {

class SelectionPreviewTest : public vornik::test::EditSessionFixture {
protected:
    void SetUp() override
    {
        EditSessionFixture::SetUp();
        file = loadText("sel.ldr", {"0 Model", "0 Name: sel.ldr", "", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                    "1 1 20 0 0 1 0 0 0 1 0 0 0 1 3002.dat", "1 2 40 0 0 1 0 0 0 1 0 0 0 1 3003.dat"});
        main = file->subFiles[0];
        session = openSession(main);
        for (int i = 0; i < 3; i++) refs[i] = nthRef(main, i);
    }
    bool isSelected(TLDLine* line) const { return line->groupStamp() == session->selection.stamp; }
    std::vector<bool> selected() const { return {isSelected(refs[0]), isSelected(refs[1]), isSelected(refs[2])}; }

    // Records whether the work colour could follow the selection when told.
    struct TSuspensionProbe : TEventListener {
        void onEvent(TEvent*) override { suspended.push_back(editMan && editMan->workColorAdoptionSuspended); }
        std::vector<bool> suspended;
    };

    TEditManager edits;
    vornik::test::TScopedGlobal<TEditManager> useEdits{editMan, &edits};
    TLDFile* file = nullptr;
    TLDSubFile* main = nullptr;
    TEditManagerSession* session = nullptr;
    TLDLine* refs[3] = {};
};

TEST_F(SelectionPreviewTest, APreviewGroupShowsItsLinesSelectedUntilItLeaves)
{
    TItemGroup& selection = session->selection;
    selection.selectItem(pathOf({refs[0]}), nullptr, false, 0, false);
    TItemGroup preview(session);
    TSuspensionProbe probe;
    hub.subscribe(&probe, hubChannelSelectionChanged);
    struct Step {
        const char* what;
        std::vector<int> paths;   // {-1}: no list
        std::vector<bool> selected;
        int items;
        bool announced;
    };
    const Step steps[] = {
        {"the preview takes two lines", {1, 2}, {true, true, true}, 2, true},
        {"then one", {2}, {true, false, true}, 2, true},
        {"then none: the empty group stays", {}, {true, false, false}, 2, true},
        {"it leaves", {-1}, {true, false, false}, 1, true},
        {"leaving again", {-1}, {true, false, false}, 1, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        recorder.entries.clear();
        probe.suspended.clear();
        const bool noList = step.paths.size() == 1 && step.paths[0] < 0;
        TOwningArray<TLinePath> paths;
        for (int i : step.paths) {
            if (i >= 0) paths.add(std::make_unique<TLinePath>(pathOf({refs[i]})));
        }
        selection.setSubGroupItems(&preview, noList ? nullptr : &paths);
        EXPECT_EQ(selected(), step.selected);
        EXPECT_EQ(selection.itemCount(), step.items);
        if (step.announced) {
            EXPECT_EQ(recorder.reasons(), std::vector<int>{scrAdded});
            EXPECT_EQ(probe.suspended, std::vector<bool>{true}) << "the work colour followed the preview";
        } else {
            EXPECT_TRUE(recorder.reasons().empty());
        }
        if (!noList) EXPECT_EQ(preview.itemCount(), int(paths.count));
        EXPECT_FALSE(edits.workColorAdoptionSuspended);
    }
    EXPECT_FALSE(selection.getItem(0)->isGroup());
    EXPECT_EQ(selection.getMainLine(), refs[0]);
    hub.unsubscribeAll(&probe);
}

}  // namespace

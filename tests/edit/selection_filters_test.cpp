// Filtered selections of a session: all, inverted, by colour, by part, by
// step, limited to a step, and what lies behind the current step dropped;
// groups stay whole.
#include <gtest/gtest.h>

#include "edit/group_manager.h"
#include "edit/work_part.h"
#include "edit_session_fixture.h"
#include "library/ldraw_color.h"

namespace {

// Builds a model of three steps whose four parts share colours and part files in pairs, then
// checks which lines the selection's filters pick. Steps 1, 2 and 3 hold parts 0 and 1, part 2,
// and part 3. The results depend on the current step as well as on the lines already selected, so
// the tests set up one or both before calling a filter. Lines are compared as vectors, which makes
// their order part of the expectation.
class SelectionFiltersTest : public vornik::test::EditSessionFixture {
protected:
    void SetUp() override
    {
        EditSessionFixture::SetUp();
        file = loadText("filters.ldr", {"0 Model", "0 Name: filters.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                        "1 1 20 0 0 1 0 0 0 1 0 0 0 1 3002.dat", "0 STEP",
                                        "1 4 40 0 0 1 0 0 0 1 0 0 0 1 3002.dat", "0 a note", "0 STEP",
                                        "1 14 60 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
        main = file->subFiles[0];
        session = openSession(main);
        for (int n = 0; n < 4; n++) parts.push_back(nthRef(main, n));
    }
    std::vector<TLDLine*> selectedLines() const
    {
        // collectLines fills the program's own array type; the copy into a std::vector gives the
        // tests something they can compare with ==.
        TGrowArray<TLDLine*> lines;
        session->selection.collectLines(lines);
        return std::vector<TLDLine*>(lines.begin(), lines.end());
    }

    TLDFile* file = nullptr;
    TLDSubFile* main = nullptr;
    TEditManagerSession* session = nullptr;
    std::vector<TLDLine*> parts;
};

TEST_F(SelectionFiltersTest, SelectAllAndInvertWalkTheModelUpToTheCurrentStep)
{
    ASSERT_TRUE(session->setCurStepNr(2, false));
    // Step 1 gives five lines (two header lines, two parts, STEP) and step 2 gives three (part,
    // note, STEP), hence the 8 below. Part 3 lies in step 3 and is left out.
    ASSERT_TRUE(session->selection.selectAll(false, false));
    // Every line of the first two steps: header, parts, note and STEP lines.
    EXPECT_EQ(session->selection.getTotalLineCount(), 8);
    EXPECT_EQ(recorder.reasons().back(), scrSelectAll);
    EXPECT_FALSE(session->selection.selectAll(false, false)) << "nothing is selected twice";

    session->selection.clearSel(scrCleared);
    session->selection.selectLine(parts[0], false, scrReplaced);
    ASSERT_TRUE(session->selection.invertSel(false));
    std::vector<TLDLine*> inverted = selectedLines();
    EXPECT_EQ(std::count(inverted.begin(), inverted.end(), parts[0]), 0);
    EXPECT_EQ(std::count(inverted.begin(), inverted.end(), parts[1]), 1);
    // Inverting twice within the same step must lead back to the starting selection, here part 0
    // alone.
    ASSERT_TRUE(session->selection.invertSel(false));
    EXPECT_EQ(selectedLines(), std::vector<TLDLine*>{parts[0]});

    session->setPickMode(pmPlacePartClick);
    // Only part 0 is selected at this point, so there would be lines to add; the refusal comes
    // from the pick mode.
    EXPECT_FALSE(session->selection.selectAll(false, false));
}

TEST_F(SelectionFiltersTest, ColourPartAndStepFiltersAddTheMatchingLines)
{
    session->selection.selectLine(parts[0], false, scrReplaced);
    // With no colour given, the selected line supplies it: part 0 has colour 4, which part 2
    // shares, while parts 1 and 3 have colours 1 and 14.
    ASSERT_TRUE(session->selection.selectByColour(nullptr, false));
    EXPECT_EQ(selectedLines(), (std::vector<TLDLine*>{parts[0], parts[2]}));

    session->selection.selectLine(parts[1], false, scrReplaced);
    // The same rule for the part file: part 1 uses 3002.dat, and so does part 2.
    ASSERT_TRUE(session->selection.selectByPart(nullptr, false));
    EXPECT_EQ(selectedLines(), (std::vector<TLDLine*>{parts[1], parts[2]}));
    EXPECT_FALSE(session->selection.selectByPart(nullptr, true)) << "no work part: nothing to look for";

    session->selection.selectLine(parts[2], false, scrReplaced);
    // Part 2 belongs to step 2, so limiting the selection to step 1 leaves nothing.
    ASSERT_TRUE(session->selection.limitToStep(1, false));
    EXPECT_TRUE(selectedLines().empty());
    ASSERT_TRUE(session->selection.selectInStep(false, false));
    EXPECT_EQ(selectedLines().size(), 1u) << "the last step holds one part and no STEP line";
}

TEST_F(SelectionFiltersTest, ItemsBehindTheCurrentStepAreDroppedAndGroupsStayWhileAnyLineShows)
{
    TItemGroup* spanning = groups->newGroup(session, TWideString("Spanning"), 1);
    spanning->addLineItem(parts[1], false, true);
    // The group reaches from step 1 (part 1) to step 3 (part 3), so at step 1 just one of its
    // lines shows.
    spanning->addLineItem(parts[3], false, true);
    ASSERT_TRUE(session->setCurStepNr(1, false));
    session->selection.selectLine(parts[0], false, scrReplaced);
    session->selection.addGroupItem(spanning, false, true);
    // Selecting a line by itself does not check the step: part 2 is accepted although step 1 is
    // current, which gives dropBeyondStep something to remove.
    session->selection.selectLine(parts[2], true, scrAdded);
    ASSERT_EQ(session->selection.itemCount(), 3);
    ASSERT_TRUE(session->selection.dropBeyondStep());
    EXPECT_EQ(session->selection.itemCount(), 2) << "the part of step 2 goes; the group keeps its first line";
    EXPECT_EQ(recorder.reasons().back(), scrBeyondStep);
    // At step 3 the whole model shows, so there is nothing to drop and the call reports false.
    ASSERT_TRUE(session->setCurStepNr(3, false));
    EXPECT_FALSE(session->selection.dropBeyondStep());
}

}  // namespace

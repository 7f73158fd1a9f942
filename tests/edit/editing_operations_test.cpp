// The editing operations of a session on small models against a folder
// library: inserting, duplicating, deleting, transforming, building steps,
// mirroring and moving lines between sub-files. Each operation is one undo
// step that posts its channels; refusals show their exact messages.
#include <gtest/gtest.h>

#include <algorithm>

#include "edit/line_ins_del_mutation.h"
#include "edit/work_part_event.h"
#include "library/ldraw_color.h"
#include "ops_fixture.h"
#include "session_event_recorder.h"

namespace {

using vornik::test::OpsFixture;
using Lines = std::vector<std::string>;

bool holds(const Lines& lines, const std::string& text)
{
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

int countOf(const Lines& lines, const std::string& text)
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

const Lines emptyModel = {"0 Empty", "0 Name: empty.ldr", "0 Author: Tester"};

const Lines threeBricks = {"0 Bricks", "0 Name: bricks.ldr", "0 Author: Tester",
                           "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "1 1 0 -24 40 1 0 0 0 1 0 0 0 1 3002.dat",
                           "1 2 0 -48 0 0 0 1 0 1 0 -1 0 0 3001.dat"};

class EditingOperationsTest : public OpsFixture {
protected:
    int undoSteps(TEditManagerSession* session) const { return session->undoHistory.getUndoPos() + 1; }
};

TEST_F(EditingOperationsTest, InsertingTheWorkPartIntoAnEmptyModelIsOneStepThatUndoAndRedoTakeBackAndMakeAgain)
{
    TEditManagerSession* session = openModel("empty.ldr", emptyModel);
    ASSERT_NE(session, nullptr);
    TWorkPart brick;
    brick.setSubfile(part("3001.dat"));
    edits->setWorkPart(brick, false);
    edits->workColor = manager.getColor(4, true);
    vornik::test::TSessionEventRecorder work;
    const Lines before = saved();

    session->insertWorkPart(nullptr, nullptr, nullptr);
    const std::string line = "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat";
    EXPECT_TRUE(holds(saved(), line));
    EXPECT_EQ(undoSteps(session), 1);
    EXPECT_EQ(recorder.channels(), (std::vector<int>{ucLinesInserted, hubChannelGroupContent, hubChannelSelectionChanged}))
        << "a step of inserted lines; the new line is selected";
    ASSERT_EQ(work.on(hubChannelPartUsed).size(), 1u);
    EXPECT_EQ(work.on(hubChannelColorUsed).size(), 1u);
    EXPECT_EQ(session->selection.getMainLine(), refs(main).back());

    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), before);
    ASSERT_TRUE(session->redoStep());
    EXPECT_TRUE(holds(saved(), line));
}

TEST_F(EditingOperationsTest, InsertingRefusesAPartThatWouldUseItselfAndOutsideTheEditingModes)
{
    TEditManagerSession* session = openModel("self.ldr", emptyModel);
    ASSERT_NE(session, nullptr);
    TWorkPart self;
    self.setSubfile(main);
    edits->setWorkPart(self, false);
    session->insertWorkPart(nullptr, nullptr, nullptr);
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_NE(env.messages[0].find("it would create a circular dependency"), std::string::npos) << env.messages[0];

    TWorkPart brick;
    brick.setSubfile(part("3001.dat"));
    edits->setWorkPart(brick, false);
    session->setIntMode(imView, false, false, false);
    session->insertWorkPart(nullptr, nullptr, nullptr);
    EXPECT_EQ(env.messages.back(), "Editing is disabled in the current interaction mode.");
    EXPECT_EQ(undoSteps(session), 0);
    EXPECT_EQ(refs(main).size(), 0u);
}

TEST_F(EditingOperationsTest, MovingThreePartsToANewSubModelLeavesOneReferenceAtTheMainPartsPlace)
{
    TEditManagerSession* session = openModel("bricks.ldr", threeBricks);
    ASSERT_NE(session, nullptr);
    const std::vector<TLDLine*> parts = refs(main);
    ASSERT_EQ(parts.size(), 3u);
    const Lines before = saved();
    select(session, {parts[0], parts[1], parts[2]});
    ASSERT_TRUE(session->selection.setMainItem(pathOf({parts[2]})));
    env.moveOptions.placement = mspRelative;

    ASSERT_TRUE(session->moveSelToNewSubfile());
    ASSERT_EQ(file->subFiles.count, 2);
    TLDSubFile* made = file->subFiles[1];
    EXPECT_EQ(made->name.toUTF8(), "subModel-1.ldr");
    const std::vector<TLDLine*> inside = refs(made);
    ASSERT_EQ(inside.size(), 3u);
    // The main part at the origin with the identity orientation, the others
    // where they were relative to it.
    EXPECT_EQ(textOf(inside[2]), "1 2 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat");
    const std::vector<TLDLine*> left = refs(main);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(textOf(left[0]), "1 16 0 -48 0 0 0 1 0 1 0 -1 0 0 subModel-1.ldr");
    EXPECT_EQ(session->selection.getMainLine(), left[0]);
    EXPECT_EQ(undoSteps(session), 1);

    select(session, {left[0]});
    ASSERT_TRUE(session->moveSelToNewSubfile());
    EXPECT_EQ(file->subFiles[2]->name.toUTF8(), "subModel-2.ldr");

    ASSERT_TRUE(session->undoStep());
    ASSERT_TRUE(session->undoStep());
    const Lines after = saved();
    for (const std::string& line : {threeBricks[3], threeBricks[4], threeBricks[5]}) {
        EXPECT_EQ(countOf(after, line), 1) << line;
    }
    EXPECT_EQ(refs(main).size(), 3u);
}

}  // namespace

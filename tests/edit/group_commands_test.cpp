// The group commands of the selection: grouping the selection, adding it to a
// group and ungrouping, each one undoable step that gives back the group (its
// global id, name, layers, centre, members and main item) and the document's
// group metas as they were.
#include <gtest/gtest.h>

#include <deque>

#include "app/shell/env_manager.h"
#include "edit/group_props_mutation.h"
#include "edit/item_group.h"
#include "edit_session_fixture.h"

namespace {

using vornik::test::savedLines;

// Answers the questions in turn and keeps what was asked.
class TAnsweringEnv : public TEnvManager {
public:
    // An empty queue answers cancel, so a question that a test did not expect declines the command
    // and still shows up in questions.
    int runConfirm(const TWideString&, const TWideString& question, int, bool*) override
    {
        questions.push_back(question.toUTF8());
        const int answer = answers.empty() ? answerCancel : answers.front();
        if (!answers.empty()) answers.pop_front();
        return answer;
    }
    std::deque<int> answers;
    std::vector<std::string> questions;
};

// A test calls loadModel itself before anything else. The pointers are null until then.
class GroupCommandsTest : public vornik::test::EditSessionFixture {
protected:
    // Four parts; "Front" holds the first three, the second is its main item,
    // with a centre of its own.
    void loadModel()
    {
        // A GROUP_NXT meta applies to the part line behind it. The negative nrs=-2 marks the
        // second part as the main item. The fourth part has no such meta and stays outside the
        // group, which gives the tests a free line.
        file = loadText("model.ldr",
                        {"0 Model", "0 Name: model.ldr",
                         "0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=Xy] [name=Front] [center=0 -8 0] "
                         "[layers=1,3]",
                         "0 !VORNIK GROUP_NXT [ids=0] [nrs=1]", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                         "0 !VORNIK GROUP_NXT [ids=0] [nrs=-2]", "1 4 40 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                         "0 !VORNIK GROUP_NXT [ids=0] [nrs=3]", "1 1 80 0 0 1 0 0 0 1 0 0 0 1 3002.dat",
                         "1 2 0 -24 0 1 0 0 0 1 0 0 0 1 3003.dat"});
        model = file->subFiles[0];
        session = openSession(model);
        // Taken from the saved form, not from the text above, so that later comparisons set one
        // saved document against another.
        original = savedLines(*file);
    }
    // Finds the group by name on each call and gives null once it is dissolved. Tests call it
    // again after an ungroup or an undo and do not rely on an earlier pointer.
    TItemGroup* front() const { return groups->findGroupByName(session, gkModel, TWideString("Front"), false); }
    // The selection's items by their lines (null for a group item).
    std::vector<const TLDLine*> selectedLines() const
    {
        std::vector<const TLDLine*> out;
        for (int i = 0; i < session->selection.itemCount(); i++) {
            const TGroupItem* item = session->selection.getItem(i);
            out.push_back(item->isGroup() ? nullptr : item->getLine());
        }
        return out;
    }
    // Checks the whole state of the group as loaded, so it serves after an undo as well. A failed
    // ASSERT in here ends this helper but not the test that called it.
    void expectFrontAsRead(TItemGroup* group)
    {
        ASSERT_NE(group, nullptr);
        // X counts as 33 and y as 60, since digits come first, then capitals, then small letters.
        // The id is therefore 2106.
        EXPECT_EQ(group->globalId, 62u * 33 + 60);   // "Xy" in base 62
        // Layer n is bit n - 1, so layers 1 and 3 give the bits 0 and 2.
        EXPECT_EQ(group->layerBits, 0b101u);
        ASSERT_EQ(group->itemCount(), 3);
        for (int i = 0; i < 3; i++) EXPECT_EQ(group->getItem(i)->getLine(), nthRef(model, i)) << i;
        EXPECT_EQ(group->getMainLine(), nthRef(model, 1));
        TVec3d centre;
        ASSERT_TRUE(group->getCenter(centre));
        // The meta stores the centre relative to the main item. That part stands at (40, 0, 0),
        // and the stored (0, -8, 0) added to it gives (40, -8, 0).
        EXPECT_TRUE(centre.sameAs(TVec3d(40, -8, 0), 1e-9));
    }

    TLDFile* file = nullptr;
    TLDSubFile* model = nullptr;
    TEditManagerSession* session = nullptr;
    std::vector<std::string> original;
};

TEST_F(GroupCommandsTest, TheGroupsOfASessionAreBuiltWhenItBecomesReady)
{
    loadModel();
    // No call here builds the groups. Opening the session has to be enough.
    expectFrontAsRead(front());
}

TEST_F(GroupCommandsTest, UngroupingAndUndoingGiveTheGroupAndItsMetasBack)
{
    loadModel();
    ASSERT_TRUE(session->selection.selectLine(nthRef(model, 3), false, 0));
    // A member selects its whole group.
    ASSERT_TRUE(session->selection.selectItem(pathOf({nthRef(model, 0)}), nullptr, true, 0, false));
    // The null stands for the group: selecting one member added a single group item, not the
    // member line or three separate lines.
    ASSERT_EQ(selectedLines(), (std::vector<const TLDLine*>{nthRef(model, 3), nullptr}));
    // Kept now because front() is null after the ungrouping, while the id can still be looked up
    // to show that the group has left the manager.
    const uint64_t id = front()->globalId;

    // Drops the notifications of the selecting above, so that the check below sees those of the
    // ungrouping alone. It expects a single replacement, not one notification for each line.
    recorder.entries.clear();
    ASSERT_TRUE(session->selection.endGroupsIntoSel());
    EXPECT_EQ(front(), nullptr);
    EXPECT_EQ(groups->findGroupByGid(id), nullptr);
    // The lines stay selected, the ungrouped ones behind the others.
    EXPECT_EQ(selectedLines(), (std::vector<const TLDLine*>{nthRef(model, 3), nthRef(model, 0), nthRef(model, 1),
                                                           nthRef(model, 2)}));
    EXPECT_EQ(recorder.reasons(), std::vector<int>{scrReplaced});
    const std::vector<std::string> ungrouped = savedLines(*file);
    for (const std::string& line : ungrouped) EXPECT_EQ(line.find("GROUP_"), std::string::npos) << line;

    ASSERT_TRUE(session->undoStep());
    expectFrontAsRead(front());
    EXPECT_EQ(savedLines(*file), original);
    // The group's lines make way for the group in the selection again.
    EXPECT_EQ(selectedLines(), (std::vector<const TLDLine*>{nthRef(model, 3), nullptr}));
    // The restored item must point to the group that the manager now holds, not to one left over
    // from before the ungrouping.
    EXPECT_EQ(session->selection.getItem(1)->nested, front());

    ASSERT_TRUE(session->redoStep());
    EXPECT_EQ(front(), nullptr);
    EXPECT_EQ(savedLines(*file), ungrouped);
    EXPECT_EQ(session->selection.itemCount(), 4);
    ASSERT_TRUE(session->undoStep());
    expectFrontAsRead(front());
    // The ungrouping was one step, so nothing remains after its undo. Selecting the lines added no
    // step either.
    EXPECT_FALSE(session->undoStep());
}

TEST_F(GroupCommandsTest, AnEarlierRenameIsUndoneOnTheGroupThatUndoGaveBack)
{
    loadModel();
    auto rename = std::make_unique<TMutationList>(session, hubChannelChangeGroupProps);
    // Changes the name and also the layers, from 0b101 to 0b1, so the undo has to restore both.
    // The mutation is built on the group as it exists before the ungrouping below.
    rename->add(std::make_unique<TGroupPropsMutation>(front(), TWideString("Rear"), 0b1, false));
    session->registerStep(std::move(rename));
    TItemGroup* rear = groups->findGroupByName(session, gkModel, TWideString("Rear"), false);
    ASSERT_NE(rear, nullptr);
    ASSERT_TRUE(session->selection.selectItem(pathOf({nthRef(model, 0)}), nullptr, false, 0, false));
    ASSERT_TRUE(session->selection.endGroupsIntoSel());

    ASSERT_TRUE(session->undoStep());   // the group comes back as "Rear"
    ASSERT_NE(groups->findGroupByName(session, gkModel, TWideString("Rear"), false), nullptr);
    // The rename was recorded before the group was dissolved and brought back. Its undo has to
    // reach the restored group, and together the two steps lead back to the document as loaded.
    ASSERT_TRUE(session->undoStep());   // and gets its first name and layers again
    expectFrontAsRead(front());
    EXPECT_EQ(savedLines(*file), original);
}

TEST_F(GroupCommandsTest, GroupingTheSelectionIsOneStepThatUndoEnds)
{
    loadModel();
    // Ungrouped first, so that the parts can be grouped anew.
    ASSERT_TRUE(session->selection.selectItem(pathOf({nthRef(model, 0)}), nullptr, false, 0, false));
    ASSERT_TRUE(session->selection.endGroupsIntoSel());
    const std::vector<std::string> plain = savedLines(*file);

    TOwningArray<TLinePath> paths;
    // Neither in document order nor complete: part 1 stays out. A group that sorted its items or
    // took the old members would fail the checks below.
    for (int i : {3, 0, 2}) paths.add(std::make_unique<TLinePath>(pathOf({nthRef(model, i)})));
    ASSERT_TRUE(session->selection.selectItems(paths, false, 0));
    // The main item is the last one in the list, so it cannot be mistaken for a default of the
    // first item.
    ASSERT_TRUE(session->selection.setMainItem(pathOf({nthRef(model, 2)})));
    session->selection.setCenterChecked(TVec3d(1, 2, 3));
    TItemGroup* group = groups->newGroup(session, TWideString("Back"), 2);
    recorder.entries.clear();
    ASSERT_TRUE(session->selection.moveIntoGroup(group, TLinePath(), true));

    // The selection holds the group; the group holds the items in their order.
    ASSERT_EQ(session->selection.itemCount(), 1);
    EXPECT_EQ(session->selection.getItem(0)->nested, group);
    EXPECT_EQ(recorder.reasons(), std::vector<int>{scrReplaced});
    ASSERT_EQ(group->itemCount(), 3);
    // The order of the selection, 3, 0, 2, becomes the order of the members.
    for (int k = 0; k < 3; k++) EXPECT_EQ(group->getItem(k)->getLine(), nthRef(model, std::vector{3, 0, 2}[k]));
    EXPECT_EQ(group->getMainLine(), nthRef(model, 2));
    TVec3d centre;
    ASSERT_TRUE(group->getCenter(centre));
    // The centre set on the selection carries over to the group unchanged, in model coordinates.
    EXPECT_TRUE(centre.sameAs(TVec3d(1, 2, 3), 1e-9));
    const uint64_t id = group->globalId;
    const std::vector<std::string> grouped = savedLines(*file);
    // Makes sure that grouping shows in the saved document. Without this, the comparisons after
    // undo and redo could pass with nothing written.
    EXPECT_NE(grouped, plain);

    // Undo ends the group and selects its lines.
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(groups->findGroupByGid(id), nullptr);
    EXPECT_EQ(savedLines(*file), plain);
    EXPECT_EQ(selectedLines(), (std::vector<const TLDLine*>{nthRef(model, 3), nthRef(model, 0), nthRef(model, 2)}));

    ASSERT_TRUE(session->redoStep());
    // Looked up by id and not taken from the earlier pointer: redo brings the group back under the
    // same global id, and later steps can rely on that.
    TItemGroup* back = groups->findGroupByGid(id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->name.toUTF8(), "Back");
    EXPECT_EQ(back->getMainLine(), nthRef(model, 2));
    EXPECT_EQ(savedLines(*file), grouped);
}

TEST_F(GroupCommandsTest, AddingTheSelectionToAGroupIsUndoneToTheGroupAsItWas)
{
    loadModel();
    ASSERT_TRUE(session->selection.selectLine(nthRef(model, 3), false, 0));
    // The command needs a group in the selection as its target and refuses without one. The next
    // call adds Front by selecting one of its members.
    EXPECT_FALSE(session->selection.addSelToGroup());   // no group among the items
    ASSERT_TRUE(session->selection.selectItem(pathOf({nthRef(model, 1)}), nullptr, true, 0, false));

    ASSERT_TRUE(session->selection.addSelToGroup());
    ASSERT_EQ(session->selection.itemCount(), 1);
    EXPECT_EQ(session->selection.getItem(0)->nested, front());
    ASSERT_EQ(front()->itemCount(), 4);
    // The new line goes behind the three members, and the main item stays the second part.
    EXPECT_EQ(front()->getItem(3)->getLine(), nthRef(model, 3));
    EXPECT_EQ(front()->getMainLine(), nthRef(model, 1));

    ASSERT_TRUE(session->undoStep());
    expectFrontAsRead(front());
    EXPECT_EQ(savedLines(*file), original);
}

TEST_F(GroupCommandsTest, AClosingFileTakesTheUngroupStepsThatReachIntoItAlong)
{
    loadModel();
    TLDFile* other = loadText("other.ldr", {"0 Other", "0 Name: other.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    TLDLine* far = nthRef(other->subFiles[0], 0);
    // A line of the other file, reached as nested editing reaches it.
    TOwningArray<TLinePath> paths;
    // A path of two lines: it enters through the fourth part of the model and ends at a line of
    // the other document. The second path names the fourth part itself, so the group mixes a
    // nested line with one of the model.
    paths.add(std::make_unique<TLinePath>(pathOf({nthRef(model, 3), far})));
    paths.add(std::make_unique<TLinePath>(pathOf({nthRef(model, 3)})));
    ASSERT_TRUE(session->selection.selectItems(paths, false, 0));
    TItemGroup* group = groups->newGroup(session, TWideString("Reach"), 1);
    ASSERT_TRUE(session->selection.moveIntoGroup(group, TLinePath(), false));
    ASSERT_TRUE(session->selection.endGroupsIntoSel());
    // One step for the grouping and one for the ungrouping. Both hold the path into the other
    // file.
    ASSERT_EQ(session->undoHistory.count(), 2);

    announceClosing(other);
    // Both steps reached into the closed file: nothing of them is left to undo.
    EXPECT_EQ(session->undoHistory.count(), 0);
    EXPECT_FALSE(session->undoStep());
    // Ungrouping left both lines selected. The one that leads into the closed file has to go, or
    // the selection would keep a path to a line that no longer exists. The line of the model
    // stays.
    EXPECT_EQ(session->selection.itemCount(), 1);
}

TEST_F(GroupCommandsTest, TheSessionAsksWhetherTheSelectionsCentreBecomesTheGroups)
{
    loadModel();
    TAnsweringEnv env;
    // Declared after env, so it goes out of scope first and envMan does not point to env once env
    // is destroyed.
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    ASSERT_TRUE(session->selection.selectLine(nthRef(model, 3), false, 0));
    session->selection.setCenterChecked(TVec3d(0, -50, 0));
    const std::string question = "Current selection has a custom centre, do you want to use it as the group centre?";
    struct Case {
        int answer;
        bool grouped;
        bool withCentre;
    } const cases[] = {{TEnvManager::answerCancel, false, false}, {TEnvManager::answerNo, true, false},
                       {TEnvManager::answerYes, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Exactly one answer for each case. A second question would be answered with cancel and
        // would also make the list of questions too long.
        env.answers = {c.answer};
        env.questions.clear();
        const int groupsBefore = groups->groups.count;
        EXPECT_EQ(session->groupSelection(), c.grouped);
        EXPECT_EQ(env.questions, std::vector<std::string>{question});
        if (!c.grouped) {
            // Cancelling must leave no empty group behind in the manager.
            EXPECT_EQ(groups->groups.count, groupsBefore);
            continue;
        }
        TItemGroup* group = session->selection.getItem(0)->nested;
        ASSERT_NE(group, nullptr);
        // Also the name in the last case: the undo before it ended the first group, which left the
        // name free again.
        EXPECT_EQ(group->name.toUTF8(), "Group 1");
        EXPECT_EQ(group->hasCustomCenter, c.withCentre);
        // Undone, the line is selected again with its centre; the next case asks again.
        ASSERT_TRUE(session->undoStep());
        ASSERT_EQ(session->selection.itemCount(), 1);
        session->selection.setCenterChecked(TVec3d(0, -50, 0));
    }
}

TEST_F(GroupCommandsTest, UngroupingAllOfTheLayerIsUndoneGroupByGroup)
{
    loadModel();
    TItemGroup* other = groups->newGroup(session, TWideString("Elsewhere"), 2);
    // Gives the layer command something to leave alone. This group is on layer 2, whereas Front is
    // on layers 1 and 3.
    other->addLineItem(nthRef(model, 3), false, true);
    ASSERT_TRUE(session->selection.selectLine(nthRef(model, 3), false, 0));

    ASSERT_TRUE(session->dissolveLayerGroups());
    EXPECT_EQ(session->selection.itemCount(), 0);
    EXPECT_EQ(front(), nullptr);
    // Compares the pointer, so the group of the other layer must be the same object and not one
    // dissolved and built again.
    EXPECT_EQ(groups->findGroupByName(session, gkModel, TWideString("Elsewhere"), false), other);   // layer 2
    ASSERT_TRUE(session->undoStep());
    expectFrontAsRead(front());

    // With layer 0 the group commands decline and return false, and Front, restored by the undo
    // above, stays as it is.
    session->groupingLayer = 0;   // grouping switched off
    EXPECT_FALSE(session->dissolveLayerGroups());
    EXPECT_FALSE(session->ungroupSelection());
    EXPECT_NE(front(), nullptr);
}

}  // namespace

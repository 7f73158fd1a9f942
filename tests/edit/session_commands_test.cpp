// The session commands run on the current session as menus and keys run
// them: found by id and asked whether they are enabled first. Every command
// whose operation the program has is enabled; each calls its operation with
// the arguments its table gives (the current stepping sets, the active window,
// copying before cutting).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/hub_channel.h"
#include "edit/edit_action_list.h"
#include "edit/edit_ses_action.h"
#include "edit/edit_ses_action_texts.h"
#include "edit/edit_step_action.h"
#include "edit/item_group.h"
#include "edit/move_stepping_set.h"
#include "edit/rotate_stepping_set.h"
#include "library/copy_paste_option.h"
#include "ops_fixture.h"

namespace {

using vornik::test::OpsFixture;
using Lines = std::vector<std::string>;

// Three header lines, then the parts at index 3 and 4. Tests rely on these places and on the
// positions 10 0 0 and 0 -24 40.
const Lines commandBricks = {"0 Bricks", "0 Name: bricks.ldr", "0 Author: Tester",
                         "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "1 1 0 -24 40 1 0 0 0 1 0 0 0 1 3002.dat"};

// The parts stand at index 3, 5 and 7 with the STEP lines at 4 and 6 between them, so two STEP
// lines make three steps. The step tests read saved() by these indexes, and a line added here
// shifts them. The first and third part share 3001.dat, the second differs.
const Lines commandSteps = {"0 Steps", "0 Name: steps.ldr", "0 Author: Tester",
                          "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 STEP",
                          "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3002.dat", "0 STEP",
                          "1 2 0 -48 0 1 0 0 0 1 0 0 0 1 3001.dat"};

// Commands take no session argument: they act on edits->curSession, which openCurrent sets. A test
// that works on another session has to set it itself.
class CurrentSessionCommandsTest : public OpsFixture {
protected:
    void TearDown() override
    {
        // Done before the base teardown, so that the edit manager has no current session while the
        // fixture takes its models down.
        edits->curSession = nullptr;
        OpsFixture::TearDown();
    }
    // The model in the current session with all its parts selected, the
    // first one the main item.
    TEditManagerSession* openCurrent(const Lines& lines)
    {
        TEditManagerSession* session = openModel("model.ldr", lines);
        // On failure neither the current session nor a selection is set; callers check for null
        // before they go on.
        if (!session) return nullptr;
        edits->curSession = session;
        selectAll(session);
        return session;
    }
    void selectAll(TEditManagerSession* session)
    {
        // Reads the fixture's main model, so the session has to be one on that model, and the
        // model needs at least one part because parts[0] becomes the main item.
        const std::vector<TLDLine*> parts = refs(main);
        session->selection.clearSel(scrCleared);
        for (TLDLine* line : parts) session->selection.selectItem(pathOf({line}), nullptr, true, scrAdded, false);
        session->selection.setMainItem(pathOf({parts[0]}));
    }
    // Gives null when no action is registered under the id, which run() counts as a failure.
    TAction* command(int index) { return env.findActionById(sesActionBase + index); }
    // As a menu or key runs it: only when enabled.
    bool run(int index, int step = 1)
    {
        TAction* action = command(index);
        // False can mean that the command is missing, that it is disabled or that it ran and
        // failed. An EXPECT_FALSE on run() does not tell these apart.
        return action && action->isEnabled() && action->execute(step);
    }
    static std::string nameOf(TAction* action)
    {
        // The action must not be null; callers check it or pass a command known to exist.
        TWideString name;
        action->getName(name);
        return name.toUTF8();
    }
    // What a transform command changes: the saved lines and the selection centre.
    std::string outcome(TEditManagerSession* session)
    {
        std::ostringstream out;
        for (const std::string& line : saved()) out << line << "\n";
        // The centre is part of the text because a command may shift it and leave the lines as
        // they are. With the lines alone such a command would look as if it had done nothing.
        TVec3d centre;
        session->selection.getCenter(centre);
        out << "centre " << centre.x << " " << centre.y << " " << centre.z;
        return out.str();
    }
};

TEST_F(CurrentSessionCommandsTest, EveryCommandIsEnabledWithACurrentSession)
{
    // Both parts are selected here, so commands that need a selection have one.
    ASSERT_NE(openCurrent(commandBricks), nullptr);
    const int commands[] = {
        scApplyAniPosOri, scSelAll, scSelInvert, scSelWorkCol, scSelWorkPart, scSelWorkPartAndCol,
        scSelSameCol, scSelSamePart, scSelSamePartAndCol, scSelSameSteps, scSelInStep, scSelNotInStep,
        scSelLimitToStep, scSelMissing, scSelOffLib, scSelUnoffLib, scSelUnoff, scSelAlias, scSelShortCut,
        scSelMoved, scSelPhCol, scSelDel, scSelDup, scSelSetAsZero, scSelResetRotation, scSelResetCustSelCen,
        scSelInlineSf, scSelRemoveRedir, scSelMove2Top, scSelMove2CurStep, scSelEmbed, scSelDetach, scSelMirror,
        scSubfileMir, scSelMove2Sf,
        scSelRotXNeg, scSelRotXPos, scSelRotYNeg, scSelRotYPos, scSelRotZNeg, scSelRotZPos,
        scSelMoveXNeg, scSelMoveXPos, scSelMoveYNeg, scSelMoveYPos, scSelMoveZNeg, scSelMoveZPos,
        scSelCenMoveXNeg, scSelCenMoveXPos, scSelCenMoveYNeg, scSelCenMoveYPos, scSelCenMoveZNeg,
        scSelCenMoveZPos, scGrpNewFromSel, scGrpEndIntoSel, scGrpUseSelCen, scGrpClrSelCen, scGrpAddSel2Grp,
        scGrpEndAll, scReGenCon, scReGenConRec, scGrpUpdAuto, scGrpClrAuto, scGrpUpdGIDs, scGrpUpdGIDsRec,
        scInsert, scInsLstSes, scCancel, scEditCut, scEditCopy, scEditPaste, scStepInsert, scStepSelInsert,
        scStepAppend, scStepDel, scHeaderDlg, scMissingFilesDlg, scSelRotateDlg, scSelMoveDlg, scSelCenDlg,
        scSelCenNextPos, scSelCenPrevPos, scSelCenNextPosOri, scSelCenPrevPosOri, scSetAniFPS,
    };
    for (int index : commands) {
        TAction* action = command(index);
        // Stops at a missing command and prints its index, since there is no action to take a name
        // from and the next line would use a null pointer.
        ASSERT_NE(action, nullptr) << index;
        EXPECT_TRUE(action->isEnabled()) << nameOf(action);
    }
}

TEST_F(CurrentSessionCommandsTest, DeleteIsOneStepThatUndoAndRedoTakeBackAndMakeAgain)
{
    TEditManagerSession* session = openCurrent(commandBricks);
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    ASSERT_TRUE(run(scSelDel));
    EXPECT_TRUE(refs(main).empty());
    EXPECT_FALSE(session->hasSelection());
    // Two parts went, but as a single step, so one undo has to bring both back.
    EXPECT_EQ(undoSteps(session), 1);
    // Nothing selected: nothing to delete.
    EXPECT_FALSE(run(scSelDel));
    // The refused delete above must not have added a step, or this undo would take back that one
    // and leave the parts missing.
    ASSERT_TRUE(run(scEditUndo));
    EXPECT_EQ(saved(), before);
    ASSERT_TRUE(run(scEditRedo));
    EXPECT_TRUE(refs(main).empty());
}

TEST_F(CurrentSessionCommandsTest, DuplicatesFloatUnlessASourceWindowWaitsForTheirPlace)
{
    TEditManagerSession* session = openCurrent(commandBricks);
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    ASSERT_TRUE(run(scSelDup));
    EXPECT_EQ(session->pickMode, pmFloatCopies);
    // The two copies are already in the model while they float: 2 + 2 = 4. Cancel therefore has to
    // take them out again, and does so without leaving an undo step.
    EXPECT_EQ(refs(main).size(), 4u);
    ASSERT_TRUE(run(scCancel));
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(undoSteps(session), 0);
    EXPECT_EQ(session->pickMode, pmNone);

    // From a source window the copies wait for the line picked there.
    edits->activeWinKind = winKindSource;
    selectAll(session);
    ASSERT_TRUE(run(scSelDup));
    EXPECT_EQ(session->pickMode, pmSourceDuplicate);
    // Here the count stays at 2, as the copies enter the model only when a line is picked.
    EXPECT_EQ(refs(main).size(), 2u);
    // While a pick runs nothing else starts one.
    EXPECT_FALSE(run(scSelDup));
    // One command has two effects: with a pick running it ends the pick, and without one it clears
    // the selection, as shown further down.
    ASSERT_TRUE(run(scCancel));
    EXPECT_EQ(session->pickMode, pmNone);
    EXPECT_EQ(saved(), before);

    // Cancel without a pick clears the selection.
    selectAll(session);
    ASSERT_TRUE(run(scCancel));
    EXPECT_FALSE(session->hasSelection());
}

TEST_F(CurrentSessionCommandsTest, AxisCommandsStepAlongTheirAxisByTheCurrentSteppingSets)
{
    TEditManagerSession* session = openCurrent(commandBricks);
    ASSERT_NE(session, nullptr);
    // Emptied first, so that the sets added below are the ones at index 0 and 1.
    edits->moveSteppingSets.clear();
    edits->rotateSteppingSets.clear();
    for (double scale : {1.0, 2.0}) {
        auto move = std::make_unique<TMoveSteppingSet>();
        // The first set gets the steps 10, 8 and 4, the second 20, 16 and 8. Different values in
        // the two sets let the result show which one was used.
        move->setValues(TWideString("set"), 10 * scale, 8 * scale, 4 * scale, 5, 5, 5, 1);
        edits->moveSteppingSets.add(std::move(move));
        auto rotate = std::make_unique<TRotateSteppingSet>();
        rotate->setValues(TWideString("set"), TWideString(scale == 1.0 ? "15" : "90"), 1);
        edits->rotateSteppingSets.add(std::move(rotate));
    }
    // The second sets become current through their commands, as keys 2 and CTRL+2 do.
    for (bool move : {true, false}) {
        // The index counts from 0, so 1 is the second set; the flag chooses between the move sets
        // and the rotate sets.
        TEditStepAction* second = edits->sesActions->getStepAction(1, move);
        ASSERT_TRUE(second->isEnabled());
        ASSERT_TRUE(second->execute(1));
    }
    const TLDLine* brick = refs(main)[0];
    ASSERT_TRUE(run(scSelMoveYNeg));
    // The brick starts at 10 0 0 and the second set steps 8 * 2 = 16 in y, so y becomes -16. The
    // first set would have given -8.
    EXPECT_EQ(textOf(brick), "1 4 10 -16 0 1 0 0 0 1 0 0 0 1 3001.dat") << "one step of the second set";
    ASSERT_TRUE(run(scEditUndo));
    // Taken after the undo, so this is the state each case starts from and has to return to.
    const std::string before = outcome(session);

    // Each command does what its operation does with its axis and direction.
    struct TAxisCase {
        int command;
        int axis;
        int direction;
    };
    // Axis 0, 1 and 2 stand for X, Y and Z, and the direction is the sign of the step.
    const TAxisCase cases[] = {
        {scSelRotXNeg, 0, -1},     {scSelRotXPos, 0, 1},     {scSelRotYNeg, 1, -1},     {scSelRotYPos, 1, 1},
        {scSelRotZNeg, 2, -1},     {scSelRotZPos, 2, 1},     {scSelMoveXNeg, 0, -1},    {scSelMoveXPos, 0, 1},
        {scSelMoveYNeg, 1, -1},    {scSelMoveYPos, 1, 1},    {scSelMoveZNeg, 2, -1},    {scSelMoveZPos, 2, 1},
        {scSelCenMoveXNeg, 0, -1}, {scSelCenMoveXPos, 0, 1}, {scSelCenMoveYNeg, 1, -1}, {scSelCenMoveYPos, 1, 1},
        {scSelCenMoveZNeg, 2, -1}, {scSelCenMoveZPos, 2, 1},
    };
    // Each case runs the command, notes the outcome, undoes it, calls the session's operation
    // directly and compares the two. The closing undo restores the start for the next case, so the
    // asserts end the test as soon as one step fails rather than let a shifted model spoil later
    // cases.
    for (const TAxisCase& c : cases) {
        SCOPED_TRACE(nameOf(command(c.command)));
        ASSERT_TRUE(run(c.command));
        const std::string byCommand = outcome(session);
        // Without this a command and an operation that both do nothing would pass as equal.
        EXPECT_NE(byCommand, before);
        ASSERT_TRUE(session->undoStep());
        // The undo has to restore the centre as well as the lines, or the direct call would start
        // from another place than the command did.
        ASSERT_EQ(outcome(session), before);
        // The choice rests on the order of the command ids: the rotations come first, up to
        // scSelRotZPos, then the moves, up to scSelMoveZPos, then the centre moves. An id placed
        // out of that order would be compared with the wrong operation.
        if (c.command <= scSelRotZPos) {
            ASSERT_TRUE(session->rotateSelStep(c.axis, c.direction));
        } else if (c.command <= scSelMoveZPos) {
            ASSERT_TRUE(session->moveSelStep(c.axis, c.direction));
        } else {
            ASSERT_TRUE(session->stepSelCentre(c.axis, c.direction));
        }
        EXPECT_EQ(outcome(session), byCommand);
        ASSERT_TRUE(session->undoStep());
    }
}

TEST_F(CurrentSessionCommandsTest, GroupingAndUngroupingByCommandIdAreUndoable)
{
    TEditManagerSession* session = openCurrent(commandBricks);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(run(scGrpNewFromSel));
    // The new group takes the place of its two parts in the selection, so one item is left and it
    // is the group.
    ASSERT_EQ(session->selection.itemCount(), 1);
    EXPECT_TRUE(session->selection.getItem(0)->isGroup());
    ASSERT_TRUE(run(scGrpEndIntoSel));
    // Ending the group into the selection leaves its two members selected as single items.
    ASSERT_EQ(session->selection.itemCount(), 2);
    EXPECT_FALSE(session->selection.getItem(0)->isGroup());
    EXPECT_FALSE(session->selection.getItem(1)->isGroup());
    // Undo gives the group back.
    ASSERT_TRUE(run(scEditUndo));
    ASSERT_EQ(session->selection.itemCount(), 1);
    EXPECT_TRUE(session->selection.getItem(0)->isGroup());
    // Ungroup all ends it and clears the selection.
    ASSERT_TRUE(run(scGrpEndAll));
    EXPECT_FALSE(session->hasSelection());
    // The command left nothing selected, so the parts are selected afresh; none of them may come
    // back as a group.
    selectAll(session);
    for (int i = 0; i < session->selection.itemCount(); i++) EXPECT_FALSE(session->selection.getItem(i)->isGroup());
}

TEST_F(CurrentSessionCommandsTest, GroupIdCommandsRenewTheIdsInEditingModesOnly)
{
    Lines grouped = commandBricks;
    // Placed behind the three header lines and in front of the first part. The ids=0 of the second
    // line matches the LID=0 of the definition above it.
    grouped.insert(grouped.begin() + 3, {"0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=A] [name=G]",
                                         "0 !VORNIK GROUP_NXT [ids=0] [nrs=-1]"});
    ASSERT_NE(openCurrent(grouped), nullptr);
    // The groups belong to the session the edit manager opened with the file.
    ASSERT_EQ(groups->groups.count, 1);
    TItemGroup* group = groups->groups[0];
    TEditManagerSession* session = group->session;
    ASSERT_NE(session, nullptr);
    // Commands go to the current session, so it has to be the one that owns the group, not the one
    // openCurrent made current.
    edits->curSession = session;
    struct Case {
        int mode;
        bool renews;
    };
    for (int command : {scGrpUpdGIDs, scGrpUpdGIDsRec}) {
        // Two commands in four modes make eight runs. In the view and animation modes the command
        // must refuse and leave the id as it was.
        for (const Case c : {Case{imView, false}, Case{imAni, false}, Case{imEditNorm, true}, Case{imEditNest, true}}) {
            SCOPED_TRACE(nameOf(this->command(command)) + " in mode " + std::to_string(c.mode));
            session->interactionMode = c.mode;
            // Read again for each run, because a run that renews the id changes what the next one
            // has to be compared with.
            const uint64_t before = group->globalId;
            EXPECT_EQ(run(command), c.renews);
            EXPECT_EQ(group->globalId != before, c.renews);
        }
    }
    session->interactionMode = imEditNorm;
}

TEST_F(CurrentSessionCommandsTest, RegeneratingPreparesReadySubFilesAnewAndKeepsTheChangeForTheSave)
{
    // The file holds two sub-files, main.ldr at index 0 and sub.ldr at index 1; the numbers in
    // reprepared refer to these.
    const Lines mpd = {"0 FILE main.ldr", "0 Main", "0 Name: main.ldr", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 sub.ldr",
                       "0 FILE sub.ldr", "0 Sub", "0 Name: sub.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"};
    struct Case {
        const char* what;
        int command;
        bool subReady;
        bool result;
        std::vector<int> reprepared;   // the sub-files sent back to preparation
    };
    // In the last row the main sub-file is sent back before the one that is not ready makes the
    // command fail, so a false result does not mean that nothing happened.
    const Case cases[] = {
        {"the session's sub-file alone", scReGenCon, false, true, {0}},
        {"every sub-file of the file", scReGenConRec, true, true, {0, 1}},
        {"a sub-file that is not ready fails the whole", scReGenConRec, false, false, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TEditManagerSession* session = openCurrent(mpd);
        ASSERT_NE(session, nullptr);
        ASSERT_EQ(file->subFiles.count, 2);
        // The states are set by hand, so each case starts from a known one however far preparation
        // has come.
        file->subFiles[0]->state = sfReady;
        file->subFiles[1]->state = c.subReady ? sfReady : sfLoaded;
        // Both are reset after opening, so that what is seen later comes from the command alone.
        file->needsSave = false;
        events.entries.clear();

        EXPECT_EQ(run(c.command), c.result);
        std::vector<int> reprepared;
        // Collects the sub-files in the order their notices arrive, and the comparison keeps that
        // order: the main sub-file has to come before sub.ldr.
        for (const auto& entry : events.entries) {
            if (entry.channel == hubChannelReprepareStarted)
                reprepared.push_back(file->subFiles.indexOf(entry.subFile));
        }
        EXPECT_EQ(reprepared, c.reprepared);
        for (int i : c.reprepared) EXPECT_EQ(file->subFiles[i]->state, sfLoaded) << i;
        // Holds for the failing case too, since one sub-file was already sent back.
        EXPECT_TRUE(file->needsSave);
        // Until it is prepared again there is nothing to regenerate.
        EXPECT_FALSE(run(scReGenCon));
        // Lets go of this session before the next case opens its own model.
        edits->curSession = nullptr;
    }
}

TEST_F(CurrentSessionCommandsTest, CutDeletesOnlyWhatReachedTheClipboardAndPasteFollowsTheActiveWindow)
{
    TEditManagerSession* session = openCurrent(commandBricks);
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    const std::vector<TLDLine*> parts = refs(main);
    // The clipboard text joins the lines with one line feed and has none at the end.
    const std::string copied = textOf(parts[0]) + "\n" + textOf(parts[1]);

    ASSERT_TRUE(run(scEditCopy));
    EXPECT_EQ(env.clipboard, copied);
    // Copying leaves the model alone and so adds no undo step.
    EXPECT_EQ(undoSteps(session), 0);

    // Emptied, so that the text found after the cut is the cut's own and not left over from the
    // copy.
    env.clipboard.clear();
    ASSERT_TRUE(run(scEditCut));
    EXPECT_EQ(env.clipboard, copied);
    EXPECT_TRUE(refs(main).empty());
    EXPECT_EQ(undoSteps(session), 1);
    ASSERT_TRUE(run(scEditUndo));
    EXPECT_EQ(saved(), before);

    // From an editing view the user's copy options apply as they stand: a
    // standing Yes takes the main part's position off what is copied.
    edits->activeWinKind = winKindEdit;
    manager.copyPasteOptions.copyCorPos.mode = TCopyPasteOptions::yes;
    env.clipboard.clear();
    // Selecting again makes the first part the main item, whose position is the one taken off.
    selectAll(session);
    ASSERT_TRUE(run(scEditCut));
    // The main part stands at 10 0 0, so 10 comes off each x: 10 - 10 = 0 for the first line and 0
    // - 10 = -10 for the second. The y and z values stay, as the main part has 0 there.
    EXPECT_EQ(env.clipboard, "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n1 1 -10 -24 40 1 0 0 0 1 0 0 0 1 3002.dat");
    EXPECT_TRUE(refs(main).empty());
    // The model gets its original positions back: the shift applied to the copied text, not to the
    // lines that were cut.
    ASSERT_TRUE(run(scEditUndo));
    EXPECT_EQ(saved(), before);

    // Pasted lines float for placement; from a source window they wait for
    // the line picked there.
    manager.copyPasteOptions.setPlainPaste();
    env.clipboard = "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat";
    ASSERT_TRUE(run(scEditPaste));
    EXPECT_EQ(session->pickMode, pmFloatPaste);
    ASSERT_TRUE(run(scCancel));
    edits->activeWinKind = winKindSource;
    ASSERT_TRUE(run(scEditPaste));
    EXPECT_EQ(session->pickMode, pmSourcePaste);
    ASSERT_TRUE(run(scCancel));
    // Neither cancelled paste may leave a line behind, whether it floated or waited for a pick.
    EXPECT_EQ(saved(), before);
}

TEST_F(CurrentSessionCommandsTest, StepCommandsInsertAppendDeleteAndMoveIntoTheCurrentStep)
{
    TEditManagerSession* session = openCurrent(commandSteps);
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    // Step numbers start at 1, so this is the middle one of three steps.
    ASSERT_TRUE(session->setCurStepNr(2, false));

    // A new empty step in front of the current one, which stays shown.
    ASSERT_TRUE(run(scStepInsert));
    EXPECT_EQ(session->getStepCount(), 4);
    // Two STEP lines in a row at index 4 and 5 enclose the new empty step; before, the second part
    // stood at index 5.
    EXPECT_EQ(saved()[4], "0 STEP");
    EXPECT_EQ(saved()[5], "0 STEP");
    ASSERT_TRUE(run(scEditUndo));

    // A STEP line in front of the selected part of step 3.
    const std::vector<TLDLine*> parts = refs(main);
    select(session, {parts[2]});
    ASSERT_TRUE(run(scStepSelInsert));
    // The part was at index 7 behind the STEP line at 6. The new STEP line takes 7 and pushes the
    // part to 8.
    EXPECT_EQ(saved()[7], "0 STEP");
    EXPECT_EQ(saved()[8], commandSteps[7]);
    ASSERT_TRUE(run(scEditUndo));

    ASSERT_TRUE(run(scStepAppend));
    EXPECT_EQ(session->getCurStepNr(), 4) << "the new last step is shown";
    ASSERT_TRUE(run(scEditUndo));
    EXPECT_EQ(saved(), before);

    // Step 1 merges into step 2.
    ASSERT_TRUE(session->setCurStepNr(1, false));
    ASSERT_TRUE(run(scStepDel));
    // Deleting a step removes its boundary and keeps its parts, so three steps become two.
    EXPECT_EQ(session->getStepCount(), 2);
    ASSERT_TRUE(run(scEditUndo));

    // The part of step 3 joins the current step 1.
    session->setCurStepNr(1, false);
    select(session, {parts[2]});
    ASSERT_TRUE(run(scSelMove2CurStep));
    // The part lands at index 4, right behind the part of step 1 at index 3 and in front of the
    // first STEP line.
    EXPECT_EQ(saved()[4], commandSteps[7]);
    ASSERT_TRUE(run(scEditUndo));
    EXPECT_EQ(saved(), before);
}

TEST_F(CurrentSessionCommandsTest, SelectionCommandsWorkOnTheSessionsModel)
{
    TEditManagerSession* session = openCurrent(commandSteps);
    ASSERT_NE(session, nullptr);
    const std::vector<TLDLine*> parts = refs(main);
    // openCurrent has already selected everything, so without clearing first the check after
    // scSelAll would pass even if the command did nothing.
    session->selection.clearSel(scrCleared);
    ASSERT_TRUE(run(scSelAll));
    for (const TLDLine* line : parts) EXPECT_TRUE(session->selection.holdsLine(line));
    ASSERT_TRUE(run(scSelInvert));
    // With every part selected, the inverse is an empty selection.
    EXPECT_FALSE(session->hasSelection());

    // The same part as the selected one: both references to 3001.dat.
    select(session, {parts[0]});
    ASSERT_TRUE(run(scSelSamePart));
    // The first and third part use 3001.dat; the one in step 2 uses 3002.dat and stays out.
    EXPECT_EQ(session->selection.getTotalLineCount(), 2);
    EXPECT_TRUE(session->selection.holdsLine(parts[2]));

    // Outside the current step, the last one until another is chosen.
    ASSERT_EQ(session->getCurStepNr(), 3);
    select(session, {parts[0]});
    ASSERT_TRUE(run(scSelNotInStep));
    // Step 3 is current, so the part of step 2 is taken and the part of step 3 is left out.
    EXPECT_TRUE(session->selection.holdsLine(parts[1]));
    EXPECT_FALSE(session->selection.holdsLine(parts[2]));
}

}  // namespace

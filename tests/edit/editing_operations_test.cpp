// The editing operations of a session on small models against a folder
// library: inserting, duplicating, deleting, transforming, building steps,
// mirroring and moving lines between sub-files. Each operation is one undo
// step that posts its channels; refusals show their exact messages.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/shell/action.h"
#include "edit/line_ins_del_mutation.h"
#include "edit/work_part_event.h"
#include "library/ldraw_color.h"
#include "ops_fixture.h"
#include "session_event_recorder.h"

namespace {

using vornik::test::OpsFixture;
using Lines = std::vector<std::string>;

// Compares whole lines, so a reference that differs in one digit counts as absent.
bool holds(const Lines& lines, const std::string& text)
{
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// Used where a line must be there exactly once, which holds could not tell from twice. The cast
// gives the int that the expectations compare with.
int countOf(const Lines& lines, const std::string& text)
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

// Three header lines and no reference, so whatever a test inserts comes at index 3 and refs(main)
// starts out empty.
const Lines emptyModel = {"0 Empty", "0 Name: empty.ldr", "0 Author: Tester"};

// Header at indexes 0 to 2, parts at 3 to 5; tests pick the lines by these indexes. The last brick
// has a quarter turn about Y, so a lost or doubled orientation shows in its text.
const Lines threeBricks = {"0 Bricks", "0 Name: bricks.ldr", "0 Author: Tester",
                           "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "1 1 0 -24 40 1 0 0 0 1 0 0 0 1 3002.dat",
                           "1 2 0 -48 0 0 0 1 0 1 0 -1 0 0 3001.dat"};

// Adds nothing of its own to the fixture; the template tests below derive from it.
class EditingOperationsTest : public OpsFixture {};

// Follows one insertion through the text, the undo history, the posted channels and the selection,
// then back and forth through undo and redo.
TEST_F(EditingOperationsTest, InsertingTheWorkPartIntoAnEmptyModelIsOneStepThatUndoAndRedoTakeBackAndMakeAgain)
{
    TEditManagerSession* session = openModel("empty.ldr", emptyModel);
    ASSERT_NE(session, nullptr);
    TWorkPart brick;
    brick.setSubfile(part("3001.dat"));
    edits->setWorkPart(brick, false);
    edits->workColor = manager.getColor(4, true);
    // Made before the insertion, so that it hears which part and colour were used.
    vornik::test::TSessionEventRecorder work;
    const Lines before = saved();

    // Null for the placement and the colour leaves both to the session: in this empty model the
    // line comes out at the origin, in the work colour 4.
    session->insertWorkPart(nullptr, nullptr, nullptr);
    const std::string line = "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat";
    EXPECT_TRUE(holds(saved(), line));
    EXPECT_EQ(undoSteps(session), 1);
    // Compares the whole list, so an additional event or another order fails as well.
    EXPECT_EQ(recorder.channels(),
              (std::vector<int>{hubChannelChangeLinesInserted, hubChannelGroupContent, hubChannelSelectionChanged}))
        << "a step of inserted lines; the new line is selected";
    ASSERT_EQ(work.on(hubChannelPartUsed).size(), 1u);
    EXPECT_EQ(work.on(hubChannelColorUsed).size(), 1u);
    EXPECT_EQ(session->selection.getMainLine(), refs(main).back());

    ASSERT_TRUE(session->undoStep());
    // The whole text is compared, so undo may not leave a blank or changed line behind either.
    EXPECT_EQ(saved(), before);
    ASSERT_TRUE(session->redoStep());
    EXPECT_TRUE(holds(saved(), line));
}

// Two refusals that must leave neither a line nor an undo step: the work part is the edited
// sub-file itself, and the session is in view mode.
TEST_F(EditingOperationsTest, InsertingRefusesAPartThatWouldUseItselfAndOutsideTheEditingModes)
{
    TEditManagerSession* session = openModel("self.ldr", emptyModel);
    ASSERT_NE(session, nullptr);
    TWorkPart self;
    self.setSubfile(main);
    edits->setWorkPart(self, false);
    session->insertWorkPart(nullptr, nullptr, nullptr);
    ASSERT_EQ(env.messages.size(), 1u);
    // Only a piece of the message is looked for, as the text around it is not part of this check.
    EXPECT_NE(env.messages[0].find("it would create a circular dependency"), std::string::npos) << env.messages[0];

    TWorkPart brick;
    brick.setSubfile(part("3001.dat"));
    edits->setWorkPart(brick, false);
    // The work part is a usable brick by now, so the mode is the one reason left to refuse it.
    session->setIntMode(imView, false, false, false);
    session->insertWorkPart(nullptr, nullptr, nullptr);
    EXPECT_EQ(env.messages.back(), "Editing is disabled in the current interaction mode.");
    // Checked once for both attempts: neither may add to the history.
    EXPECT_EQ(undoSteps(session), 0);
    EXPECT_EQ(refs(main).size(), 0u);
}

// The main part sets the origin of the new sub-model. The turned brick is chosen for it, so the
// orientation has to be taken out of the parts and put into the reference.
TEST_F(EditingOperationsTest, MovingThreePartsToANewSubModelLeavesOneReferenceAtTheMainPartsPlace)
{
    TEditManagerSession* session = openModel("bricks.ldr", threeBricks);
    ASSERT_NE(session, nullptr);
    const std::vector<TLDLine*> parts = refs(main);
    ASSERT_EQ(parts.size(), 3u);
    const Lines before = saved();
    select(session, {parts[0], parts[1], parts[2]});
    // Makes the brick at (0, -48, 0) with the quarter turn the main item; with mspRelative its
    // placement becomes that of the new reference.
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
    // The turned brick's old placement, with colour 16, so that the lines inside keep the colours
    // they have.
    EXPECT_EQ(textOf(left[0]), "1 16 0 -48 0 0 0 1 0 1 0 -1 0 0 subModel-1.ldr");
    EXPECT_EQ(session->selection.getMainLine(), left[0]);
    EXPECT_EQ(undoSteps(session), 1);

    // The remaining line is itself a reference to a sub-model. Moving it nests one level deeper
    // and takes the next number, as subModel-1 is in use.
    select(session, {left[0]});
    ASSERT_TRUE(session->moveSelToNewSubfile());
    EXPECT_EQ(file->subFiles[2]->name.toUTF8(), "subModel-2.ldr");

    ASSERT_TRUE(session->undoStep());
    ASSERT_TRUE(session->undoStep());
    const Lines after = saved();
    // Each brick must be back once. A count of two would mean that the undo restored it in the
    // main model twice.
    for (const std::string& line : {threeBricks[3], threeBricks[4], threeBricks[5]}) {
        EXPECT_EQ(countOf(after, line), 1) << line;
    }
    EXPECT_EQ(refs(main).size(), 3u);
}

// Moved into a new loose file, the selection's file is open in a session of
// its own; undo closes that file and its session, redo opens both again.
TEST_F(EditingOperationsTest, UndoingAMoveToANewLooseFileClosesTheFileAndRedoOpensItAgain)
{
    // The moved parts, the loose file and its session are followed by address through undo and
    // redo, so a rebuilt copy would fail as well as a lost one.
    TEditManagerSession* session = openModel("bricks.ldr", threeBricks);
    ASSERT_NE(session, nullptr);
    const Lines original = saved();
    const std::vector<TLDLine*> parts = refs(main);
    select(session, {parts[1], parts[2]});
    // With this off the selection goes into a file of its own and not into a sub-file of the
    // model.
    env.moveOptions.doMPD = false;
    const auto isOpen = [&](const TLDFile* loose) { return manager.openFiles.contains(loose); };

    ASSERT_TRUE(session->moveSelToNewSubfile());
    // One brick stays and one reference takes the place of the two that moved, so the new
    // reference is at index 1.
    ASSERT_EQ(refs(main).size(), 2u);
    TLDSubFile* made = refs(main)[1]->getRefSubFile();
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->file, file);
    // Kept for the rounds below. The sub-file is looked at even while the move is undone, which
    // needs the undo step to hold on to it.
    TLDFile* loose = made->file;
    EXPECT_TRUE(isOpen(loose));
    ASSERT_NE(made->session, nullptr);
    EXPECT_EQ(refs(made).size(), 2u);
    const Lines moved = saved();
    // Counted with the new file's session open, hence one less after the undo.
    const int sessionsMoved = edits->sessions.count;

    // The second round starts from what redo rebuilt, so anything redo fails to restore shows up
    // in the next undo.
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(session->undoStep());
        EXPECT_FALSE(isOpen(loose)) << "the new file does not stay open";
        EXPECT_EQ(made->session, nullptr);
        EXPECT_EQ(edits->sessions.count, sessionsMoved - 1);
        EXPECT_EQ(saved(), original);

        ASSERT_TRUE(session->redoStep());
        EXPECT_TRUE(isOpen(loose));
        EXPECT_NE(made->session, nullptr);
        EXPECT_EQ(edits->sessions.count, sessionsMoved);
        ASSERT_EQ(refs(main).size(), 2u);
        EXPECT_EQ(refs(main)[1]->getRefSubFile(), made);
        EXPECT_EQ(refs(made).size(), 2u);
        EXPECT_EQ(saved(), moved);
    }
    // Undone and then dropped by a new edit, the file taken out is closed
    // for good, and the reference kept for undo lets go of it.
    ASSERT_TRUE(session->undoStep());
    select(session, {refs(main)[0]});
    // An edit after an undo discards the steps that could be redone, so the redo below has to
    // return false.
    ASSERT_TRUE(session->moveSelStep(0, 1));
    EXPECT_FALSE(session->redoStep());
    // Only the address is used from here on: the dropped step no longer keeps the file.
    EXPECT_FALSE(isOpen(loose));
    EXPECT_EQ(refs(main).size(), 3u);
}

// The reference a move leaves behind inherits its colour (16); selected
// after the move, it does not make 16 the colour the next part comes in.
TEST_F(EditingOperationsTest, APartPutInAfterAMoveToANewSubModelComesInTheWorkColour)
{
    TEditManagerSession* session = openModel("bricks.ldr", threeBricks);
    ASSERT_NE(session, nullptr);
    const std::vector<TLDLine*> parts = refs(main);
    ASSERT_EQ(parts.size(), 3u);
    select(session, {parts[0], parts[1]});
    TLDrawColor* yellow = manager.getColor(14, true);
    // Set after the selection and before the move, so 14 is the colour in force when the new
    // reference gets selected.
    edits->adoptWorkColor(yellow);

    ASSERT_TRUE(session->moveSelToNewSubfile());
    // Five characters, to include the blank after the number; without it a colour such as 160
    // would match too.
    EXPECT_EQ(textOf(session->selection.getMainLine()).substr(0, 5), "1 16 ") << "the new reference is selected";
    EXPECT_EQ(edits->workColor, yellow);

    session->selection.clearSel(scrCleared);
    TWorkPart brick;
    brick.setSubfile(part("3002.dat"));
    edits->setWorkPart(brick, false);
    session->insertWorkPart(nullptr, nullptr, nullptr);
    const std::string inserted = textOf(refs(main).back());
    // Only the start and the end are compared, colour and part. The placement depends on the
    // session and is not the point here.
    EXPECT_TRUE(inserted.starts_with("1 14 ") && inserted.ends_with(" 3002.dat")) << inserted;
}

// Undo takes the new sub-model out of the document with the MPD form it gave
// a plain file, and closes its session; redo brings back the same sub-model,
// lines and session. Both ways hold when gone through twice.
TEST_F(EditingOperationsTest, UndoingAMoveToANewSubModelTakesTheSubModelOutAndRedoBringsItBack)
{
    // Both kinds of document are tried: the plain file has to become an MPD and turn back on undo,
    // while the second is an MPD from the start.
    struct Case {
        const char* name;
        Lines lines;
    };
    const Case cases[] = {
        {"bricks.ldr", threeBricks},
        {"bricks.mpd", {"0 FILE main.ldr", "0 Bricks", "0 Name: main.ldr", "0 Author: Tester",
                        "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "1 1 0 -24 40 1 0 0 0 1 0 0 0 1 3002.dat",
                        "1 2 0 -48 0 0 0 1 0 1 0 -1 0 0 3001.dat", "0 NOFILE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening also points main and file at the new model, so the lines below always look at
        // the case in hand.
        TEditManagerSession* session = openModel(c.name, c.lines);
        ASSERT_NE(session, nullptr);
        const Lines original = saved();
        const std::vector<TLDLine*> parts = refs(main);
        ASSERT_EQ(parts.size(), 3u);
        select(session, {parts[1], parts[2]});

        ASSERT_TRUE(session->moveSelToNewSubfile());
        ASSERT_EQ(file->subFiles.count, 2);
        TLDSubFile* made = file->subFiles[1];
        EXPECT_NE(made->session, nullptr);
        const Lines moved = saved();
        // The new sub-file must get exactly one header line in the saved text.
        EXPECT_EQ(countOf(moved, "0 FILE subModel-1.ldr"), 1);
        EXPECT_EQ(undoSteps(session), 1);

        for (int round = 0; round < 2; round++) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(session->undoStep());
            EXPECT_EQ(file->subFiles.count, 1);
            EXPECT_EQ(made->session, nullptr) << "the sub-model's session closes with it";
            EXPECT_EQ(refs(main).size(), 3u);
            EXPECT_EQ(saved(), original);
            // The history is empty after one undo: adding the sub-file is part of the move's step
            // and no step of its own.
            EXPECT_FALSE(session->undoStep());

            // The refused undo above must not have cost the step that can be redone.
            ASSERT_TRUE(session->redoStep());
            ASSERT_EQ(file->subFiles.count, 2);
            // The same object and not an equal one, since the reference and the step point at it
            // by address.
            EXPECT_EQ(file->subFiles[1], made);
            EXPECT_NE(made->session, nullptr);
            ASSERT_EQ(refs(main).size(), 2u);
            EXPECT_EQ(refs(main)[1]->getRefSubFile(), made);
            EXPECT_EQ(saved(), moved);
        }
        // What Save writes after the undo is the model without the sub-model;
        // the work part made of it is dropped with it.
        TWorkPart sub;
        // A work part made of the new sub-model would refer to something outside the document
        // after the undo, so undo has to drop it.
        sub.setSubfile(made);
        edits->setWorkPart(sub, false);
        ASSERT_TRUE(session->undoStep());
        EXPECT_FALSE(edits->workPart.refersToSubfile(made));
        // Saving goes through the file itself here, so a sub-file merely hidden from the text
        // helper would still be found on disk.
        ASSERT_TRUE(file->save(false, nullptr, nullptr));
        EXPECT_EQ(vornik::test::readBytes(dir / c.name), vornik::test::crlfText(original));
    }
}

// The template choice answered with a new MPD sub-file, or the answer set.
class TTemplateSubFileEnv : public vornik::test::TOpsEnv {
public:
    // Finds the choice by its text and not by its position, so a reordered list still gets the
    // same answer. Without a match it returns -1, for no choice.
    int runChoice(const TWideString&, const TWideString&, const TWideStringList& items, const TWideStringList*,
                  int) override
    {
        for (int i = 0; i < items.count(); i++) {
            if (items[i].toUTF8() == answer) return i;
        }
        return -1;
    }
    // A test may set another text before it inserts; this one asks for a sub-file.
    std::string answer = "create a new MPD subfile with this template.";
};

// Routes the choices of a template insertion to an environment that picks the answer set by the
// test.
class TemplateInsertionTest : public EditingOperationsTest {
protected:
    TTemplateSubFileEnv choices;
    // Declared after choices on purpose: members end in reverse order, so envMan lets go of the
    // object before it is destroyed.
    vornik::test::TScopedGlobal<TEnvManager> useChoices{envMan, &choices};
};

// Run on a plain file and on an MPD, since the first also has to gain and lose its MPD form.
TEST_F(TemplateInsertionTest, UndoingATemplateUsedAsANewSubFileTakesTheSubFileOutAndRedoBringsItBack)
{
    TLDFile* tpl = loadText("window.ldr", {"0 Window Template", "0 Name: window.ldr", "0 Author: Template Author",
                                           "0 !LDRAW_ORG Unofficial_Model", "1 16 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    // The location kind is set by hand; with it, inserting the file's first sub-file asks how to
    // use the template.
    tpl->locationKind = lkDefTemplate;
    struct Case {
        const char* name;
        Lines lines;
    };
    const Case cases[] = {
        {"plain.ldr", threeBricks},
        {"bricks.mpd", {"0 FILE main.ldr", "0 Bricks", "0 Name: main.ldr", "0 Author: Tester",
                        "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 NOFILE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEditManagerSession* session = openModel(c.name, c.lines);
        ASSERT_NE(session, nullptr);
        TWorkPart window;
        window.setSubfile(tpl->subFiles[0]);
        edits->setWorkPart(window, false);
        const Lines original = saved();
        const int before = file->subFiles.count;

        session->insertWorkPart(nullptr, nullptr, nullptr);
        ASSERT_EQ(file->subFiles.count, before + 1);
        // The new sub-file is appended, so it is the last one both now and after each redo.
        TLDSubFile* made = file->subFiles[file->subFiles.count - 1];
        const Lines inserted = saved();
        // Named after the template with a number added: window.ldr becomes window-1.ldr.
        EXPECT_EQ(countOf(inserted, "0 FILE window-1.ldr"), 1);
        EXPECT_EQ(undoSteps(session), 1);
        for (int round = 0; round < 2; round++) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(session->undoStep());
            EXPECT_EQ(file->subFiles.count, before);
            EXPECT_EQ(saved(), original);
            ASSERT_TRUE(session->redoStep());
            ASSERT_EQ(file->subFiles.count, before + 1);
            EXPECT_EQ(file->subFiles[file->subFiles.count - 1], made);
            EXPECT_EQ(saved(), inserted);
        }
    }
}

// A template used as a new loose file opens that file; undo closes it again
// (with its session), redo opens it again with the template's lines.
TEST_F(TemplateInsertionTest, UndoingATemplateUsedAsANewLooseFileClosesTheFileAndRedoOpensItAgain)
{
    TLDFile* tpl = loadText("window.ldr", {"0 Window Template", "0 Name: window.ldr", "0 Author: Template Author",
                                           "0 !LDRAW_ORG Unofficial_Model", "1 16 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    tpl->locationKind = lkDefTemplate;
    choices.answer = "create a new loose file with this template.";
    TEditManagerSession* session = openModel("plain.ldr", threeBricks);
    ASSERT_NE(session, nullptr);
    TWorkPart window;
    window.setSubfile(tpl->subFiles[0]);
    edits->setWorkPart(window, false);
    const Lines original = saved();

    session->insertWorkPart(nullptr, nullptr, nullptr);
    // Three bricks and the reference to the new file, which comes last at index 3.
    ASSERT_EQ(refs(main).size(), 4u);
    TLDSubFile* made = refs(main)[3]->getRefSubFile();
    ASSERT_NE(made, nullptr);
    TLDFile* loose = made->file;
    ASSERT_NE(loose, file);
    // Neither the model nor the template: the insertion works on a copy, so the template itself is
    // not edited.
    ASSERT_NE(loose, tpl);
    EXPECT_TRUE(manager.openFiles.contains(loose));
    // Recorded and not assumed. Whatever the insertion did about a session, redo must do the same.
    const bool withSession = made->session != nullptr;
    const Lines inserted = saved();
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(session->undoStep());
        EXPECT_FALSE(manager.openFiles.contains(loose)) << "the new file does not stay open";
        EXPECT_EQ(made->session, nullptr);
        EXPECT_EQ(saved(), original);
        ASSERT_TRUE(session->redoStep());
        EXPECT_TRUE(manager.openFiles.contains(loose));
        EXPECT_EQ(made->session != nullptr, withSession);
        EXPECT_EQ(refs(main)[3]->getRefSubFile(), made);
        // The one part line of the template must be in the reopened file, not just an empty file
        // of that name.
        EXPECT_EQ(refs(made).size(), 1u);
        EXPECT_EQ(saved(), inserted);
    }
}

// A new sub-model that another sub-model came to use stays when the move is
// undone; once that use is undone too, the move's undo takes it out.
TEST_F(EditingOperationsTest, UndoingAMoveKeepsTheNewSubModelWhileAnotherSubModelUsesIt)
{
    // The main model has two bricks to move and a reference to other.ldr, which later comes to use
    // the new sub-model as well.
    TEditManagerSession* session =
        openModel("used.mpd", {"0 FILE main.ldr", "0 Main", "0 Name: main.ldr",
                               "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "1 1 0 -24 40 1 0 0 0 1 0 0 0 1 3002.dat",
                               "1 16 0 -100 0 1 0 0 0 1 0 0 0 1 other.ldr", "0 NOFILE", "0 FILE other.ldr",
                               "0 Other", "0 Name: other.ldr", "1 2 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 NOFILE"});
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(file->subFiles.count, 2);
    TLDSubFile* other = file->subFiles[1];
    select(session, {refs(main)[0], refs(main)[1]});
    ASSERT_TRUE(session->moveSelToNewSubfile());
    ASSERT_EQ(file->subFiles.count, 3);
    TLDSubFile* made = file->subFiles[2];

    // A second session on the same file, with an undo history of its own. That is why its
    // insertion can outlive the first session's undo.
    TEditManagerSession* user = openSession(other);
    TWorkPart sub;
    sub.setSubfile(made);
    edits->setWorkPart(sub, false);
    // Allowed because the new sub-model holds nothing but two bricks and so cannot lead back to
    // other.ldr.
    user->insertWorkPart(nullptr, nullptr, nullptr);
    ASSERT_EQ(refs(other).size(), 2u);
    ASSERT_EQ(refs(other)[1]->getRefSubFile(), made);

    // The main model gets its two bricks back, but other.ldr still refers to the sub-model. Taking
    // it out would leave that reference without a target.
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(refs(main).size(), 3u);
    ASSERT_EQ(file->subFiles.count, 3);
    EXPECT_EQ(refs(other)[1]->getRefSubFile(), made);
    EXPECT_EQ(countOf(saved(), "0 FILE subModel-1.ldr"), 1);
    // The sub-file is in the document already, so redo must not add it a second time: the count
    // stays at three.
    ASSERT_TRUE(session->redoStep());
    EXPECT_EQ(file->subFiles.count, 3);
    EXPECT_EQ(refs(main).size(), 2u);

    // The other session goes first: once its reference is gone, nothing uses the sub-model and the
    // second undo can take it out.
    ASSERT_TRUE(user->undoStep());
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(file->subFiles.count, 2);
    EXPECT_EQ(countOf(saved(), "0 FILE subModel-1.ldr"), 0);
}

// Copies stand in the model at once but belong to no undo step until they are placed. The first
// half cancels them, the second places them.
TEST_F(EditingOperationsTest, DuplicatesFloatUntilPlacedAndACancelLeavesNoTrace)
{
    TEditManagerSession* session = openModel("bricks.ldr", threeBricks);
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    const std::vector<TLDLine*> parts = refs(main);
    select(session, {parts[0], parts[1]});

    // Three bricks and two copies make the five references checked below, while the history is
    // still empty.
    ASSERT_TRUE(session->duplicateSel(nullptr));
    EXPECT_EQ(session->pickMode, pmFloatCopies);
    EXPECT_EQ(refs(main).size(), 5u);
    ASSERT_TRUE(session->cancelAction());
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(undoSteps(session), 0);

    // Selected anew, because the duplication had moved the selection on to its copies.
    select(session, {parts[0], parts[1]});
    ASSERT_TRUE(session->selection.setMainItem(pathOf({parts[0]})));
    ASSERT_TRUE(session->duplicateSel(nullptr));
    TMatrix drop;
    drop.mulTranslateAB(100, 0, 0);
    // The floating copies follow this placement; here it puts the main part's copy at X = 100.
    session->setGridPosOri(&drop, nullptr, nullptr, true);
    ASSERT_TRUE(session->finishPlaceNew(false, false));
    // The main part's copy lands at the drop point, the other keeps its offset.
    EXPECT_EQ(countOf(saved(), "1 4 100 0 0 1 0 0 0 1 0 0 0 1 3001.dat"), 1);
    // The original stood at (0, -24, 40) with the main part at (10, 0, 0), an offset of (-10, -24,
    // 40). From the drop point (100, 0, 0) that gives (90, -24, 40).
    EXPECT_EQ(countOf(saved(), "1 1 90 -24 40 1 0 0 0 1 0 0 0 1 3002.dat"), 1);
    EXPECT_EQ(undoSteps(session), 1);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), before);
}

// Copies float until the user places them or takes them out; a drag the
// view starts meanwhile (the editing pin, a part from a bin) places them
// where they float, as one step, so that undo all the way back gives the
// model as it was. Before, they stayed in the model about the origin, in no
// step.
TEST_F(EditingOperationsTest, CopiesLeftFloatingByAnotherPickArePlacedWhereTheyFloat)
{
    TEditManagerSession* session = openModel("bricks.ldr", threeBricks);
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    const std::vector<TLDLine*> parts = refs(main);
    // As the view starts a drag of the editing pin, or of a part from a bin.
    for (const int pick : {pmWidgetMove, pmPlacePartDrag}) {
        // Each round ends with an undo to the original text, so both picks start from the same
        // model and the pointers in parts stay usable.
        SCOPED_TRACE(pick);
        select(session, {parts[0]});
        ASSERT_TRUE(session->selection.setMainItem(pathOf({parts[0]})));
        ASSERT_TRUE(session->duplicateSel(nullptr));
        TMatrix drop;
        drop.mulTranslateAB(100, 0, 0);
        session->setGridPosOri(&drop, nullptr, nullptr, true);

        // The change of pick mode itself has to place the copies; there is no call to
        // finishPlaceNew here.
        ASSERT_TRUE(session->setPickMode(pick));
        EXPECT_EQ(countOf(saved(), "1 4 100 0 0 1 0 0 0 1 0 0 0 1 3001.dat"), 1);
        EXPECT_EQ(undoSteps(session), 1);
        // Ends the new pick first, so that the undo acts on the history and not on a pick still
        // running.
        ASSERT_TRUE(session->setPickMode(pmNone));
        ASSERT_TRUE(session->undoStep());
        EXPECT_EQ(saved(), before);
    }
}

// A copy floats in the work placement of what it copies: the selection of
// the copies leaves the work orientation and position where they were, so
// that the copy keeps the original's turn; its selection grid placement
// starts afresh.
TEST_F(EditingOperationsTest, CopiesKeepTheWorkPlacementOfTheirOriginal)
{
    TEditManagerSession* session = openModel("bricks.ldr", threeBricks);
    ASSERT_NE(session, nullptr);
    const std::vector<TLDLine*> parts = refs(main);
    // The turned brick.
    select(session, {parts[2]});
    // Taken by value, because the session's own fields may change with the duplication.
    const TMatrix ori = session->workOri;
    const TVec3d pos = session->workPos;
    EXPECT_NEAR(pos.y, -48.0, 1e-9);
    // The matrix is stored by columns, with the position from index 12 on. Index 2 is therefore
    // the seventh of the nine orientation numbers in the line, -1 for this brick and 0 for an
    // unturned one.
    EXPECT_NEAR(ori[2], -1.0, 1e-9) << "the work orientation is not the brick's";
    TMatrix moved;
    moved[12] = 30.0;
    // Moves the selection grid placement away from the identity, so that the fresh start checked
    // below can be told from one that was never moved.
    session->setGridPosOri(&moved, nullptr, nullptr, true);
    ASSERT_TRUE(session->duplicateSel(nullptr));
    ASSERT_EQ(session->pickMode, pmFloatCopies);
    // Compared exactly, since the orientation should stay as it is and not be computed again.
    for (int i = 0; i < 16; i++) EXPECT_EQ(session->workOri[i], ori[i]) << i;
    EXPECT_NEAR(session->workPos.y, -48.0, 1e-9);
    EXPECT_TRUE(session->selGridPlacement.isIdentity(false));
    // Placed at the work placement moved along X, the copy has the turn.
    TMatrix drop = session->workOri;
    // Only the position is set; the turn comes along from the work orientation and must reappear
    // in the copy's line.
    drop[12] = 100.0;
    drop[13] = -48.0;
    session->setGridPosOri(&drop, nullptr, nullptr, true);
    ASSERT_TRUE(session->finishPlaceNew(false, false));
    EXPECT_EQ(countOf(saved(), "1 2 100 -48 0 0 0 1 0 1 0 -1 0 0 3001.dat"), 1);
}

// Four kinds of edit in a row, then four undos back to the original text, so an edit that made two
// steps or none would be noticed.
TEST_F(EditingOperationsTest, DeletingAndTransformingAreEachOneStep)
{
    TEditManagerSession* session = openModel("bricks.ldr", threeBricks);
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    const std::vector<TLDLine*> parts = refs(main);
    select(session, {parts[0], parts[1]});
    ASSERT_TRUE(session->selection.setMainItem(pathOf({parts[0]})));

    ASSERT_TRUE(session->moveSelStep(0, 1));
    // Asked of the session, so the expectations hold for whatever step width is set.
    const double step = session->getMoveStep(0);
    TMatrix moved = *parts[1]->getPosOri();
    // This brick began at X = 0, so its position is the step itself; the main part began at 10.
    EXPECT_DOUBLE_EQ(moved[12], step);
    ASSERT_TRUE(session->rotateSelStep(1, 1));
    // The rotation turns about the main part, which stays where it is.
    EXPECT_DOUBLE_EQ((*parts[0]->getPosOri())[12], 10 + step);
    session->setSelColor(manager.getColor(14, true));
    EXPECT_EQ(parts[1]->getColour()->code, 14);
    // One each for the move, the rotation and the colour, although two bricks were changed every
    // time.
    EXPECT_EQ(undoSteps(session), 3);

    ASSERT_TRUE(session->deleteSel());
    EXPECT_EQ(refs(main).size(), 1u);
    // The deleted lines must leave the selection too, or it would point at lines no longer in the
    // model.
    EXPECT_EQ(session->selection.itemCount(), 0);
    // Three transforms and one deletion.
    for (int i = 0; i < 4; i++) ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), before);
}

// Two STEP lines divide the model into three building steps with one part each, at indexes 3, 5
// and 7.
const Lines threeSteps = {"0 Steps", "0 Name: steps.ldr", "0 Author: Tester",
                          "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 STEP",
                          "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3002.dat", "0 STEP",
                          "1 2 0 -48 0 1 0 0 0 1 0 0 0 1 3001.dat"};

// Works through deleting, appending and filling building steps. After each part undo restores the
// original, so the counts below always start from three.
TEST_F(EditingOperationsTest, StepsAreInsertedDeletedAndFilledAsUndoableSteps)
{
    TEditManagerSession* session = openModel("steps.ldr", threeSteps);
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    ASSERT_EQ(session->getStepCount(), 3);

    ASSERT_TRUE(session->setCurStepNr(2, false));
    // Removes the current step 2 along with one of the two STEP lines, which leaves two steps.
    ASSERT_TRUE(session->deleteStep());
    EXPECT_EQ(session->getStepCount(), 2);
    EXPECT_EQ(countOf(saved(), "0 STEP"), 1);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), before);

    ASSERT_TRUE(session->insertStep(false, false));
    EXPECT_EQ(session->getStepCount(), 4);
    EXPECT_EQ(session->getCurStepNr(), 4) << "the new, empty last step is shown";
    ASSERT_TRUE(session->undoStep());
    // The shown step has to come back from 4 with the undo, as the model has just three steps
    // again.
    EXPECT_EQ(session->getCurStepNr(), 3);
    ASSERT_TRUE(session->redoStep());
    EXPECT_EQ(session->getCurStepNr(), 4) << "the step the redo brings back is shown";
    ASSERT_TRUE(session->undoStep());

    // The part of step 3 moves into step 1; moving it again changes nothing.
    const std::vector<TLDLine*> parts = refs(main);
    select(session, {parts[2]});
    ASSERT_TRUE(session->moveSelToStep(1));
    // Step 1 ends at the STEP line at index 4. The moved part goes in just before it, behind the
    // part at index 3.
    EXPECT_EQ(saved()[4], threeSteps[7]);
    EXPECT_EQ(session->getCurStepNr(), 1);
    // After the move the part is second among the references. It is in step 1 already, so the call
    // returns false and the next undo still takes back the real move.
    select(session, {refs(main)[1]});
    EXPECT_FALSE(session->moveSelToStep(1));
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), before);

    // A model without a STEP line has one step, and that one cannot be deleted.
    TEditManagerSession* single = openModel("single.ldr", emptyModel);
    ASSERT_FALSE(single->deleteStep());
    EXPECT_EQ(env.messages.back(), "You can not delete the last (or only) step.");
    EXPECT_EQ(undoSteps(single), 0);
}

// Mirroring turns X around and swaps a left part for its right counterpart. Doing one without the
// other would put a left wing on the right side.
TEST_F(EditingOperationsTest, MirroringASubFileSwapsCounterpartsAndIsOneUndoStep)
{
    TEditManagerSession* session =
        openModel("wings.ldr", {"0 Wings", "0 Name: wings.ldr", "0 Author: Tester",
                                "1 4 30 0 0 1 0 0 0 1 0 0 0 1 wingl.dat", "1 1 -50 0 10 1 0 0 0 1 0 0 0 1 wingr.dat"});
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    ASSERT_TRUE(session->mirrorSubfile());
    const std::vector<TLDLine*> parts = refs(main);
    EXPECT_EQ(parts[0]->getRefName().toUTF8(), "wingr.dat");
    EXPECT_EQ(parts[1]->getRefName().toUTF8(), "wingl.dat");
    // The sign of X changes, 30 to -30 and -50 to 50, while the names have changed places.
    EXPECT_DOUBLE_EQ((*parts[0]->getPosOri())[12], -30);
    EXPECT_DOUBLE_EQ((*parts[1]->getPosOri())[12], 50);
    EXPECT_EQ(undoSteps(session), 1);
    const std::vector<int> channels = recorder.channels();
    // Other channels may be posted as well; this only asks that the swapped names are announced.
    EXPECT_NE(std::find(channels.begin(), channels.end(), hubChannelChangeRefName), channels.end());
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), before);

    // Its options dialog discarded, nothing changes.
    env.acceptOptions = false;
    // The environment refuses the options dialog here, which must stop the operation before it
    // touches a line.
    EXPECT_FALSE(session->mirrorSubfile());
    EXPECT_EQ(saved(), before);
    env.acceptOptions = true;

    TEditManagerSession* comments = openModel("notes.ldr", {"0 Notes", "0 Name: notes.ldr", "0 just words"});
    // Returns true although there was nothing to mirror. The message and the empty history are
    // what tell the two outcomes apart.
    ASSERT_TRUE(comments->mirrorSubfile());
    EXPECT_EQ(env.messages.back(), "Could not mirror anything.");
    EXPECT_EQ(undoSteps(comments), 0);
}

// An edge line among the selected items makes the content part level. The question is answered
// first with Cancel, then with Yes.
TEST_F(EditingOperationsTest, PartLevelContentAnsweredYesBecomesAnUnofficialPart)
{
    TEditManagerSession* session = openModel("edges.ldr", {"0 Edges", "0 Name: edges.ldr", "0 Author: Tester",
                                                           "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                                           "2 24 0 0 0 10 0 0"});
    ASSERT_NE(session, nullptr);
    TGrowArray<TLDLine*> all;
    // Picks the reference and the edge line and leaves out the header, which is not part of the
    // selection.
    for (int i = 0; i < main->lineCount; i++) {
        TLDLine* line = main->getLine(i);
        if (line->lineType == ltRef || line->lineType == ltEdge) all.add(line);
    }
    ASSERT_EQ(all.count, 2);
    select(session, {all[0], all[1]});
    // Cancel ends the operation with nothing made, not even an ordinary sub-model.
    env.answers = {TEnvManager::answerCancel};
    EXPECT_FALSE(session->moveSelToNewSubfile());
    EXPECT_EQ(file->subFiles.count, 1);
    EXPECT_EQ(env.questions.back(),
              "The selection contains part level geometry and/or metas, would you like to create an unofficial part "
              "instead?");

    env.answers = {TEnvManager::answerYes};
    ASSERT_TRUE(session->moveSelToNewSubfile());
    ASSERT_EQ(file->subFiles.count, 2);
    // A name of its own with the ending .dat, where the other moves give subModel-1.ldr.
    EXPECT_EQ(file->subFiles[1]->name.toUTF8(), "unOffPart-1.dat");
    EXPECT_TRUE(file->subFiles[1]->isPartLevel);
}

// The reference has colour 4 and lies 100 above the origin, so both its colour and its placement
// have to reach the lines that replace it.
TEST_F(EditingOperationsTest, InliningASubModelGivesItsLinesTheReferencesColour)
{
    TEditManagerSession* session = openModel(
        "inline.mpd", {"0 FILE main.ldr", "0 Main", "0 Name: main.ldr", "1 4 0 -100 0 1 0 0 0 1 0 0 0 1 sub.ldr",
                       "1 1 50 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 NOFILE", "0 FILE sub.ldr", "0 Sub",
                       "0 Name: sub.ldr", "1 16 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                       "1 2 0 -24 0 1 0 0 0 1 0 0 0 1 3002.dat", "0 NOFILE"});
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    select(session, {refs(main)[0]});
    ASSERT_TRUE(session->inlineSel());
    const std::vector<TLDLine*> now = refs(main);
    ASSERT_EQ(now.size(), 3u);
    // Colour 16 inside takes the reference's 4, and (10, 0, 0) shifted by (0, -100, 0) gives (10,
    // -100, 0).
    EXPECT_EQ(textOf(now[0]), "1 4 10 -100 0 1 0 0 0 1 0 0 0 1 3001.dat");
    // A line with a colour of its own keeps it, here 2. Its height is -24 - 100 = -124.
    EXPECT_EQ(textOf(now[1]), "1 2 0 -124 0 1 0 0 0 1 0 0 0 1 3002.dat");
    // The two lines that took the reference's place are selected in its stead.
    EXPECT_EQ(session->selection.itemCount(), 2);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), before);

    // This reference leads to a library part and not to a sub-model of the file, so there is
    // nothing to inline.
    select(session, {refs(main)[1]});
    EXPECT_FALSE(session->inlineSel());
    EXPECT_EQ(env.messages.back(), "None of the selected items can be used combined with this action, nothing done.");

    // A line inside the sub-model cannot move to a step of the main model.
    session->selection.selectItem(pathOf({refs(main)[0], refs(file->subFiles[1])[0]}), nullptr, false, scrReplaced,
                                  false);
    // The selected path has two lines, the reference and a line below it. Building steps belong to
    // the main model, so such an item is refused and the text stays.
    EXPECT_FALSE(session->moveSelToStep(1));
    EXPECT_EQ(env.messages.back(), "This action is only allowed at top level (non nested) items.");
    EXPECT_EQ(saved(), before);
}

// Exchanges part and colour of two selected bricks. Their placements have to stay, including the
// turn of the second.
TEST_F(EditingOperationsTest, ReplacingPointsTheSelectedReferencesAtThePartInOneStep)
{
    TEditManagerSession* session = openModel("bricks.ldr", threeBricks);
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    const std::vector<TLDLine*> parts = refs(main);
    select(session, {parts[0], parts[2]});
    TWorkPart other;
    other.setSubfile(part("3002.dat"));
    vornik::test::TSessionEventRecorder work;
    session->replaceSel(&other, manager.getColor(14, true));
    EXPECT_EQ(textOf(parts[0]), "1 14 10 0 0 1 0 0 0 1 0 0 0 1 3002.dat");
    EXPECT_EQ(textOf(parts[2]), "1 14 0 -48 0 0 0 1 0 1 0 -1 0 0 3002.dat");
    // The part is announced for each of the two lines replaced, but the colour once for the whole
    // action.
    EXPECT_EQ(work.on(hubChannelPartUsed).size(), 2u);
    EXPECT_EQ(work.on(hubChannelColorUsed).size(), 1u);
    EXPECT_EQ(undoSteps(session), 1);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), before);

    TEditManagerSession* notes = openModel("notes.ldr", {"0 Notes", "0 Name: notes.ldr", "0 just words"});
    // The third line is a comment, which has no part to replace.
    notes->selection.selectItem(pathOf({notes->subFile->getLine(2)}), nullptr, false, scrAdded, false);
    notes->replaceSel(&other, nullptr);
    EXPECT_EQ(env.messages.back(), "None of the selected items can be used combined with this action, nothing done.");
    EXPECT_EQ(undoSteps(notes), 0);
}

// Text without a placement is inserted at once, as one step. A part line floats first and enters
// the history when it is placed.
TEST_F(EditingOperationsTest, PastedTextIsPlacedAtOnceOrFloatsUntilPlaced)
{
    TEditManagerSession* session = openModel("paste.ldr", emptyModel);
    ASSERT_NE(session, nullptr);
    manager.copyPasteOptions.setPlainPaste();
    const Lines before = saved();

    // One blank line lies between the notes and two follow the last. The first is content, the
    // others just the end of the clipboard text.
    env.clipboard = "0 first note\r\n\r\n0 second note\r\n\r\n\r\n";
    ASSERT_TRUE(session->pasteClipboard(false, nullptr));
    EXPECT_EQ(session->pickMode, pmNone);
    Lines expected = before;
    for (const char* line : {"0 first note", "", "0 second note"}) expected.push_back(line);
    EXPECT_EQ(saved(), expected) << "blank lines between are pasted, trailing ones are not";
    EXPECT_EQ(undoSteps(session), 1);
    ASSERT_TRUE(session->undoStep());

    env.clipboard = "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n";
    ASSERT_TRUE(session->pasteClipboard(false, nullptr));
    // The line has a placement, so it waits for the user to choose where it goes.
    EXPECT_EQ(session->pickMode, pmFloatPaste);
    EXPECT_EQ(undoSteps(session), 0) << "floating lines are not in the history yet";
    ASSERT_TRUE(session->cancelAction());
    EXPECT_EQ(saved(), before);

    // The clipboard still holds the line, so the same paste can be repeated after the cancel.
    ASSERT_TRUE(session->pasteClipboard(false, nullptr));
    ASSERT_TRUE(session->finishPlacePasted(false));
    EXPECT_TRUE(holds(saved(), "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"));
    EXPECT_EQ(undoSteps(session), 1);

    // A line that starts another sub-file has no place inside the current one, and there is
    // nothing else in the text to insert.
    env.clipboard = "0 FILE other.ldr";
    EXPECT_FALSE(session->pasteClipboard(false, nullptr));
    EXPECT_EQ(env.messages.back(), "Nothing suitable could be added to the current subfile.");
}

// While lines float, undo means taking them away. The step before them must stay, since the user
// has not seen it undone.
TEST_F(EditingOperationsTest, UndoWhileLinesFloatTakesThemAwayAndLeavesTheStepBeforeThem)
{
    TEditManagerSession* session = openModel("bricks.ldr", threeBricks);
    ASSERT_NE(session, nullptr);
    manager.copyPasteOptions.setPlainPaste();
    const Lines before = saved();
    select(session, {refs(main)[1]});
    // Puts one step into the history, so that an undo reaching too far would bring the brick back
    // and show.
    ASSERT_TRUE(session->deleteSel());
    const Lines deleted = saved();

    env.clipboard = "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3003.dat\n";
    ASSERT_TRUE(session->pasteClipboard(false, nullptr));
    ASSERT_EQ(session->pickMode, pmFloatPaste);
    // Reports success although the history does not change: what it took back was the floating
    // paste.
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(session->pickMode, pmNone);
    EXPECT_EQ(saved(), deleted) << "the floating paste left, the deletion stays";
    EXPECT_EQ(undoSteps(session), 1);

    // Duplicated lines float the same way.
    select(session, {refs(main)[0]});
    ASSERT_TRUE(session->duplicateSel(nullptr));
    ASSERT_EQ(session->pickMode, pmFloatCopies);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), deleted);
    EXPECT_EQ(undoSteps(session), 1);

    // Placed, the paste is the step that undo takes back first.
    ASSERT_TRUE(session->pasteClipboard(false, nullptr));
    ASSERT_TRUE(session->finishPlacePasted(false));
    // The deletion and the placed paste; they come off in reverse order below.
    EXPECT_EQ(undoSteps(session), 2);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), deleted);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), before);
}

// The names of dropped files become part of a reference line, so they must fit on one line and are
// written relative to the model's folder.
TEST_F(EditingOperationsTest, DroppedFilesBecomeRelativeReferencesAndNamesWithControlCharactersAreRefused)
{
    TEditManagerSession* session = openModel("drop.ldr", emptyModel);
    ASSERT_NE(session, nullptr);
    manager.copyPasteOptions.setPlainPaste();
    const std::string folder = dir.path().string();
    const Lines before = saved();

    TWideStringList bad;
    // A line break inside the name would end the reference early and turn the rest into a second
    // part line of the model.
    bad.add(TWideString(folder + "/parts/a.dat\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", true));
    EXPECT_FALSE(session->addFileRefs(bad));
    bad.clear();
    // A tab does not break the line, but is refused as a control character all the same.
    bad.add(TWideString(folder + "/tab\there.ldr", true));
    EXPECT_FALSE(session->addFileRefs(bad));
    EXPECT_EQ(saved(), before);

    TWideStringList names;
    names.add(TWideString(folder + "/sub/brick.dat", true));
    // A file beside the model's folder and not below it, so its relative name has to begin by
    // going up one level.
    names.add(TWideString(dir.path().parent_path().string() + "/other/model.ldr", true));
    // The way a drop on the canvas takes: through the edit manager to the
    // current session.
    EXPECT_FALSE(edits->insertFilesByRef(names)) << "no current session";
    edits->curSession = session;
    // The result is kept and asserted after curSession is null again, because a failed ASSERT
    // leaves the test at once.
    const bool inserted = edits->insertFilesByRef(names);
    edits->curSession = nullptr;
    ASSERT_TRUE(inserted);
    ASSERT_TRUE(session->finishPlacePasted(false));
    const Lines after = saved();
    // Colour 16 at the origin, named relative to the model's folder; reference
    // lines write their folders with "\" as LDraw files do.
    const Lines expected = {"1 16 0 0 0 1 0 0 0 1 0 0 0 1 sub\\brick.dat",
                            "1 16 0 0 0 1 0 0 0 1 0 0 0 1 ..\\other\\model.ldr"};
    // Just the last two lines are compared: the references are appended in the order of the names.
    // Both belong to the one step counted next.
    EXPECT_EQ(Lines(after.end() - 2, after.end()), expected);
    EXPECT_EQ(undoSteps(session), 1);
}

// One sub-model, referred to once. The reference is at index 3 and the sub-file's header at index
// 5; a later test replaces both by index.
const Lines mpdWithSub = {"0 FILE main.ldr", "0 Main", "0 Name: main.ldr", "1 4 0 -100 0 1 0 0 0 1 0 0 0 1 sub.ldr",
                         "0 NOFILE", "0 FILE sub.ldr", "0 Sub", "0 Name: sub.ldr",
                         "1 16 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 NOFILE"};

// Ends the folder with a slash, the form in which the dialog later shows it again.
TSubfileDetachOptions detachTo(const std::filesystem::path& folder, const std::string& prefix)
{
    TSubfileDetachOptions options;
    options.folder = TWideString(folder.string() + "/", true);
    options.prefix = TWideString(prefix, true);
    return options;
}

// Goes through the refused prefixes first, then a real detachment, then undo and redo, with a look
// at the folder on disk each time.
TEST_F(EditingOperationsTest, DetachingWritesOnlyInsideTheChosenFolderAndPointsTheReferencesThere)
{
    TEditManagerSession* session = openModel("detach.mpd", mpdWithSub);
    ASSERT_NE(session, nullptr);
    const std::filesystem::path out = dir / "out";
    std::filesystem::create_directories(out);
    select(session, {refs(main)[0]});

    // The dialog opens on the file's own folder; a prefix with a folder in
    // it is refused and the options are asked again, with what was entered.
    env.answers = {TEnvManager::answerYes};
    // Two answers, but three dialogs are expected: each refused prefix brings the dialog up again,
    // and the third time there is no answer left, which ends the action.
    env.detachOptions = {detachTo(out, "a/b"), detachTo(out, "c\\d")};
    EXPECT_FALSE(session->detachSelContent());
    const std::string opened = "detach " + file->folder.toUTF8() + "|";
    const std::string again = "detach " + out.string() + "/|";
    EXPECT_EQ(env.dialogs, (std::vector<std::string>{opened, again + "a/b", again + "c\\d"}));
    EXPECT_EQ(countOf(env.messages,
                      "The prefix must be a filename safe string, \"/\" and \"\\\" are invalid characters."), 2);
    // Refused prefixes must be caught before anything is written.
    EXPECT_TRUE(std::filesystem::is_empty(out));

    // Filled again, since the first attempt has used up the answers.
    env.answers = {TEnvManager::answerYes};
    env.detachOptions = {detachTo(out, "p-")};
    ASSERT_TRUE(session->detachSelContent());
    EXPECT_TRUE(std::filesystem::exists(out / "p-sub.ldr"));
    EXPECT_EQ(file->subFiles.count, 1) << "the detached sub-file left the MPD file";
    ASSERT_EQ(refs(main).size(), 1u);
    // Colour and placement stay and only the name changes: the folder relative to the model, the
    // prefix "p-" and the old name.
    EXPECT_EQ(textOf(refs(main)[0]), "1 4 0 -100 0 1 0 0 0 1 0 0 0 1 out\\p-sub.ldr");
    EXPECT_EQ(session->selection.getMainLine(), refs(main)[0]);
    const Lines detached = saved();
    // Undo brings the sub-file back into the MPD file; redo takes it out
    // again. The written file stays.
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(session->undoStep());
        ASSERT_EQ(file->subFiles.count, 2);
        // The reference must lead to the sub-file restored in the document and not to the file on
        // disk, which has the same content.
        EXPECT_EQ(refs(main)[0]->getRefSubFile(), file->subFiles[1]);
        EXPECT_EQ(textOf(refs(main)[0]), mpdWithSub[3]);
        EXPECT_TRUE(holds(saved(), "0 FILE sub.ldr"));
        ASSERT_TRUE(session->redoStep());
        EXPECT_EQ(file->subFiles.count, 1);
        EXPECT_EQ(saved(), detached);
        EXPECT_TRUE(std::filesystem::exists(out / "p-sub.ldr"));
    }
}

// The file name comes from the sub-file's own name, which may go up a folder with either
// separator, start at the root or name a drive.
TEST_F(EditingOperationsTest, DetachingRefusesNamesThatLeaveTheFolder)
{
    for (const char* name : {"..\\escape.ldr", "../escape.ldr", "/tmp/escape.ldr", "C:\\escape.ldr"}) {
        SCOPED_TRACE(name);
        Lines text = mpdWithSub;
        // The reference and the sub-file's header get the same name, so that the reference still
        // finds its sub-file and the detachment gets as far as the name check.
        text[3] = std::string("1 4 0 -100 0 1 0 0 0 1 0 0 0 1 ") + name;
        text[5] = std::string("0 FILE ") + name;
        TEditManagerSession* session = openModel("escape.mpd", text);
        ASSERT_NE(session, nullptr);
        ASSERT_EQ(file->subFiles.count, 2);
        const std::string subName = file->subFiles[1]->name.toUTF8();
        select(session, {refs(main)[0]});
        // The environment lasts through all rounds, so messages of the round before would
        // otherwise be found first.
        env.messages.clear();
        env.answers = {TEnvManager::answerYes};
        env.detachOptions = {detachTo(dir / "inside", "")};
        EXPECT_FALSE(session->detachSelContent());
        ASSERT_FALSE(env.messages.empty());
        EXPECT_NE(env.messages[0].find("can not be used as a file name"), std::string::npos) << subName;
        EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escape.ldr"));
        EXPECT_FALSE(std::filesystem::exists("/tmp/escape.ldr"));
        // A refused detachment must leave the sub-file in the document.
        EXPECT_EQ(file->subFiles.count, 2);
    }
}

// References to detached files are written relative to the model's folder, so the model needs a
// place on disk first.
TEST_F(EditingOperationsTest, DetachingANewFileAsksForASaveFirst)
{
    TEditManagerSession* session = openModel("detach.mpd", mpdWithSub);
    ASSERT_NE(session, nullptr);
    // Set by hand, as the model was loaded from a file.
    main->isNew = true;
    select(session, {refs(main)[0]});
    EXPECT_FALSE(session->detachSelContent());
    EXPECT_EQ(env.messages, (std::vector<std::string>{"Operation not available for a new file, please save it to disk first."}));
    // Refused before the user is asked anything.
    EXPECT_TRUE(env.questions.empty());
}

// Selected are a brick, a note and a line seen through a sub-model. The last has to be written
// with the colour and placement it shows, while its own line stays as it is.
TEST_F(EditingOperationsTest, TheSelectionIsWrittenAsSavedTextPlacedAsItShowsWithoutChangingTheFile)
{
    TEditManagerSession* session = openModel(
        "copy.mpd", {"0 FILE main.ldr", "0 Main", "0 Name: main.ldr", "1 4 0 -100 0 1 0 0 0 1 0 0 0 1 sub.ldr",
                     "1 1 50.5 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 a note", "0 NOFILE", "0 FILE sub.ldr", "0 Sub",
                     "0 Name: sub.ldr", "1 16 10 0 0 1 0 0 0 1 0 0 0 1 3002.dat", "0 NOFILE"});
    ASSERT_NE(session, nullptr);
    const std::vector<TLDLine*> top = refs(main);
    TLDLine* inner = refs(file->subFiles[1])[0];
    // The header line of the sub-file counts as index 0, so index 5 is the note.
    select(session, {top[1], main->getLine(5)});
    // Reached through the reference in the main model; the path is what supplies the placement and
    // colour to apply.
    session->selection.selectItem(pathOf({top[0], inner}), nullptr, true, scrAdded, false);
    ASSERT_TRUE(session->selection.setMainItem(pathOf({top[0], inner})));
    const bool changedBefore = file->needsSave;

    TWideStringList plain;
    // False as the last argument leaves the user's copy options out, so the lines come in their
    // plain order.
    ASSERT_EQ(session->selection.writeAsLDrawText(plain, false, false), 3);
    EXPECT_EQ(plain[0].toUTF8(), "1 1 50.5 0 0 1 0 0 0 1 0 0 0 1 3001.dat");
    EXPECT_EQ(plain[1].toUTF8(), "0 a note");
    // The line at (10, 0, 0) seen through a reference at (0, -100, 0) shows at (10, -100, 0), and
    // its colour 16 shows as the reference's 4.
    EXPECT_EQ(plain[2].toUTF8(), "1 4 10 -100 0 1 0 0 0 1 0 0 0 1 3002.dat") << "placed and coloured as it shows";

    // The user's options put the main line first; the others keep their order.
    // A final Always asks nothing.
    manager.copyPasteOptions.copyMoveMainLine.mode = TCopyPasteOptions::always;
    manager.copyPasteOptions.copyCorPos.mode = TCopyPasteOptions::never;
    manager.copyPasteOptions.copyStripNonVis.mode = TCopyPasteOptions::never;
    TWideStringList asked;
    ASSERT_EQ(session->selection.writeAsLDrawText(asked, false, true), 3);
    EXPECT_TRUE(env.dialogs.empty());
    // The main item was last in the plain order and comes first now; the brick moves down to
    // second.
    EXPECT_EQ(asked[0].toUTF8(), plain[2].toUTF8());
    EXPECT_EQ(asked[1].toUTF8(), plain[0].toUTF8());
    // A standing No is asked about in the copy options, and then leaves the
    // order as it is; discarding them copies nothing.
    manager.copyPasteOptions.copyMoveMainLine.mode = TCopyPasteOptions::no;
    TWideStringList kept;
    // The same three lines, but now the options dialog comes up once, as the setting is a plain No
    // and not a final one.
    ASSERT_EQ(session->selection.writeAsLDrawText(kept, false, true), 3);
    EXPECT_EQ(env.dialogs, (std::vector<std::string>{"copy 0"}));
    EXPECT_EQ(kept[0].toUTF8(), plain[0].toUTF8());
    env.acceptOptions = false;
    TWideStringList cancelled;
    // Zero lines and an empty list: a discarded dialog may not leave half a copy behind.
    EXPECT_EQ(session->selection.writeAsLDrawText(cancelled, false, true), 0);
    EXPECT_EQ(cancelled.count(), 0);

    // Copying only reads, so it must not mark the file as changed.
    EXPECT_EQ(file->needsSave, changedBefore);
    EXPECT_EQ(textOf(inner), "1 16 10 0 0 1 0 0 0 1 0 0 0 1 3002.dat");
}

// Applies what a reference dialog returns: name, placement and colour code go into a single step,
// whichever of them changed.
TEST_F(EditingOperationsTest, AReferenceDialogsValuesBecomeOneStepOfColourNameAndPlacement)
{
    TEditManagerSession* session = openModel("bricks.ldr", threeBricks);
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    const std::vector<TLDLine*> parts = refs(main);
    select(session, {parts[0]});
    // A copy and not the pointer, since the values passed later must not follow the line.
    const TMatrix unchanged = *parts[0]->getPosOri();

    // Accepted unchanged: a step that sets the same placement again.
    session->applyLDRefPropsMutation(TWideString("3001.dat"), unchanged, 4, nullptr, false);
    // Accepting the dialog without a change still makes a step, although the text stays the same.
    EXPECT_EQ(undoSteps(session), 1);
    EXPECT_EQ(saved(), before);
    ASSERT_TRUE(session->undoStep());

    vornik::test::TSessionEventRecorder work;
    // Emptied so that the count below covers the colour change alone.
    recorder.entries.clear();
    session->applyLDRefPropsMutation(TWideString("3001.dat"), unchanged, 14, nullptr, false);
    const std::vector<int> channels = recorder.channels();
    EXPECT_EQ(std::count(channels.begin(), channels.end(), hubChannelChangeColour), 1);
    ASSERT_EQ(work.on(hubChannelColorUsed).size(), 1u);
    EXPECT_EQ(edits->workColor, parts[0]->getColour()) << "the work colour follows";

    // A new part and, with two parts selected, a placement that moves both rigidly.
    select(session, {parts[0], parts[1]});
    ASSERT_TRUE(session->selection.setMainItem(pathOf({parts[0]})));
    TMatrix moved = unchanged;
    // Moves the main part by 100 along X; the difference from its old placement is what the second
    // part has to follow.
    moved[12] += 100;
    session->applyLDRefPropsMutation(TWideString("3002.dat"), moved, 14, nullptr, false);
    EXPECT_EQ(textOf(parts[0]), "1 14 110 0 0 1 0 0 0 1 0 0 0 1 3002.dat");
    // The second brick moves from X = 0 to 100 and keeps its colour 1: the colour given, 14, is
    // the one the main part has already.
    EXPECT_EQ(textOf(parts[1]), "1 1 100 -24 40 1 0 0 0 1 0 0 0 1 3002.dat");
    // The colour change and this one; the first step was undone above.
    EXPECT_EQ(undoSteps(session), 2);
    ASSERT_TRUE(session->undoStep());
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), before);
}

// The dialog receives the part's placement and the grid separately, both in the model's
// coordinates.
TEST_F(EditingOperationsTest, AReferenceDialogOpensWithTheSessionsGridAndTheSelectionsCentre)
{
    TEditManagerSession* session = openModel("bricks.ldr", threeBricks);
    ASSERT_NE(session, nullptr);
    const std::vector<TLDLine*> parts = refs(main);
    select(session, {parts[2]});
    // A grid turned a quarter about Y at (100, 0, 0): the dialog shows the
    // part relative to it.
    TMatrix turned;
    // The first three numbers are the position, the other nine the orientation, here a quarter
    // turn about Y.
    turned.set(0, 0, 0, 0, 0, 1, 0, 1, 0, -1, 0, 0);
    session->grid.set(TVec3d(100, 0, 0), turned);
    // Returns false, as nothing is accepted; the environment has still recorded what the dialog
    // was given.
    EXPECT_FALSE(session->editMainItemProps());
    ASSERT_EQ(env.itemProps.size(), 1u);
    const TItemPropsRecord& shown = env.itemProps[0];
    EXPECT_EQ(shown.kind, ipkReference);
    EXPECT_TRUE(shown.placement.isNear(parts[2]->getPosOri(), true, true, 1e-12));
    EXPECT_TRUE(shown.grid.isNear(&session->grid.getGridMatrix(), true, true, 1e-12));
    // Guards the check before it: with an identity grid, passing the wrong matrix could go
    // unnoticed.
    EXPECT_FALSE(shown.grid.isIdentity(false));
    EXPECT_FALSE(shown.customCentre);
    // Without a custom centre it is the place of the main part.
    EXPECT_TRUE(shown.centre.sameAs(TVec3d(0, -48, 0), 1e-12));
}

// Changes made during a run take effect at once and are collected in a batch, which becomes one
// undo step when the run ends.
TEST_F(EditingOperationsTest, WhatAScriptChangesInTheEditingModesIsUndoneInOneStep)
{
    TEditManagerSession* session = openModel("bricks.ldr", threeBricks);
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    const std::vector<TLDLine*> parts = refs(main);
    // Set beforehand, so that the clearing at the start of the run can be seen.
    session->scriptPlacementChanged = true;
    session->beginScriptRun();
    EXPECT_FALSE(session->scriptPlacementChanged) << "each run starts with clear flags";
    for (TLDLine* line : parts) {
        TMatrix moved = *line->getPosOri();
        moved[13] -= 8;
        ASSERT_TRUE(session->scriptSetRefPosOri(line, moved));
    }
    ASSERT_TRUE(session->scriptSetLineColour(parts[1], manager.getColor(14, true)));
    ASSERT_TRUE(session->scriptSetLineColour(parts[1], manager.getColor(14, true))) << "same colour: no step";
    // Colour 24 is stored as the inherited colour, so the comparison below is with that colour and
    // not with code 24.
    EXPECT_TRUE(session->scriptSetLineColour(parts[2], manager.getColor(24, true)));
    EXPECT_EQ(parts[2]->getColour(), manager.getInheritedColor()) << "24 stands for the inherited colour";
    TLDLine* last = nullptr;
    // Adds three lines at the end, two of them STEP lines, and the current step goes from 1 to 3.
    EXPECT_EQ(session->scriptAddLines(main, -1, TWideString("0 STEP\n0 STEP\n0 added"), last), 3);
    EXPECT_EQ(session->getCurStepNr(), 3) << "two STEP lines move the current step on by two";
    ASSERT_NE(session->scriptBatch, nullptr);
    // Three placements, two colour changes and one insertion of lines. Setting the same colour
    // again added nothing.
    EXPECT_EQ(session->scriptBatch->mutations.count, 6);
    EXPECT_TRUE(session->scriptPlacementChanged && session->scriptColourChanged);

    // Read just before the end of the run, which must raise it by exactly one however many changes
    // the batch holds.
    const int cacheStamp = manager.changeCount.load();
    recorder.entries.clear();
    session->endScriptRun();
    EXPECT_EQ(session->scriptBatch, nullptr);
    // The lines were changed during the run already, so the end only announces the batch. Separate
    // channels here would mean that it was applied a second time.
    EXPECT_EQ(recorder.channels(), std::vector<int>{hubChannelChangeScriptBatch})
        << "announced once, not applied again";
    EXPECT_EQ(manager.changeCount.load(), cacheStamp + 1) << "the script's changes make cached data stale";
    EXPECT_EQ(undoSteps(session), 1);
    EXPECT_NE(saved(), before);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), before);

    // A run that changes nothing leaves no step and no stale cache.
    const int quietStamp = manager.changeCount.load();
    session->beginScriptRun();
    session->endScriptRun();
    // An empty step would make the user's next undo appear to do nothing.
    EXPECT_EQ(undoSteps(session), 0);
    EXPECT_EQ(manager.changeCount.load(), quietStamp);

    session->setIntMode(imView, false, false, false);
    // In view mode the change is refused, for scripts as for the user.
    EXPECT_FALSE(session->scriptSetRefPosOri(parts[0], TMatrix()));
}

// Placements are given as they show in the main model and have to be converted into the
// sub-model's own coordinates, through the reference that leads there.
TEST_F(EditingOperationsTest, InNestedEditingNewLinesGoIntoTheTargetWhereTheyShowAtTheSamePlace)
{
    TEditManagerSession* session = openModel("nest.mpd", mpdWithSub);
    ASSERT_NE(session, nullptr);
    TLDSubFile* sub = file->subFiles[1];
    TLDLine* reference = refs(main)[0];
    ASSERT_TRUE(session->setIntMode(imEditNest, false, false, false));
    session->insertSubFile = sub;
    // The path must lead from the main model to the target sub-file; its placement, (0, -100, 0)
    // here, is what the conversion takes out.
    session->nestingPath = pathOf({reference});
    TWorkPart brick;
    brick.setSubfile(part("3002.dat"));
    edits->setWorkPart(brick, false);
    TMatrix shown;
    shown.mulTranslateAB(30, -100, 0);

    session->insertWorkPart(&shown, manager.getColor(2, true), nullptr);
    ASSERT_EQ(refs(sub).size(), 2u);
    // Shown at (30, -100, 0) through a reference at (0, -100, 0), the brick lies at (30, 0, 0)
    // inside the sub-model.
    EXPECT_EQ(textOf(refs(sub)[1]), "1 2 30 0 0 1 0 0 0 1 0 0 0 1 3002.dat");
    // The main model itself gets no new line.
    EXPECT_EQ(refs(main).size(), 1u);
    const TGroupItem* selected = session->selection.getMainItem();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->path.count, 2) << "selected through the reference that leads into the target";

    // Copies floated and placed move by the same distance where they show.
    session->selection.selectItem(pathOf({reference, refs(sub)[1]}), nullptr, false, scrReplaced, true);
    ASSERT_TRUE(session->duplicateSel(nullptr));
    TMatrix drop;
    drop.mulTranslateAB(0, 0, 50);
    session->setGridPosOri(&drop, nullptr, nullptr, true);
    ASSERT_TRUE(session->finishPlaceNew(false, false));
    ASSERT_EQ(refs(sub).size(), 3u);
    // The copy is dropped at (0, 0, 50) in the main model. Taking out the reference's -100 on Y
    // gives (0, 100, 50) inside.
    EXPECT_EQ(textOf(refs(sub)[2]), "1 2 0 100 50 1 0 0 0 1 0 0 0 1 3002.dat");
}

// The selection holds a reference to 3003.dat, which the library redirects, and a plain one that
// must stay as it is.
TEST_F(EditingOperationsTest, RedirectionsAreReplacedByTheirTargetWithTheRedirectsPlacementFoldedIn)
{
    TEditManagerSession* session = openModel(
        "moved.ldr", {"0 Moved", "0 Name: moved.ldr", "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3003.dat",
                      "1 1 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    const std::vector<TLDLine*> parts = refs(main);
    select(session, {parts[1]});
    // With the plain reference alone there is nothing to replace, so the call reports it and makes
    // no step.
    EXPECT_FALSE(session->removeRedirects());
    EXPECT_EQ(env.messages.back(), "No redirection in selection.");

    select(session, {parts[0], parts[1]});
    ASSERT_TRUE(session->removeRedirects());
    // The redirect places its target 8 higher, so (10, 0, 0) becomes (10, -8, 0) and the part
    // shows where it did.
    EXPECT_EQ(textOf(parts[0]), "1 4 10 -8 0 1 0 0 0 1 0 0 0 1 3002.dat") << "colour 16 keeps the line's colour";
    EXPECT_EQ(textOf(parts[1]), before[3]);
    EXPECT_EQ(undoSteps(session), 1);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), before);
}

// A selection of official parts ends with a message, before any question about embedding.
TEST_F(EditingOperationsTest, EmbeddingOfficialPartsFindsNothingToEmbed)
{
    TEditManagerSession* session = openModel("bricks.ldr", threeBricks);
    ASSERT_NE(session, nullptr);
    select(session, {refs(main)[0]});
    EXPECT_FALSE(session->embedUnofficial());
    EXPECT_EQ(env.messages, (std::vector<std::string>{"Current selection holds no embeddable items."}));
    EXPECT_TRUE(env.questions.empty());
}

// A library with an unofficial printed tile whose texture image lies in the
// library's textures folder.
class EmbeddingTest : public OpsFixture {
protected:
    // The files are added before the base class installs the library, so that they are part of it
    // from the start.
    void installLibrary() override
    {
        library.add("parts/u9001.dat", vornik::test::crlfText({"0 Printed Tile", "0 Name: u9001.dat", "0 !LDRAW_ORG Unofficial_Part",
                                                 "0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 0 1 u9001.png",
                                                 "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 !TEXMAP END"}));
        // The bytes only have to be carried along; no test here decodes the image. The escape ends
        // before the P, which is no hexadecimal digit.
        library.add("parts/textures/u9001.png", "\x89PNG tile bytes");
        OpsFixture::installLibrary();
    }
    // In the order of the document, so the tests also check that the copies are appended.
    std::vector<std::string> subFileNames() const
    {
        std::vector<std::string> names;
        for (const TLDSubFile* subFile : file->subFiles) names.push_back(subFile->name.toUTF8());
        return names;
    }
};

// The tile is used twice, directly in the main model and inside sub.ldr, so that a reference
// outside the selection is there to be redirected too.
const Lines tiledModel = {"0 FILE model.ldr", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 sub.ldr",
                          "1 4 0 -8 0 1 0 0 0 1 0 0 0 1 u9001.dat", "0 FILE sub.ldr",
                          "1 2 0 0 0 1 0 0 0 1 0 0 0 1 u9001.dat"};

// Only the sub-model is selected. The tile is found through it, and its texture through the tile.
TEST_F(EmbeddingTest, AnUnofficialPartUsedThroughASubModelComesInWithItsTextureAndUndoPointsBackAtTheLibrary)
{
    TEditManagerSession* session = openModel("tiled.mpd", tiledModel);
    ASSERT_NE(session, nullptr);
    TLDLine* subModelRef = refs(main)[0];
    TLDLine* tileRef = refs(main)[1];
    TLDSubFile* libraryTile = tileRef->getRefSubFile();
    ASSERT_NE(libraryTile, nullptr);
    select(session, {subModelRef});
    env.answers = {TEnvManager::answerYes, TEnvManager::answerYes};
    // The first prefix holds a colon and is refused; the second is accepted with the blanks around
    // it removed, as "my_".
    env.inputs = {"a:b", "  my_ "};

    ASSERT_TRUE(session->embedUnofficial()) << logText();
    EXPECT_EQ(env.messages,
              (std::vector<std::string>{"The prefix must be a filename safe string, \":?*\" are invalid characters."}));
    EXPECT_EQ(subFileNames(), (std::vector<std::string>{"model.ldr", "sub.ldr", "my_u9001.dat", "my_u9001.png"}));
    TLDSubFile* tile = file->subFiles[2];
    TLDSubFile* image = file->subFiles[3];
    EXPECT_TRUE(image->isData);
    // This reference was not in the selection, yet it has to follow; otherwise the file would use
    // the embedded copy in one place and the library's tile in the other.
    EXPECT_EQ(tileRef->getRefSubFile(), tile) << "every reference in the file points at the copy";
    EXPECT_EQ(refs(file->subFiles[1])[0]->getRefSubFile(), tile);
    const Lines text = saved();
    EXPECT_TRUE(holds(text, "0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 0 1 my_u9001.png")) << "the copy uses the embedded image";
    EXPECT_EQ(undoSteps(session), 1);

    // Undo takes the copies out with the references; redo brings both back.
    const Lines original = {"0 FILE model.ldr", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 sub.ldr",
                            "1 4 0 -8 0 1 0 0 0 1 0 0 0 1 u9001.dat", "0 FILE sub.ldr",
                            "1 2 0 0 0 1 0 0 0 1 0 0 0 1 u9001.dat"};
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(session->undoStep());
        // Back to the very sub-file of the library that it pointed at before, not to a newly
        // loaded one.
        EXPECT_EQ(tileRef->getRefSubFile(), libraryTile);
        EXPECT_EQ(subFileNames(), (std::vector<std::string>{"model.ldr", "sub.ldr"}));
        EXPECT_FALSE(holds(saved(), "0 FILE my_u9001.dat"));
        ASSERT_TRUE(session->redoStep());
        EXPECT_EQ(subFileNames(), (std::vector<std::string>{"model.ldr", "sub.ldr", "my_u9001.dat", "my_u9001.png"}));
        EXPECT_EQ(tileRef->getRefSubFile(), tile);
        EXPECT_EQ(saved(), text);
    }
}

// Opening a session does not make it the current one, so the first insertion finds none and asks.
// After the answer No nothing is inserted.
TEST_F(EditingOperationsTest, ThePartBinInsertsIntoTheCurrentSessionOrOffersANewFile)
{
    TWorkPart brick;
    TEditManagerSession* session = openModel("bin.ldr", emptyModel);
    ASSERT_NE(session, nullptr);
    brick.setSubfile(part("3001.dat"));
    env.answers = {TEnvManager::answerNo};
    EXPECT_FALSE(edits->insertPart(brick));
    EXPECT_EQ(env.questions, (std::vector<std::string>{"There is no active session, would you like to start a new file?"}));

    // Set by hand for the second attempt and cleared at the end, so that the manager keeps no
    // pointer to a session the fixture is about to destroy.
    edits->curSession = session;
    EXPECT_TRUE(edits->insertPart(brick));
    // The inserted part also becomes the work part, ready for the next insertion.
    EXPECT_TRUE(edits->workPart.equals(&brick));
    EXPECT_EQ(refs(main).size(), 1u);
    edits->curSession = nullptr;
}

// A meta taken from the part bin's tools is dropped like a part: a snap
// shape goes where it was let go, a path or spring meta stays out of a
// model, and a skin or section, which follows its part, has no place of its own.
TEST_F(EditingOperationsTest, AMetaFromTheToolsIsPlacedWhereItIsDroppedWhereItMayStand)
{
    TEditManagerSession* session = openModel("tools.ldr", emptyModel);
    ASSERT_NE(session, nullptr);
    TMatrix dropped;
    // A position with the identity orientation.
    dropped.setPosOri(TVec3d(20, -8, 40), TMatrix());
    TWorkPart cylinder;
    cylinder.setLine(edits->getPrototypeLine(ikSnapCyl));
    edits->setWorkPart(cylinder, false);
    ASSERT_TRUE(session->workPartHasPosition());
    session->insertWorkPart(&dropped, nullptr, nullptr);
    const Lines placed = saved();
    ASSERT_EQ(placed.size(), emptyModel.size() + 1);
    EXPECT_TRUE(placed.back().starts_with("0 !VORNIK SNAP_CYL ")) << placed.back();
    // The dropped position appears in the line's own notation and not as the twelve numbers of a
    // reference.
    EXPECT_NE(placed.back().find("[pos=20 -8 40]"), std::string::npos) << placed.back();
    EXPECT_EQ(undoSteps(session), 1);

    TWorkPart anchor;
    anchor.setLine(edits->getPrototypeLine(ikPathAnchor));
    edits->setWorkPart(anchor, false);
    // The anchor has a position and is refused all the same: whether an item can be placed and
    // whether it may stand in this sub-file are separate questions.
    EXPECT_TRUE(session->workPartHasPosition());
    session->insertWorkPart(&dropped, nullptr, nullptr);
    EXPECT_EQ(env.messages, (std::vector<std::string>{"Part usage not allowed in this kind of subfile."}));
    EXPECT_EQ(saved(), placed);

    // These kinds have no position of their own, so the user gets a hint that the place of the
    // drop does not matter.
    for (const int kind : {ikPathSkin, ikSpringSection}) {
        SCOPED_TRACE(kind);
        TWorkPart follower;
        follower.setLine(edits->getPrototypeLine(kind));
        edits->setWorkPart(follower, false);
        EXPECT_FALSE(session->workPartHasPosition());
        TWideString hint;
        ASSERT_TRUE(edits->workPart.getHint(hint, true));
        EXPECT_EQ(hint.toUTF8(), "invisible part selected, release it anywhere to add it.");
    }
}

// The part starts off the grid in all three axes, at (10.5, 3.5, 7), so that rounding an axis can
// be seen.
TEST_F(EditingOperationsTest, TransformsKeepOrMoveTheCustomCentreAndSnapOnlyTheAxesAsked)
{
    TEditManagerSession* session = openModel(
        "centre.ldr", {"0 Centre", "0 Name: centre.ldr", "0 a note", "1 4 10.5 3.5 7 1 0 0 0 1 0 0 0 1 3001.dat",
                       "1 1 0 0 0 1 0 0 0 1 0 0 0 1 3002.dat"});
    ASSERT_NE(session, nullptr);
    const std::vector<TLDLine*> parts = refs(main);
    select(session, {parts[0]});
    const TVec3d centre(0, 0, 50);
    session->moveSelCentre(centre, false);
    ASSERT_TRUE(session->selection.hasCustomCenter);
    // Counted here because moving the centre may itself be in the history; the checks below
    // compare with this number.
    const int afterCentre = undoSteps(session);

    // A rotation turns about the custom centre, which stays.
    ASSERT_TRUE(session->rotateSelStep(1, 1));
    TVec3d now;
    session->selection.getCenter(now);
    EXPECT_TRUE(now.sameAs(centre, 1e-9));
    // A move step takes the centre along in the same step.
    ASSERT_TRUE(session->moveSelStep(0, 1));
    session->selection.getCenter(now);
    // The centre moves by the same single step along X as the part.
    EXPECT_TRUE(now.sameAs(centre + TVec3d(session->getMoveStep(0), 0, 0), 1e-9));
    ASSERT_TRUE(session->undoStep());
    // One undo brings the centre back together with the part, so the two were not separate steps.
    session->selection.getCenter(now);
    EXPECT_TRUE(now.sameAs(centre, 1e-9));
    // The rotation is the only step left on top.
    EXPECT_EQ(undoSteps(session), afterCentre + 1);

    // Snapping each item on plane kind 1 rounds X and Z only.
    select(session, {parts[0]});
    const double height = (*parts[0]->getPosOri())[13];
    // Makes sure the height is off the grid; if it were on it, an unchanged Y would not show that
    // Y was left alone.
    ASSERT_NE(std::fmod(height, session->getMoveStep(1)), 0.0);
    ASSERT_TRUE(session->snapSelToGrid(spXZ, true));
    const TMatrix snapped = *parts[0]->getPosOri();
    EXPECT_DOUBLE_EQ(snapped[13], height);
    EXPECT_DOUBLE_EQ(std::fmod(snapped[12], session->getMoveStep(0)), 0.0);

    // At the origin already: nothing to shift; a comment takes no colour.
    select(session, {parts[1]});
    const int before = undoSteps(session);
    // Returns false and leaves no step, since a shift of zero changes nothing.
    EXPECT_FALSE(session->moveSelToZero(false));
    session->selection.selectLine(main->getLine(2), false, scrReplaced);
    // Cleared after the selection, whose own events would otherwise be counted against the colour
    // call.
    recorder.entries.clear();
    session->setSelColor(manager.getColor(14, true));
    EXPECT_EQ(undoSteps(session), before);
    EXPECT_TRUE(recorder.entries.empty());
}

// A drag can end at a position in the source, which reorders the lines, or without one, which
// shifts the parts in place. Both come out as one step.
TEST_F(EditingOperationsTest, LinesDraggedInTheSourceWindowMoveInOneStepAndUndoPutsThemBack)
{
    TEditManagerSession* session = openModel("bricks.ldr", threeBricks);
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    const std::vector<TLDLine*> parts = refs(main);
    select(session, {parts[2]});
    ASSERT_TRUE(session->startSelDrag(true));
    EXPECT_EQ(session->pickMode, pmDragSel);
    TInsertPos atFirstPart;
    // The drop position names the line in front of which the dragged one goes, here the first
    // brick at index 3.
    atFirstPart.lineIndex = parts[0]->index;
    ASSERT_TRUE(session->finishSelDrag(false, &atFirstPart));
    EXPECT_EQ(session->pickMode, pmNone);
    const Lines moved = saved();
    // The third brick now stands at index 3 and pushes the first to index 4; the text of both is
    // unchanged.
    EXPECT_EQ(moved[3], threeBricks[5]);
    EXPECT_EQ(moved[4], threeBricks[3]);
    EXPECT_EQ(undoSteps(session), 1);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), before);

    // Without a drop position (a drop in an edit view) the lines move by the
    // selection grid placement, in place and as one step; dropped where
    // they were, nothing changes.
    select(session, {parts[2]});
    ASSERT_TRUE(session->startSelDrag(true));
    session->resetGridPosOri(nullptr);
    // No shift since the start of the drag, so there is nothing to apply and the history stays
    // empty.
    EXPECT_FALSE(session->finishSelDrag(false, nullptr));
    EXPECT_EQ(session->pickMode, pmNone);
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(undoSteps(session), 0);
    ASSERT_TRUE(session->startSelDrag(true));
    TMatrix shift;
    shift[12] = 20.0;
    session->setGridPosOri(&shift, nullptr, nullptr, true);
    ASSERT_TRUE(session->finishSelDrag(false, nullptr));
    EXPECT_EQ(session->pickMode, pmNone);
    EXPECT_EQ(undoSteps(session), 1);
    Lines expected = before;
    // Just X changes, from 0 to 20; the line keeps its index and its turn.
    expected[5] = "1 2 20 -48 0 0 0 1 0 1 0 -1 0 0 3001.dat";
    EXPECT_EQ(saved(), expected);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(saved(), before);
}

// The selection holds one item, the group, yet the lines behind it must go, and both come back
// with a single undo.
TEST_F(EditingOperationsTest, DeletingASelectedGroupRemovesAllItsLinesInOneStep)
{
    TEditManagerSession* session = openModel("bricks.ldr", threeBricks);
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    const std::vector<TLDLine*> parts = refs(main);
    TItemGroup* group = groups->newGroup(session, TWideString("Pair"), 1);
    group->addLineItem(parts[0], false, true);
    group->addLineItem(parts[2], false, true);
    // Emptied first, so the group is the one thing selected and the bricks can be deleted only
    // through it.
    session->selection.clearSel(scrCleared);
    session->selection.addGroupItem(group, false, true);
    ASSERT_TRUE(session->deleteSel());
    // The brick between the two is not in the group and must stay.
    EXPECT_EQ(refs(main), std::vector<TLDLine*>{parts[1]});
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(refs(main).size(), 3u);
}

}  // namespace

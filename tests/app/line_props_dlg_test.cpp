// The property dialog of every kind of line, opened on a line of a loaded
// model as the user opens it (the line's own properties), worked by scripted
// answers that set the dialog's controls and press "Accept": the saved line
// is what the dialog was told, the edit is one undo step, and undoing it
// gives the line back byte for byte. "Discard" changes nothing, and a value
// the line cannot hold is refused inside the dialog with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/dialogs/items/props_dlg_registration.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_vocabulary.h"
#include "edit/editor_line_hooks.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/lines/ld_step_list.h"
#include "ldraw/lines/line_props_commit.h"
#include "library/ld_library_manager.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"
#include "model_session_fixture.h"
#include "text_clipboard_env.h"

namespace {

using Lines = std::vector<std::string>;

// The tests look lines up by their saved text, so a text used as a key must stand here exactly as
// the program writes it, and once: lineOf takes the first match, while replaced changes every
// equal line.
const Lines modelLines = {
    "0 Properties",
    "0 Name: props.ldr",
    "0 Author: Ann Tester [ann]",
    "0 !LICENSE Redistributable under CCAL version 2.0 : see CAreadme.txt",
    "0 !CATEGORY Brick",
    "0 !KEYWORDS one, two",
    "0 !THEME Town",
    "0 !HISTORY 2002-05-07 [PTadmin] Official Update",
    "0 !PREVIEW 16 0 0 0 1 0 0 0 1 0 0 0 1",
    "0 !AVATAR CATEGORY \"Minifig\" PART 1 0 0 0 1 0 0 0 1 \"3626bp01.dat\"",
    "0 !VORNIK HINTS [fakeSeam=yes]",
    "0 !VORNIK MIRROR_INFO [baseFlip=X]",
    "0 !COLOUR Black CODE 0 VALUE #1B2A34 EDGE #808080",
    "0 // a remark",
    "0 PRINT hello",
    "2 24 0 0 0 10 0 0",
    "3 4 0 0 0 10 0 0 0 10 0",
    "4 4 0 0 0 10 0 0 10 10 0 0 10 0",
    "5 24 0 0 0 0 10 0 1 0 0 -1 0 0",
    "0 BUFEXCHG A STORE",
    "0 STEP",
    "0 ROTSTEP 10 20 30 ABS",
    "0 BUFEXCHG C RETRIEVE",
    "0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 1 0 image.png",
    "3 16 0 0 0 1 0 0 0 1 0",
    "0 !TEXMAP END",
};

// Fixture for tests that start from a saved text. lineOf turns the text into a line, open queues
// the scripted answers and runs the dialog, and savedLines or lineIndexOf then shows what became
// of the file.
class LinePropsDialogs : public vornik::test::TModelSessionFixture<TTextClipboardEnv> {
protected:
    // The base SetUp comes first, and the model is opened last, once the toolkit, the dialogs and
    // the editor hooks are there. A failed toolkit check ends SetUp, and the test framework then
    // skips the test body.
    void SetUp() override
    {
        TModelSessionFixture::SetUp();
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        registerPropsDlgs();
        registerEditorLineHooks();
        openModel("props.ldr", modelLines);
    }

    // The loaded line whose saved text is the text.
    TLDLine* lineOf(const std::string& text)
    {
        // Searches the first subfile by writing each line out again and comparing, so a line that
        // an accepted dialog has changed is found by its new text and no longer by its old one.
        TLDSubFile* model = file->subFiles[0];
        for (int i = 0; i < model->lineCount; i++) {
            TWideString written;
            model->getLine(i)->getSaveText(written);
            if (written.toUTF8() == text) return model->getLine(i);
        }
        return nullptr;
    }

    // The index of the saved line with the text; -1 when none.
    int lineIndexOf(const std::string& text)
    {
        // Unlike lineOf, this searches the saved output of the whole file and gives a place in
        // that output, so the result is no index for getLine.
        const Lines saved = vornik::test::savedLines(*file);
        const auto at = std::find(saved.begin(), saved.end(), text);
        return at == saved.end() ? -1 : int(at - saved.begin());
    }

    // Opens the line's properties as the user does, answered by the answers.
    bool open(const std::string& text, const std::string& answers)
    {
        TLDLine* line = lineOf(text);
        // A missing line is reported here as well as answered with false. Otherwise a test that
        // expects false from a discarded dialog would pass without having opened one.
        EXPECT_TRUE(line) << text;
        if (!line) return false;
        // The answers must be queued before the call below, because the dialog runs and takes them
        // inside it. The result is true for an accepted edit and false for a discarded or refused
        // one.
        script.addText(answers);
        return line->createPropertyPanel(session);
    }

    // Declared before useScript, which takes its address: members are destroyed in reverse order,
    // so useScript is gone before the script it points to.
    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
};

// The saved lines with the one line replaced.
Lines replaced(Lines lines, const std::string& from, const std::string& to)
{
    // Works on the by-value copy, so the caller's list stays as it was. A text that is not found
    // leaves the copy unchanged, and the comparison with the saved file then fails if the dialog
    // did change the line.
    std::replace(lines.begin(), lines.end(), from, to);
    return lines;
}

// Runs the whole round trip for a table of edits: save, open, accept, compare the file, undo,
// compare again. Comparing the whole file also catches an edit that touches a neighbouring line.
TEST_F(LinePropsDialogs, EachKindSavesWhatItsDialogWasToldAndUndoGivesTheLineBack)
{
    // line is both the key for the lookup and the text to be replaced, title is the caption
    // expected, answer holds the control settings in the order they are worked, and saved is the
    // line expected afterwards.
    struct Case {
        const char* line;
        const char* title;
        const char* answer;
        const char* saved;
    };
    // Settings act in order. The quad's flip reverses its points, so 0 10 0 comes first, and
    // point1Y=3 then makes that 0 3 0. The conditional line's flip swaps its two end points and
    // leaves points 3 and 4 in place. Colour #2FF0000 is saved in decimal as 50266112, alpha #80
    // as 128. A bare number picks a choice by index, so type=0 gives STEP. In keywords, blank
    // entries vanish and the rest are trimmed; a comment keeps its leading spaces and loses the
    // trailing ones.
    const Case cases[] = {
        {"0 STEP", "Step properties", "type=\"Relative rotation step\" angleX=15 angleY=-90.5 angleZ=360",
         "0 ROTSTEP 15 -90.5 360 REL"},
        {"0 ROTSTEP 10 20 30 ABS", "Step properties", "type=\"Rotation step END\"", "0 ROTSTEP END"},
        {"0 ROTSTEP 10 20 30 ABS", "Step properties", "type=0", "0 STEP"},
        {"0 BUFEXCHG A STORE", "Buffer exchange properties", "kind=\"Retrieve from buffer\" name=\"Buffer Z\"",
         "0 BUFEXCHG Z RETRIEVE"},
        {"0 BUFEXCHG C RETRIEVE", "Buffer exchange properties", "kind=0", "0 BUFEXCHG C STORE"},
        {"2 24 0 0 0 10 0 0", "Line properties", "colour=4 point2X=-2.5 point2Z=7", "2 4 0 0 0 -2.5 0 7"},
        {"3 4 0 0 0 10 0 0 0 10 0", "Triangle properties", "flip=1 colour=#2FF0000",
         "3 50266112 0 10 0 10 0 0 0 0 0"},
        {"4 4 0 0 0 10 0 0 10 10 0 0 10 0", "Quad properties", "flip=1 point1Y=3",
         "4 4 0 3 0 10 10 0 10 0 0 0 0 0"},
        {"5 24 0 0 0 0 10 0 1 0 0 -1 0 0", "Conditional line properties", "flip=1 point4X=-3",
         "5 24 0 10 0 0 0 0 1 0 0 -3 0 0"},
        {"0 // a remark", "Comment line properties", "value=\"  two words  \" modern=0", "0   two words"},
        {"0 PRINT hello", "Meta properties", "value=\" world \"", "0 PRINT world"},
        {"0 !KEYWORDS one, two", "Keywords line properties", "value=\" a ,, b c ,d \"", "0 !KEYWORDS a, b c, d"},
        {"0 !CATEGORY Brick", "Category line properties", "value=\" Plate \"", "0 !CATEGORY Plate"},
        {"0 !THEME Town", "Theme line properties", "value=Space", "0 !THEME Space"},
        {"0 !LICENSE Redistributable under CCAL version 2.0 : see CAreadme.txt", "License line properties",
         "value=\"Not redistributable : see NonCAreadme.txt\"",
         "0 !LICENSE Not redistributable : see NonCAreadme.txt"},
        {"0 !HISTORY 2002-05-07 [PTadmin] Official Update", "History line properties",
         "date=2026-12-28 user=ann ldraw=0 comment=\"Fixed the stud\"", "0 !HISTORY 2026-12-28 {ann} Fixed the stud"},
        {"0 Author: Ann Tester [ann]", "Author line properties", "author=\" Bob Builder \" user=bob ldraw=0",
         "0 Author: Bob Builder {bob}"},
        {"0 !COLOUR Black CODE 0 VALUE #1B2A34 EDGE #808080", "Colour properties",
         "name=Dark_Red code=59 value=#720E0F edge=#333333 alpha=#80 luminance=#0A finish=Metal",
         "0 !COLOUR Dark_Red CODE 59 VALUE #720E0F EDGE #333333 ALPHA 128 LUMINANCE 10 METAL"},
        {"0 !TEXMAP START PLANAR 0 0 0 1 0 0 0 1 0 image.png", "Texture map properties",
         "kind=CYLINDRICAL image=logo.png point1=\"1 2 3\" point2=\"4 5 6\" point3=\"7 8 9\" angle1=90 "
         "gloss=shine.png",
         "0 !TEXMAP START CYLINDRICAL 1 2 3 4 5 6 7 8 9 90 logo.png GLOSSMAP shine.png"},
        {"0 !PREVIEW 16 0 0 0 1 0 0 0 1 0 0 0 1", "Preivew properties",
         "colour=4 position=\"0 -24 10.5\" orientation=\"0 0 -1 0 1 0 1 0 0\"",
         "0 !PREVIEW 4 0 -24 10.5 0 0 -1 0 1 0 1 0 0"},
        {"0 !AVATAR CATEGORY \"Minifig\" PART 1 0 0 0 1 0 0 0 1 \"3626bp01.dat\"", "Avatar properties",
         "category=\" Pirate \" description=Captain orientation=\"0 0 1 0 1 0 -1 0 0\" part=3626bp3j.dat",
         "0 !AVATAR CATEGORY \"Pirate\" DESCRIPTION \"Captain\" PART 0 0 1 0 1 0 -1 0 0 \"3626bp3j.dat\""},
        {"0 !VORNIK HINTS [fakeSeam=yes]", "Hints properties", "fakeSeam=no binOri=\"0 0 1 0 1 0 -1 0 0\"",
         "0 !VORNIK HINTS [fakeSeam=no] [binOri=0 0 1 0 1 0 -1 0 0]"},
        {"0 !VORNIK HINTS [fakeSeam=yes]", "Hints properties", "binOri=\"2 0 0 0 1 0 0 0 1\" resetOri=1",
         "0 !VORNIK HINTS [fakeSeam=yes]"},
        {"0 !VORNIK MIRROR_INFO [baseFlip=X]", "Mirror info properties",
         "baseFlip=Z counterpart=3001.dat center=\"0 4 0\" inheritable=1",
         "0 !VORNIK MIRROR_INFO [baseFlip=Z] [counterPart=3001.dat] [posCor=0 4 0] [inheritable=true]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SCOPED_TRACE(c.answer);
        // Taken afresh in each round. The undo at the end of a round has to bring the file back to
        // this, or the next case would not find its line.
        const Lines before = vornik::test::savedLines(*file);
        const int stepsBefore = session->undoHistory.getUndoPos();
        // The script keeps a record of what was asked across calls, so it is emptied to make the
        // count and index 0 below refer to this case.
        script.asked.clear();
        ASSERT_TRUE(open(c.line, std::string("dialog accept ") + c.answer + "\n"));
        EXPECT_EQ(script.failures, 0);
        ASSERT_EQ(script.asked.size(), 1u);
        EXPECT_EQ(script.asked[0].title, c.title);
        EXPECT_EQ(vornik::test::savedLines(*file), replaced(before, c.line, c.saved));
        // Several controls may have changed, as with a flip and a coordinate, yet the position
        // moves by exactly one, so a single undo is enough to restore the line.
        EXPECT_EQ(session->undoHistory.getUndoPos(), stepsBefore + 1);
        // Fatal on failure: with the edit still in place, the remaining cases would start from a
        // changed model and fail for the wrong reason.
        ASSERT_TRUE(session->undoStep());
        EXPECT_EQ(vornik::test::savedLines(*file), before);
    }
}

// Accepts a dialog with no control touched, then discards two whose controls were changed, and
// checks that the saved file is the same after both.
TEST_F(LinePropsDialogs, AcceptingUnchangedIsOneStepAndDiscardChangesNothing)
{
    const Lines before = vornik::test::savedLines(*file);
    ASSERT_TRUE(open("0 ROTSTEP 10 20 30 ABS", "dialog accept\n"));
    EXPECT_EQ(session->undoHistory.getUndoPos(), 0);
    EXPECT_EQ(vornik::test::savedLines(*file), before);
    // The controls are really changed before the discard, so an edit that reached the line while
    // the dialog was still open would show in the saved text.
    EXPECT_FALSE(open("0 ROTSTEP 10 20 30 ABS", "dialog discard angleX=45 type=0\n"));
    EXPECT_FALSE(open("3 4 0 0 0 10 0 0 0 10 0", "dialog discard flip=1 colour=1\n"));
    // Same position as after the accept above, so neither discard has added to the undo history.
    EXPECT_EQ(session->undoHistory.getUndoPos(), 0);
    EXPECT_EQ(vornik::test::savedLines(*file), before);
    EXPECT_EQ(script.failures, 0);
}

// The dialog still opens in view mode. The refusal comes on accepting, as a message after the
// dialog, and open then answers false.
TEST_F(LinePropsDialogs, ASessionThatDoesNotEditNowKeepsTheLineAndSaysWhy)
{
    session->interactionMode = imView;
    const Lines before = vornik::test::savedLines(*file);
    EXPECT_FALSE(open("0 STEP", "dialog accept angleY=90\nmessage ok\n"));
    // Two entries, the dialog and its message: the dialog does not come back for another answer,
    // as it does when a value is refused.
    ASSERT_EQ(script.asked.size(), 2u);
    EXPECT_EQ(script.asked[1].text, "Editing is disabled in the current interaction mode.");
    EXPECT_EQ(vornik::test::savedLines(*file), before);
    EXPECT_EQ(script.failures, 0);
}

// Each case gives a bad value first and a good one after the message, in a single run of the
// dialog. The final line shows that the bad value left nothing behind.
TEST_F(LinePropsDialogs, AValueTheLineCannotHoldIsRefusedWithItsReason)
{
    struct Case {
        const char* line;
        const char* refused;
        const char* reason;
        const char* mended;
        const char* saved;
    };
    // The mended values test the edges of what is taken. The angle range includes its ends, so
    // -360 passes where 361 does not; a decimal comma is read as a point, so 10,5 becomes 10.5;
    // colour 0x10 is saved as 16; and 1e needs its exponent, 1e1 being 10. The doubled backslash
    // puts \n into the script as two characters, which the script turns into the line break that
    // is refused.
    const Case cases[] = {
        {"0 ROTSTEP 10 20 30 ABS", "angleY=361", "Y angle: 361 lies outside -360 to 360.", "angleY=-360",
         "0 ROTSTEP 10 -360 30 ABS"},
        {"0 ROTSTEP 10 20 30 ABS", "angleX=ten", "X angle: \"ten\" is not a number.", "angleX=10,5",
         "0 ROTSTEP 10.5 20 30 ABS"},
        {"2 24 0 0 0 10 0 0", "colour=-1", "Color: -1 lies outside 0 to 2147483647.", "colour=0x10",
         "2 16 0 0 0 10 0 0"},
        {"2 24 0 0 0 10 0 0", "point1Y=1e", "Point 1 Y: \"1e\" is not a number.", "point1Y=1e1",
         "2 24 0 10 0 10 0 0"},
        {"0 // a remark", "value=\"one\\ntwo\"", "Comment: an LDraw line holds no line break.", "value=one_two",
         "0 //one_two"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        const Lines before = vornik::test::savedLines(*file);
        script.asked.clear();
        // Three answers for one call: accept with the bad value, close the message, accept again.
        // The second accept sets just the mended control, and the others keep what they held.
        ASSERT_TRUE(open(c.line, std::string("dialog accept ") + c.refused + "\nmessage ok\ndialog accept " +
                                     c.mended + "\n"));
        EXPECT_EQ(script.failures, 0);
        // The dialog stayed open after the message and took the mended value.
        ASSERT_EQ(script.asked.size(), 3u);
        EXPECT_EQ(script.asked[1].kind, "message");
        EXPECT_EQ(script.asked[1].text, c.reason);
        EXPECT_EQ(vornik::test::savedLines(*file), replaced(before, c.line, c.saved));
        // Needed between cases, since two of them edit the same ROTSTEP line and two the same edge
        // line, looked up by their original text.
        ASSERT_TRUE(session->undoStep());
    }
}

// Copying works even from a dialog that is then discarded, because the angles go straight to the
// clipboard and the line is not involved.
TEST_F(LinePropsDialogs, CopiedAnglesPasteIntoAnotherStepThatKeepsItsType)
{
    EXPECT_FALSE(open("0 ROTSTEP 10 20 30 ABS", "dialog discard menu=Copy_angles\n"));
    // Just the three numbers are copied, without ABS. That is why the step they are pasted into
    // can stay relative.
    EXPECT_EQ(env.clip.toUTF8(), "10 20 30");
    // The type is chosen before the paste, so the REL in the saved line shows that pasting fills
    // the angles and leaves the chosen type alone.
    ASSERT_TRUE(open("0 STEP", "dialog accept type=\"Relative rotation step\" menu=Paste_angles\n"));
    EXPECT_GE(lineIndexOf("0 ROTSTEP 10 20 30 REL"), 0) << ::testing::PrintToString(vornik::test::savedLines(*file));
    EXPECT_EQ(script.failures, 0);
}

TEST_F(LinePropsDialogs, TheDefaultUserButtonsStoreAndFillTheUsersDefaults)
{
    // Stored at once, whether the dialog is then accepted or discarded.
    EXPECT_FALSE(open("0 Author: Ann Tester [ann]", "dialog discard author=\" Carl Lund \" user=carl ldraw=1 setDef=1\n"));
    // The spaces around the typed name are trimmed before it is stored.
    EXPECT_EQ(edits.defAuthor.toUTF8(), "Carl Lund");
    EXPECT_EQ(edits.defUser.toUTF8(), "carl");
    EXPECT_TRUE(edits.defUserIsLDraw);
    // An empty user on the history page leaves the defaults as they are.
    EXPECT_FALSE(open("0 !HISTORY 2002-05-07 [PTadmin] Official Update", "dialog discard user=\"\" setDef=1\n"));
    EXPECT_EQ(edits.defUser.toUTF8(), "carl");
    // Takes up carl, stored from the author page, so both pages share one default user. The user
    // is written in square brackets because the stored default is marked as an LDraw one; without
    // that mark the form is {carl}. Date and comment stay.
    ASSERT_TRUE(open("0 !HISTORY 2002-05-07 [PTadmin] Official Update", "dialog accept useDef=1\n"));
    EXPECT_GE(lineIndexOf("0 !HISTORY 2002-05-07 [carl] Official Update"), 0)
        << ::testing::PrintToString(vornik::test::savedLines(*file));
    // The licence page's default, set from its text and given back to it.
    EXPECT_FALSE(open("0 !LICENSE Redistributable under CCAL version 2.0 : see CAreadme.txt",
                      "dialog discard value=\" Mine \" setDef=1\n"));
    EXPECT_EQ(edits.defLicense.toUTF8(), "Mine");
    // The typed value comes first and useDef after it, so the saved text Mine shows that the
    // button overwrites what the field held.
    ASSERT_TRUE(open("0 !LICENSE Redistributable under CCAL version 2.0 : see CAreadme.txt",
                     "dialog accept value=Other useDef=1\n"));
    EXPECT_GE(lineIndexOf("0 !LICENSE Mine"), 0) << ::testing::PrintToString(vornik::test::savedLines(*file));
    EXPECT_EQ(script.failures, 0);
}

// The editing view a step page samples and turns: its orientation, and the
// orientations it was turned to.
class TFakeStepView : public TStepViewAccess {
public:
    // Reports success every time, so the page always finds a view. Whether it may be sampled is
    // decided by the flat flag that is handed out.
    bool viewOrientation(TEditManagerSession*, TMatrix& out, bool& flat) override
    {
        out = orientation;
        flat = flatView;
        return true;
    }
    // Records the turn without changing orientation, so a later sample still reads what the test
    // has set.
    bool turnView(TEditManagerSession*, const TMatrix& ori) override
    {
        turnedTo.push_back(ori);
        return true;
    }
    TMatrix orientation;
    bool flatView = false;
    std::vector<TMatrix> turnedTo;
};

class StepPageViews : public LinePropsDialogs {
protected:
    // The fake is registered after the base SetUp, which registers the editor's own hooks and
    // would otherwise have the last word.
    void SetUp() override
    {
        LinePropsDialogs::SetUp();
        registerStepViewAccess(&view);
    }
    // The editor's hooks are registered again before the fixture goes away, since view is a member
    // and a pointer to it must not outlive the test.
    void TearDown() override
    {
        registerEditorLineHooks();
        LinePropsDialogs::TearDown();
    }
    // The view orientation during the step after the line, as the views show it.
    TMatrix stepViewAfter(const std::string& text)
    {
        // The text must belong to a line that is in the model at the time of the call, so for an
        // edited step this comes after the accept and uses the new text.
        const TLDStepList& steps = file->subFiles[0]->headerInfo.getSteps();
        TMatrix shown;
        steps.calcRotStepMatrix(lineOf(text), shown, true, true);
        return shown;
    }
    TFakeStepView view;
};

// Compares two routes to the same orientation: the one the page computes from its controls while
// open, and the one the step list computes from the saved line.
TEST_F(StepPageViews, ApplyToViewShowsWhatTheAcceptedStepShows)
{
    ASSERT_TRUE(open("0 STEP", "dialog accept type=\"Relative rotation step\" angleX=30 angleY=-45 apply=1\n"));
    ASSERT_EQ(view.turnedTo.size(), 1u);
    const TMatrix accepted = stepViewAfter("0 ROTSTEP 30 -45 0 REL");
    // Compared within 1e-9 rather than exactly, as the two matrices come from separate
    // floating-point calculations.
    EXPECT_TRUE(view.turnedTo[0].isNear(&accepted, true, true, 1e-9));
    // Turning the view leaves the line alone when the dialog is discarded.
    const Lines before = vornik::test::savedLines(*file);
    EXPECT_FALSE(open("0 ROTSTEP 10 20 30 ABS", "dialog discard type=\"Rotation step END\" apply=1\n"));
    // The list still holds the turn from the first dialog, so the new one is the second entry.
    ASSERT_EQ(view.turnedTo.size(), 2u);
    // An END step shows the default rotation, which the step before turned away from.
    TMatrix defaultView = edits.defStepRotOri;
    // Turns a step rotation into a view orientation by negating two axes. As 1 * -1 * -1 is 1,
    // handedness is kept, and applying it twice gives the first matrix back.
    defaultView.mulScaleAB(1.0, -1.0, -1.0);
    EXPECT_TRUE(view.turnedTo[1].isNear(&defaultView, true, true, 1e-9));
    EXPECT_EQ(vornik::test::savedLines(*file), before);
}

// First samples a view that can be read as angles, then a flat one that is refused. The first edit
// is not undone, so the second part works on a different line.
TEST_F(StepPageViews, SampleViewTakesWholeDegreesAndMakesAPlainStepAbsolute)
{
    // The view as an absolute step of 0 35 0 shows it, a little off.
    TLDRotStepInfo seen;
    // With X and Z left at zero, the view is turned by 35.3 degrees about Y. Sampling rounds this
    // to 35, and the saved line reads 0 35 0.
    seen.mode = rsmAbs;
    seen.angleY = 35.3;
    seen.getMatrix(view.orientation);
    view.orientation.mulScaleAB(1.0, -1.0, -1.0);
    // No type is given in the answers, so the change from STEP to ABS comes from the sampling
    // itself.
    ASSERT_TRUE(open("0 STEP", "dialog accept sample=1\n"));
    EXPECT_GE(lineIndexOf("0 ROTSTEP 0 35 0 ABS"), 0) << ::testing::PrintToString(vornik::test::savedLines(*file));

    view.flatView = true;
    script.asked.clear();
    // The message appears while the sample button is worked, and the accept still goes through
    // afterwards. One dialog answer is therefore enough, open is true, and the angles stay 10 20
    // 30.
    ASSERT_TRUE(open("0 ROTSTEP 10 20 30 ABS", "dialog accept sample=1\nmessage ok\n"));
    ASSERT_EQ(script.asked.size(), 2u);
    EXPECT_EQ(script.asked[1].text, "Can't sample a 2D view.");
    EXPECT_GE(lineIndexOf("0 ROTSTEP 10 20 30 ABS"), 0) << "the line changed with a refused sample";
    EXPECT_EQ(script.failures, 0);
}

}  // namespace

// The property dialogs of the flexible part metas on scripted answers that set
// their named controls and press "Accept": the record each hands back, the
// rows a path point can edit, numbers and lengths as typed, the colour field
// in both bases, the skin's rotation warning and clipboard menu, the spring
// cap without its extra length, the end point's swap question, and "Discard".
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "app/dialogs/flex/anchor_props_dlg.h"
#include "app/dialogs/flex/cap_props_dlg.h"
#include "app/dialogs/flex/path_point_props_dlg.h"
#include "app/dialogs/flex/path_props_dlg_records.h"
#include "app/dialogs/flex/path_skin_props_dlg.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"

namespace {

// Gives the tests a main frame as parent and an environment whose run functions build, load and
// run a dialog on a record. Tests that look at controls build the dialog themselves and call
// loadData() instead.
class PathPropsDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before the frame, which is a window. On failure the test body is skipped and
        // TearDown deletes a null frame, which does nothing.
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        frame = new TMainFrame(nullptr);
    }
    void TearDown() override { delete frame; }

    // The record with an apply that keeps what it was given.
    template <class Record>
    Record& keeping(Record& shown, std::vector<Record>& applied)
    {
        // Needs a record with an item, which is why the skin tests set their apply by hand.
        shown.item.decimals = 3;
        // Holds applied by reference, so the vector has to outlive the record's last run. The
        // accepted values go only there; shown keeps what it had and can be run again from the
        // same start.
        shown.apply = [&applied](const Record& accepted) { applied.push_back(accepted); };
        return shown;
    }

    TMainFrame* frame = nullptr;
    TEnvManager env;
    // Points at env, which therefore stands above it and is destroyed after it. The same holds for
    // useScript and script.
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
};

// A built dialog's control of the name.
template <class Control>
Control* control(wxWindow* dialog, const char* name)
{
    // Null when the name is not found below the dialog or belongs to a control of another type.
    // The callers dereference it directly, so name and type have to match the dialog's.
    return dynamic_cast<Control*>(wxWindow::FindWindowByName(name, dialog));
}

// ---- path point ----

TEST_F(PathPropsDialogs, APathPointHandsBackItsValuesAndPlacement)
{
    std::vector<TPathPointDlgRecord> applied;
    TPathPointDlgRecord shown;
    keeping(shown, applied);
    shown.hasPrev = shown.hasNext = true;
    // The first three numbers are the position, the other nine the rotation. The 10 ends up in
    // m[12], and posY below changes m[13] alone.
    shown.item.placement.set(10, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    // The type comes first because radius, direction and the roll angles can only be typed while
    // the point is a circle. Both neighbours are present, so the fields on either side are open as
    // well.
    script.addText("dialog accept type=Circle radius=30 direction=2 prevCPDist=12.5 prevYRoll=-45 "
                   "nextCPDist=abc nextYRoll=90 posY=-8\n");
    ASSERT_TRUE(env.runPathPointPropsDlg(shown));
    ASSERT_EQ(applied.size(), 1u);
    const TPathPointDlgRecord& got = applied[0];
    EXPECT_EQ(got.type, 1);
    EXPECT_EQ(got.cirR, 30.0);
    EXPECT_EQ(got.cirDir, 2);
    EXPECT_EQ(got.prevCPDist, 12.5);
    EXPECT_EQ(got.prevYRoll, -45.0);
    // A text that is no number hands back 0; the line holds it to its range.
    EXPECT_EQ(got.nextCPDist, 0.0);
    EXPECT_EQ(got.nextYRoll, 90.0);
    EXPECT_EQ(got.item.placement.m[12], 10.0);
    EXPECT_EQ(got.item.placement.m[13], -8.0);
    // Each dialog that is run leaves an entry in asked, with the title it was shown under. One
    // entry means that no further question came up.
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].title, "Path point / selection properties");
    EXPECT_EQ(script.failures, 0);
}

TEST_F(PathPropsDialogs, APathPointEditsOnlyTheRowsThatApply)
{
    // What the table checks: radius and direction follow the type alone, a distance needs a
    // neighbour on its side, and a roll angle needs that neighbour and a circle. A circle without
    // a previous point thus has radius, direction and the two next fields, but neither previous
    // one.
    struct Case {
        int type;
        bool hasPrev, hasNext;
        bool circleRows, prevDist, prevRoll, nextDist, nextRoll;
    };
    const Case cases[] = {
        {0, false, false, false, false, false, false, false},   // no path, or the only point
        {0, false, true, false, false, false, true, false},     // the first point of an open path
        {0, true, false, false, true, false, false, false},     // the last point
        {0, true, true, false, true, false, true, false},
        {1, true, true, true, true, true, true, true},
        {1, false, true, true, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " prev " << c.hasPrev << " next " << c.hasNext);
        TPathPointDlgRecord shown;
        shown.type = c.type;
        shown.hasPrev = c.hasPrev;
        shown.hasNext = c.hasNext;
        // Built directly on the frame and only loaded, since the enabled state is settled by
        // loadData() and no script is needed to read it.
        auto* dialog = new TPathPointPropsDlg(frame);
        dialog->loadData(shown);
        EXPECT_EQ(control<wxTextCtrl>(dialog, "radius")->IsEnabled(), c.circleRows);
        EXPECT_EQ(control<wxChoice>(dialog, "direction")->IsEnabled(), c.circleRows);
        EXPECT_EQ(control<wxTextCtrl>(dialog, "prevCPDist")->IsEnabled(), c.prevDist);
        EXPECT_EQ(control<wxTextCtrl>(dialog, "prevYRoll")->IsEnabled(), c.prevRoll);
        EXPECT_EQ(control<wxTextCtrl>(dialog, "nextCPDist")->IsEnabled(), c.nextDist);
        EXPECT_EQ(control<wxTextCtrl>(dialog, "nextYRoll")->IsEnabled(), c.nextRoll);
        dialog->Destroy();
    }
}

TEST_F(PathPropsDialogs, SwitchingThePointTypeKeepsWhatWasTypedIntoTheRowsItDisables)
{
    std::vector<TPathPointDlgRecord> applied;
    TPathPointDlgRecord shown;
    keeping(shown, applied);
    shown.hasPrev = true;
    // A bezier point's radius cannot be typed until it becomes a circle.
    script.addText("dialog accept radius=7\n"
                   "dialog accept type=Circle radius=7 prevYRoll=15 type=Bezier\n");
    // The first script line types into the disabled radius. That answer counts as a failure, the
    // run returns false and nothing is applied.
    ASSERT_FALSE(env.runPathPointPropsDlg(shown));
    EXPECT_EQ(script.failures, 1);
    EXPECT_TRUE(applied.empty());
    // Takes the second line. The radius and roll are typed as a circle, and going back to Bezier
    // disables their fields but does not clear them, so 7 and 15 come back with type 0.
    ASSERT_TRUE(env.runPathPointPropsDlg(shown));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].type, 0);
    EXPECT_EQ(applied[0].cirR, 7.0);
    EXPECT_EQ(applied[0].prevYRoll, 15.0);
}

TEST_F(PathPropsDialogs, PathPointNumbersShowAtMostThreeDecimals)
{
    std::vector<TPathPointDlgRecord> applied;
    TPathPointDlgRecord shown;
    keeping(shown, applied);
    shown.type = 1;
    shown.cirR = 4.12345;
    shown.prevCPDist = 25;
    script.addText("dialog accept\n");
    ASSERT_TRUE(env.runPathPointPropsDlg(shown));
    ASSERT_EQ(applied.size(), 1u);
    // The value is read back from its field, so accepting without an edit already rounds it:
    // 4.12345 is shown as 4.123 and returned as that.
    EXPECT_EQ(applied[0].cirR, 4.123);
    EXPECT_EQ(applied[0].prevCPDist, 25.0);
}

// ---- colour field, shared by the cap and the skin ----

TEST_F(PathPropsDialogs, TheColourNumberReadsInTheBaseItWasLastWrittenIn)
{
    // An empty answer accepts the dialog untouched. The expected number is the same for the cap
    // and the skin; the shown text is checked on the cap.
    struct Case {
        unsigned colour;
        const char* answer;
        unsigned expected;
        const char* shown;   // the field's text once loaded
    };
    // 16 opens in decimal and 0x2FF0000 as eight hexadecimal digits. Ticking hexadecimal on 16
    // must still give 16, not the 22 that the old text would mean in the new base. After the tick
    // "4A" is 74. In decimal, "0x4" and "#4" are still read as hexadecimal, "12abc" stops at 12,
    // and "abc" is 0.
    const Case cases[] = {
        {16, "", 16, "16"},
        {0x2FF0000, "", 0x2FF0000, "02FF0000"},
        {0x2FF0000, "hexadecimal=0", 0x2FF0000, "02FF0000"},
        {16, "hexadecimal=1", 16, "16"},
        {16, "hexadecimal=1 color=4A", 0x4A, "16"},
        {16, "color=0x4", 4, "16"},
        {16, "color=#4", 4, "16"},
        {16, "color=12abc", 12, "16"},
        {16, "color=abc", 0, "16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Fresh vectors for each case, so a size of 1 means this run applied once.
        std::vector<TCapDlgRecord> caps;
        TCapDlgRecord cap;
        keeping(cap, caps);
        cap.colour = c.colour;
        // This dialog only shows the loaded text and is destroyed; the answers go to a second one,
        // which env runs on the same record.
        auto* dialog = new TCapPropsDlg(frame, capDlgPath);
        dialog->loadData(cap);
        EXPECT_EQ(control<wxTextCtrl>(dialog, "color")->GetValue().ToStdString(), c.shown);
        dialog->Destroy();
        script.addText(std::string("dialog accept ") + c.answer + "\n");
        ASSERT_TRUE(env.runCapPropsDlg(cap));
        ASSERT_EQ(caps.size(), 1u);
        EXPECT_EQ(caps[0].colour, c.expected);

        std::vector<TPathSkinDlgRecord> skins;
        TPathSkinDlgRecord skin;
        skin.colour = c.colour;
        skin.apply = [&skins](const TPathSkinDlgRecord& accepted) { skins.push_back(accepted); };
        // The same answer again for the skin dialog: its colour field has to read the text exactly
        // as the cap's does.
        script.addText(std::string("dialog accept ") + c.answer + "\n");
        ASSERT_TRUE(env.runPathSkinPropsDlg(skin));
        ASSERT_EQ(skins.size(), 1u);
        EXPECT_EQ(skins[0].colour, c.expected);
    }
    EXPECT_EQ(script.failures, 0);
}

// ---- cap ----

TEST_F(PathPropsDialogs, APathCapHandsBackItsPartEndLengthAndPlacement)
{
    std::vector<TCapDlgRecord> applied;
    TCapDlgRecord shown;
    keeping(shown, applied);
    shown.reference = TWideString("cap.dat");
    // "End" is the group stored as 1. The placement fields belong to the same dialog, and posX
    // lands in m[12].
    script.addText("dialog accept reference=parts/other.dat group=End extraLen=4mm inline=1 posX=5\n");
    ASSERT_TRUE(env.runCapPropsDlg(shown));
    ASSERT_EQ(applied.size(), 1u);
    const TCapDlgRecord& got = applied[0];
    // The name goes back as typed; the session turns its separators.
    EXPECT_EQ(got.reference.toUTF8(), "parts/other.dat");
    EXPECT_EQ(got.group, 1);
    EXPECT_EQ(got.extraLen.unit, TLength::mm);
    EXPECT_EQ(got.extraLen.value, 4.0);
    EXPECT_TRUE(got.inlineRef);
    EXPECT_EQ(got.item.placement.m[12], 5.0);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].title, "Path cap / selection properties");
    // The value recorded with the question is the reference the dialog opened with, not the one
    // typed into it.
    EXPECT_EQ(script.asked[0].value, "cap.dat");
}

TEST_F(PathPropsDialogs, ThePathCapsExtraLengthReadsItsUnit)
{
    struct Case {
        const char* text;
        int unit;
        double value;
    };
    // The unit is matched in either case. A number without a unit is in ldu, and so is one with an
    // unknown ending: "3in" gives 3 ldu. Empty text gives 0 mm, while text without a number gives
    // 0 ldu.
    const Case cases[] = {
        {"4mm", TLength::mm, 4}, {"4MM", TLength::mm, 4}, {"10", TLength::ldu, 10},
        {"50%", TLength::percent, 50}, {"3in", TLength::ldu, 3}, {"", TLength::mm, 0},
        {"abc", TLength::ldu, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<TCapDlgRecord> applied;
        TCapDlgRecord shown;
        keeping(shown, applied);
        // Opens at 20%, a value no case expects, so a result cannot be the old length left unread.
        shown.extraLen = TLength(TLength::percent, 20);
        script.addText(std::string("dialog accept extraLen=") + c.text + "\n");
        ASSERT_TRUE(env.runCapPropsDlg(shown));
        ASSERT_EQ(applied.size(), 1u);
        EXPECT_EQ(applied[0].extraLen.unit, c.unit);
        EXPECT_EQ(applied[0].extraLen.value, c.value);
    }
    EXPECT_EQ(script.failures, 0);
}

TEST_F(PathPropsDialogs, ASpringCapHasNoExtraLength)
{
    TCapDlgRecord shown;
    shown.kind = capDlgSpring;
    shown.group = 1;
    shown.inlineRef = true;
    auto* dialog = new TCapPropsDlg(frame, capDlgSpring);
    dialog->loadData(shown);
    // Hidden, not just disabled: the same dialog class serves both kinds of cap, and the kind
    // given to the constructor decides on this row.
    EXPECT_FALSE(control<wxTextCtrl>(dialog, "extraLen")->IsShown());
    EXPECT_EQ(control<wxChoice>(dialog, "group")->GetStringSelection(), "End");
    EXPECT_TRUE(control<wxCheckBox>(dialog, "inline")->GetValue());
    dialog->Destroy();

    std::vector<TCapDlgRecord> applied;
    // Only now does the record get its apply; the dialog above was loaded and never accepted, so
    // it had no use for one.
    keeping(shown, applied);
    script.addText("dialog accept group=Start inline=0\n");
    ASSERT_TRUE(env.runCapPropsDlg(shown));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].group, 0);
    EXPECT_FALSE(applied[0].inlineRef);
    EXPECT_EQ(script.asked.back().title, "Spring cap / selection properties");
}

// ---- path skin ----

TEST_F(PathPropsDialogs, APathSkinHandsBackEveryValue)
{
    std::vector<TPathSkinDlgRecord> applied;
    TPathSkinDlgRecord shown;
    shown.apply = [&applied](const TPathSkinDlgRecord& accepted) { applied.push_back(accepted); };
    shown.donor = TWideString("hose.dat");
    // The four rotation values make a quarter turn: with A=0, B=-1, D=1 and E=0 the determinant is
    // 0*0 - (-1*1) = 1. Several other answers are deliberately odd text: an empty tolerance, "x"
    // for an angle and "3xyz" for a length.
    script.addText("dialog accept donor=parts/rib.dat rotA=0 rotB=-1 rotD=1 rotE=0 baseSize=8mm segSize=50 "
                   "tolerance= segsGrp=3 segsCnt=12 segsMaxMerge=0 mergeAngle=2.5 mergeRoll=x edges=2 "
                   "center=0 offset=3xyz placement=1 inline=1 "
                   "finalScale=1 alignment=-1\n");
    ASSERT_TRUE(env.runPathSkinPropsDlg(shown));
    ASSERT_EQ(applied.size(), 1u);
    const TPathSkinDlgRecord& got = applied[0];
    EXPECT_EQ(got.donor.toUTF8(), "parts/rib.dat");
    // The fields hold the rows of an LDraw reference line.
    EXPECT_EQ(got.donOri.m[0], 0.0);
    // The matrix is stored by columns, so the neighbour of A in its row, B, is four places on at
    // m[4], while D, below A, is m[1]. Swapping the two would turn the part the other way.
    EXPECT_EQ(got.donOri.m[4], -1.0);
    EXPECT_EQ(got.donOri.m[1], 1.0);
    EXPECT_EQ(got.donOri.m[5], 0.0);
    EXPECT_EQ(got.donYSize.unit, TLength::mm);
    EXPECT_EQ(got.donYSize.value, 8.0);
    EXPECT_EQ(got.segSize.unit, TLength::ldu);
    EXPECT_EQ(got.segSize.value, 50.0);
    // An empty length is 0 in the unit it had.
    EXPECT_EQ(got.segSizeTol.unit, TLength::percent);
    EXPECT_EQ(got.segSizeTol.value, 0.0);
    EXPECT_EQ(got.segsGrp, 3);
    EXPECT_EQ(got.segsCnt, 12);
    EXPECT_EQ(got.segsMaxMerge, 0);
    EXPECT_EQ(got.segsMrgAng, 2.5);
    // "x" has no number in it and is read as 0.
    EXPECT_EQ(got.segsMrgRollAng, 0.0);
    EXPECT_EQ(got.segsEdgeDelKind, 2);
    EXPECT_EQ(got.donCen, 0);
    EXPECT_EQ(got.donCenYOfs.unit, TLength::ldu);
    // Only the leading number counts: "3xyz" is 3, and without a known unit it is in ldu.
    EXPECT_EQ(got.donCenYOfs.value, 3.0);
    // The choice's row is not the stored number: row 1 stands for 2, because the stored value 1
    // has no row in the list.
    EXPECT_EQ(got.donPlace, 2);
    EXPECT_TRUE(got.donInline);
    EXPECT_EQ(got.donFinScale, 1);
    EXPECT_EQ(got.donYAlign, -1.0);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].title, "Path skin properties");
    EXPECT_EQ(script.asked[0].value, "hose.dat");
    EXPECT_EQ(script.failures, 0);
}

TEST_F(PathPropsDialogs, APathSkinOpensWithWhatItsControlsCanHold)
{
    std::vector<TPathSkinDlgRecord> applied;
    TPathSkinDlgRecord shown;
    shown.apply = [&applied](const TPathSkinDlgRecord& accepted) { applied.push_back(accepted); };
    shown.segsCnt = 250;
    shown.segsGrp = -3;
    shown.donPlace = 1;   // dynamic references, no longer offered
    shown.segsMrgAng = 1.23456;
    auto* dialog = new TPathSkinPropsDlg(frame);
    dialog->loadData(shown);
    // The stored 1 has no row of its own, so the choice falls to "Static references", which is
    // stored as 0. Accepting therefore changes the record even if nobody touches the control.
    EXPECT_EQ(control<wxChoice>(dialog, "placement")->GetCount(), 2u);
    EXPECT_EQ(control<wxChoice>(dialog, "placement")->GetStringSelection(), "Static references");
    EXPECT_EQ(control<wxTextCtrl>(dialog, "baseSize")->GetValue(), "100%");
    EXPECT_EQ(control<wxTextCtrl>(dialog, "offset")->GetValue(), "0");
    dialog->Destroy();
    script.addText("dialog accept\n");
    ASSERT_TRUE(env.runPathSkinPropsDlg(shown));
    ASSERT_EQ(applied.size(), 1u);
    // The count and the group are brought into their controls' ranges on loading: 250 becomes 100
    // and -3 becomes 0.
    EXPECT_EQ(applied[0].segsCnt, 100);
    EXPECT_EQ(applied[0].segsGrp, 0);
    EXPECT_EQ(applied[0].donPlace, 0);
    // Rounded, not cut off: 1.23456 goes into the field as 1.235 and is read back from there.
    EXPECT_EQ(applied[0].segsMrgAng, 1.235);
}

TEST_F(PathPropsDialogs, APathSkinWarnsOfAMirroredRotationAndResetsIt)
{
    TPathSkinDlgRecord shown;
    auto* dialog = new TPathSkinPropsDlg(frame);
    dialog->loadData(shown);
    EXPECT_TRUE(dialog->rotationWarning().empty());
    // Each step changes one value of the identity. A=-1 gives the determinant -1, a mirror image;
    // A=2 gives a positive determinant, but one axis is no longer of length 1, so the other text
    // appears; A=1 is the identity again and clears the warning.
    ASSERT_TRUE(setScriptedControl(dialog, "rotA", "-1"));
    EXPECT_EQ(dialog->rotationWarning(), "Determinant is negative");
    ASSERT_TRUE(setScriptedControl(dialog, "rotA", "2"));
    EXPECT_EQ(dialog->rotationWarning(), "Matrix is non orthogonal");
    ASSERT_TRUE(setScriptedControl(dialog, "rotA", "1"));
    EXPECT_TRUE(dialog->rotationWarning().empty());
    dialog->Destroy();

    // Warned about, never refused; the menu's reset brings back the identity.
    std::vector<TPathSkinDlgRecord> applied;
    shown.apply = [&applied](const TPathSkinDlgRecord& accepted) { applied.push_back(accepted); };
    // The first line accepts a mirrored matrix as it stands. The second spoils two values before
    // the menu entry, so the reset has to restore both E and B.
    script.addText("dialog accept rotE=-1\n"
                   "dialog accept rotE=-1 rotB=3 menu=Reset_orientation\n");
    ASSERT_TRUE(env.runPathSkinPropsDlg(shown));
    // Starts from the same identity as the first run, because the accepted matrix went into
    // applied and not into shown.
    ASSERT_TRUE(env.runPathSkinPropsDlg(shown));
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[0].donOri.m[5], -1.0);
    EXPECT_TRUE(applied[1].donOri.sameAs(TMatrix(), 0));
    EXPECT_EQ(script.failures, 0);
}

// ---- end points ----

TEST_F(PathPropsDialogs, ChangingTheEndOfOneOfTwoAsksToSwap)
{
    // The groups are numbered 0 for Start and 1 for End; the records here open at Start.
    struct Case {
        int kind;
        int kindCount;
        const char* answers;      // the dialog's answer, then the question's, if any
        int expectedGroup;
        const char* question;     // null: nothing asked
        const char* title;
    };
    // With two ends of a kind, a change of group brings the question: yes gives the new group, no
    // puts back the old one. A single anchor changes without being asked. In the fifth case the
    // group goes to End and back to Start, yet the question still comes, once: it belongs to the
    // change and not to the value finally accepted.
    const Case cases[] = {
        {anchorDlgSpringPoint, 2, "dialog accept group=End\nconfirm yes\n", 1,
         "There are two points, and groups may only be used once. Swap groups?",
         "Spring point / selection properties"},
        {anchorDlgPathAnchor, 2, "dialog accept group=End\nconfirm no\n", 0,
         "There are two anchors, and groups may only be used once. Swap groups?",
         "Path anchor / selection properties"},
        {anchorDlgSpringAnchor, 2, "dialog accept group=End\nconfirm yes\n", 1,
         "There are two anchors, and groups may only be used once. Swap groups?",
         "Spring anchor / selection properties"},
        {anchorDlgSpringAnchor, 1, "dialog accept group=End\n", 1, nullptr, "Spring anchor / selection properties"},
        {anchorDlgPathAnchor, 2, "dialog accept group=End group=Start\nconfirm yes\n", 0,
         "There are two anchors, and groups may only be used once. Swap groups?",
         "Path anchor / selection properties"},
        {anchorDlgPathAnchor, 2, "dialog accept group=Start\n", 0, nullptr, "Path anchor / selection properties"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        // The script object is shared by all the cases, so the entries of the case before have to
        // go, or the indexes and the count below would be wrong.
        script.asked.clear();
        std::vector<TAnchorDlgRecord> applied;
        TAnchorDlgRecord shown;
        keeping(shown, applied);
        shown.kind = c.kind;
        shown.kindCount = c.kindCount;
        script.addText(c.answers);
        ASSERT_TRUE(env.runAnchorPropsDlg(shown));
        ASSERT_EQ(applied.size(), 1u);
        EXPECT_EQ(applied[0].group, c.expectedGroup);
        // The dialog itself is entry 0, and the swap question, if there is one, is entry 1.
        ASSERT_EQ(script.asked.size(), c.question ? 2u : 1u);
        EXPECT_EQ(script.asked[0].title, c.title);
        if (c.question) {
            EXPECT_EQ(script.asked[1].kind, "confirm");
            EXPECT_EQ(script.asked[1].text, c.question);
        }
        // An answer left over means that an expected question was not asked, and the next case
        // would then read it as its own.
        EXPECT_TRUE(script.queue.empty());
    }
    EXPECT_EQ(script.failures, 0);
}

TEST_F(PathPropsDialogs, DiscardHandsNothingBack)
{
    std::vector<TPathPointDlgRecord> points;
    TPathPointDlgRecord point;
    keeping(point, points);
    std::vector<TCapDlgRecord> caps;
    TCapDlgRecord cap;
    keeping(cap, caps);
    std::vector<TAnchorDlgRecord> anchors;
    TAnchorDlgRecord anchor;
    keeping(anchor, anchors);
    // Two anchors are the case in which a change of group asks to swap; a plain discard must not
    // bring up that question.
    anchor.kindCount = 2;
    std::vector<TPathSkinDlgRecord> skins;
    TPathSkinDlgRecord skin;
    skin.apply = [&skins](const TPathSkinDlgRecord& accepted) { skins.push_back(accepted); };
    // One line for each dialog, taken in the order in which they are run below.
    script.addText("dialog discard\ndialog discard\ndialog discard\ndialog discard\n");
    EXPECT_FALSE(env.runPathPointPropsDlg(point));
    EXPECT_FALSE(env.runCapPropsDlg(cap));
    EXPECT_FALSE(env.runAnchorPropsDlg(anchor));
    EXPECT_FALSE(env.runPathSkinPropsDlg(skin));
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(caps.empty());
    EXPECT_TRUE(anchors.empty());
    EXPECT_TRUE(skins.empty());
    // Needed beside the false results, because a run whose answer fails returns false as well.
    // With no failures, it was the discard that ended the dialogs.
    EXPECT_EQ(script.failures, 0);
}

}  // namespace

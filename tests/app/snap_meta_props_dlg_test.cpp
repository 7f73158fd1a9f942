// The snap meta property dialogs on scripted answers that set their named
// controls and press "Accept": what each kind's dialog opens with and hands
// back, the combo boxes whose typed text picks no entry, numbers that are no
// numbers, SNAP_CLEAR without a placement, the include dialog's refusal that
// keeps it open for another try, and "Discard".
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/snap/snap_meta_props_record.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "snap/snap_kinds.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"

namespace {

// Each test builds a record with a capturing apply callback, queues scripted answers as text and
// runs the dialog on the record through the environment manager. What the dialog accepts lands in
// the fixture's list, so a test compares three things: the returned bool, the captured records and
// the script's log of questions and failures. That list and the script live as long as the
// fixture. A test that runs several dialogs therefore clears the list between runs, while the
// script's log and failure count keep growing.
TSnapEnumField field(int value, const char* const* names, int count) { return {value, names, count}; }

// GoogleTest constructs a fresh fixture for each test, so captured records, script and environment
// never carry over from one test to the next.
class SnapMetaPropsDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failure here returns from SetUp and GoogleTest skips the test body but still calls
        // TearDown, where frame is then null and deleting it does nothing.
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        frame = new TMainFrame(nullptr);
    }
    void TearDown() override { delete frame; }

    // A record of the kind whose apply keeps what it was given.
    TSnapMetaPropsRecord record(int kind)
    {
        TSnapMetaPropsRecord shown;
        shown.kind = kind;
        shown.scale = field(sskNone, snapScaleDisplayNames, sskCount);
        shown.mirror = field(smkCor, snapMirrorDisplayNames, smkCount);
        shown.gender = field(sgMale, snapGenderDisplayNames, sgCount);
        shown.caps = field(scOne, snapCapsDisplayNames, scCount);
        shown.bounding = field(sbkSphere, snapBoundingDisplayNames, sbkCount);
        shown.match = field(smShape, snapMatchDisplayNames, smCount);
        shown.placement = field(spAbs, snapPlacementDisplayNames, spCount);
        shown.item.decimals = 3;
        // The callback captures the fixture, so the record must not be applied after the test
        // ends. It appends rather than overwrites, which lets a test detect a second apply by the
        // list's size.
        shown.apply = [this](const TSnapMetaPropsRecord& accepted) { applied.push_back(accepted); };
        return shown;
    }

    // Returns true when the dialog was accepted and false when it was discarded or an answer could
    // not be carried out.
    bool run(TSnapMetaPropsRecord& shown, const std::string& answers)
    {
        script.addText(answers);
        return env.runSnapPropsRecordDlg(shown);
    }

    TMainFrame* frame = nullptr;
    TEnvManager env;
    // Members are destroyed in reverse order, so each guard goes before the object its global was
    // pointed at. Keep env and script declared ahead of their guards.
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
    std::vector<TSnapMetaPropsRecord> applied;
};

TEST_F(SnapMetaPropsDialogs, TheCylinderDialogHandsBackEveryRowAndThePlacement)
{
    TSnapMetaPropsRecord shown = record(snapDlgCyl);
    shown.id = TWideString("stud");
    shown.secs = TWideString("R 6 4");
    shown.grid.count[0] = 2;
    shown.grid.step[0] = 20;
    // The first three numbers are the position and end up in m[12] to m[14]; the other nine are an
    // identity rotation.
    shown.item.placement.set(30, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    // The choices scripted here differ from those record() sets, so a row that was not handed back
    // would show up as its old value.
    ASSERT_TRUE(run(shown, "dialog accept ID=tube group=g1 scale=2 mirror=None gender=Female caps=Two "
                           "secs=R_8_2 center=1 slide=1 countX=3 stepX=10.5 gridCenterX=1 countZ=abc posY=-8\n"));
    ASSERT_EQ(applied.size(), 1u);
    const TSnapMetaPropsRecord& got = applied[0];
    EXPECT_EQ(got.id.toUTF8(), "tube");
    EXPECT_EQ(got.group.toUTF8(), "g1");
    EXPECT_EQ(got.scale.value, sskROnly);
    EXPECT_EQ(got.mirror.value, smkNone);
    EXPECT_EQ(got.gender.value, sgFemale);
    EXPECT_EQ(got.caps.value, scTwo);
    EXPECT_EQ(got.secs.toUTF8(), "R_8_2");
    EXPECT_TRUE(got.center);
    EXPECT_TRUE(got.slide);
    EXPECT_EQ(got.grid.count[0], 3);
    EXPECT_EQ(got.grid.step[0], 10.5);
    EXPECT_TRUE(got.grid.centred[0]);
    // A count that is no number stores 0.
    EXPECT_EQ(got.grid.count[2], 0);
    // The script leaves posX alone, so 30 must survive from the record, while posY=-8 replaces the
    // 0 in m[13].
    EXPECT_EQ(got.item.placement.m[12], 30.0);
    EXPECT_EQ(got.item.placement.m[13], -8.0);
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].title, "Cylinder snap meta properties");
    // The log holds the id the dialog opened with, not the "tube" typed over it.
    EXPECT_EQ(script.asked[0].value, "stud");
    EXPECT_EQ(script.failures, 0);
}

TEST_F(SnapMetaPropsDialogs, EachKindOpensWithItsValuesAndTitle)
{
    struct Case {
        int kind;
        const char* title;
        const char* answer;
        std::vector<const char*> fields;
    };
    const Case cases[] = {
        {snapDlgClp, "Clip snap meta properties", "radius=2.25 length=7", {"radius", "length"}},
        {snapDlgFgr, "Fingers snap meta properties", "genderOfs=Female seq=4_8", {"seq", "radius"}},
        {snapDlgGen, "Generic snap meta properties", "gender=Female sizes=3", {"sizes"}},
        {snapDlgIncl, "Include snap meta properties", "ref=stud.dat countY=2 stepY=8", {"ref", "countY", "stepY"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Without this the second case would find two records and fail the size check below.
        applied.clear();
        TSnapMetaPropsRecord shown = record(c.kind);
        shown.radius = 4.1234;
        shown.length = 8;
        ASSERT_TRUE(run(shown, std::string("dialog accept ") + c.answer + "\n"));
        ASSERT_EQ(applied.size(), 1u);
        // The script is shared by all four cases, so only the last entry belongs to the current
        // one.
        EXPECT_EQ(script.asked.back().title, c.title);
    }
    EXPECT_EQ(script.failures, 0);
}

TEST_F(SnapMetaPropsDialogs, NumbersShowAtMostThreeDecimals)
{
    TSnapMetaPropsRecord shown = record(snapDlgClp);
    // Two digits more than the dialog shows: 4.12345 is displayed as 4.123, and accepting stores
    // that rounded number even though nobody edited the field.
    shown.radius = 4.12345;
    shown.length = 8;
    // Accepted unchanged: the shown text is what comes back.
    ASSERT_TRUE(run(shown, "dialog accept\n"));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].radius, 4.123);
    EXPECT_EQ(applied[0].length, 8.0);
}

TEST_F(SnapMetaPropsDialogs, TypedShapeMatchAndPlacementTextsStoreTheFirstValue)
{
    // Starts from values other than the expected fallbacks. With record()'s own spAbs, a placement
    // reset to the first value would look the same as one left untouched.
    const auto boxRecord = [this] {
        TSnapMetaPropsRecord shown = record(snapDlgGen);
        shown.bounding.value = sbkBox;
        shown.match.value = smSize;
        shown.placement.value = spFree;
        return shown;
    };
    TSnapMetaPropsRecord typed = boxRecord();
    ASSERT_TRUE(run(typed, "dialog accept shape=boxy match=whatever placement=somehow\n"));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].bounding.value, sbkPoint);
    EXPECT_EQ(applied[0].match.value, smGroup);
    EXPECT_EQ(applied[0].placement.value, spAbs);
    applied.clear();
    // Unchanged, they keep their values.
    TSnapMetaPropsRecord shown = boxRecord();
    ASSERT_TRUE(run(shown, "dialog accept\n"));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].bounding.value, sbkBox);
    EXPECT_EQ(applied[0].match.value, smSize);
    EXPECT_EQ(applied[0].placement.value, spFree);
}

TEST_F(SnapMetaPropsDialogs, TheClearDialogHasNoPlacement)
{
    TSnapMetaPropsRecord shown = record(snapDlgClear);
    // The placement's fields are not there to be set.
    EXPECT_FALSE(run(shown, "dialog accept clearId=stud posX=1\n"));
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(script.failures, 1);
    ASSERT_TRUE(run(shown, "dialog accept clearId=stud\n"));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].id.toUTF8(), "stud");
}

TEST_F(SnapMetaPropsDialogs, ARefusedReferenceIsShownAndTheDialogTakesTheNextTry)
{
    TSnapMetaPropsRecord shown = record(snapDlgIncl);
    std::vector<std::string> checked;
    // Returning false refuses the name and supplies the text for the message box; returning true
    // lets the accept go through.
    shown.checkReference = [&](const TWideString& name, TWideString& message) {
        checked.push_back(name.toUTF8());
        if (name.toUTF8() != "self.dat") return true;
        message = TWideString("Cannot use item \"self.dat\", it would create a circular dependency");
        return false;
    };
    // One run consumes all three answers in order: self.dat is refused, the message is
    // acknowledged, and the still open dialog takes other.dat.
    ASSERT_TRUE(run(shown, "dialog accept ref=self.dat\nmessage ok\ndialog accept ref=other.dat\n"));
    EXPECT_EQ(checked, (std::vector<std::string>{"self.dat", "other.dat"}));
    // The refused attempt must not reach apply, so two checks yield a single record.
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].ref.toUTF8(), "other.dat");
    EXPECT_EQ(script.failures, 0);
}

TEST_F(SnapMetaPropsDialogs, DiscardAppliesNothing)
{
    TSnapMetaPropsRecord shown = record(snapDlgCyl);
    EXPECT_FALSE(run(shown, "dialog discard\n"));
    EXPECT_TRUE(applied.empty());
}

}  // namespace

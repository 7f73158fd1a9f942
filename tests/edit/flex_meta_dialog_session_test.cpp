// The session's side of the flexible part meta dialogs: the record each
// dialog is filled with from the selected line (values, neighbours, the count
// of a kind, the placement), and the accepted record turned back into the
// line as one undo step, reached also through a cap's reference dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/flex/path_props_dlg_records.h"
#include "app/dialogs/flex/spring_props_dlg_records.h"
#include "flex/vnk_point_meta_line.h"
#include "flex/vnk_spring_section_meta_line.h"
#include "ops_fixture.h"

namespace {

using vornik::test::OpsFixture;
using vornik::test::TOpsEnv;
using vornik::test::TScopedGlobal;
using Lines = std::vector<std::string>;

// Tests address these lines by index from 0: the path points are 4, 5 and 6, the cap 7, the skin 8
// and the anchor 9. Adjacent literals without a comma join into one line, as for the circle point,
// so a comma added or lost there shifts the indexes behind it.
const Lines hoseModel = {"0 Hose", "0 Name: hose.ldr", "0 Author: Tester", "0 !VORNIK CONTENT [type=path]",
                         "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                         "0 !VORNIK PATH_POINT [type=circle] [posOri=40 0 0 1 0 0 0 1 0 0 0 1] [cirDir=zyCCW] "
                         "[cirR=12.5]",
                         "0 !VORNIK PATH_POINT [type=bezier] [posOri=80 0 0 1 0 0 0 1 0 0 0 1]",
                         "0 !VORNIK PATH_CAP [group=start] [color=4] [posOri=0 0 0 1 0 0 0 1 0 0 0 1] [part=3001.dat] "
                         "[extraLen=2mm]",
                         "0 !VORNIK PATH_SKIN [donCol=1] [donPart=3001.dat] [donPlace=refsStat] [segsCnt=3]",
                         "0 !VORNIK PATH_ANCHOR [group=start] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]"};

// Indexes here are 4 for the start point, 5 for the end point and 6 for the section. Both ends are
// taken, which the swap test needs.
const Lines springModel = {"0 Spring", "0 Name: spring.ldr", "0 Author: Tester", "0 !VORNIK CONTENT [type=spring]",
                           "0 !VORNIK SPRING_POINT [group=start] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                           "0 !VORNIK SPRING_POINT [group=end] [posOri=0 -80 0 1 0 0 0 1 0 0 0 1]",
                           "0 !VORNIK SPRING_SECTION [windingCnt=10] [proportion=0.5]"};

// Each dialog as the user answers it: edit changes the record, then it is
// accepted; without edit it is discarded.
class TFlexDialogEnv : public TOpsEnv {
public:
    // Shared by the dialog overrides. The result is the user's answer: true for accepted, false
    // for discarded. An empty edit function stands for the discarding user, so a test that sets no
    // edit can still look at what the dialog would have shown.
    template <class Record>
    bool answer(Record& record, std::vector<Record>& shown, const std::function<void(Record&)>& edit)
    {
        // Copied before the edit, so shown keeps the values the session filled in. The tests
        // compare these with the old line and the changed values with the line itself.
        shown.push_back(record);
        if (!edit) return false;
        edit(record);
        // The callback gets the record after the edit, and is skipped when the session set none.
        if (record.apply) record.apply(record);
        return true;
    }
    bool runPathPointPropsDlg(TPathPointDlgRecord& record) override { return answer(record, points, editPoint); }
    bool runPathSkinPropsDlg(TPathSkinDlgRecord& record) override { return answer(record, skins, editSkin); }
    bool runCapPropsDlg(TCapDlgRecord& record) override { return answer(record, caps, editCap); }
    bool runAnchorPropsDlg(TAnchorDlgRecord& record) override { return answer(record, anchors, editAnchor); }
    bool runSpringSectionPropsDlg(TSpringSectionDlgRecord& record) override
    {
        return answer(record, sections, editSection);
    }

    // Each dialog has an edit function of its own, empty at first. Setting one leaves the other
    // dialogs discarding.
    std::function<void(TPathPointDlgRecord&)> editPoint;
    std::function<void(TPathSkinDlgRecord&)> editSkin;
    std::function<void(TCapDlgRecord&)> editCap;
    std::function<void(TAnchorDlgRecord&)> editAnchor;
    std::function<void(TSpringSectionDlgRecord&)> editSection;
    // One entry for each time a dialog opens, accepted or not. The sizes therefore tell which
    // dialogs were reached, and back() is the latest one.
    std::vector<TPathPointDlgRecord> points;
    std::vector<TPathSkinDlgRecord> skins;
    std::vector<TCapDlgRecord> caps;
    std::vector<TAnchorDlgRecord> anchors;
    std::vector<TSpringSectionDlgRecord> sections;
};

class FlexMetaDialogSession : public OpsFixture {
protected:
    TLDLine* lineAt(int index) const { return main->getLine(index); }

    TFlexDialogEnv dialogs;
    // Declared after dialogs, so it is built later and destroyed earlier: the environment it
    // points envMan to exists for as long as this member does.
    TScopedGlobal<TEnvManager> useDialogs{envMan, &dialogs};
};

TEST_F(FlexMetaDialogSession, APathPointShowsItsValuesAndNeighboursAndCommitsOneStep)
{
    TEditManagerSession* session = openModel("hose.ldr", hoseModel);
    ASSERT_NE(session, nullptr);
    struct Case {
        int line;
        bool hasPrev, hasNext;
    };
    for (const Case c : {Case{4, false, true}, Case{5, true, true}, Case{6, true, false}}) {
        SCOPED_TRACE(c.line);
        select(session, {lineAt(c.line)});
        // No edit is set yet, so the dialog is discarded and the call returns false, although the
        // record was filled and kept.
        ASSERT_FALSE(session->editFlexMetaProps(lineAt(c.line)));
        EXPECT_EQ(dialogs.points.back().hasPrev, c.hasPrev);
        EXPECT_EQ(dialogs.points.back().hasNext, c.hasNext);
    }
    EXPECT_EQ(undoSteps(session), 0) << "a discarded dialog changes nothing";

    TLDLine* circle = lineAt(5);
    select(session, {circle});
    dialogs.editPoint = [](TPathPointDlgRecord& record) {
        record.cirR = 0;   // held to the line's range
        // Elements 12 and 13 of the matrix are the x and y of the position, the first two numbers
        // of posOri. With -8 in element 13, "40 0 0" becomes "40 -8 0".
        record.item.placement.m[13] = -8;
    };
    ASSERT_TRUE(session->editFlexMetaProps(circle));
    // A reference into the vector, valid until another point dialog opens. It shows the radius as
    // 12.5 although the edit set 0, because the copy was made first.
    const TPathPointDlgRecord& shown = dialogs.points.back();
    EXPECT_EQ(shown.type, 1);
    EXPECT_EQ(shown.cirR, 12.5);
    // The record carries numbers for the words of the line: type=circle arrives as 1 and
    // cirDir=zyCCW as 3.
    EXPECT_EQ(shown.cirDir, 3);
    EXPECT_EQ(shown.item.placement.m[12], 40.0);
    const std::string after = textOf(circle);
    // The 0 from the dialog is raised to 2, so the line keeps a radius it can use.
    EXPECT_NE(after.find("[cirR=2]"), std::string::npos) << after;
    EXPECT_NE(after.find("40 -8 0"), std::string::npos) << after;
    EXPECT_EQ(undoSteps(session), 1);
    ASSERT_TRUE(session->undoStep());
    // The single undo must bring back both the position and the radius, which shows that the
    // accepted record was committed as a whole.
    EXPECT_NE(textOf(circle).find("[posOri=40 0 0 1 0 0 0 1 0 0 0 1]"), std::string::npos) << textOf(circle);
    EXPECT_NE(textOf(circle).find("[cirR=12.5]"), std::string::npos) << textOf(circle);
}

TEST_F(FlexMetaDialogSession, APathSkinShowsItsDonorAndValuesAndCommitsOneStep)
{
    TEditManagerSession* session = openModel("hose.ldr", hoseModel);
    ASSERT_NE(session, nullptr);
    TLDLine* skin = lineAt(8);
    select(session, {skin});
    // Changes one value from 3 to 5. The donor and colour checked below come from the record as it
    // was before this edit.
    dialogs.editSkin = [](TPathSkinDlgRecord& record) { record.segsCnt = 5; };
    ASSERT_TRUE(session->editFlexMetaProps(skin));
    const TPathSkinDlgRecord& shown = dialogs.skins.back();
    EXPECT_EQ(shown.donor.toUTF8(), "3001.dat");
    EXPECT_EQ(shown.colour, 1u);
    EXPECT_EQ(shown.segsCnt, 3);
    // The skin line gives no donor size, so the percent unit is the one the record has when the
    // line is silent.
    EXPECT_EQ(shown.donYSize.unit, TLength::percent);
    EXPECT_NE(textOf(skin).find("[segsCnt=5]"), std::string::npos) << textOf(skin);
    EXPECT_EQ(undoSteps(session), 1);
    ASSERT_TRUE(session->undoStep());
    EXPECT_NE(textOf(skin).find("[segsCnt=3]"), std::string::npos) << textOf(skin);
}

TEST_F(FlexMetaDialogSession, ACapOpensItsOwnDialogAlsoFromTheReferenceDialog)
{
    TEditManagerSession* session = openModel("hose.ldr", hoseModel);
    ASSERT_NE(session, nullptr);
    TLDLine* cap = lineAt(7);
    select(session, {cap});
    dialogs.editCap = [](TCapDlgRecord& record) {
        record.group = 1;
        record.extraLen = TLength(TLength::ldu, 10);
        record.colour = 14;
    };
    // Goes through the call for the properties of a reference, not through editFlexMetaProps as
    // the other tests do. The single entry in caps shows that the cap is recognised there and gets
    // its own dialog.
    ASSERT_TRUE(session->editLineItemProps(cap));
    ASSERT_EQ(dialogs.caps.size(), 1u);
    const TCapDlgRecord& shown = dialogs.caps[0];
    EXPECT_EQ(shown.kind, capDlgPath);
    EXPECT_EQ(shown.reference.toUTF8(), "3001.dat");
    EXPECT_EQ(shown.colour, 4u);
    // The length arrives with the unit of the line, as 2 mm, and is not converted to LDraw units
    // for the dialog.
    EXPECT_EQ(shown.extraLen.unit, TLength::mm);
    EXPECT_EQ(shown.extraLen.value, 2.0);
    const std::string after = textOf(cap);
    EXPECT_NE(after.find("[group=end]"), std::string::npos) << after;
    EXPECT_NE(after.find("[color=14]"), std::string::npos) << after;
    EXPECT_EQ(undoSteps(session), 1);
    ASSERT_TRUE(session->undoStep());
    // One undo takes back the group, the colour and the length together, and the length is written
    // as 2mm again.
    EXPECT_NE(textOf(cap).find("[group=start] [color=4]"), std::string::npos) << textOf(cap);
    EXPECT_NE(textOf(cap).find("[extraLen=2mm]"), std::string::npos) << textOf(cap);
}

TEST_F(FlexMetaDialogSession, TheEndOfOneOfTwoSpringPointsSwapsBothInOneStep)
{
    TEditManagerSession* session = openModel("spring.ldr", springModel);
    ASSERT_NE(session, nullptr);
    auto* first = static_cast<TVNKPointMetaLine*>(lineAt(4));
    auto* second = static_cast<TVNKPointMetaLine*>(lineAt(5));
    select(session, {first});
    // Asks for the end that the second point already has: 0 is start and 1 is end.
    dialogs.editAnchor = [](TAnchorDlgRecord& record) { record.group = 1; };
    ASSERT_TRUE(session->editFlexMetaProps(first));
    const TAnchorDlgRecord& shown = dialogs.anchors.back();
    EXPECT_EQ(shown.kind, anchorDlgSpringPoint);
    // Counts the spring points of the model, the edited one included.
    EXPECT_EQ(shown.kindCount, 2);
    EXPECT_EQ(shown.group, 0);
    EXPECT_EQ(first->group, 1);
    // The second point was not in the dialog, yet it moves to the start. Otherwise both points
    // would be at the end and the start would have none.
    EXPECT_EQ(second->group, 0);
    // Two lines changed, but both changes belong to one step, so a single undo restores both ends
    // and cannot leave the points sharing one.
    EXPECT_EQ(undoSteps(session), 1);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(first->group, 0);
    EXPECT_EQ(second->group, 1);
}

TEST_F(FlexMetaDialogSession, ASpringSectionReachedByThePropertiesCommandCommitsFixedValuesInOneStep)
{
    TEditManagerSession* session = openModel("spring.ldr", springModel);
    ASSERT_NE(session, nullptr);
    auto* section = static_cast<TVNKSpringSectionMetaLine*>(lineAt(6)->asMeta(miSpringSection));
    // asMeta may give null for another kind of line. The cast leaves null as it is, so this check
    // covers it before section is used.
    ASSERT_NE(section, nullptr);
    select(session, {section});
    // A winding count of 0 and a negative share are taken as the line reads them.
    dialogs.editSection = [](TSpringSectionDlgRecord& record) {
        record.windingCnt = 0;
        record.proportion = -1;
    };
    // Takes no line: the command works on the main item of the selection, which is why the section
    // has to be selected first.
    ASSERT_TRUE(session->editMainItemProps());
    ASSERT_EQ(dialogs.sections.size(), 1u);
    EXPECT_EQ(dialogs.sections[0].windingCnt, 10);
    EXPECT_EQ(dialogs.sections[0].proportion, 0.5);
    // The 0 from the dialog ends as 5 and the share of -1 as 1, while the record above still shows
    // the 10 and 0.5 read from the model.
    EXPECT_EQ(section->props.windingCnt, 5);
    EXPECT_EQ(section->props.proportion, 1);
    EXPECT_EQ(undoSteps(session), 1);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(section->props.windingCnt, 10);
    EXPECT_EQ(section->props.proportion, 0.5);
}

TEST_F(FlexMetaDialogSession, ALonePathAnchorIsCountedAlone)
{
    TEditManagerSession* session = openModel("hose.ldr", hoseModel);
    ASSERT_NE(session, nullptr);
    TLDLine* anchor = lineAt(9);
    select(session, {anchor});
    ASSERT_FALSE(session->editFlexMetaProps(anchor));
    ASSERT_EQ(dialogs.anchors.size(), 1u);
    EXPECT_EQ(dialogs.anchors[0].kind, anchorDlgPathAnchor);
    // The cap also has group=start, but it is another kind of meta and does not add to the count.
    EXPECT_EQ(dialogs.anchors[0].kindCount, 1);
}

TEST_F(FlexMetaDialogSession, EachMetaKindReachesItsDialogThroughThePropertiesCommand)
{
    TEditManagerSession* session = openModel("hose.ldr", hoseModel);
    ASSERT_NE(session, nullptr);
    // Path points (both types), the skin, the anchor, and the cap, which
    // places its part as a reference does.
    for (int index : {4, 5, 7, 8, 9}) {
        SCOPED_TRACE(index);
        TLDLine* line = lineAt(index);
        select(session, {line});
        // As the properties command does for the main line of the selection.
        EXPECT_FALSE(session->editMainItemProps());
    }
    EXPECT_EQ(dialogs.points.size(), 2u);
    EXPECT_EQ(dialogs.caps.size(), 1u);
    EXPECT_EQ(dialogs.skins.size(), 1u);
    EXPECT_EQ(dialogs.anchors.size(), 1u);
}

}  // namespace

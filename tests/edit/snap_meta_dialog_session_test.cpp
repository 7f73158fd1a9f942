// The session's side of the snap metas: the hot object made for one under
// the pointer, the record the dialog is filled with from the selected meta,
// the accepted record turned back into the meta's values and placement as one
// undo step, SNAP_CLEAR without a placement, and the include check that
// refuses a file including itself.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/dialogs/snap/snap_meta_props_record.h"
#include "app/shell/input_state.h"
#include "edit/snap_hot_object.h"
#include "ldraw/lines/hot_kind.h"
#include "ldraw/lines/line_path.h"
#include "ops_fixture.h"
#include "snap/snap_kinds.h"
#include "snap/vnk_snap_meta_line.h"

namespace {

using vornik::test::OpsFixture;
using vornik::test::TOpsEnv;
using vornik::test::TScopedGlobal;

const std::vector<std::string> snapModel = {"0 Snapped", "0 Name: snapped.ldr", "0 Author: Tester",
                                            "0 !VORNIK SNAP_CYL [ID=stud] [gender=M] [caps=one] [secs=R 6 4]",
                                            "0 !VORNIK SNAP_CLEAR [ID=stud]",
                                            "0 !VORNIK SNAP_INCL [ref=3001.dat]"};

// The dialog as the user answers it: edit changes the record, then it is accepted.
class TSnapDialogEnv : public TOpsEnv {
public:
    bool runSnapPropsRecordDlg(TSnapMetaPropsRecord& record) override
    {
        shown.push_back(record);
        if (!edit) return false;
        edit(record);
        if (record.apply) record.apply(record);
        return true;
    }
    std::function<void(TSnapMetaPropsRecord&)> edit;
    std::vector<TSnapMetaPropsRecord> shown;
};

class SnapMetaDialogSession : public OpsFixture {
protected:
    TSnapDialogEnv dialogs;
    TScopedGlobal<TEnvManager> useDialogs{envMan, &dialogs};
};

TEST_F(SnapMetaDialogSession, AMetaUnderThePointerGetsASnapHotObjectThatNamesIt)
{
    TEditManagerSession* session = openModel("snapped.ldr", snapModel);
    ASSERT_NE(session, nullptr);
    TLDLine* cyl = main->getLine(3);
    ASSERT_EQ(cyl->getHotKind(), hkSnapMeta);
    THotIntObj* hot = session->setHotIntObj(cyl, cyl->getHotKind(), 0, nullptr, nullptr);
    ASSERT_NE(dynamic_cast<TSnapHotObject*>(hot), nullptr);
    EXPECT_EQ(hot->getKind(), hkSnapMeta);
    EXPECT_EQ(hot->getTargetLine(), cyl);
    TInputState state;
    hot->describe(state);
    EXPECT_EQ(state.hint.toUTF8(), "Vornik cylindrical snap info meta.");
    // The next meta keeps the object and takes its line.
    TLDLine* clear = main->getLine(4);
    EXPECT_EQ(session->setHotIntObj(clear, clear->getHotKind(), 0, nullptr, nullptr), hot);
    EXPECT_EQ(hot->getTargetLine(), clear);
}

TEST_F(SnapMetaDialogSession, TheCylindersValuesAndPlacementAreOneStepThatUndoTakesBack)
{
    TEditManagerSession* session = openModel("snapped.ldr", snapModel);
    ASSERT_NE(session, nullptr);
    TLDLine* cyl = main->getLine(3);
    const std::string before = textOf(cyl);
    select(session, {cyl});
    dialogs.edit = [](TSnapMetaPropsRecord& record) {
        record.gender.value = sgFemale;
        record.grid.count[0] = 2;
        record.grid.step[0] = 20;
        record.item.placement.m[13] = -8;
    };
    ASSERT_TRUE(session->editSnapMetaProps(cyl));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const TSnapMetaPropsRecord& shown = dialogs.shown[0];
    EXPECT_EQ(shown.kind, snapDlgCyl);
    EXPECT_EQ(shown.id.toUTF8(), "stud");
    EXPECT_EQ(shown.secs.toUTF8(), "R 6 4");
    EXPECT_EQ(shown.gender.value, sgMale);
    ASSERT_EQ(shown.gender.count, sgCount);
    EXPECT_STREQ(shown.gender.names[sgFemale], "Female");
    EXPECT_STREQ(shown.mirror.names[smkCor], "Correct (auto)");
    const std::string after = textOf(cyl);
    EXPECT_NE(after.find("[gender=F]"), std::string::npos) << after;
    EXPECT_NE(after.find("[pos=0 -8 0]"), std::string::npos) << after;
    EXPECT_NE(after.find("[grid="), std::string::npos) << after;
    EXPECT_EQ(undoSteps(session), 1);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(textOf(cyl), before);
}

TEST_F(SnapMetaDialogSession, AcceptingUnchangedValuesStillMakesOneStep)
{
    TEditManagerSession* session = openModel("snapped.ldr", snapModel);
    ASSERT_NE(session, nullptr);
    TLDLine* cyl = main->getLine(3);
    const std::string before = textOf(cyl);
    select(session, {cyl});
    dialogs.edit = [](TSnapMetaPropsRecord&) {};
    ASSERT_TRUE(session->editSnapMetaProps(cyl));
    EXPECT_EQ(undoSteps(session), 1);
    EXPECT_EQ(textOf(cyl), before);
}

TEST_F(SnapMetaDialogSession, TheClearDialogChangesOnlyTheId)
{
    TEditManagerSession* session = openModel("snapped.ldr", snapModel);
    ASSERT_NE(session, nullptr);
    TLDLine* clear = main->getLine(4);
    select(session, {clear});
    dialogs.edit = [](TSnapMetaPropsRecord& record) {
        record.id = TWideString("pin");
        // A placement the dialog cannot show is not applied.
        record.item.placement.m[12] = 50;
    };
    ASSERT_TRUE(session->editSnapMetaProps(clear));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, snapDlgClear);
    EXPECT_EQ(textOf(clear), "0 !VORNIK SNAP_CLEAR [ID=pin]");
    EXPECT_EQ(undoSteps(session), 1);
}

TEST_F(SnapMetaDialogSession, AnIncludeOfItsOwnFileIsRefused)
{
    TEditManagerSession* session = openModel("snapped.ldr", snapModel);
    ASSERT_NE(session, nullptr);
    TLDLine* include = main->getLine(5);
    select(session, {include});
    TWideString ownMessage;
    TWideString otherMessage;
    bool ownAllowed = true;
    bool otherAllowed = false;
    dialogs.edit = [&](TSnapMetaPropsRecord& record) {
        ASSERT_TRUE(record.checkReference);
        ownAllowed = record.checkReference(TWideString("snapped.ldr"), ownMessage);
        otherAllowed = record.checkReference(TWideString("3001.dat"), otherMessage);
    };
    ASSERT_TRUE(session->editSnapMetaProps(include));
    EXPECT_FALSE(ownAllowed);
    EXPECT_EQ(ownMessage.toUTF8(), "Cannot use item \"snapped.ldr\", it would create a circular dependency");
    EXPECT_TRUE(otherAllowed);
    EXPECT_TRUE(otherMessage.isEmpty());
}

}  // namespace

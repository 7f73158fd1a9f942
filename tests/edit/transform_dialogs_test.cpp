// The manual movement, selection centre and manual rotation dialogs of the
// selection, the real dialogs worked by scripted answers as the user works
// them: what the dialog shows when it opens, the one undo step an accept
// makes, that a discard or a refused accept changes nothing, and that an
// answer doing what the dialog does not let the user do is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/action.h"
#include "ops_fixture.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"

namespace {

using vornik::test::OpsFixture;
using vornik::test::TScopedGlobal;

const std::vector<std::string> oneBrick = {"0 Moved", "0 Name: moved.ldr", "0 Author: Tester",
                                           "1 4 10 0 20 1 0 0 0 1 0 0 0 1 3001.dat",
                                           "1 1 50 0 20 1 0 0 0 1 0 0 0 1 3001.dat"};

TMatrix rotationAbout(double degrees, const TVec3d& axis)
{
    TMatrix m;
    m.setRotate(true, degrees, axis.x, axis.y, axis.z);
    return m;
}

class TransformDialogsTest : public OpsFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        OpsFixture::SetUp();
        session = openModel("moved.ldr", oneBrick);
        ASSERT_NE(session, nullptr);
        brick = refs(main)[0];
        select(session, {brick});
        edits->curSession = session;
    }
    void TearDown() override
    {
        edits->curSession = nullptr;
        OpsFixture::TearDown();
    }
    // The command as a key or menu runs it: asked whether it is enabled first.
    bool run(const char* name)
    {
        TAction* command = env.findAction(TWideString(name));
        return command && command->isEnabled() && command->execute(1);
    }
    void answer(const std::string& button, const std::string& value = std::string())
    {
        script.add("dialog", button, value);
    }
    TVec3d position() const
    {
        const TMatrix& m = *brick->getPosOri();
        return TVec3d(m[12], m[13], m[14]);
    }
    // Where the brick's own axis points in the model.
    TVec3d turned(const TVec3d& axis) const
    {
        TVec3d out = axis;
        out.rotate(*brick->getPosOri());
        return out;
    }
    TVec3d centre()
    {
        TVec3d out;
        session->selection.getCenterOrMainPos(out);
        return out;
    }
    const TAskedDialog& lastAsked() const { return script.asked.back(); }

    TScriptedAnswers script;
    TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
    TEditManagerSession* session = nullptr;
    TLDLine* brick = nullptr;
};

TEST_F(TransformDialogsTest, TheMovementIsTypedAsAPositionOrAVectorInGridCoordinates)
{
    struct Case {
        const char* answer;
        bool rotatedGrid;
        TVec3d expected;
    };
    const Case cases[] = {
        // Accepted as shown: the step is made, nothing moves.
        {"", false, {10, 0, 20}},
        {"position 30 -8 0", false, {30, -8, 0}},
        // The vector shown after switching is 0 0 0; typing and switching
        // back gives the position it leads to.
        {"vector 0 8 0 position", false, {10, 8, 20}},
        {"vector 5 0 -5", false, {15, 0, 15}},
        // Text that is no number is 0 where it stands.
        {"vector abc 0 1", false, {10, 0, 21}},
        {"position abc 0 20", false, {0, 0, 20}},
        // A grid turned about Y turns the typed vector; its origin does not move it.
        {"vector 0 0 20", true, {30, 0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        if (c.rotatedGrid) session->setGrid(TVec3d(100, 0, 100), rotationAbout(90, TVec3d(0, 1, 0)));
        const int before = undoSteps(session);
        answer("accept", c.answer);
        ASSERT_TRUE(run("editSes_selMoveDlg"));
        EXPECT_EQ(lastAsked().title, "Manual movement");
        if (!c.rotatedGrid) { EXPECT_EQ(lastAsked().value, "10 0 20"); }
        EXPECT_TRUE(position().sameAs(c.expected, 1e-9))
            << position().x << " " << position().y << " " << position().z;
        EXPECT_EQ(undoSteps(session), before + 1);
        ASSERT_TRUE(session->undoStep());
        EXPECT_TRUE(position().sameAs(TVec3d(10, 0, 20), 1e-9));
        session->resetGrid();
    }
    answer("discard", "position 0 0 0");
    const int before = undoSteps(session);
    EXPECT_FALSE(session->runManualMoveDlg());
    EXPECT_EQ(undoSteps(session), before);
    EXPECT_EQ(script.failures, 0);
}

TEST_F(TransformDialogsTest, TheDialogsAreNotShownWhereEditingIsRefused)
{
    session->selection.clearSel(scrCleared);
    EXPECT_FALSE(session->runManualMoveDlg());
    EXPECT_FALSE(session->runSelCenterDlg());
    EXPECT_FALSE(session->runManualRotationDlg());
    EXPECT_TRUE(script.asked.empty());
}

TEST_F(TransformDialogsTest, TheCentreIsSetInGridOrMainPartSpaceAndTheStaticFlagKept)
{
    // The brick turned a quarter about Y, so that main part space differs
    // from the model's.
    session->transformSelection(rotationAbout(90, TVec3d(0, 1, 0)), false);
    const TMatrix placement = *brick->getPosOri();
    const TVec3d origin = position();
    auto inMainPart = [&](const TVec3d& p) {
        TVec3d out = p;
        out.transform(placement);
        return out;
    };
    struct Case {
        const char* answer;
        bool custom;
        bool isStatic;
        TVec3d expected;
    };
    const Case cases[] = {
        {"custom 0 0 50", true, false, {0, 0, 50}},
        {"custom main 0 -24 40", true, false, inMainPart(TVec3d(0, -24, 40))},
        // The main part's own origin is no custom centre.
        {"custom main 0 0 0", false, false, origin},
        {"nocustom", false, false, origin},
        // A static centre stays where it is put, also at the origin.
        {"custom static", true, true, origin},
        {"useOrigin", false, false, origin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const int before = undoSteps(session);
        answer("accept", c.answer);
        ASSERT_TRUE(run("editSes_selCenDlg"));
        EXPECT_EQ(lastAsked().title, "Selection center");
        EXPECT_TRUE(centre().sameAs(c.expected, 1e-6)) << centre().x << " " << centre().y << " " << centre().z;
        EXPECT_EQ(session->selection.hasCustomCenter, c.custom);
        EXPECT_EQ(session->selection.staticCentre, c.isStatic);
        EXPECT_EQ(undoSteps(session), before + 1);
        session->selection.staticCentre = false;
        ASSERT_TRUE(session->undoStep());
        EXPECT_FALSE(session->selection.hasCustomCenter);
    }
    // The box of both bricks: the turned one at (20, 0, -10) spans x 0..40
    // and z -50..30, the other x 10..90 and z 0..40.
    session->selection.selectItem(pathOf({refs(main)[1]}), nullptr, true, scrAdded, false);
    answer("accept", "useSelection");
    ASSERT_TRUE(session->runSelCenterDlg());
    EXPECT_TRUE(session->selection.hasCustomCenter);
    EXPECT_TRUE(centre().sameAs(TVec3d(45, 0, -5), 1e-6)) << centre().x << " " << centre().y << " " << centre().z;
    ASSERT_TRUE(session->undoStep());
    select(session, {brick});
    // Opened without a custom centre the fields show the origin in grid
    // coordinates; switching to main part space and back gives them again.
    session->setGrid(origin - TVec3d(0, 0, 20), TMatrix());
    answer("accept", "main grid");
    ASSERT_TRUE(session->runSelCenterDlg());
    EXPECT_EQ(lastAsked().value, "0 0 20");
    EXPECT_FALSE(session->selection.hasCustomCenter);
    EXPECT_EQ(script.failures, 0);
}

TEST_F(TransformDialogsTest, TheRotationPagesTurnAboutTheGridAxesThroughTheCentre)
{
    struct Case {
        const char* answer;
        TVec3d axis;       // the brick's own axis
        TVec3d expected;   // where it points afterwards
    };
    const Case cases[] = {
        // Roll about Z, pitch about X, yaw about Y, roll first.
        {"rpy 90", {1, 0, 0}, {0, 1, 0}},
        {"rpy 0 90", {0, 1, 0}, {0, 0, 1}},
        {"rpy 0 0 90", {0, 0, 1}, {1, 0, 0}},
        {"rpy 90 90", {1, 0, 0}, {0, 0, 1}},
        // The views' default edit plane is XZ: the angle turns about Y.
        {"plane 90", {0, 0, 1}, {1, 0, 0}},
        // The axis is normalised.
        {"vector 0 0 2 90", {1, 0, 0}, {0, 1, 0}},
        {"matrix 0 -1 0 1 0 0 0 0 1", {1, 0, 0}, {0, 1, 0}},
        // Defaults on every page turn nothing; nor does an axis of length 0,
        // which must not scale the selection.
        {"vector", {1, 0, 0}, {1, 0, 0}},
        {"vector 0 0 0 90", {1, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const int before = undoSteps(session);
        answer("accept", c.answer);
        ASSERT_TRUE(run("editSes_selRotateDlg"));
        EXPECT_EQ(lastAsked().title, "Manual rotation");
        EXPECT_TRUE(turned(c.axis).sameAs(c.expected, 1e-9));
        // Without a centre of the user's the selection turns about its own position.
        EXPECT_TRUE(position().sameAs(TVec3d(10, 0, 20), 1e-9));
        EXPECT_EQ(undoSteps(session), before + 1);
        ASSERT_TRUE(session->undoStep());
    }
    EXPECT_EQ(script.failures, 0);
}

TEST_F(TransformDialogsTest, TheRotationCentreAndAbsoluteRotationFollowTheOptions)
{
    // About a centre of the user's the position moves on a circle around it.
    answer("accept", "advanced override 10 0 60 rpy 0 0 90");
    ASSERT_TRUE(session->runManualRotationDlg());
    EXPECT_NEAR((position() - TVec3d(10, 0, 60)).length(), 40, 1e-9);
    EXPECT_FALSE(position().sameAs(TVec3d(10, 0, 20), 1e-6));
    ASSERT_TRUE(session->undoStep());
    // The main part's origin given in its own space keeps the position.
    answer("accept", "advanced override main 0 0 0 rpy 0 0 90");
    ASSERT_TRUE(session->runManualRotationDlg());
    EXPECT_TRUE(position().sameAs(TVec3d(10, 0, 20), 1e-9));
    EXPECT_TRUE(turned(TVec3d(0, 0, 1)).sameAs(TVec3d(1, 0, 0), 1e-9));

    // Absolute with angle 0 resets the orientation and keeps the position.
    answer("accept", "absolute plane 0");
    ASSERT_TRUE(session->runManualRotationDlg());
    EXPECT_TRUE(brick->getPosOri()->isNear(nullptr, false, true, 1e-9));
    EXPECT_TRUE(position().sameAs(TVec3d(10, 0, 20), 1e-9));

    EXPECT_EQ(script.failures, 0);
}

TEST_F(TransformDialogsTest, AnAcceptTheDialogWouldRefuseChangesNothing)
{
    // An implausible matrix keeps "Accept" disabled, as does the options page.
    const char* refused[] = {"matrix 2 0 0 0 1 0 0 0 1", "matrix -1 0 0 0 1 0 0 0 1", "advanced"};
    for (const char* words : refused) {
        SCOPED_TRACE(words);
        const int before = undoSteps(session);
        // The button cannot be pressed: the dialog stays open for the next answer.
        answer("accept", words);
        answer("discard");
        EXPECT_FALSE(session->runManualRotationDlg());
        EXPECT_EQ(undoSteps(session), before);
        EXPECT_TRUE(script.queue.empty());
    }
    answer("discard", "rpy 90");
    EXPECT_FALSE(session->runManualRotationDlg());
    EXPECT_TRUE(brick->getPosOri()->isNear(nullptr, false, true, 1e-9));
    EXPECT_EQ(script.failures, 0);
}

// Each answer asks of the dialog what it does not let the user do (type
// into a field it keeps disabled or does not have, tick a box it keeps
// disabled): the answer fails loudly and nothing changes.
TEST_F(TransformDialogsTest, AnAnswerWorkingAControlTheDialogRefusesIsRefused)
{
    const struct {
        const char* command;
        const char* words;
        bool customCentre;   // the selection has a centre of the user's
    } cases[] = {
        {"editSes_selMoveDlg", "position 1 2 3 4", false},
        {"editSes_selCenDlg", "nocustom 1 2 3", false},
        {"editSes_selCenDlg", "nocustom static", false},
        {"editSes_selRotateDlg", "plane 90 5", false},
        {"editSes_selRotateDlg", "advanced 1 2 3 rpy 90", false},
        {"editSes_selRotateDlg", "main rpy 90", false},
        {"editSes_selRotateDlg", "absolute plane 0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.words);
        if (c.customCentre) session->moveSelCentre(TVec3d(0, 0, 0), false);
        const TMatrix placement = *brick->getPosOri();
        const int before = undoSteps(session);
        const int failures = script.failures;
        answer("accept", c.words);
        EXPECT_FALSE(run(c.command));
        EXPECT_EQ(script.failures, failures + 1);
        EXPECT_EQ(undoSteps(session), before);
        EXPECT_TRUE(brick->getPosOri()->isNear(&placement, true, true, 1e-9));
        EXPECT_EQ(session->selection.hasCustomCenter, c.customCentre);
        EXPECT_TRUE(script.queue.empty());
    }
}

}  // namespace

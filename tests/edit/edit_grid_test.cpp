// The editing grid of a session: conversions between world and grid
// coordinates, and positions and angles snapped to the session's stepping.
#include <gtest/gtest.h>

#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::TScopedGlobal;

// The fixture stores one move stepping set and one rotate stepping set in its own manager, then
// builds a session with no view. No test picks a set afterwards, so the expected numbers rest on
// steps of 2, 4 and 5 along x, y and z and on 15 degrees.
class EditGridTest : public ::testing::Test {
protected:
    EditGridTest()
    {
        addMoveSet("Grid->2,4,5,5,5,5,1");
        addRotateSet("->15");
        session = std::make_unique<TEditManagerSession>(nullptr);
    }
    void addMoveSet(const char* line)
    {
        auto set = std::make_unique<TMoveSteppingSet>();
        set->fromText(TWideString(line));
        manager.moveSteppingSets.add(std::move(set));
    }
    void addRotateSet(const char* line)
    {
        auto set = std::make_unique<TRotateSteppingSet>();
        set->fromText(TWideString(line));
        manager.rotateSteppingSets.add(std::move(set));
    }

    TEditManager manager;
    // Declared between the manager and the session, so editMan already points at this manager when
    // the constructor body builds the session. Members are destroyed in reverse, so the session
    // goes first.
    TScopedGlobal<TEditManager> useManager{editMan, &manager};
    std::unique_ptr<TEditManagerSession> session;
};

TEST_F(EditGridTest, AnglesSnapToWholeStepsWithinHalfATurn)
{
    // Results lie above -180 and up to 180, so -180 becomes 180. 370 wraps to 10, which is nearer
    // to 15 than to 0; 7.5 is exactly half a step and goes up.
    struct Case {
        double angle;
        double snapped;
    } const cases[] = {
        {97, 90}, {185, 180}, {-181, 180}, {370, 15}, {-100, -105}, {7.4, 0}, {7.5, 15}, {-180, 180}, {540, 180},
        {-7.6, -15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_DOUBLE_EQ(session->grid.snapAngleToStep(c.angle), c.snapped);
    }
}

TEST_F(EditGridTest, PositionsSnapOnThePlaneAxesOnly)
{
    // 3.1 / 2 = 1.55 rounds to 2 steps, 5.9 / 4 = 1.475 to 1 and 7.6 / 5 = 1.52 to 2, giving 4, 4
    // and 10. The axis outside the plane must keep its input value.
    const TVec3d pos(3.1, 5.9, 7.6);
    struct Case {
        int plane;
        TVec3d snapped;
    } const cases[] = {
        {spAll, TVec3d(4, 4, 10)},
        {spXY, TVec3d(4, 4, 7.6)},
        {spXZ, TVec3d(4, 5.9, 10)},
        {spYZ, TVec3d(3.1, 4, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plane);
        const TVec3d out = session->grid.snapPosToStep(pos, c.plane);
        EXPECT_DOUBLE_EQ(out.x, c.snapped.x);
        EXPECT_DOUBLE_EQ(out.y, c.snapped.y);
        EXPECT_DOUBLE_EQ(out.z, c.snapped.z);
    }
}

TEST_F(EditGridTest, ConversionsGoThroughTheGridAndBack)
{
    TMatrix ori;
    ori.setRotate(true, 90, 0, 1, 0);
    TEditGrid& grid = session->grid;
    grid.set(TVec3d(10, 20, 30), ori);
    EXPECT_FALSE(grid.isAtIdentity());

    const TVec3d local(1, 2, 3);
    const TVec3d world = grid.local2WorldPos(local);
    // The expected point is rotated first and moved by the origin second; the other order would
    // rotate the origin too.
    TVec3d rotated = local;
    rotated.rotate(ori);
    EXPECT_TRUE(world.sameAs(rotated + TVec3d(10, 20, 30), 1e-9));
    EXPECT_TRUE(grid.world2LocalPos(world).sameAs(local, 1e-9));

    TMatrix placed;
    placed.setRotate(true, 30, 1, 0, 0);
    // Elements 12 to 14 hold the translation, read back below as the origin (4, 5, 6).
    placed.m[12] = 4;
    placed.m[13] = 5;
    placed.m[14] = 6;
    const TMatrix back = grid.world2LocalMatrix(grid.local2WorldMatrix(placed));
    EXPECT_TRUE(back.isNear(&placed, true, true, 1e-9));

    // The grid matrix is the orientation followed by the move to the origin.
    TVec3d corner(1, 0, 0);
    corner.transform(grid.getGridMatrix());
    EXPECT_TRUE(corner.sameAs(grid.local2WorldPos(TVec3d(1, 0, 0)), 1e-9));

    grid.reset();
    EXPECT_TRUE(grid.isAtIdentity());
    grid.setFromMatrix(placed);
    EXPECT_TRUE(grid.getOrigin().sameAs(TVec3d(4, 5, 6), 1e-12));
    EXPECT_TRUE(grid.getGridMatrix().isNear(&placed, true, true, 1e-9));
}

TEST_F(EditGridTest, StepVectorsFollowThePlaneAndTheGrid)
{
    TEditGrid& grid = session->grid;
    // The depth count runs along the axis missing from the plane's name. For spYZ, horizontal 1
    // gives z = 1 * 5, vertical 2 gives y = 2 * 4 and depth 3 gives x = 3 * 2.
    struct Case {
        int plane;
        TVec3d expected;
    } const cases[] = {
        // horizontal 1, vertical 2, depth 3; steps 2, 4, 5
        {spYZ, TVec3d(6, 8, 5)},
        {spXZ, TVec3d(2, 12, 10)},
        {spXY, TVec3d(2, 8, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plane);
        EXPECT_TRUE(grid.planeStepVector(c.plane, 1, 2, 3, false).sameAs(c.expected, 1e-12));
    }
    EXPECT_TRUE(grid.axisStepVector(1, -3, false).sameAs(TVec3d(0, -12, 0), 1e-12));

    // With true as the last argument the step follows the grid's orientation. The expected vector
    // is turned by the same matrix, so the check doesn't depend on the direction of a positive
    // angle.
    TMatrix ori;
    ori.setRotate(true, 90, 0, 0, 1);
    grid.set(TVec3d(), ori);
    TVec3d expected(2, 0, 0);
    expected.rotate(ori);
    EXPECT_TRUE(grid.axisStepVector(0, 1, true).sameAs(expected, 1e-12));
}

}  // namespace

// Camera definitions: the defaults of the projection setters and the
// look-at point and view orientation derived from the advanced form.
#include <gtest/gtest.h>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "script/camera_def.h"

namespace {

constexpr double tolerance = 1e-9;

void expectNear(const TVec3d& actual, const TVec3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(CameraDefTest, ProjectionSettersFallBackOnNonPositiveValues)
{
    struct Case {
        double given;
        double expectedFov;
        double expectedWidth;
    };
    const Case cases[] = {
        {60.0, 60.0, 60.0},
        {0.0, 45.0, 1000.0},
        {-10.0, 45.0, 1000.0},
        {0.5, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        TCameraDef def;
        def.dirty = false;
        def.setPerspective(c.given, 45.0);
        EXPECT_TRUE(def.perspective);
        EXPECT_DOUBLE_EQ(def.fov, c.expectedFov);
        EXPECT_TRUE(def.dirty);
        def.dirty = false;
        def.setOrthographic(c.given);
        EXPECT_FALSE(def.perspective);
        EXPECT_DOUBLE_EQ(def.orthoWidth, c.expectedWidth);
        EXPECT_TRUE(def.dirty);
        // The field of view stays for a later switch back.
        EXPECT_DOUBLE_EQ(def.fov, c.expectedFov);
    }
}

TEST(CameraDefTest, AdvancedFormGivesTheLookAtPointAndTheViewOrientation)
{
    struct Case {
        const char* name;
        double angle;      // of the view orientation about the axis
        TVec3d axis;
        TVec3d target;
        double distance;
    };
    const Case cases[] = {
        {"front", 0.0, {0, 1, 0}, {0, 0, 0}, 100.0},
        {"turned about Y", 30.0, {0, 1, 0}, {10, -20, 5}, 250.0},
        {"tilted", -45.0, {1, 0, 0}, {-3, 4, 7}, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMatrix viewOri;
        viewOri.setRotate(true, c.angle, c.axis.x, c.axis.y, c.axis.z);
        // The placement a view hands over: its orientation half turned about
        // X and transposed, the eye the distance back along its Z axis.
        TMatrix placement = viewOri;
        placement.mulRotateAB(true, -180.0, 1.0, 0.0, 0.0);
        placement.setTranspose();
        const TVec3d zAxis(placement[8], placement[9], placement[10]);
        const TVec3d eye = c.target - zAxis * c.distance;
        placement[12] = 99.0;   // a position in the placement is not the eye
        TCameraDef def;
        def.setAdvanced(eye, placement, c.distance);
        EXPECT_TRUE(def.dirty);
        def.update();
        EXPECT_FALSE(def.dirty);
        expectNear(def.lookAt, c.target);
        EXPECT_TRUE(def.matrix.isNear(&viewOri, true, true, tolerance));
        const TMatrix whole = def.getMatrix();
        expectNear(TVec3d(whole[12], whole[13], whole[14]), eye);
        for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10}) EXPECT_NEAR(whole[i], placement[i], tolerance);
    }
}

TEST(CameraDefTest, UpdateLeavesACleanDefinitionAlone)
{
    TCameraDef def;
    def.setAdvanced(TVec3d(0, 0, -100), TMatrix(), 100.0);
    def.update();
    expectNear(def.lookAt, TVec3d(0, 0, 0));
    // Fields changed without the setters stay as they are until marked dirty.
    def.lookAt = TVec3d(1, 2, 3);
    def.update();
    expectNear(def.lookAt, TVec3d(1, 2, 3));
    def.dirty = true;
    def.update();
    expectNear(def.lookAt, TVec3d(0, 0, 0));
}

}  // namespace

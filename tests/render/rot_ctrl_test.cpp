// Rotation controllers and the camera base: trackball and turntable steps,
// orientations handed in and read back, and what the camera does around its
// controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/quat.h"
#include "render/ball_rot_ctrl.h"
#include "render/camera.h"
#include "render/turntable_rot_ctrl.h"

namespace {

double quatLength(const TQuat& q) { return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w); }

bool sameOrientation(const TMatrix& a, const TMatrix& b, double tolerance)
{
    for (int r = 0; r < 3; r++) {
        for (int c = 0; c < 3; c++) {
            if (std::fabs(a[4 * r + c] - b[4 * r + c]) > tolerance) return false;
        }
    }
    return true;
}

const TRect viewport(10, 20, 400, 300);

TEST(BallRotCtrl, DragThereAndBackLeavesTheStart)
{
    TBallRotCtrl ball;
    TMatrix start;
    start.setRotate(true, 30, 0, 0.6, 0.8);
    ball.setOrientation(start);
    const TMatrix before = ball.getMatrix();
    ball.beginDrag(200, 150, viewport);
    const int out[][2] = {{230, 160}, {300, 200}, {390, 310}};
    for (const auto& p : out) ball.drag(p[0], p[1]);
    EXPECT_FALSE(ball.getMatrix().isNear(&before, false, true, 1e-3));   // it did turn
    const int back[][2] = {{300, 200}, {230, 160}, {200, 150}};
    for (const auto& p : back) ball.drag(p[0], p[1]);
    EXPECT_TRUE(sameOrientation(ball.getMatrix(), before, 1e-9));
    TMatrix transposed = before;
    transposed.setTranspose();
    EXPECT_TRUE(sameOrientation(ball.inverse, transposed, 1e-9));
}

TEST(BallRotCtrl, AHorizontalDragTurnsAboutTheVerticalAxis)
{
    TBallRotCtrl ball;
    // Through the middle of the viewport: both points have v = 0.
    ball.beginDrag(210, 170, viewport);
    ball.drag(250, 170);
    // From the ball's top (0, 0, 0.5) to u = 0.2 on the sphere: half the
    // chord over the radius is the sine of half the turn, about -Y.
    const double z1 = std::sqrt(0.25 - 0.04);
    const double t = std::sqrt(0.04 + (0.5 - z1) * (0.5 - z1));
    EXPECT_NEAR(ball.quat.x, 0.0, 1e-12);
    EXPECT_NEAR(ball.quat.y, -t, 1e-12);
    EXPECT_NEAR(ball.quat.z, 0.0, 1e-12);
    EXPECT_NEAR(ball.quat.w, std::sqrt(1 - t * t), 1e-12);
    // Beyond the rim the point lies on the hyperbolic sheet.
    TBallRotCtrl rim;
    rim.beginDrag(210, 170, viewport);
    rim.drag(410, 170);   // u = 1
    const double sheetZ = (0.5 / std::sqrt(2.0)) * (0.5 / std::sqrt(2.0)) / 1.0;
    const double chord = std::sqrt(1.0 + (0.5 - sheetZ) * (0.5 - sheetZ));
    EXPECT_NEAR(rim.quat.y, -std::min(chord, 1.0), 1e-12);
    const TMatrix& m = ball.getMatrix();
    EXPECT_NEAR(m[5], 1.0, 1e-12);            // the Y axis stays
    EXPECT_GT(std::fabs(m[2]), 0.01);         // X turned towards Z
    // Not moving relative to the viewport changes nothing.
    const TQuat before = ball.quat;
    ball.drag(250, 170);
    EXPECT_EQ(ball.quat.x, before.x);
    EXPECT_EQ(ball.quat.w, before.w);
}

TEST(BallRotCtrl, EveryTwentyFifthStepNormalises)
{
    TBallRotCtrl ball;
    ball.quat = TQuat(0, 0, 0, 2);   // drifted far from unit length
    ball.beginDrag(200, 150, viewport);
    for (int i = 1; i <= 24; i++) ball.drag(200 + 3 * i, 150 + 2 * i);
    EXPECT_EQ(ball.dragCount, 24);
    EXPECT_NEAR(quatLength(ball.quat), 2.0, 1e-9);   // steps are unit: the length stays
    ball.drag(300, 250);
    EXPECT_EQ(ball.dragCount, 0);
    EXPECT_NEAR(quatLength(ball.quat), 1.0, 1e-12);
    ball.reset();
    EXPECT_EQ(ball.quat.w, 1.0);
    EXPECT_TRUE(ball.getMatrix().isIdentity(false));
}

TEST(BallRotCtrl, TakesAnOrientation)
{
    const double turns[][4] = {{0, 0, 1, 0}, {90, 1, 0, 0}, {179, 0, 1, 0}, {-63, 0.48, 0.6, 0.64}};
    for (const auto& t : turns) {
        TMatrix m;
        m.setRotate(true, t[0], t[1], t[2], t[3]);
        m[12] = 40;   // a position does not matter
        TBallRotCtrl ball;
        ball.dragCount = 7;
        ball.setOrientation(m);
        EXPECT_EQ(ball.dragCount, 0);
        EXPECT_NEAR(quatLength(ball.quat), 1.0, 1e-12);
        EXPECT_TRUE(sameOrientation(ball.getMatrix(), m, 1e-6)) << t[0];
        EXPECT_EQ(ball.matrix[12], 0.0);
    }
}

TEST(TurntableRotCtrl, DragStepsAndLimits)
{
    struct Case {
        const char* name;
        TRect viewport;
        float startTilt;
        int dx, dy;   // pointer movement
        float tilt, yaw;
    };
    const Case cases[] = {
        // 300 pixels towards smaller y at 0.45 degrees each asks for 150: held at 90.
        {"tilt held at the top", {0, 0, 800, 600}, 15, 0, -300, 90, 0},
        {"tilt held at the bottom", {0, 0, 800, 600}, 15, 0, 400, -90, 0},
        {"small tilt", {0, 0, 800, 600}, 15, 0, -20, 24, 0},
        // A 300-pixel-wide viewport turns half a turn across its width.
        {"narrow viewport yaw", {0, 0, 300, 600}, 15, -300, 0, 15, 180},
        {"wide viewport yaw", {0, 0, 1000, 600}, 15, 100, 0, 15, -45},
        // Yaw is not wrapped.
        {"yaw beyond a turn", {0, 0, 400, 400}, 0, -1000, 0, 0, 450},
        {"small viewport tilt", {0, 0, 100, 90}, 0, 0, -45, 90, 0},
    };
    for (const Case& c : cases) {
        TTurntableRotCtrl table(c.startTilt);
        table.beginDrag(c.viewport.x + 150, c.viewport.y + 300, c.viewport);
        table.drag(c.viewport.x + 150 + c.dx, c.viewport.y + 300 + c.dy);
        EXPECT_NEAR(table.tilt, c.tilt, 1e-4) << c.name;
        EXPECT_NEAR(table.yaw, c.yaw, 1e-4) << c.name;
        EXPECT_TRUE(table.dirty) << c.name;
    }
}

TEST(TurntableRotCtrl, OrientationRoundTrips)
{
    const float angles[][2] = {{15, 0}, {0, 0}, {-45, 30}, {89, -170}, {-89, 120}, {60, 179}, {30, -90}};
    for (const auto& a : angles) {
        TTurntableRotCtrl source;
        source.tilt = a[0];
        source.yaw = a[1];
        TMatrix m = source.getMatrix();
        m[13] = -25;   // a position does not turn the axes
        TTurntableRotCtrl table;
        table.setOrientation(m);
        EXPECT_NEAR(table.tilt, a[0], 1e-3) << a[0] << "/" << a[1];
        EXPECT_NEAR(table.yaw, a[1], 1e-3) << a[0] << "/" << a[1];
        EXPECT_TRUE(sameOrientation(table.getMatrix(), source.getMatrix(), 1e-5));
    }
    // Upside down is beyond the tilt's range: held at the limit.
    TMatrix upsideDown;
    upsideDown.setRotate(true, 180, 0, 0, 1);
    TTurntableRotCtrl table;
    table.setOrientation(upsideDown);
    EXPECT_LE(std::fabs(table.tilt), 90.0f);
    table.reset();
    EXPECT_EQ(table.tilt, 15.0f);
    EXPECT_EQ(table.yaw, 0.0f);
}

// A camera that counts what the base asks of it.
class TCountingCamera : public TCamera {
public:
    void update() override { updates++; }
    void positionChanged() override { moves++; }
    TRotCtrl* getRotCtrl() override { return ctrl; }
    TRotCtrl* ctrl = nullptr;
    int updates = 0;
    int moves = 0;
};

TEST(Camera, DistancePositionAndRotation)
{
    TCountingCamera camera;
    const double distances[][2] = {{0, 0.01}, {-5, 0.01}, {0.02, 0.02}, {NAN, 0.01}, {250, 250}};
    for (const auto& d : distances) {
        camera.dirty = false;
        camera.setDistance(d[0]);
        EXPECT_EQ(camera.distance, d[1]) << d[0];
        EXPECT_TRUE(camera.dirty);
    }

    camera.setPosition(TVec3d(1, 2, 3), false);
    camera.setPosition(TVec3d(10, 0, 0), true);
    EXPECT_TRUE(camera.position.sameAs(TVec3d(11, 2, 3), 1e-12));
    EXPECT_EQ(camera.moves, 2);

    // Without a controller nothing turns.
    camera.rotateDrag(5, 5);
    camera.setOrientationFrom(TMatrix());
    EXPECT_EQ(camera.updates, 0);

    TTurntableRotCtrl table;
    camera.ctrl = &table;
    table.beginDrag(0, 100, TRect(0, 0, 400, 400));
    camera.dirty = false;
    camera.rotateDrag(0, 80);
    EXPECT_NEAR(table.tilt, 24.0f, 1e-4);
    EXPECT_EQ(camera.updates, 1);
    EXPECT_TRUE(camera.dirty);
    TMatrix front;
    front.setRotate(true, 180, 1, 0, 0);
    camera.setOrientationFrom(front);
    EXPECT_NEAR(table.tilt, 0.0f, 1e-4);
    EXPECT_EQ(camera.updates, 2);
}

}  // namespace

// The numbers the edit view's camera is set up from: eye distance, clipping
// planes, zoom steps, fitted sizes and the kept depth range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "view/view_projection.h"

namespace {

TEST(ViewProjection, EyeDistanceMakesTheSizeTheVisibleWidth)
{
    // The distance is half the size over the tangent of half the angle: 500 / tan(22.5°) = 500 /
    // 0.41421, about 1207.1.
    EXPECT_NEAR(perspectiveEyeDistance(1000.0, 45.0), 1207.1, 0.05);
    // Half the size at the look-at point seen under half the angle.
    const double dist = perspectiveEyeDistance(300.0, 90.0);
    // The tangent of 45° is 1, so the distance is just half of 300.
    EXPECT_NEAR(dist, 150.0, 1e-9);
}

TEST(ViewProjection, PerspectiveClipPlanes)
{
    struct Case {
        const char* what;
        double zLow, zHigh;
        double nearPlane, farPlane;
    };
    const double dist = perspectiveEyeDistance(1000.0, 45.0);
    // Depths are in eye space, negative in front of the eye. Near is the smaller of dist - 200 and
    // the nearest depth less 5, but at least 1; far is the larger of dist + 200 and the furthest
    // depth plus 5. So a nearest point at -300 gives 295, and a furthest one at -dist - 900 gives
    // dist + 905.
    const Case cases[] = {
        {"scene around the look-at point", -dist - 100.0, -dist + 100.0, dist - 200.0, dist + 200.0},
        {"deep scene widens the far plane", -dist - 900.0, -dist + 100.0, dist - 200.0, dist + 905.0},
        {"scene close to the eye pulls the near plane in", -dist, -300.0, 295.0, dist + 200.0},
        {"nearest point behind the eye gives near 1", -dist, 50.0, 1.0, dist + 200.0},
        {"scene wholly behind the eye keeps the planes about the look-at point", 5000.0, 6000.0, 1.0, dist + 200.0},
    };
    for (const Case& c : cases) {
        const TClipPlanes planes = perspectiveClipPlanes(dist, c.zLow, c.zHigh);
        EXPECT_NEAR(planes.nearPlane, c.nearPlane, 1e-9) << c.what;
        EXPECT_NEAR(planes.farPlane, c.farPlane, 1e-9) << c.what;
        // The planes may move outward from the look-at point but not inward, whatever the scene,
        // so 200 units before it stay visible.
        EXPECT_LE(planes.nearPlane, dist - 200.0 + 1e-9) << c.what;
        EXPECT_GE(planes.farPlane, planes.nearPlane) << c.what;
    }
}

TEST(ViewProjection, PerspectiveFarBelowNearGetsRoom)
{
    // Both candidates for the far plane lie below near 1.
    const TClipPlanes flat = perspectiveClipPlanes(-1000.0, 100.0, 100.0);
    EXPECT_DOUBLE_EQ(flat.nearPlane, 1.0);
    // The candidates are -1000 + 200 = -800 and -100 + 5 = -95, neither above near 1, so far
    // becomes near plus 400.
    EXPECT_DOUBLE_EQ(flat.farPlane, 401.0);
}

TEST(ViewProjection, OrthoFarPlane)
{
    struct Case {
        double depth, farPlane;
    };
    // Far is the depth plus 1, with depths under 400 counted as 400. The values 399.9 and 400
    // stand on both sides of that limit and give the same plane.
    const Case cases[] = {{10.0, 401.0}, {399.9, 401.0}, {400.0, 401.0}, {1000.0, 1001.0}};
    for (const Case& c : cases) {
        const TClipPlanes planes = orthoClipPlanes(c.depth);
        EXPECT_DOUBLE_EQ(planes.nearPlane, 1.0) << c.depth;
        EXPECT_DOUBLE_EQ(planes.farPlane, c.farPlane) << c.depth;
    }
}

TEST(ViewProjection, WheelZoomSteps)
{
    struct Case {
        const char* what;
        int wheel;
        bool ctrl, shift, inverse;
        double newSize;
    };
    // From 400 a plain step takes a quarter (100), Ctrl a tenth (40), Ctrl with Shift a half
    // (200). A step up makes the visible size smaller, and the inverse setting turns the sign.
    const Case cases[] = {
        {"step up", 1, false, false, false, 300.0},
        {"step up with Ctrl", 1, true, false, false, 360.0},
        {"step up with Ctrl and Shift", 1, true, true, false, 200.0},
        {"Shift alone is the plain step", 1, false, true, false, 300.0},
        {"step down", -1, false, false, false, 500.0},
        {"inverse wheel", 1, false, false, true, 500.0},
        {"no wheel", 0, true, true, false, 400.0},
    };
    // The function returns the change and not the new size, so the old size is added before
    // comparing.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(400.0 + wheelZoomDelta(400.0, c.wheel, c.ctrl, c.shift, c.inverse), c.newSize) << c.what;
}

TEST(ViewProjection, FittedSizes)
{
    // The result is the larger of the first value and the second times the third, plus a tenth:
    // max(100, 20) gives 110, max(100, 200) gives 220.
    EXPECT_DOUBLE_EQ(orthoFitSize(100.0, 10.0, 2.0), 110.0);
    EXPECT_DOUBLE_EQ(orthoFitSize(100.0, 100.0, 2.0), 220.0);
    struct Case {
        double size, usable;
    };
    // Sizes of zero or less become 400 and small positive ones are raised to 20. NaN needs care,
    // as it compares false with everything and would slip through a plain test for zero or less.
    const Case cases[] = {{0.0, 400.0},
                          {-3.0, 400.0},
                          {std::numeric_limits<double>::quiet_NaN(), 400.0},
                          {5.0, 20.0},
                          {20.0, 20.0},
                          {123.5, 123.5}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(usableFitSize(c.size), c.usable) << c.size;
}

TEST(ViewProjection, DepthRangeFollowsGrowthAtOnceAndShrinkingLate)
{
    // The kept range starts so that the first scene is always taken.
    double low = std::numeric_limits<double>::min();
    double high = std::numeric_limits<double>::max();
    // Both ends get a margin of 200, so -1500 to -900 is kept as -1700 to -700.
    followDepthRange(low, high, -1500.0, -900.0);
    EXPECT_DOUBLE_EQ(low, -1700.0);
    EXPECT_DOUBLE_EQ(high, -700.0);
    struct Case {
        const char* what;
        double newLow, newHigh;
        double low, high;
    };
    // The cases run in order on one kept range, each starting from what the one before left, so
    // they cannot be reordered. In the last, the low end comes in from -2000 to -1200 and the high
    // end from -400 to -800, and both are taken.
    const Case cases[] = {
        {"shrinking by less than 500 keeps the range", -1400.0, -1000.0, -1700.0, -700.0},
        {"growing on the far side follows at once", -1800.0, -1000.0, -2000.0, -700.0},
        {"growing on the near side follows at once", -1800.0, -600.0, -2000.0, -400.0},
        {"shrinking by more than 500 follows", -1000.0, -1000.0, -1200.0, -800.0},
    };
    for (const Case& c : cases) {
        followDepthRange(low, high, c.newLow, c.newHigh);
        EXPECT_DOUBLE_EQ(low, c.low) << c.what;
        EXPECT_DOUBLE_EQ(high, c.high) << c.what;
    }
}

}  // namespace

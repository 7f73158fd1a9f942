// The editing pin's geometry tables, its hot ids and its drags, without a
// view.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/shell/input_state.h"
#include "view/editing_pin.h"

namespace {

// The scale is the view size over 600, held between 1 and 5: 900 / 600 gives 1.5, 300 would give
// 0.5 and is raised to 1, and 9000 would give 15 and is cut to 5. A view size that is not a number
// falls back to 1.
TEST(EditingPin, ScaleFollowsTheViewSizeWithinLimits)
{
    struct Case {
        double viewSize, scale;
    };
    const Case cases[] = {{300.0, 1.0},  {600.0, 1.0},  {900.0, 1.5},
                          {3000.0, 5.0}, {9000.0, 5.0}, {std::numeric_limits<double>::quiet_NaN(), 1.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(TEditingPin::scaleForViewSize(c.viewSize), c.scale) << c.viewSize;
}

TEST(EditingPin, RingSegmentsFollowTheRotationStepping)
{
    struct Case {
        double angle;
        int freq;
        int points, perSector;
    };
    // The angle times the frequency gives one sector, and the ring gets a whole number of points
    // in each. 15 x 3 is 45 degrees, so 8 sectors of 8 points make 64. 53.13 does not divide the
    // circle: 6 whole sectors fit, and 6 x 16 gives 96. A zero or negative angle falls back to 60
    // points, one per sector.
    const Case cases[] = {
        {15.0, 3, 64, 8},  {30.0, 3, 64, 16}, {1.0, 5, 72, 1},  {5.0, 3, 96, 4},
        {53.13, 1, 96, 16}, {90.0, 2, 64, 32}, {0.0, 1, 60, 1}, {-15.0, 1, 60, 1},
    };
    for (const Case& c : cases) {
        int points = 0;
        int perSector = 0;
        TEditingPin::ringSegments(c.angle, c.freq, points, perSector);
        EXPECT_EQ(points, c.points) << c.angle << " x " << c.freq;
        EXPECT_EQ(perSector, c.perSector) << c.angle << " x " << c.freq;
    }
}

TEST(EditingPin, GeometryFollowsLengthAndScale)
{
    TEditingPin pin(nullptr);
    pin.prepGeometry(900.0, 15.0, 3, true);
    EXPECT_DOUBLE_EQ(pin.scale, 1.5);
    EXPECT_FALSE(pin.dirty);
    // The arrow coordinates are whole units of k times the scale.
    struct Point {
        int index;
        float x, z;
    };
    // Points 1, 8, 15 and 22 lie 45 from the centre on the four axis directions, the same distance
    // as the ring radius expected further down.
    const Point points[] = {{1, 0, 45}, {2, 15, 34}, {8, 45, 0}, {9, 34, -15}, {15, 0, -45}, {22, -45, 0}, {28, -15, 34}};
    for (const Point& p : points) {
        EXPECT_FLOAT_EQ(pin.crossPoints[p.index].x, p.x) << p.index;
        EXPECT_FLOAT_EQ(pin.crossPoints[p.index].z, p.z) << p.index;
    }
    // At scale 1.5 the disc centre comes to -75, the tip to -114 and the drag plane to -81. The
    // pin stands towards negative Y, which is up in LDraw coordinates.
    const float headY = float(-(76 - 26) * 1.5);
    EXPECT_FLOAT_EQ(pin.discCentre.y, headY);
    EXPECT_FLOAT_EQ(pin.headPoints[16].y, float(-76 * 1.5));   // the tip
    EXPECT_DOUBLE_EQ(pin.dragPlaneHeight, -(76 - 22) * 1.5);
    ASSERT_EQ(pin.ringPointCount, 64);
    // A wrong size has to stop the test here, since the checks below index the vector directly.
    // Point 16 of 64 is a quarter turn from point 0, hence +X.
    ASSERT_EQ(int(pin.ringPoints.size()), 64);
    // Ring point 0 lies on +Z at the disc's radius.
    EXPECT_NEAR(pin.ringPoints[0].z, 45.0, 1e-4);
    EXPECT_NEAR(pin.ringPoints[0].x, 0.0, 1e-4);
    EXPECT_NEAR(pin.ringPoints[16].x, 45.0, 1e-4);
    EXPECT_DOUBLE_EQ(pin.getRingRadius(kemRotate), 45.0);
    EXPECT_DOUBLE_EQ(pin.getRingRadius(kemMove), 45.0);
    EXPECT_DOUBLE_EQ(pin.getRingRadius(7), 0.0);

    // The four values are compared with those of the last prepGeometry call. Each of the three
    // following lines changes just one of them, and that alone must ask for a rebuild.
    EXPECT_FALSE(pin.needsRebuild(900.0, 15.0, 3, true));
    EXPECT_TRUE(pin.needsRebuild(901.0, 15.0, 3, true));
    EXPECT_TRUE(pin.needsRebuild(900.0, 30.0, 3, true));
    EXPECT_TRUE(pin.needsRebuild(900.0, 15.0, 3, false));
}

TEST(EditingPin, LengthDragNeverGoesBelowTheMinimum)
{
    TEditingPin pin(nullptr);
    pin.prepGeometry(1200.0, 15.0, 1, false);   // scale 2
    struct Step {
        double distance;
        bool changed;
        int length;
    };
    // The steps run on one pin, so each starts from the length the last one left. Length is
    // distance over scale 2, cut to a whole number: 301.9 gives 150.95, still 150, so nothing
    // changes. 60 would give 30 and is raised to 50; the negative distance and the NaN then leave
    // 50 alone.
    const Step steps[] = {{300.0, true, 150}, {301.9, false, 150}, {60.0, true, 50}, {-40.0, false, 50},
                          {std::numeric_limits<double>::quiet_NaN(), false, 50}};
    for (const Step& s : steps) {
        EXPECT_EQ(pin.dragLength(s.distance), s.changed) << s.distance;
        EXPECT_EQ(pin.length, s.length) << s.distance;
    }
    EXPECT_TRUE(pin.dirty);
}

TEST(EditingPin, HotIdsGiveAxesHintsAndPointer)
{
    TEditingPin pin(nullptr);
    struct Case {
        int id;
        bool first, second;
        const char* hint;
    };
    const Case cases[] = {
        {3000, false, false, "Change pin length."},
        {3001, false, false, "Rotate selection mode."},
        {3002, false, false, "Move selection mode."},
        {3003, false, false, "Change selection centre mode."},
        {3010, false, true, "Move selection in one dimension."},
        {3011, true, false, "Move selection in one dimension."},
        {3012, true, true, "Move selection on current editing plane."},
        {3020, false, true, "Move selection centre in one dimension."},
        {3021, true, false, "Move selection centre in one dimension."},
        {3022, true, true, "Move selection centre on current editing plane."},
        {3023, true, true, "Move selection centre on current editing plane."},
        {3100, false, false, "Rotate selection."},
        {3777, false, false, "Rotate selection."},
        {2999, false, false, nullptr},
        {4000, false, false, nullptr},
    };
    for (const Case& c : cases) {
        // Both flags start as the opposite of what is expected, so a call that left one untouched
        // would fail. The ids 2999 and 4000 therefore show that getFreeAxes clears both flags even
        // for an id outside the pin's range.
        bool first = !c.first;
        bool second = !c.second;
        pin.getFreeAxes(c.id, first, second);
        EXPECT_EQ(first, c.first) << c.id;
        EXPECT_EQ(second, c.second) << c.id;
        // Unlike the axes, the hint and the cursor kind must stay as they were for an id that is
        // not the pin's.
        TWideString hint("unchanged");
        EXPECT_EQ(pin.getHint(c.id, hint), c.hint != nullptr) << c.id;
        EXPECT_EQ(hint.toUTF8(), c.hint ? c.hint : "unchanged") << c.id;
        int kind = -1;
        pin.getCursorKind(c.id, kind);
        EXPECT_EQ(kind, c.hint ? cursorKindHand : -1) << c.id;
    }
}

TEST(EditingPin, RotationMeasuresFromTheGrabDirection)
{
    TEditingPin pin(nullptr);
    pin.prepGeometry(600.0, 15.0, 1, true);
    const float y = pin.discCentre.y;
    struct Case {
        const char* what;
        TVec3f grab;
        double startAngle;
        TVec3f to;
        double snap;
        double angle;
    };
    // Angles count negative from +Z towards +X. In the third row the pointer is atan(30 / 31),
    // about 44.1 degrees, from the grab, which snaps to 45; a snap of 0 leaves the angle free. The
    // last row grabs at -90 and turns another 90, so the drag angle is -90 and not a half turn
    // from ring point 0.
    const Case cases[] = {
        {"from +Z to +X", TVec3f(0, y, 30), 0.0, TVec3f(30, y, 0), 0.0, -90.0},
        {"from +Z to -X", TVec3f(0, y, 30), 0.0, TVec3f(-30, y, 0), 0.0, 90.0},
        {"snapped to 15 degrees", TVec3f(0, y, 30), 0.0, TVec3f(30, y, 31), 15.0, -45.0},
        {"start measured from ring point 0", TVec3f(30, y, 0), -90.0, TVec3f(0, y, -30), 0.0, -90.0},
    };
    for (const Case& c : cases) {
        pin.grabPoint = c.grab;
        EXPECT_NEAR(pin.beginRotate(), c.startAngle, 1e-6) << c.what;
        EXPECT_DOUBLE_EQ(pin.getDragAngle(), 0.0) << c.what;
        EXPECT_TRUE(pin.rotateTo(c.to, c.snap)) << c.what;
        EXPECT_NEAR(pin.getDragAngle(), c.angle, 1e-4) << c.what;
        // The result tells whether the angle changed, not whether the point was usable.
        EXPECT_FALSE(pin.rotateTo(c.to, c.snap)) << c.what << ": the same point again";
    }
}

TEST(EditingPin, GrabAtTheDiscCentreGivesNoNaN)
{
    TEditingPin pin(nullptr);
    pin.prepGeometry(600.0, 15.0, 1, false);
    // A grab at the centre has no direction, and normalising a zero vector would divide by zero.
    // The start direction has to stay zero instead, and a later rotateTo must cope with it.
    pin.grabPoint = pin.discCentre;
    EXPECT_FALSE(std::isnan(pin.beginRotate()));
    EXPECT_DOUBLE_EQ(pin.startDir.length(), 0.0);
    pin.rotateTo(TVec3f(30.0f, pin.discCentre.y, 0.0f), 0.0);
    EXPECT_FALSE(std::isnan(pin.getDragAngle()));
}

}  // namespace

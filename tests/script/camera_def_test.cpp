// Camera definitions in each of their modes: the eye, look-at point and
// orientation they derive, checked against the closed forms of each mode,
// the view orientation a view takes from them, the mode switches that keep
// what the camera shows, and what each mode lets a script read and write.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "script/camera_def.h"

namespace {

// An absolute bound, used for axes of unit length as well as for positions a few hundred units
// out.
constexpr double tolerance = 1e-9;
constexpr double toRadians = M_PI / 180.0;

// Compares each coordinate on its own, so a failure names the axis as well as the vector.
void expectNear(const TVec3d& actual, const TVec3d& expected, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The camera axes are the rows of the orientation, four elements apart: row 1 is read from
// elements 4, 5 and 6, and the fourth element of a row is left out.
TVec3d row(const TMatrix& m, int n) { return TVec3d(m[4 * n], m[4 * n + 1], m[4 * n + 2]); }

// The camera axes of a camera turned by yaw about the vertical, then tilted
// by tilt (degrees), as they read in closed form; s is -1 for a third person
// camera, whose angles turn the other way.
struct TAxes {
    TVec3d x, y, z;
};

// Written out without TMatrix, so an error in the matrix code cannot cancel itself out here. A yaw
// of 90 with no tilt and s = 1 gives X = (0, 0, -1), Y = (0, 1, 0), Z = (1, 0, 0). A positive tilt
// with s = 1 turns Z towards negative y.
TAxes turnedAxes(double yaw, double tilt, double s)
{
    const double cy = std::cos(s * yaw * toRadians);
    const double sy = std::sin(s * yaw * toRadians);
    const double ct = std::cos(s * tilt * toRadians);
    const double st = std::sin(s * tilt * toRadians);
    return {{cy, 0, -sy}, {st * sy, ct, st * cy}, {ct * sy, -st, ct * cy}};
}

// The roll turns X and Y about the viewing axis.
TAxes rolled(const TAxes& a, double roll)
{
    // A roll of 90 gives X = -Y and Y = X of the unrolled axes; Z, the viewing direction, is
    // untouched.
    const double c = std::cos(roll * toRadians);
    const double s = std::sin(roll * toRadians);
    return {a.x * c - a.y * s, a.x * s + a.y * c, a.z};
}

// Every mode ends in the same derived set: orientation, eye, look-at point and distance, with the
// look-at point lying at the eye plus Z times the distance. The modes differ in which of these are
// given and which are worked out.
TEST(CameraDefTest, EachModeDerivesItsCameraAndHandsTheViewItsOrientation)
{
    struct Case {
        const char* name;
        // Calls the setter of one mode on a fresh definition; the other members are the expected
        // results.
        std::function<void(TCameraDef&)> set;
        TAxes axes;
        TVec3d eye;
        TVec3d lookAt;
        double distance;
    };
    TMatrix quarterTurn;
    quarterTurn.setRotate(true, 90.0, 0.0, 1.0, 0.0);
    quarterTurn[13] = 7.0;   // a position is not part of an orientation
    // Sine and cosine of 45 degrees, for the camera that looks along (3, -3, 0).
    const double half = std::sqrt(0.5);
    // In the first row the eye (1, 2, 3) plus 100 along Z = (1, 0, 0) gives the look-at point
    // (101, 2, 3). Distances of 0 and -5 are replaced by 250. A third person camera works
    // backwards from its target, so straight at 100 the eye is at (0, 0, -100). Two points give
    // their own distance: (0, 0, 0) to (3, -3, 0) is the root of 18.
    const Case cases[] = {
        {"advanced", [&](TCameraDef& c) { c.setAdvanced({1, 2, 3}, quarterTurn, 100); },
         {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}, {1, 2, 3}, {101, 2, 3}, 100},
        {"advanced without a distance",
         [](TCameraDef& c) { c.setAdvanced({0, 0, 0}, TMatrix(), 0); }, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
         {0, 0, 0}, {0, 0, 250}, 250},
        {"first person straight", [](TCameraDef& c) { c.setFirstPerson({0, 0, 0}, 100, 0, 0, 0); },
         {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 0}, {0, 0, 100}, 100},
        {"first person turned and tilted", [](TCameraDef& c) { c.setFirstPerson({5, 0, 0}, 50, 30, 20, 0); },
         turnedAxes(30, 20, 1), {5, 0, 0}, TVec3d(5, 0, 0) + turnedAxes(30, 20, 1).z * 50, 50},
        {"first person rolled", [](TCameraDef& c) { c.setFirstPerson({0, 0, 0}, 10, 40, -15, 25); },
         rolled(turnedAxes(40, -15, 1), 25), {0, 0, 0}, rolled(turnedAxes(40, -15, 1), 25).z * 10, 10},
        {"first person without a distance", [](TCameraDef& c) { c.setFirstPerson({0, 0, 0}, -5, 0, 0, 0); },
         {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 0}, {0, 0, 250}, 250},
        {"third person straight", [](TCameraDef& c) { c.setThirdPerson({0, 0, 0}, 100, 0, 0, 0); },
         {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, -100}, {0, 0, 0}, 100},
        {"third person turned and tilted", [](TCameraDef& c) { c.setThirdPerson({1, 2, 3}, 80, -60, 35, 0); },
         turnedAxes(-60, 35, -1), TVec3d(1, 2, 3) - turnedAxes(-60, 35, -1).z * 80, {1, 2, 3}, 80},
        {"third person rolled", [](TCameraDef& c) { c.setThirdPerson({0, 0, 0}, 20, 10, 10, -30); },
         rolled(turnedAxes(10, 10, -1), -30), rolled(turnedAxes(10, 10, -1), -30).z * -20, {0, 0, 0}, 20},
        {"two point from the front", [](TCameraDef& c) { c.setTwoPoint({0, 0, -250}, {0, 0, 0}, 0); },
         {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, -250}, {0, 0, 0}, 250},
        {"two point from the side above", [](TCameraDef& c) { c.setTwoPoint({0, 0, 0}, {3, -3, 0}, 0); },
         {{0, 0, -1}, {half, half, 0}, {half, -half, 0}}, {0, 0, 0}, {3, -3, 0}, std::sqrt(18.0)},
        {"two point rolled", [](TCameraDef& c) { c.setTwoPoint({0, 0, -10}, {0, 0, 0}, 90); },
         rolled({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 90), {0, 0, -10}, {0, 0, 0}, 10},
        // Nothing to look along: the axes stay zero, nothing fails.
        {"two point on its target", [](TCameraDef& c) { c.setTwoPoint({4, 4, 4}, {4, 4, 4}, 0); },
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {4, 4, 4}, {4, 4, 4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCameraDef def;
        c.set(def);
        // Setters only store values and mark the definition dirty; getMatrix does the deriving and
        // clears the mark. The members may therefore be compared only after that call.
        EXPECT_TRUE(def.dirty);
        TMatrix view;
        def.getMatrix(view);
        EXPECT_FALSE(def.dirty);
        expectNear(row(def.orientation, 0), c.axes.x, "X axis");
        expectNear(row(def.orientation, 1), c.axes.y, "Y axis");
        expectNear(row(def.orientation, 2), c.axes.z, "Z axis");
        expectNear(def.eye, c.eye, "eye");
        expectNear(def.lookAt, c.lookAt, "look-at point");
        EXPECT_NEAR(def.distance, c.distance, tolerance);
        // The view holds the axes as columns, Y and Z turned over: it looks
        // down -Z with Y up.
        const TVec3d* axes[] = {&c.axes.x, &c.axes.y, &c.axes.z};
        // For a straight camera the view matrix is thus diagonal with 1, -1, -1.
        const double sign[] = {1, -1, -1};
        for (int col = 0; col < 3; col++) {
            // Reads down a column, elements col, 4 + col and 8 + col, where row() above reads
            // across: the view is the transposed orientation with two signs turned.
            expectNear(TVec3d(view[col], view[4 + col], view[8 + col]), *axes[col] * sign[col], "view column");
        }
        // The fourth column and the translation must be zero: the matrix carries orientation only,
        // and even the 7 put into the quarter turn may not come through.
        for (int i : {3, 7, 11, 12, 13, 14}) EXPECT_EQ(view[i], 0.0) << i;
        TVec3d up;
        def.getUp(up);
        // Up is the negated Y axis, so a straight camera has (0, -1, 0) as its up direction.
        expectNear(up, c.axes.y * -1.0, "up");
    }
}

// In each mode the default camera looks straight along +z from 250 away; only where the pair of
// points sits differs, as with 0 to 250 for advanced and 250 to 500 for first person.
TEST(CameraDefTest, ModeDefaults)
{
    struct Case {
        int mode;
        TVec3d eye;
        TVec3d lookAt;
    };
    const Case cases[] = {
        {cmAdvanced, {0, 0, 0}, {0, 0, 250}},
        {cmFirstPerson, {0, 0, 250}, {0, 0, 500}},
        {cmTwoPoint, {0, 0, -250}, {0, 0, 0}},
        {cmThirdPerson, {0, 0, -250}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TCameraDef def;
        // Set directly and not through setMode, which refuses some switches; reset() then picks
        // the defaults of whatever mode it finds.
        def.mode = c.mode;
        // From here to the reset the values are spoiled on purpose, so one that reset() left alone
        // would show.
        def.setOrthographic(5);
        def.horFOV = 10;
        def.distance = 3;
        def.roll = def.tilt = def.yaw = 12;
        def.reset();
        EXPECT_TRUE(def.perspective);
        EXPECT_DOUBLE_EQ(def.orthoWidth, 1000.0);
        EXPECT_DOUBLE_EQ(def.horFOV, TCameraDef::defaultHorFOV);
        // Eye, look-at point and orientation are derived values and are current only after an
        // update.
        def.update();
        EXPECT_DOUBLE_EQ(def.distance, 250.0);
        EXPECT_TRUE(def.orientation.isIdentity(false));
        expectNear(def.eye, c.eye, "eye");
        expectNear(def.lookAt, c.lookAt, "look-at point");
        EXPECT_EQ(def.roll, 0.0);
        EXPECT_EQ(def.tilt, 0.0);
        EXPECT_EQ(def.yaw, 0.0);
    }
}

// Zero and negative values select the default, while any positive value is kept, even one as small
// as 0.5. The two projections hold separate sizes, so setting one does not disturb the other.
TEST(CameraDefTest, ProjectionSettersFallBackOnNonPositiveValues)
{
    struct Case {
        double given;
        double expectedFov;
        double expectedWidth;
    };
    const Case cases[] = {
        {60.0, 60.0, 60.0},
        {0.0, TCameraDef::defaultHorFOV, 1000.0},
        {-10.0, TCameraDef::defaultHorFOV, 1000.0},
        {0.5, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        TCameraDef def;
        // Cleared by hand ahead of each setter, so that the mark seen afterwards must come from
        // that setter.
        def.dirty = false;
        def.setPerspective(c.given);
        EXPECT_TRUE(def.perspective);
        EXPECT_DOUBLE_EQ(def.horFOV, c.expectedFov);
        EXPECT_TRUE(def.dirty);
        def.dirty = false;
        def.setOrthographic(c.given);
        EXPECT_FALSE(def.perspective);
        EXPECT_DOUBLE_EQ(def.orthoWidth, c.expectedWidth);
        EXPECT_TRUE(def.dirty);
        // The field of view stays for a later switch back.
        EXPECT_DOUBLE_EQ(def.horFOV, c.expectedFov);
    }
}

// A switch has to express the same view in the values of the new mode. Whether it is taken or
// refused, the view matrix, eye and look-at point must come out unchanged.
TEST(CameraDefTest, SwitchingModesKeepsWhatTheCameraShowsOrIsRefused)
{
    struct Case {
        const char* name;
        std::function<void(TCameraDef&)> set;
        int to;
        bool taken;
    };
    TMatrix tilted;
    // Turning about a diagonal axis moves the viewing direction both sideways and vertically, so
    // the angles of the new mode have to be recovered from the matrix and cannot be copied.
    tilted.setRotate(true, 30.0, std::sqrt(0.5), std::sqrt(0.5), 0.0);
    // Two point may be left for advanced only, and none of the other modes may switch to it.
    // Asking for the mode already set counts as taken.
    const Case cases[] = {
        {"first to third person", [](TCameraDef& c) { c.setFirstPerson({1, 2, 3}, 50, 90, 20, 10); },
         cmThirdPerson, true},
        {"third to first person", [](TCameraDef& c) { c.setThirdPerson({1, 2, 3}, 50, -40, -10, 5); },
         cmFirstPerson, true},
        {"advanced to first person", [&](TCameraDef& c) { c.setAdvanced({0, 0, 0}, tilted, 10); }, cmFirstPerson,
         true},
        {"advanced to third person", [&](TCameraDef& c) { c.setAdvanced({0, 0, 0}, tilted, 10); }, cmThirdPerson,
         true},
        {"two point to advanced", [](TCameraDef& c) { c.setTwoPoint({0, -50, -50}, {0, 0, 0}, 15); }, cmAdvanced,
         true},
        {"first person to advanced", [](TCameraDef& c) { c.setFirstPerson({0, 0, 0}, 50, 10, 10, 0); }, cmAdvanced,
         true},
        {"two point to first person", [](TCameraDef& c) { c.setTwoPoint({0, 0, -1}, {0, 0, 0}, 0); },
         cmFirstPerson, false},
        {"two point to third person", [](TCameraDef& c) { c.setTwoPoint({0, 0, -1}, {0, 0, 0}, 0); },
         cmThirdPerson, false},
        {"advanced to two point", [](TCameraDef& c) { c.setAdvanced({0, 0, 0}, TMatrix(), 10); }, cmTwoPoint,
         false},
        {"first person to two point", [](TCameraDef& c) { c.setFirstPerson({0, 0, 0}, 10, 0, 0, 0); }, cmTwoPoint,
         false},
        {"two point to itself", [](TCameraDef& c) { c.setTwoPoint({0, 0, -1}, {0, 0, 0}, 0); }, cmTwoPoint, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCameraDef def;
        c.set(def);
        const int before = def.mode;
        TMatrix shown;
        // Has to come before the copies below: it brings eye and look-at point up to date with the
        // setter just called.
        def.getMatrix(shown);
        const TVec3d eye = def.eye;
        const TVec3d lookAt = def.lookAt;
        EXPECT_EQ(def.setMode(c.to), c.taken);
        // A refusal must leave the old mode in place.
        EXPECT_EQ(def.mode, c.taken ? c.to : before);
        TMatrix after;
        def.getMatrix(after);
        EXPECT_TRUE(after.isNear(&shown, true, true, 1e-9));
        expectNear(def.eye, eye, "eye");
        expectNear(def.lookAt, lookAt, "look-at point");
    }
    // A first person camera turned a quarter to the right shows what a third
    // person camera turned a quarter to the left shows.
    TCameraDef first;
    first.setFirstPerson({0, 0, 0}, 10, 90, 0, 0);
    ASSERT_TRUE(first.setMode(cmThirdPerson));
    // The angles of a third person camera turn the other way, so the same view needs the opposite
    // yaw.
    EXPECT_NEAR(first.yaw, -90.0, tolerance);
    TCameraDef numbers;
    numbers.setAdvanced({0, 0, 0}, TMatrix(), 10);
    // Numbers on either side of the four modes are refused, yet 5 is accepted and leaves this
    // advanced camera advanced.
    EXPECT_FALSE(numbers.setMode(-1));
    EXPECT_FALSE(numbers.setMode(4));
    EXPECT_TRUE(numbers.setMode(5));
    EXPECT_EQ(numbers.mode, cmAdvanced);
}

// What a mode derives it does not let a script write, though it can mostly be read. The distance
// of a two point camera, for example, follows from its points and is read-only.
TEST(CameraDefTest, EachModeReadsAndWritesOnlyItsOwnValues)
{
    // Per mode (advanced, first person, two point, third person): whether a
    // value can be read and written.
    struct Case {
        const char* name;
        int index;
        // Tells whether the index goes to accessPoint or to accessValue.
        bool point;
        bool read[4];
        bool write[4];
    };
    // The eye can be written in first person and two point, the look-at point in all modes but
    // first person. An advanced camera refuses roll and tilt in both directions but takes yaw.
    const Case cases[] = {
        {"field of view", cvHorFOV, false, {true, true, true, true}, {true, true, true, true}},
        {"distance", cvDistance, false, {true, true, true, true}, {true, true, false, true}},
        {"roll", cvRoll, false, {false, true, false, true}, {false, true, false, true}},
        {"tilt", cvTilt, false, {false, true, false, true}, {false, true, false, true}},
        {"yaw", cvYaw, false, {true, true, true, true}, {true, true, true, true}},
        {"orthographic width", cvOrthoWidth, false, {true, true, true, true}, {true, true, true, true}},
        {"look-at point", cpLookAt, true, {true, true, true, true}, {true, false, true, true}},
        {"eye", cpEye, true, {true, true, true, true}, {false, true, true, false}},
        {"position", cpPosition, true, {true, true, true, true}, {false, true, true, true}},
    };
    for (const Case& c : cases) {
        // The mode number indexes the columns of the table, so the order of the modes and of the
        // flags must agree.
        for (int mode = cmAdvanced; mode <= cmThirdPerson; mode++) {
            SCOPED_TRACE(std::string(c.name) + " in mode " + std::to_string(mode));
            TCameraDef def;
            def.mode = mode;
            def.reset();
            // Leaves the definition clean, without which the checks of the dirty mark below would
            // prove nothing.
            def.update();
            double value = 0;
            TVec3d point;
            // The last argument chooses the direction: true reads into the variable, false writes
            // from it.
            EXPECT_EQ(c.point ? def.accessPoint(point, c.index, true) : def.accessValue(value, c.index, true),
                      c.read[mode]);
            // Reading may not mark the definition for a new derivation.
            EXPECT_FALSE(def.dirty);
            value = 33;
            point = TVec3d(1, 2, 3);
            const bool wrote = c.point ? def.accessPoint(point, c.index, false) : def.accessValue(value, c.index, false);
            EXPECT_EQ(wrote, c.write[mode]);
            // An accepted write marks the definition dirty and a refused one leaves it clean, so a
            // refusal causes no recomputation.
            EXPECT_EQ(def.dirty, wrote);
            if (!wrote) continue;
            double back = 0;
            TVec3d backPoint;
            if (c.point) {
                // Read back without an update in between, so the value must be available at once.
                def.accessPoint(backPoint, c.index, true);
                expectNear(backPoint, point, "written point");
            } else {
                def.accessValue(back, c.index, true);
                EXPECT_DOUBLE_EQ(back, value);
            }
        }
    }
    // The position of a third person camera is what it looks at.
    TCameraDef third;
    third.setThirdPerson({0, 0, 0}, 100, 0, 0, 0);
    // Moves the target and not the eye, unlike the same call on the advanced camera below.
    third.setPos({5, 6, 7});
    expectNear(third.lookAt, {5, 6, 7}, "third person position");
    TCameraDef advanced;
    advanced.setAdvanced({0, 0, 0}, TMatrix(), 10);
    advanced.setPos({5, 6, 7});
    expectNear(advanced.eye, {5, 6, 7}, "advanced position");
    // Only the advanced camera takes a ready orientation; the third person camera builds its own
    // from its angles and refuses.
    EXPECT_TRUE(advanced.setOri(TMatrix()));
    EXPECT_FALSE(third.setOri(TMatrix()));
}

TEST(CameraDefTest, UpdateLeavesACleanDefinitionAlone)
{
    TCameraDef def;
    def.setAdvanced(TVec3d(0, 0, -100), TMatrix(), 100.0);
    // The look-at point comes from the eye at z = -100 plus the distance of 100 along +z, which is
    // the origin.
    def.update();
    expectNear(def.lookAt, TVec3d(0, 0, 0), "look-at point");
    // Fields changed without the setters stay as they are until marked dirty.
    def.lookAt = TVec3d(1, 2, 3);
    // With the mark clear, update() returns without deriving anything, so the point set by hand
    // survives.
    def.update();
    expectNear(def.lookAt, TVec3d(1, 2, 3), "look-at point");
    def.dirty = true;
    // Now the point is derived again from eye, orientation and distance, and the value set by hand
    // is lost: in this mode the look-at point is a result, not an input.
    def.update();
    expectNear(def.lookAt, TVec3d(0, 0, 0), "look-at point");
}

}  // namespace

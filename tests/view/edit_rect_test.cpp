// The edit rectangle's frame, its hit tests, hints and rotation angles,
// without a view.
#include <gtest/gtest.h>

#include <cmath>

#include "view/edit_rect.h"

namespace {

// A TEditRect is built with a null view and fed plain numbers, so its geometry and its answers can
// be checked one step at a time. buildFrame turns the covered area and the centre point into the
// frame, the corner buttons and the centre square; hitTest then maps a pixel to an id. That id is
// what getFreeAxes, getHint and getCursorKind translate into the behaviour of a drag. For
// rotation, getPointerAngle gives an angle around the centre, beginRotate stores the first one and
// rotateTo measures from it.
TEST(EditRect, FrameAndCentreSquareFollowTheSelectionArea)
{
    struct Case {
        const char* what;
        TRect covered;
        bool customCentre;
        TRect frame;
        int corner;
        bool centreShown;
        TRect centre;
    };
    // The frame is the covered area grown by 5 on each side: 100 x 40 at (100, 200) becomes 110 x
    // 50 at (95, 195). The corner size is half the shorter side in the small frames (25 of 50, 5
    // of 10) and 64 in the large one. The centre square lies around (150, 220): 16 wide it starts
    // at 142, 32 wide at 134. A small frame shows it only for a custom centre.
    const Case cases[] = {
        {"small selection", TRect(100, 200, 100, 40), false, TRect(95, 195, 110, 50), 25, false, TRect()},
        {"small selection with a custom centre", TRect(100, 200, 100, 40), true, TRect(95, 195, 110, 50), 25, true,
         TRect(142, 212, 16, 16)},
        {"large selection", TRect(0, 0, 1000, 800), false, TRect(-5, -5, 1010, 810), 64, true,
         TRect(134, 204, 32, 32)},
        {"nothing covered", TRect(), false, TRect(-5, -5, 10, 10), 5, false, TRect()},
    };
    for (const Case& c : cases) {
        TEditRect rect(nullptr);
        rect.buildFrame(c.covered, 150, 220, c.customCentre);
        EXPECT_EQ(rect.frame, c.frame) << c.what;
        // Corner 0 is the top left button: its legs are the corner size long.
        EXPECT_EQ(rect.corners[0][0][0] - rect.frame.x, c.corner) << c.what;
        // The second index picks the end of a leg and the third its x or y: point 0 ends the leg
        // along x, point 1 the leg along y.
        EXPECT_EQ(rect.frame.y + rect.frame.height - rect.corners[0][1][1], c.corner) << c.what;
        EXPECT_EQ(rect.centreShown, c.centreShown) << c.what;
        // The square's place is compared only where it is shown; the cases without it carry an
        // empty rectangle as a filler.
        if (c.centreShown) { EXPECT_EQ(rect.centreSquare, c.centre) << c.what; }
        // Building the frame also clears the flag that asks for it to be rebuilt.
        EXPECT_FALSE(rect.dirty) << c.what;
    }
}

TEST(EditRect, HitTestsOfTheFrame)
{
    TEditRect rect(nullptr);
    // Frame (95, 195, 110, 50): edges at x 95 and 205, y 195 and 245.
    rect.buildFrame(TRect(100, 200, 100, 40), 150, 220, false);
    struct Case {
        const char* what;
        int x, y;
        bool ctrl;
        int id;
    };
    // An edge can be caught up to 3 pixels away: 208 still hits the edge at 205, while 249 misses
    // the one at 245. The side edges are probed at y 220, halfway up, where the two corner buttons
    // of 25 pixels meet. The corner points lie inside the frame too, so the buttons have to be
    // asked before the plane move, and their ids count up with the corner index.
    const Case cases[] = {
        {"2 pixels left of the left edge", 93, 220, false, rhiMoveHorizontal},
        {"5 pixels left of the left edge", 90, 220, false, rhiNone},
        {"on the right edge", 205, 220, false, rhiMoveHorizontal},
        {"3 pixels right of the right edge", 208, 220, false, rhiMoveHorizontal},
        {"on the top edge", 150, 195, false, rhiMoveVertical},
        {"just below the bottom edge", 150, 247, false, rhiMoveVertical},
        {"4 pixels beyond the bottom edge", 150, 249, false, rhiNone},
        {"2 pixels above the top edge", 150, 193, false, rhiMoveVertical},
        {"inside", 150, 220, false, rhiMovePlane},
        {"inside with Ctrl", 150, 220, true, rhiNone},
        {"top left corner button", 100, 240, false, rhiRotateCorner + 0},
        {"top right corner button", 200, 240, false, rhiRotateCorner + 1},
        {"bottom right corner button", 200, 200, false, rhiRotateCorner + 2},
        {"bottom left corner button", 100, 200, false, rhiRotateCorner + 3},
        {"far away", 500, 500, false, rhiNone},
    };
    for (const Case& c : cases) EXPECT_EQ(rect.hitTest(c.x, c.y, c.ctrl), c.id) << c.what;
}

TEST(EditRect, HitTestsOfTheCentreSquare)
{
    TEditRect rect(nullptr);
    // Centre square (184, 134, 32, 32) inside a large frame.
    rect.buildFrame(TRect(0, 0, 400, 300), 200, 150, false);
    // The points below are chosen around this very square, so the test stops here if it is missing
    // or elsewhere.
    ASSERT_TRUE(rect.centreShown);
    ASSERT_EQ(rect.centreSquare, TRect(184, 134, 32, 32));
    struct Case {
        const char* what;
        int x, y;
        int id;
    };
    // The square spans x 184..216 and y 134..166. A row 2 pixels outside still belongs to it, 3
    // pixels outside no longer does. The square lies within the frame, so it has to be asked
    // first, or its inside would move the whole selection.
    const Case cases[] = {
        {"top edge", 190, 134, rhiCenMoveVertical},
        {"2 pixels above the top edge", 190, 132, rhiCenMoveVertical},
        {"bottom edge", 190, 166, rhiCenMoveVertical},
        {"left edge", 184, 150, rhiCenMoveHorizontal},
        {"right edge", 216, 150, rhiCenMoveHorizontal},
        {"inside", 200, 150, rhiCenMovePlane},
        {"beyond the square's slack: the frame", 190, 131, rhiMovePlane},
        {"elsewhere in the frame", 300, 250, rhiMovePlane},
    };
    for (const Case& c : cases) EXPECT_EQ(rect.hitTest(c.x, c.y, false), c.id) << c.what;
}

TEST(EditRect, HotIdsGiveAxesHintsAndPointer)
{
    TEditRect rect(nullptr);
    struct Case {
        int id;
        bool first, second;
        const char* hint;
        int cursor;
    };
    // The ids are written as numbers, which ties the test to their values as well as to their
    // meaning. The last one belongs to no part of the rectangle and stands for ids that must be
    // turned down.
    const Case cases[] = {
        {4010, false, true, "Move selection in one dimension.", rckVertical},
        {4011, true, false, "Move selection in one dimension.", rckHorizontal},
        {4012, true, true, "Move selection on current editing plane.", rckHand},
        {4020, false, true, "Move selection centre in one dimension.", rckVertical},
        {4021, true, false, "Move selection centre in one dimension.", rckHorizontal},
        {4022, true, true, "Move selection centre on current editing plane.", rckHand},
        {4500, false, false, "Rotate selection.", rckRotate},
        {4503, false, false, "Rotate selection.", rckRotate},
        {4100, false, false, "Rotate selection.", rckRotate},
        {3012, false, false, nullptr, -1},
    };
    for (const Case& c : cases) {
        // Both flags start as the opposite of what is expected, so getFreeAxes has to write both
        // of them, even for the unknown id.
        bool first = !c.first;
        bool second = !c.second;
        rect.getFreeAxes(c.id, first, second);
        EXPECT_EQ(first, c.first) << c.id;
        EXPECT_EQ(second, c.second) << c.id;
        // For an id without a hint the method returns false and leaves the caller's text alone;
        // the pointer kind below is treated alike and stays -1.
        TWideString hint("unchanged");
        EXPECT_EQ(rect.getHint(c.id, hint), c.hint != nullptr) << c.id;
        EXPECT_EQ(hint.toUTF8(), c.hint ? c.hint : "unchanged") << c.id;
        int kind = -1;
        rect.getCursorKind(c.id, kind);
        EXPECT_EQ(kind, c.cursor) << c.id;
    }
}

TEST(EditRect, PointerAngleAroundTheCentre)
{
    // One object serves the whole table, because the redraw answer depends on the distance of
    // earlier calls. The order of the cases matters.
    TEditRect rect(nullptr);
    struct Case {
        const char* what;
        int x, y;
        double angle;
        bool redraw;
    };
    // Centre (100, 100); the distance is remembered from one case to the next.
    const Case cases[] = {
        {"below (y grows downward)", 100, 110, 0.0, true},
        {"slightly further: no redraw", 100, 112, 0.0, false},
        {"right", 110, 100, 90.0, false},
        {"above", 100, 90, 180.0, false},
        {"left", 90, 100, 270.0, false},
        {"below left, 4 pixels further: no redraw", 90, 110, 315.0, false},
        {"at the centre itself", 100, 100, 0.0, true},
    };
    for (const Case& c : cases) {
        bool redraw = false;
        const double angle = rect.getPointerAngle(c.x, c.y, 100, 100, redraw);
        // At the centre the distance is 0 and no direction exists; the answer has to be a plain 0,
        // not the result of a division by zero.
        EXPECT_FALSE(std::isnan(angle)) << c.what;
        EXPECT_NEAR(angle, c.angle, 1e-9) << c.what;
        EXPECT_EQ(redraw, c.redraw) << c.what;
    }
}

TEST(EditRect, RotationIsMeasuredFromTheStartAndSnapped)
{
    struct Case {
        const char* what;
        double start, pointer, snap;
        double angle;
    };
    // The angle is pointer minus start, rounded to whole steps unless the step is 0. 45 is one and
    // a half steps of 30 and goes up to 60. 350 is nearest to 345 in steps of 15, and 345 - 360 =
    // -15.
    const Case cases[] = {
        {"plain", 90.0, 135.0, 0.0, 45.0},
        {"snapped to 30 degrees", 90.0, 135.0, 30.0, 60.0},
        {"snapped and folded into -180..180", 0.0, 350.0, 15.0, -15.0},
        {"back past the start", 90.0, 80.0, 0.0, -10.0},
    };
    for (const Case& c : cases) {
        TEditRect rect(nullptr);
        rect.beginRotate(c.start);
        EXPECT_DOUBLE_EQ(rect.getDragAngle(), 0.0) << c.what;
        // The result tells whether the angle changed: true for the first move, false when the same
        // pointer position comes again.
        EXPECT_TRUE(rect.rotateTo(c.pointer, c.snap)) << c.what;
        EXPECT_NEAR(rect.getDragAngle(), c.angle, 1e-9) << c.what;
        EXPECT_FALSE(rect.rotateTo(c.pointer, c.snap)) << c.what;
        EXPECT_GE(rect.getDragAngle(), -180.0) << c.what;
        EXPECT_LE(rect.getDragAngle(), 180.0) << c.what;
    }
}

}  // namespace

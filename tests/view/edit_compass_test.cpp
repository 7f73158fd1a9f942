// The compass layout: its size from the view (normal and zoomed), and the
// texts, colours, places and visibility of its eleven captions.
#include <gtest/gtest.h>

#include <string>

#include "app/theme/gui_colors.h"
#include "view/edit_compass.h"

namespace {

// The tests drive a TEditCompass by hand, with no view behind it: stateOf supplies what a view
// would report, updateLayout turns that into a viewport and captions, and the checks read the
// resulting fields. Pointer tests go a step further and give the compass a camera with
// setupCamera. They then project a known model point to a compass pixel and ask hitItem, dragShift
// or overOrthoFigure about that pixel. No pixel of a tilted figure is therefore written down as a
// number. The fixed text size below makes the caption places exact sums.
constexpr int lineHeight = 12;
constexpr int charWidth = 7;

// Fills in the sizes and steps only. The switches (perspective, snapping, grid, keyboard mode)
// keep the defaults of TCompassState, and the captions test counts on them for its first round of
// PS, ROT and 3D.
TCompassState stateOf(int width, int height)
{
    TCompassState state;
    state.viewport = TRect(0, 0, width, height);
    state.lineHeight = lineHeight;
    // Every character is equally wide, so a caption's width follows from its length: "22.5DEG" has
    // 7 characters and takes 49 pixels.
    state.textWidth = [](const TWideString& text) { return text.length() * charWidth; };
    state.moveSteps[0] = 20.0;
    state.moveSteps[1] = 8.0;
    state.moveSteps[2] = 0.5;
    state.rotateStep = 22.5;
    return state;
}

TEST(EditCompass, SizeFollowsTheViewWithinItsLimits)
{
    struct Case {
        const char* what;
        int width;
        int height;
        bool zoomed;
        int side;
    };
    // One number stands for both sides, as the compass is square: 800 x 600 gives 175, which comes
    // back below as a rectangle of 175 x 175.
    const Case cases[] = {
        {"800 x 600", 800, 600, false, 175},
        {"a narrow view is raised to the least size", 300, 600, false, 100},
        {"zoomed in 1000 x 1000", 1000, 1000, true, 300},
        {"zoomed in a small view", 400, 400, true, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TEditCompass::sideFor(TRect(0, 0, c.width, c.height), c.zoomed), c.side);
    }
    TEditCompass compass;
    TCompassState state = stateOf(800, 600);
    // A view that does not start at 0 shows that the compass is placed in the same coordinates as
    // the view's own rectangle: 275 + 10 = 285.
    state.viewport.x = 275;
    compass.updateLayout(state, TGuiColors());
    EXPECT_EQ(compass.viewport, TRect(285, 10, 175, 175)) << "10 pixels in from the lower left corner";
}

TEST(EditCompass, CaptionsShowTheStepsAndSwitches)
{
    const TGuiColors colours;
    TEditCompass compass;
    TCompassState state = stateOf(800, 600);
    compass.updateLayout(state, colours);
    // The captions are looked up anew at each call, so the same lambda serves the second layout
    // further down.
    const auto text = [&](int index) { return compass.captions[index].text.toUTF8(); };
    EXPECT_EQ(text(ccStepX), "20");
    EXPECT_EQ(text(ccStepZ), "0.5");
    EXPECT_EQ(text(ccRotateStep), "22.5DEG");
    EXPECT_EQ(text(ccSnapping), "PS");
    // The colour is compared by address: a caption points into the TGuiColors given to
    // updateLayout, so that object has to outlive the reading of the captions.
    EXPECT_EQ(compass.captions[ccSnapping].colour, &colours.editor_compassOptionPosCap);
    EXPECT_EQ(text(ccKbMode), "ROT");
    EXPECT_EQ(text(ccProjection), "3D");
    EXPECT_TRUE(compass.captions[ccRotCtrl].visible);
    // Places: the steps in a row from the top left, the projection in the
    // bottom right corner with the keyboard mode left of it.
    EXPECT_EQ(compass.captions[ccStepY].rect.x, 10 + 2 * charWidth + 5);
    // "3D" is 14 pixels wide, so it starts at 175 - 14 - 10 = 151. In the same way the Y step
    // above starts at 29: the margin of 10, 14 for "20" and a gap of 5.
    EXPECT_EQ(compass.captions[ccProjection].rect.x, 175 - 2 * charWidth - 10);
    EXPECT_EQ(compass.captions[ccProjection].rect.y, 175 - lineHeight - 10);
    // "ROT" takes 21 pixels, and the 15 is the margin of 10 plus a gap of 5 between the two
    // captions: 175 - 14 - 21 - 15 = 125.
    EXPECT_EQ(compass.captions[ccKbMode].rect.x, 175 - 2 * charWidth - 3 * charWidth - 15);
    // The rotation step sits in a second row: margin 10, one text line of 12 and a gap of 5 make
    // 27.
    EXPECT_EQ(compass.captions[ccStepRot].rect.y, lineHeight + 15);

    // The same compass is laid out again, so texts, colours and visibility left from the first
    // round have to be replaced.
    state.perspective = false;
    state.partSnapping = false;
    state.gridRelative = true;
    state.kbEditMode = 2;
    compass.updateLayout(state, colours);
    EXPECT_FALSE(compass.captions[ccRotCtrl].visible) << "no rotation control in orthographic views";
    EXPECT_EQ(text(ccProjection), "2D");
    EXPECT_EQ(text(ccSnapping), "GS");
    EXPECT_EQ(compass.captions[ccSnapping].colour, &colours.editor_compassOptionNegCap);
    EXPECT_EQ(text(ccGrid), "REL");
    EXPECT_EQ(text(ccKbMode), "CEN");
}

// A view from above and in front, tilted so that every plane shows.
TMatrix tiltedOrientation()
{
    TMatrix ori;
    ori.setRotate(true, 35.0, 0.0, 1.0, 0.0);
    ori.mulRotateAB(true, 30.0, 1.0, 0.0, 0.0);
    return ori;
}

// Holds a zoomed compass in the perspective mode, with pick faces for the XZ plane and a camera
// that looks at it from a slant.
class EditCompassPickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the layout, because a zoomed compass has another side: 300 pixels for this
        // view.
        compass.zoomed = true;
        compass.updateLayout(stateOf(1000, 1000), TGuiColors());
        compass.setupPickFaces(editPlane);
        compass.setupCamera(tiltedOrientation());
    }
    // The compass pixel of a face's centre.
    void centreOf(int face, double& x, double& y)
    {
        TVec3d centre;
        // A face has four corners, and a quarter of each adds up to the centre.
        for (const TVec3f& p : compass.pickFaces[face].p) centre += TVec3d(p.x, p.y, p.z) * 0.25;
        // A failing ASSERT in a helper leaves only the helper; the calling test runs on with x and
        // y as they are.
        ASSERT_TRUE(compass.projectLocal(centre, x, y));
    }

    // Planes are numbered by the axis they leave out: 0 is YZ, 1 is XZ and 2 is XY, as the plane
    // items in the face table show.
    static constexpr int editPlane = 1;   // XZ
    TEditCompass compass;
};

TEST_F(EditCompassPickTest, PlaneFacesAndHandlesAreItemsExceptTheCurrentPlane)
{
    struct Case {
        const char* what;
        int face;
        int item;
    };
    const Case cases[] = {
        {"the top left handle", 0, ciMoveBoth},
        {"the top right handle", 2, ciMoveVertical},
        {"the bottom left handle", 3, ciMoveHorizontal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double x = 0.0;
        double y = 0.0;
        centreOf(c.face, x, y);
        // The last argument selects the perspective figure; the orthographic tests pass false.
        EXPECT_EQ(compass.hitItem(static_cast<int>(x), static_cast<int>(y), editPlane, true), c.item);
    }
    EXPECT_EQ(compass.hitItem(compass.viewport.width - 2, compass.viewport.height / 2, editPlane, true), ciNone);

    // The plane faces cross at the centre: each is taken where it faces the eye.
    struct Face {
        const char* what;
        double turnY;
        TVec3d point;
        int plane;
        int item;
    };
    // The first and third cases share camera and point and differ only in the current plane, so
    // that argument alone turns the XY face from an item into nothing.
    const Face faces[] = {
        {"the XY face seen from the front", 10.0, {0.6, 0.6, 0.0}, 1, ciPlaneFirst + 2},
        {"the YZ face seen from the side", 80.0, {0.0, 0.6, 0.6}, 1, ciPlaneFirst + 0},
        {"the current plane's face is no item", 10.0, {0.6, 0.6, 0.0}, 2, ciNone},
    };
    for (const Face& f : faces) {
        SCOPED_TRACE(f.what);
        TMatrix ori;
        ori.setRotate(true, f.turnY, 0.0, 1.0, 0.0);
        ori.mulRotateAB(true, 10.0, 1.0, 0.0, 0.0);
        // The camera has to be set before the projection, which would otherwise use the one of the
        // case before.
        compass.setupCamera(ori);
        double x = 0.0;
        double y = 0.0;
        ASSERT_TRUE(compass.projectLocal(f.point, x, y));
        EXPECT_EQ(compass.hitItem(static_cast<int>(x), static_cast<int>(y), f.plane, true), f.item);
    }
    const TRect& cell = compass.captions[ccSnapping].rect;
    // The item of an option cell is ciCellFirst plus its caption index, so the two numberings have
    // to stay in step.
    EXPECT_EQ(compass.hitItem(cell.x + 1, cell.y + 1, editPlane, true), ciCellFirst + int(ccSnapping))
        << "the option cells come first";
}

TEST_F(EditCompassPickTest, LookAtDragsFollowTheGridPlane)
{
    // The point has y = 0 and so lies in the XZ plane; only such a point can come back from
    // pointOnPlane unchanged.
    const TVec3d start(1.0, 0.0, -2.0);
    double x = 0.0;
    double y = 0.0;
    ASSERT_TRUE(compass.projectLocal(start, x, y));
    TVec3d back;
    ASSERT_TRUE(compass.pointOnPlane(x, y, editPlane, back));
    EXPECT_NEAR((back - start).length(), 0.0, 1e-6) << "a plane point is found again under its own pixel";

    const TVec3d target(3.0, 0.0, 1.5);
    // From here x and y are the pointer's place at the end of the drag, no longer the start's
    // pixel.
    ASSERT_TRUE(compass.projectLocal(target, x, y));
    struct Case {
        const char* what;
        int drag;
        TVec3d shift;
    };
    // The full shift is target minus start, (3 - 1, 0, 1.5 + 2) = (2, 0, 3.5). The axes of the XZ
    // plane are X first and Z second, so a vertical drag keeps 3.5 and a horizontal one keeps 2.
    const Case cases[] = {
        {"free in the plane", cdMove, {2.0, 0.0, 3.5}},
        {"vertical keeps to the second axis", cdMoveVertical, {0.0, 0.0, 3.5}},
        {"horizontal keeps to the first axis", cdMoveHorizontal, {2.0, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TVec3d shift;
        ASSERT_TRUE(compass.dragShift(start, x, y, editPlane, c.drag, shift));
        EXPECT_NEAR((shift - c.shift).length(), 0.0, 1e-6);
    }
}

TEST(EditCompass, OrthographicMoveButtonsAndTheirScale)
{
    // Without images the buttons are 32 pixels square, a tenth of the side in
    // from the left or right and a fifth from the top or bottom.
    TEditCompass compass;
    compass.zoomed = true;
    TCompassState state = stateOf(1000, 1000);
    state.perspective = false;
    compass.updateLayout(state, TGuiColors());
    compass.layoutMoveButtons(300);
    // The near places are 300 / 10 = 30 and 300 / 5 = 60, the far ones 300 - 30 - 32 = 238 and 300
    // - 60 - 32 = 208. The order is top left, bottom right, top right, bottom left.
    const TRect expected[] = {TRect(30, 60, 32, 32), TRect(238, 208, 32, 32), TRect(238, 60, 32, 32),
                              TRect(30, 208, 32, 32)};
    for (int i = 0; i < compassHandleCount; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(compass.moveButtons[i], expected[i]);
        const TRect& r = compass.moveButtons[i];
        // The item number is ciMoveBoth plus the button's index, so reordering the buttons would
        // change what each one does.
        EXPECT_EQ(compass.hitItem(r.x + r.width / 2, r.y + r.height / 2, 1, false), ciMoveBoth + i);
        EXPECT_EQ(compass.hitItem(r.x + r.width, r.y + r.height / 2, 1, false), ciNone) << "the right edge is out";
    }
    const TRect& hidden = compass.captions[ccRotCtrl].rect;
    EXPECT_EQ(compass.hitItem(hidden.x + 1, hidden.y + 1, 1, false), ciNone)
        << "the rotation control cell is no item in orthographic views";

    // The look-at moves whole model units per pixel: a view 1000 wide over a
    // compass 300 wide gives 3, not 3.33; y runs down on screen, up in the eye.
    struct Case {
        const char* what;
        double dx;
        double dy;
        int viewWidth;
        int drag;
        TVec3d shift;
    };
    // 1000 / 300 is cut to 3, so 10 pixels right give -30 and 4 pixels down give 12. For a view
    // 250 wide the same division gives 0, hence no movement.
    const Case cases[] = {
        {"free", 10.0, 4.0, 1000, cdMove, {-30.0, 12.0, 0.0}},
        {"vertical only", 10.0, 4.0, 1000, cdMoveVertical, {0.0, 12.0, 0.0}},
        {"horizontal only", 10.0, 4.0, 1000, cdMoveHorizontal, {-30.0, 0.0, 0.0}},
        {"a view narrower than the compass moves nothing", 10.0, 4.0, 250, cdMove, {0.0, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TVec3d shift = TEditCompass::orthoShift(c.dx, c.dy, c.viewWidth, 300, c.drag);
        EXPECT_NEAR((shift - c.shift).length(), 0.0, 1e-9);
    }
    // A width of 0 cannot be divided by, so it has to be answered before the scale is worked out.
    EXPECT_NEAR(TEditCompass::orthoShift(10.0, 4.0, 1000, 0, cdMove).length(), 0.0, 1e-9)
        << "a compass without width moves nothing";
}

TEST(EditCompass, RestingOrthographicFigureTakesThePointerOnlyOnItsShape)
{
    TEditCompass compass;
    compass.updateLayout(stateOf(800, 600), TGuiColors());
    compass.setupCamera(TMatrix());
    struct Case {
        const char* what;
        double x;
        double y;
        bool over;
    };
    // Points of the figure's plane: the L lies along the left and bottom sides.
    const Case cases[] = {
        {"the corner square", -4.7, -4.7, true},
        {"the vertical arm", -7.5, 5.0, true},
        {"the horizontal arm", 5.0, -7.5, true},
        {"the empty centre", 0.0, 0.0, false},
        {"beside the vertical arm's top", -3.0, 5.0, false},
        {"past the horizontal arm's end", 8.5, -7.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double x = 0.0;
        double y = 0.0;
        // The case points are given in the eye's frame, at the depth compassModelDistance in front
        // of the eye, where the figure lies.
        ASSERT_TRUE(compass.projectEye(TVec3d(c.x, c.y, -compassModelDistance), x, y));
        EXPECT_EQ(compass.overOrthoFigure(x, y), c.over);
    }
}

}  // namespace

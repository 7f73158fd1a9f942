// The edit view's camera on a small model: projection and clipping, fitting,
// zooming, preset directions and the edit plane, keyboard directions, grid
// points, the pin under the pointer and the region selection's depth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>
#include <memory>
#include <string>

#include "app/shell/env_manager.h"
#include "app/shell/input_event.h"
#include "app/shell/input_state.h"
#include "base/bounding_box.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "base/log_main_context.h"
#include "base/pick_ray.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_menu_kind.h"
#include "edit/hot_int_obj.h"
#include "edit/move_stepping_set.h"
#include "edit/mutation_list.h"
#include "edit/mutation_list_event.h"
#include "edit/selection_change_event.h"
#include "edit/session_event.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/lines/ld_step_list.h"
#include "library/ld_job_result.h"
#include "ldraw/lines/line_path.h"
#include "menu/menu_manager.h"
#include "menu/menu_vocabulary.h"
#include "render/rot_ctrl.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "support/scoped_global.h"
#include "view/edit_compass.h"
#include "view/edit_rect.h"
#include "view/edit_view.h"
#include "view/edit_view_event.h"
#include "view/edit_win.h"
#include "view/editing_pin.h"
#include "view/hot_widget_obj.h"
#include "view/info_box_hot_obj.h"
#include "view/part_info_panel.h"
#include "view/region_select.h"
#include "view/view_info_boxes.h"

namespace {

// Drives an edit view's camera and pointer handling on a model of one brick and compares the
// outcome with numbers worked out by hand. The fixture loads the document, opens an editing
// session on it and gives a view a fixed viewport of 800 by 600. A typical test sets the camera,
// brings the projection up to date, turns a world point into a canvas pixel and sends pointer
// events there. It then reads back the drag state, the selection, the hot object or the menu.
// Later tests also swap global managers for local ones, for the length of the test, to watch
// events, notices and menus.
constexpr int viewWidth = 800;
constexpr int viewHeight = 600;

// The brick spans x -20..20, y -24..0, z -10..10.
class EditViewTest : public vornik::test::DocumentFixture {
protected:
    // The order matters: the document comes first, then the brick's mesh, then the global edit
    // manager, and only then the session and the view that depend on them.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // Three subfiles in one text: a main model with a single reference to the brick at the
        // origin, an empty model, and the brick, whose one quad spans its whole box. The reference
        // is what getLine(2) of the main model gives in the tests below.
        TLDFile* file = loadText("model.mpd", {"0 FILE main.ldr", "0 Main",
                                               "1 4 0 0 0 1 0 0 0 1 0 0 0 1 brick.dat",
                                               "0 FILE empty.ldr", "0 Empty",
                                               "0 FILE brick.dat", "0 Brick", "0 Name: brick.dat",
                                               "0 !LDRAW_ORG Part", "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10"});
        for (TLDSubFile* sub : file->subFiles) sub->checkDependencies();
        main = file->subFiles[0];
        empty = file->subFiles[1];
        // The brick gets its mesh, as the library's workers give it.
        brick = file->subFiles[2];
        // The state turns ready only if the mesh was really made. Tests that pick or select the
        // brick assert this state first, so a failed preparation shows up there and not as a
        // puzzling miss.
        if (brick->prepData()) brick->state = sfReady;
        // The global points at the fixture's own manager before the first session is made, and the
        // scoped object puts the former value back in TearDown.
        useEdits = std::make_unique<vornik::test::TScopedGlobal<TEditManager>>(editMan, &edits);
        session = edits.newSession(main, false);
        view = makeView(session);
    }
    void TearDown() override
    {
        // The view goes while its session still lives, because a view that is destroyed also
        // clears the hot object it left in the session.
        view.reset();
        // Sessions go before the documents they edit.
        while (edits.sessions.count > 0) edits.closeSession(edits.sessions[0]);
        useEdits.reset();
        DocumentFixture::TearDown();
    }
    // Gives the caller a view on the shared window. Several views can exist at once on one
    // session, which the tests use to start each case from an untouched camera; the session has to
    // outlive the view.
    std::unique_ptr<TEditView> makeView(TEditManagerSession* forSession)
    {
        auto made = std::make_unique<TEditView>(&win, forSession);
        // No canvas is there to report its size, so the viewport is set by hand. Without it the
        // pixel positions and the 4:3 proportions expected below would have no basis.
        made->viewTransform.viewportWidth = viewWidth;
        made->viewTransform.viewportHeight = viewHeight;
        return made;
    }
    // Selects the brick by its path, which here has one step: the reference line in the main
    // model. A deeper part would need a line for each level.
    void selectBrick()
    {
        TLinePath path;
        path.add(main->getLine(2));
        session->selection.selectItem(path, nullptr, false, 0, true);
    }
    // The canvas pixel of a world point.
    void pixelOf(const TVec3d& point, int& x, int& y)
    {
        // A change of size, direction or position leaves the projection out of date. Bringing it
        // up to date here lets a test move the camera and ask for a pixel straight away.
        if (view->dirty) view->setupProjection();
        // A failed assertion leaves this helper but not the test that called it, so x and y then
        // keep the values the caller gave them, mostly 0.
        ASSERT_TRUE(view->viewTransform.projectToWindow(x, y, true, point));
    }

    TEditManager edits;
    std::unique_ptr<vornik::test::TScopedGlobal<TEditManager>> useEdits;
    TLDSubFile* main = nullptr;
    TLDSubFile* empty = nullptr;
    TLDSubFile* brick = nullptr;
    TEditManagerSession* session = nullptr;
    // Declared before the view, which keeps a pointer to it, so that it is also destroyed after
    // the view.
    TEditWin win;
    std::unique_ptr<TEditView> view;
};

// With a visible width of 1000 the half width is 500, and 500 / 1207.1 is 0.4142, the tangent of
// 22.5 degrees. The distance thus stands for a horizontal field of view of 45 degrees.
TEST_F(EditViewTest, PerspectiveProjectionPutsTheEyeAtTheFittingDistance)
{
    view->setSize(1000.0);
    view->setupProjection();
    EXPECT_FALSE(view->dirty);
    EXPECT_NEAR(view->distance, 1207.1, 0.05);
    // The clipping range has to reach at least 200 in front of and behind the look-at point:
    // 1207.1 - 200 = 1007.1 and 1207.1 + 200 = 1407.1.
    EXPECT_LE(view->frustum.near, 1007.1 + 1e-3);
    EXPECT_GE(view->frustum.far, 1407.1 - 1e-3);
    // The look-at point lies on the view axis at the eye distance.
    const TMatrix& m = view->modelView;
    // Elements 12 to 14 are the translation of the matrix, so they tell where the world origin
    // lands in eye space. The view has not been moved and looks at that origin, which must end up
    // straight ahead, on the negative z axis.
    EXPECT_NEAR(m[12], 0.0, 1e-9);
    EXPECT_NEAR(m[13], 0.0, 1e-9);
    EXPECT_NEAR(m[14], -view->distance, 1e-9);
    // The visible width at the look-at point is the size.
    const double halfWidthThere = view->frustum.right / view->frustum.near * view->distance;
    // The ratio of right to near is the tangent of half the field of view. Scaled from the near
    // plane out to the eye distance it gives half the visible width there, 500.
    EXPECT_NEAR(2.0 * halfWidthThere, 1000.0, 1e-3);
    EXPECT_NEAR(view->frustum.right / view->frustum.top, double(viewWidth) / viewHeight, 1e-5);
}

TEST_F(EditViewTest, OrthographicViewOfAFlatModelUsesTheMinimumDepth)
{
    // One model is 24 high and the other has no geometry at all, yet both must come out with the
    // same depth of 400, from 1 to 401. A depth taken straight from the model would be too thin
    // for the first and nothing for the second.
    for (TEditManagerSession* target : {session, edits.newSession(empty, true)}) {
        auto flat = makeView(target);
        flat->setPerspective(false);
        flat->setupProjection();
        EXPECT_FLOAT_EQ(flat->frustum.near, 1.0f);
        EXPECT_FLOAT_EQ(flat->frustum.far, 401.0f);
        // Half of the 400 units a view shows before anything has set its size.
        EXPECT_FLOAT_EQ(flat->frustum.right, 200.0f);
        // The whole model lies in front of the eye.
        EXPECT_GT(flat->eyeOffset, 0.0);
    }
}

// fitModel tells by its result whether it changed the view. With true it leaves a view alone that
// already shows the model well, with false it fits in any case.
TEST_F(EditViewTest, FittingTheModel)
{
    auto emptyView = makeView(edits.newSession(empty, true));
    // An odd size that no fit would give, so that the 400 below can only come from the fit of the
    // empty model and not from a value left in place.
    emptyView->setSize(1234.0);
    EXPECT_TRUE(emptyView->fitModel(false));
    EXPECT_DOUBLE_EQ(emptyView->size, 400.0);

    // From the top the brick is 40 wide and 20 deep; the viewport is 4:3.
    view->setPerspective(false);
    EXPECT_TRUE(view->fitModel(false));
    // The width decides: 40 * 1.1 = 44. The depth of 20 with the same margin needs 22 units of
    // height, and at 4:3 that is a width of only 29.3.
    EXPECT_NEAR(view->size, 44.0, 1e-6);
    EXPECT_NEAR(view->position.x, 0.0, 1e-9);
    // The middle of the brick's height, which runs from -24 to 0; x and z are centred on the
    // origin already.
    EXPECT_NEAR(view->position.y, -12.0, 1e-9);
    EXPECT_NEAR(view->position.z, 0.0, 1e-9);
    EXPECT_FALSE(view->fitModel(true)) << "a model that fits and is centred is left alone";
    // The size still fits after this; only the centre is off, and that alone must be enough for a
    // new fit.
    view->setPosition(TVec3d(5.0, 0.0, 0.0), true);
    EXPECT_TRUE(view->fitModel(true)) << "a moved view is re-centred";
    EXPECT_NEAR(view->position.x, 0.0, 1e-9);

    view->setPerspective(true);
    EXPECT_TRUE(view->fitModel(false));
    // In perspective the near corners look larger, so the exact size depends on the direction. The
    // test only asks for more than the bare 40 and for something still close to the brick.
    EXPECT_GT(view->size, 40.0);
    EXPECT_LT(view->size, 200.0);
}

// Measures the picture itself: the eight corners of the model's box are projected after a fit, and
// their extent in pixels is compared with the viewport.
TEST_F(EditViewTest, AFittedModelsPictureFillsTheViewOnItsLimitingSide)
{
    struct Case {
        const char* what;
        bool perspective;
        // -1 keeps the direction a new view starts with; otherwise one of the preset directions.
        int direction;
        bool tilted;
    };
    const Case cases[] = {
        {"perspective from the default corner", true, -1, false},
        {"perspective from the right, tilted", true, vdRight, true},
        {"perspective from the front", true, vdFront, false},
        {"orthographic from the front", false, vdFront, false},
        {"orthographic from the top", false, vdTop, false},
    };
    TBoundingBox box;
    // The box is in world coordinates and does not depend on the camera, so one calculation serves
    // all the cases.
    main->calcBoundingBox(box, nullptr);
    ASSERT_TRUE(box.valid);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto fitted = makeView(session);
        fitted->setPerspective(c.perspective);
        if (c.direction >= 0) fitted->setViewAngle(c.direction, c.tilted);
        ASSERT_TRUE(fitted->fitModel(false));
        fitted->setupProjection();
        // The limits start inside out, the left one at the right edge and so on, so that the first
        // corner replaces all four of them.
        int left = viewWidth, right = 0, top = viewHeight, bottom = 0;
        for (int i = 0; i < TBoundingBox::cornerCount; i++) {
            int x = 0;
            int y = 0;
            ASSERT_TRUE(fitted->viewTransform.projectToWindow(x, y, true, box.corner(i)));
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        // A tenth to spare on the side that limits, centred both ways.
        const double filled = std::max(double(right - left) / viewWidth, double(bottom - top) / viewHeight);
        // 1 / 1.1 is 0.909. The tolerance of 0.01 is 8 pixels in the width and takes up the
        // rounding of corners to whole pixels.
        EXPECT_NEAR(filled, 1.0 / 1.1, 0.01);
        EXPECT_NEAR((left + right) / 2.0, viewWidth / 2.0, 2.0);
        EXPECT_NEAR((top + bottom) / 2.0, viewHeight / 2.0, 2.0);
    }
}

// One notch at size 400 takes off 100, with Ctrl 40 and with Ctrl and Shift 200. When the zoom is
// anchored at the pointer, the look-at point moves so that the spot under the pointer stays where
// it is.
TEST_F(EditViewTest, WheelZoomStepsAndAnchors)
{
    struct Case {
        const char* what;
        int zoomMode;
        bool ctrl, shift;
        double startSize;
        int pointerX;
        double newSize;
        double shiftX;   // the look-at point's move along the screen's x axis
    };
    // The right edge lies half the width from the centre: 200 units at size 400 and 150 at size
    // 300, so the look-at point moves 50. In the last case the half width goes from 12 to 10 and
    // the move is 2.
    const Case cases[] = {
        {"plain step about the centre", zmCenter, false, false, 400.0, 400, 300.0, 0.0},
        {"Ctrl", zmCenter, true, false, 400.0, 400, 360.0, 0.0},
        {"Ctrl and Shift", zmCenter, true, true, 400.0, 400, 200.0, 0.0},
        {"pointer at the centre", zmCursor, false, false, 400.0, 400, 300.0, 0.0},
        {"pointer at the right edge", zmCursor, false, false, 400.0, 800, 300.0, 50.0},
        {"selection or pointer without a selection", zmSelCursor, false, false, 400.0, 800, 300.0, 50.0},
        {"selection or centre without a selection", zmSelCenter, false, false, 400.0, 800, 300.0, 0.0},
        {"never below 20, the shift computed with 20", zmCursor, true, true, 24.0, 800, 20.0, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        edits.zoomMode = c.zoomMode;
        // Each case starts at the origin again, since an anchored zoom before it may have moved
        // the view.
        view->setPosition(TVec3d(), false);
        view->setSize(c.startSize);
        TMatrix ori;
        view->getViewOri(ori, false);
        TInputState wheel;
        wheel.kind = ptrWheel;
        wheel.wheel = 1;
        wheel.ctrlDown = c.ctrl;
        wheel.shiftDown = c.shift;
        wheel.x = c.pointerX;
        wheel.y = viewHeight / 2;
        // The call to wheelZoom skips mouseInput, so the pointer's position is given to the view
        // by hand before the zoom asks for it.
        view->trackPointer(wheel);
        EXPECT_TRUE(view->wheelZoom(wheel, false));
        EXPECT_DOUBLE_EQ(view->size, c.newSize);
        // The move seen on screen: the world move turned by the view.
        const TVec3d& p = view->position;
        // Elements 0, 4 and 8 are the view's x row in a matrix stored by columns. Multiplying by
        // the row turns the world move into a move along the screen, whatever direction the view
        // looks in.
        const double screenX = p.x * ori[0] + p.y * ori[4] + p.z * ori[8];
        const double screenY = p.x * ori[1] + p.y * ori[5] + p.z * ori[9];
        EXPECT_NEAR(screenX, c.shiftX, 1e-9);
        EXPECT_NEAR(screenY, 0.0, 1e-9);
    }
    view->setSize(20.0);
    TInputState in;
    in.wheel = 1;
    // At 20 the size cannot go down any more, and the result false says that nothing changed.
    EXPECT_FALSE(view->wheelZoom(in, true)) << "nothing to zoom in below the minimum";
}

// Writes each preset direction into a matrix, has the matrix recognised as that direction again,
// and then lets the view turn to it and choose the edit plane that faces the viewer.
TEST_F(EditViewTest, PresetDirectionsAndTheEditPlaneTheyFace)
{
    struct Case {
        int dir;
        int plane;
    };
    const Case cases[] = {{vdLeft, epYZ},  {vdRight, epYZ}, {vdTop, epXZ},
                          {vdBottom, epXZ}, {vdFront, epXY}, {vdBack, epXY}};
    for (const Case& c : cases) {
        TMatrix ori;
        // This and the next line are the round trip: the code read back from the matrix must be
        // the one that wrote it, so no two presets may share a matrix.
        TEditView::setPresetOri(ori, c.dir, false);
        EXPECT_EQ(TEditView::getViewDirCode(ori), c.dir) << c.dir;
        // Looking straight along an axis counts that axis as 40 degrees off:
        // the direction decides.
        EXPECT_TRUE(view->setViewAngle(c.dir, false));
        EXPECT_EQ(view->editPlane, c.plane) << c.dir;
    }
    TMatrix unchanged;
    // A marker in the translation. Direction 9 is none of the presets, and the matrix must come
    // back as it went in.
    unchanged[12] = 7.0;
    TEditView::setPresetOri(unchanged, 9, false);
    EXPECT_DOUBLE_EQ(unchanged[12], 7.0);
}

// The plane chosen is the one at right angles to the axis nearest the view direction: XY for Z, XZ
// for Y and YZ for X. When X and Z are equally near and Y is further away, Z wins.
TEST_F(EditViewTest, PlaneChoiceFromAxisAngles)
{
    struct Case {
        const char* what;
        double aX, aY, aZ;
        int plane;
    };
    const Case cases[] = {
        {"no axis near the view direction", 50.0, 45.0, 70.0, epYZ},
        {"30 to Z, 70 to X", 70.0, 68.6, 30.0, epXY},
        {"Z and X tied, Y further", 30.0, 60.0, 30.0, epXY},
        {"Z and X tied, Y nearer", 30.0, 20.0, 30.0, epXZ},
        {"X nearest", 10.0, 80.0, 80.0, epYZ},
        {"Y nearest", 80.0, 10.0, 80.0, epXZ},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TEditView::choosePlaneFromAngles(c.aX, c.aY, c.aZ, epYZ), c.plane) << c.what;
}

TEST_F(EditViewTest, OrthographicOrientationInAPickModeKeepsThePlane)
{
    view->setPerspective(false);
    // The rest relies on this start: from XZ, a front view would normally lead to XY, so a plane
    // that is kept can be told from one that is chosen anew.
    ASSERT_EQ(view->editPlane, epXZ);
    // The mode that a press on the pin's move arrow sets, as the drag test further down shows. A
    // plane that changed in the middle of such a drag would change what the pointer's moves mean.
    session->pickMode = 4;
    TMatrix front;
    TEditView::setPresetOri(front, vdFront, false);
    view->applyOrthoOri(front);
    EXPECT_EQ(view->editPlane, epXZ);
    EXPECT_FALSE(view->orthoOriPending[epXY]);
    session->pickMode = 0;
    // The same orientation once more, now with no pick mode, so the only difference between the
    // two results is the mode.
    view->applyOrthoOri(front);
    EXPECT_EQ(view->editPlane, epXY);
}

TEST_F(EditViewTest, KeyboardDirections)
{
    int counts[3];
    // With the third argument true the direction is the axis itself, here 1 for Y, and the second
    // argument gives the sign. The view's direction plays no part.
    EXPECT_TRUE(view->keyMoveDir(1, true, true, counts));
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[1], -1);
    EXPECT_EQ(counts[2], 0);
    // Axes run from 0 to 2, so 3 is refused.
    EXPECT_FALSE(view->keyMoveDir(3, false, true, counts));

    // From the front in plane XY: X runs right, Y runs down the screen
    // (LDraw's -Y is up), Z away from the viewer.
    view->setViewAngle(vdFront, false);
    ASSERT_EQ(view->editPlane, epXY);
    struct Case {
        int direction;
        bool negative;
        int counts[3];
    };
    // Without the axis flag the directions are the screen's: 0 to the right, 1 up and 2 toward the
    // viewer. From the front, up is -Y, so direction 1 gives -1 on Y, and toward the viewer is -Z.
    const Case cases[] = {{0, false, {1, 0, 0}}, {0, true, {-1, 0, 0}}, {1, false, {0, -1, 0}},
                          {2, false, {0, 0, -1}}, {2, true, {0, 0, 1}}};
    for (const Case& c : cases) {
        ASSERT_TRUE(view->keyMoveDir(c.direction, c.negative, false, counts));
        EXPECT_EQ(counts[0], c.counts[0]) << c.direction << c.negative;
        EXPECT_EQ(counts[1], c.counts[1]) << c.direction << c.negative;
        EXPECT_EQ(counts[2], c.counts[2]) << c.direction << c.negative;
    }
}

TEST_F(EditViewTest, GridPointUnderThePointerKeepsTheLockedAxes)
{
    view->setPerspective(false);
    view->setViewAngle(vdTop, false);
    view->setSize(400.0);
    // Off the grid of 10 on purpose: a locked axis must keep 3 or 7 exactly, and a value that was
    // snapped by mistake would show up as 0 or 10.
    session->workPos = TVec3d(3.0, -8.0, 7.0);
    // A grid of 10 on every axis.
    auto tens = std::make_unique<TMoveSteppingSet>();
    tens->setValues(TWideString("Tens"), 10.0, 10.0, 10.0, 5, 5, 5, 10.0);
    // The manager takes over the stepping set and answers with its index, which the session then
    // uses as its move step.
    session->stepMoveIndex = edits.moveSteppingSets.add(std::move(tens));
    int x = 0;
    int y = 0;
    // At 400 units over 800 pixels one pixel is half a unit. Rounding to a pixel therefore cannot
    // carry 41 or -29 past the middle between two grid lines, and they snap to 40 and -30.
    pixelOf(TVec3d(41.0, -8.0, -29.0), x, y);
    TInputState pointer;
    pointer.x = x;
    pointer.y = y;
    // getGridPoint takes no position of its own; it works from the pointer position recorded here.
    view->trackPointer(pointer);
    struct Case {
        bool lockFirst, lockSecond;
        TVec3d point;
    };
    // Snapped to the move step of 10 on both plane axes.
    const Case cases[] = {{false, false, TVec3d(40.0, -8.0, -30.0)},
                          {true, false, TVec3d(3.0, -8.0, -30.0)},
                          {false, true, TVec3d(40.0, -8.0, 7.0)}};
    for (const Case& c : cases) {
        TVec3d point;
        ASSERT_TRUE(view->getGridPoint(point, c.lockFirst, c.lockSecond, true));
        EXPECT_NEAR(point.x, c.point.x, 1e-6) << c.lockFirst << c.lockSecond;
        // Y comes from the work position in each case. Seen from the top the plane is XZ, and the
        // height of -8 is not snapped, although it is no multiple of 10.
        EXPECT_NEAR(point.y, c.point.y, 1e-6) << c.lockFirst << c.lockSecond;
        EXPECT_NEAR(point.z, c.point.z, 1e-6) << c.lockFirst << c.lockSecond;
    }
}

// Finds the pin's parts in world space from its placement matrix, projects each spot to a pixel
// and sends a pick ray back through it. The part hit depends on the place and, at the pin's
// arrows, also on the edit mode.
TEST_F(EditViewTest, PinPartsUnderThePointer)
{
    selectBrick();
    view->setSize(600.0);   // pin scale 1
    view->setupProjection();
    TMatrix placement;
    bool flipped = false;
    // The columns of the placement are the pin's own axes: elements 0 to 2 and 8 to 10 run
    // sideways, and 4 to 6 run along the shaft, with the head on the negative side. The brick sits
    // at the origin, so the translation can be left out of the sums below.
    ASSERT_TRUE(view->getPinPlacement(placement, flipped));
    // The head points toward the viewer.
    const TVec3d head(-placement[4], -placement[5], -placement[6]);
    // Turns the direction by the rotation part of the view matrix alone. In eye space the viewer
    // looks along -z, so a positive z points back toward the eye.
    const TVec3d eyeHead(head.x * view->modelView[0] + head.y * view->modelView[4] + head.z * view->modelView[8],
                         head.x * view->modelView[1] + head.y * view->modelView[5] + head.z * view->modelView[9],
                         head.x * view->modelView[2] + head.y * view->modelView[6] + head.z * view->modelView[10]);
    EXPECT_GT(eyeHead.z, 0.0);
    // The disc and the arrow cross share a centre 26 units below the tip. The height is negative
    // because the head lies on the negative side of the shaft's axis.
    const double centreHeight = -(TEditingPin::defaultLength - 26);
    const TVec3d discCentre(placement[4] * centreHeight, placement[5] * centreHeight, placement[6] * centreHeight);
    // Off the centre vertex of the arrow cross, inside its octagon.
    const TVec3d besideCentre = discCentre + TVec3d(placement[0], placement[1], placement[2]) * 3.0;
    struct Case {
        const char* what;
        int mode;
        TVec3d at;
        int id;
    };
    // The same spot beside the centre is tried in two modes and must give two ids, one for moving
    // the selection and one for moving its centre.
    const Case cases[] = {
        {"the disc in rotate mode", kemRotate, discCentre, phiDisc},
        {"the arrows' centre in move mode", kemMove, besideCentre, phiMovePlane},
        {"the arrows' centre in centre move mode", kemCenMove, besideCentre, phiCenMovePlane},
        {"an arrow along X in move mode", kemMove, discCentre + TVec3d(placement[0], placement[1], placement[2]) * 20.0, phiMoveX},
        {"an arrow along Z in move mode", kemMove, discCentre + TVec3d(placement[8], placement[9], placement[10]) * 20.0, phiMoveZ},
        {"the foot", kemMove, TVec3d(), phiFoot},
    };
    for (const Case& c : cases) {
        // Set before the pick, because the mode decides which parts the pin offers under the ray.
        view->kbEditMode = c.mode;
        int x = 0;
        int y = 0;
        pixelOf(c.at, x, y);
        // A new ray for each case, so a hit recorded for the case before cannot stand in for a
        // missing one.
        TPickRay ray;
        ASSERT_TRUE(view->makePickRay(x, y, ray));
        TInputState input;
        input.x = x;
        input.y = y;
        EXPECT_TRUE(view->pin->registerPicks(ray, input)) << c.what;
        EXPECT_EQ(ray.hitId, c.id) << c.what;
        EXPECT_EQ(ray.hitKind, pinHitKind) << c.what;
    }
    // The pin stands on the selection. With that cleared it must register nothing, even for a ray
    // through the middle of the view, where it stood a moment ago.
    session->selection.clearSel(0);
    TPickRay ray;
    view->makePickRay(viewWidth / 2, viewHeight / 2, ray);
    TInputState input;
    EXPECT_FALSE(view->pin->registerPicks(ray, input)) << "no pin without a selection";
}

TEST_F(EditViewTest, RegionSelectionDragAndDepth)
{
    view->setupProjection();
    TRegionSelect& region = *view->rectSelect;
    TInputState at;
    at.x = 100;
    at.y = 100;
    region.begin(at);
    struct Move {
        int x, y;
        bool moved;
    };
    // All three moves are measured from the start at 100, 100. The first is 4 pixels on both axes,
    // 5.7 in a straight line, and still no drag, while 5 along one axis is: the axes are compared
    // one at a time.
    const Move moves[] = {{104, 96, false}, {100, 104, false}, {105, 100, true}};
    for (const Move& m : moves) {
        at.x = m.x;
        at.y = m.y;
        EXPECT_EQ(region.drag(at), m.moved) << m.x << "," << m.y;
    }
    // The far side may move back by the depth of the view less one step, so that at least one step
    // of depth stays selectable.
    const int room = int(view->frustum.far - view->frustum.near) - TRegionSelect::depthStep;
    // Makes sure of room for more than two steps; with less, the first step and the upper limit
    // could not be told apart.
    ASSERT_GT(room, 2 * TRegionSelect::depthStep);
    TInputState wheel;
    wheel.wheel = 1;
    EXPECT_FALSE(region.wheel(wheel)) << "the far side never comes before 0";
    wheel.wheel = -1;
    EXPECT_TRUE(region.wheel(wheel));
    EXPECT_EQ(region.depthOffset, TRegionSelect::depthStep);
    // Far more notches than needed, as each one moves by a whole step. The offset must stop at the
    // limit exactly, even where the last step would pass it.
    for (int i = 0; i < room; ++i) region.wheel(wheel);
    EXPECT_EQ(region.depthOffset, room);
    region.cancel();
}

// Runs a whole region selection, from begin over drag to finish, on the view's region selector
// directly, without going through pointer events.
TEST_F(EditViewTest, RegionSelectionSelectsTheLinesInside)
{
    // The lines are selected by where their mesh lies in the region, so a brick without one would
    // make the empty results below pass for the wrong reason.
    ASSERT_TRUE(brick->renderData);
    ASSERT_EQ(brick->state, sfReady);
    view->setupProjection();
    int x = 0;
    int y = 0;
    pixelOf(TVec3d(0.0, -12.0, 0.0), x, y);
    struct Case {
        const char* what;
        int x0, y0, x1, y1;
        int selected;
        bool preselected = false;
    };
    // At 400 units over 800 pixels a unit is about 2 pixels, and the brick some 80 pixels wide. A
    // region of 300 around its centre takes it whole, and one that starts 250 to the right misses
    // it.
    const Case cases[] = {
        {"around the brick", x - 150, y - 150, x + 150, y + 150, 1},
        {"beside the brick", x + 250, y + 150, x + 350, y + 250, 0},
        {"a click that never left its start", x - 2, y - 2, x + 2, y + 2, 0},
        {"around the brick already selected", x - 150, y - 150, x + 150, y + 150, 1, true},
    };
    for (const Case& c : cases) {
        // The cases share one session, so what one of them selected must not count for the next.
        session->selection.clearSel(0);
        // A brick that is selected already must still count as one item afterwards, neither
        // dropped nor added a second time.
        if (c.preselected) selectBrick();
        TInputState at;
        at.x = c.x0;
        at.y = c.y0;
        view->rectSelect->begin(at);
        at.x = c.x1;
        at.y = c.y1;
        // In the click case this move is 4 pixels on each axis, below the 5 that make a drag, and
        // finish must then select nothing.
        view->rectSelect->drag(at);
        EXPECT_TRUE(view->rectSelect->finish()) << c.what;
        EXPECT_EQ(session->selection.itemCount(), c.selected) << c.what;
    }
}

// ---- pointer input ----

TInputState pointerEvent(int kind, int x, int y)
{
    TInputState input;
    input.kind = kind;
    input.x = x;
    input.y = y;
    return input;
}

TEST_F(EditViewTest, ButtonDragsRotateOrPanTheCamera)
{
    struct Case {
        const char* what;
        bool perspective;
        bool shift;
        bool right;
        int dragState;
        bool turns;
        bool moves;
    };
    // What a left drag does depends on the projection and on Shift: it rotates in perspective, and
    // pans with Shift or in an orthographic view.
    const Case cases[] = {
        {"left drag in perspective rotates", true, false, false, vdsRotating, true, false},
        {"Shift and left drag in perspective pans", true, true, false, vdsPanning, false, true},
        {"left drag in an orthographic view pans", false, false, false, vdsPanning, false, true},
        {"right drag in perspective rotates", true, false, true, vdsRotating, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A view of its own for each case, since a turn or a pan would otherwise become the
        // starting point of the next.
        auto v = makeView(session);
        v->setPerspective(c.perspective);
        v->setupProjection();
        TMatrix oriBefore;
        v->getViewOri(oriBefore, false);
        const TVec3d posBefore = v->position;
        // Off the model: a press on a part acts on the part.
        TInputState press = pointerEvent(c.right ? ptrRightDown : ptrLeftDown, 40, 40);
        press.leftDown = !c.right;
        press.rightDown = c.right;
        press.shiftDown = c.shift;
        v->mouseInput(press);
        EXPECT_TRUE(press.handled);
        // The move copies the press with its held buttons and its modifier. The handled mark comes
        // along too and is cleared below, or the move would arrive as already dealt with.
        TInputState move = press;
        move.kind = ptrMotion;
        move.x = 100;
        move.y = 70;
        move.handled = false;
        v->mouseInput(move);
        // A right drag starts at its first move and turns from the next.
        move.x += 30;
        v->mouseInput(move);
        // Checked before the release, which puts the state back to idle.
        EXPECT_EQ(v->dragState, c.dragState);
        TMatrix oriAfter;
        v->getViewOri(oriAfter, false);
        // Rotation and position are checked separately, so a drag that both turned and shifted the
        // view would not pass for either one.
        EXPECT_EQ(!oriAfter.isNear(&oriBefore, false, true, 1e-9), c.turns);
        EXPECT_EQ((v->position - posBefore).length() > 1e-6, c.moves);
        TInputState release = move;
        release.kind = c.right ? ptrRightUp : ptrLeftUp;
        // On the release the button is no longer held; the kind alone still says which one went
        // up.
        release.leftDown = release.rightDown = false;
        v->mouseInput(release);
        EXPECT_EQ(v->dragState, vdsIdle);
    }
}

TEST_F(EditViewTest, RightClickCtrlRegionAndWheel)
{
    view->setupProjection();
    TInputState press = pointerEvent(ptrRightDown, 400, 300);
    press.rightDown = true;
    view->mouseInput(press);
    // A right press alone decides nothing yet. It waits to see whether a move makes it a drag or
    // the release makes it a click.
    EXPECT_EQ(view->dragState, vdsMenuPending);
    TInputState release = pointerEvent(ptrRightUp, 400, 300);
    view->mouseInput(release);
    EXPECT_EQ(view->dragState, vdsIdle) << "a click without moving ends with the context menu";

    // Ctrl with a right drag selects a region; the wheel goes to the region.
    int x = 0;
    int y = 0;
    pixelOf(TVec3d(0.0, -12.0, 0.0), x, y);
    press = pointerEvent(ptrRightDown, x - 150, y - 150);
    press.rightDown = true;
    view->mouseInput(press);
    TInputState move = pointerEvent(ptrMotion, x - 149, y - 149);
    // Ctrl is set on the move and not on the press: what the right drag becomes is settled by the
    // first move, here of a single pixel.
    move.rightDown = move.ctrlDown = true;
    view->mouseInput(move);
    EXPECT_EQ(view->dragState, vdsRegion);
    move.x = x + 150;
    move.y = y + 150;
    view->mouseInput(move);
    // Kept to compare with after the wheel has been turned, first during the drag and then again
    // after it.
    const double size = view->size;
    TInputState wheel = pointerEvent(ptrWheel, x, y);
    wheel.wheel = -1;
    view->mouseInput(wheel);
    EXPECT_DOUBLE_EQ(view->size, size) << "no zoom while a region is dragged";
    // The notch that did not zoom has moved the region's far side by one step instead.
    EXPECT_EQ(view->rectSelect->depthOffset, TRegionSelect::depthStep);
    release = pointerEvent(ptrRightUp, x + 150, y + 150);
    view->mouseInput(release);
    EXPECT_EQ(view->dragState, vdsIdle);
    EXPECT_EQ(session->selection.itemCount(), 1);

    // The same notch as before, after the release. Turned this way it zooms out, so the size
    // grows.
    view->mouseInput(wheel);
    EXPECT_GT(view->size, size) << "the wheel zooms again";
}

// Goes through mouseInput from the hover to the release, so it covers the chain from the pin part
// under the pointer to the session's pick mode and the drag target.
TEST_F(EditViewTest, DraggingThePinsXArrowMovesAlongXByWholeSteps)
{
    selectBrick();
    view->setViewAngle(vdTop, false);
    view->setSize(600.0);
    view->kbEditMode = kemMove;
    view->setupProjection();
    TMatrix placement;
    bool flipped = false;
    ASSERT_TRUE(view->getPinPlacement(placement, flipped));
    const double height = -(TEditingPin::defaultLength - 26);
    // The spot 20 units along the pin's X arrow, out from the centre of the cross, 26 below the
    // tip.
    const TVec3d arrow = TVec3d(placement[4], placement[5], placement[6]) * height +
                         TVec3d(placement[0], placement[1], placement[2]) * 20.0;
    int x = 0;
    int y = 0;
    pixelOf(arrow, x, y);
    TInputState hover = pointerEvent(ptrMotion, x, y);
    // The press acts on the part that the hover found, so the move has to come first.
    view->mouseInput(hover);
    ASSERT_EQ(view->widgetHotId, phiMoveX);
    TInputState press = pointerEvent(ptrLeftDown, x, y);
    press.leftDown = true;
    view->mouseInput(press);
    EXPECT_EQ(session->pickMode, 4);
    ASSERT_TRUE(view->hasDragTarget);
    // Before any move the target is where the selection stands, at the origin.
    EXPECT_NEAR(view->dragTarget.x, 0.0, 1e-9);
    struct Move {
        int dx, dy;
    };
    // The offsets count from the press and do not add up. At 600 units over 800 pixels, 37 pixels
    // are about 28 units, which must still come out as whole move steps; the second pair adds a
    // sideways part, which must not reach Y or Z.
    for (const Move& m : {Move{37, 0}, Move{-81, 23}, Move{60, -40}}) {
        TInputState move = pointerEvent(ptrMotion, x + m.dx, y + m.dy);
        move.leftDown = true;
        view->mouseInput(move);
        ASSERT_TRUE(view->hasDragTarget);
        // Divided by the session's own step, so the check holds for whatever step is set.
        const double steps = view->dragTarget.x / session->getMoveStep(0);
        EXPECT_NEAR(steps, std::round(steps), 1e-9) << m.dx << "," << m.dy;
        EXPECT_NEAR(view->dragTarget.y, 0.0, 1e-9);
        EXPECT_NEAR(view->dragTarget.z, 0.0, 1e-9) << "only X changes";
    }
    // Makes sure that the last move really left the start, or the return to 0 after the release
    // would prove nothing.
    EXPECT_NE(view->dragTarget.x, 0.0);
    // Released back where it was pressed, with no move in between (the
    // canvas drops a move still waiting when a button goes up): the
    // selection ends under the release, where it started.
    TInputState release = pointerEvent(ptrLeftUp, x, y);
    view->mouseInput(release);
    EXPECT_EQ(session->pickMode, 0);
    EXPECT_FALSE(view->hasDragTarget);
    TVec3d selPos;
    ASSERT_TRUE(session->getSelPos(selPos));
    EXPECT_NEAR(selPos.x, 0.0, 1e-9);
}

// The release carries a position that no move has reported. The pan has to take in those last 50
// by 30 pixels before it ends.
TEST_F(EditViewTest, TheReleaseFinishesAPanAtItsOwnPosition)
{
    view->setupProjection();
    TVec3d grabbed;
    // The world point under the pixel where the pan begins; it serves as the mark to look for at
    // the end.
    ASSERT_TRUE(view->screenPlanePoint(400, 300, grabbed));
    TInputState press = pointerEvent(ptrLeftDown, 400, 300);
    press.leftDown = press.shiftDown = true;
    view->mouseInput(press);
    TInputState move = press;
    move.kind = ptrMotion;
    move.x = 420;
    view->mouseInput(move);
    ASSERT_EQ(view->dragState, vdsPanning);
    TInputState release = pointerEvent(ptrLeftUp, 470, 330);
    release.shiftDown = true;
    view->mouseInput(release);
    EXPECT_EQ(view->dragState, vdsIdle);
    // The pan has changed the position, so the projection must be worked out again before the mark
    // is projected.
    view->setupProjection();
    int x = 0;
    int y = 0;
    ASSERT_TRUE(view->viewTransform.projectToWindow(x, y, true, grabbed));
    // One pixel of tolerance for the rounding to whole pixels.
    EXPECT_NEAR(x, 470, 1) << "the grabbed point stays under the released pointer";
    EXPECT_NEAR(y, 330, 1);
}

TEST_F(EditViewTest, PinButtonsSwitchTheEditMode)
{
    selectBrick();
    view->setSize(600.0);
    view->setupProjection();
    TMatrix placement;
    bool flipped = false;
    ASSERT_TRUE(view->getPinPlacement(placement, flipped));
    const TVec3d up(placement[4], placement[5], placement[6]);
    const TVec3d side(placement[0], placement[1], placement[2]);
    struct Case {
        int levelFromTip;   // the middle of the bar segment
        int mode;
    };
    // The three buttons sit 6 units apart on the shaft, at 7, 13 and 19 below the tip. Rotate
    // comes first and again last, so it is also reached from another mode.
    for (const Case& c : {Case{7, kemRotate}, Case{13, kemMove}, Case{19, kemCenMove}, Case{7, kemRotate}}) {
        // The 3 units sideways move the spot off the middle line of the shaft but leave it on the
        // button.
        const TVec3d at = up * double(-(TEditingPin::defaultLength - c.levelFromTip)) + side * 3.0;
        int x = 0;
        int y = 0;
        pixelOf(at, x, y);
        TInputState hover = pointerEvent(ptrMotion, x, y);
        view->mouseInput(hover);
        TInputState press = pointerEvent(ptrLeftDown, x, y);
        press.leftDown = true;
        view->mouseInput(press);
        EXPECT_EQ(view->kbEditMode, c.mode) << c.levelFromTip;
        // Each press gets its release, so the next hover is not taken for a drag.
        TInputState release = pointerEvent(ptrLeftUp, x, y);
        view->mouseInput(release);
    }
}

TEST_F(EditViewTest, PanningKeepsTheGrabbedPointUnderThePointer)
{
    struct Case {
        const char* what;
        bool perspective;
        bool screenPlane;
    };
    const Case cases[] = {
        {"orthographic, screen plane", false, true},
        {"orthographic, edit plane", false, false},
        {"perspective, screen plane", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto v = makeView(session);
        // Without snapping the grabbed point is the exact spot under the pointer. A point moved to
        // the grid would sit some pixels away from the start, and the comparison at the end would
        // be off by as much.
        session->snapMode = 0;
        v->setPerspective(c.perspective);
        v->setViewAngle(vdTop, false);
        v->setupProjection();
        TVec3d grabbed;
        const int x0 = 300;
        const int y0 = 250;
        // On the edit plane the point comes from getGridPoint, which reads the recorded pointer,
        // so the position is written into the view first within the same expression.
        ASSERT_TRUE(c.screenPlane ? v->screenPlanePoint(x0, y0, grabbed) : (v->pointerX = x0, v->pointerY = y0,
                                                                             v->getGridPoint(grabbed, false, false,
                                                                                             true)));
        v->beginPan(x0, y0, c.screenPlane);
        v->continuePan(x0 + 70, y0 - 40);
        // The pan moves the look-at point, and the projection has to follow before the grabbed
        // point is looked up. It must then appear 70 to the right of the start and 40 less in y,
        // as the pointer moved.
        v->setupProjection();
        int x = 0;
        int y = 0;
        ASSERT_TRUE(v->viewTransform.projectToWindow(x, y, true, grabbed));
        EXPECT_NEAR(x, x0 + 70, 1);
        EXPECT_NEAR(y, y0 - 40, 1);
    }
    session->snapMode = 1;
}

TEST_F(EditViewTest, KeyPanAndKeyZoom)
{
    view->setPerspective(false);
    view->setViewAngle(vdTop, false);
    view->setSize(400.0);
    view->setupProjection();
    // 50 pixels of an 800 pixel wide view 400 units wide: 25 units.
    view->keyPan(1, 0, false);
    // The look-at point goes to the negative side, so on the screen the model moves to the right.
    // Z must stay as it was, since only the first direction was asked for.
    EXPECT_NEAR(view->position.x, -25.0, 1e-6);
    EXPECT_NEAR(view->position.z, 0.0, 1e-6);
    edits.zoomMode = zmCenter;
    struct Case {
        bool in, slow, inverse;
        double size;
    };
    // From 400 the keys go to 300 or 500, or to 360 with the slow step. The last case sets the
    // inverted wheel and still expects 300: that setting is for the wheel and must not turn the
    // keys around.
    const Case cases[] = {{true, false, false, 300.0}, {false, false, false, 500.0}, {true, true, false, 360.0},
                          {true, false, true, 300.0}};
    for (const Case& c : cases) {
        view->setSize(400.0);
        edits.inverseMouseWheel = c.inverse;
        EXPECT_TRUE(view->keyZoom(c.in, c.slow));
        EXPECT_DOUBLE_EQ(view->size, c.size) << c.in << c.slow << c.inverse;
    }
    // Back to normal, so that the setting does not outlast the loop.
    edits.inverseMouseWheel = false;
}

// The pin grows and shrinks with the pointer's place along its shaft, down to a least length.
TEST_F(EditViewTest, DraggingThePinsTipChangesItsLength)
{
    selectBrick();
    view->setSize(600.0);
    view->setupProjection();
    TMatrix placement;
    bool flipped = false;
    ASSERT_TRUE(view->getPinPlacement(placement, flipped));
    const TVec3d up(placement[4], placement[5], placement[6]);
    int x = 0;
    int y = 0;
    // One unit below the end of the shaft, which is inside the tip.
    pixelOf(up * -double(TEditingPin::defaultLength - 1), x, y);
    TInputState hover = pointerEvent(ptrMotion, x, y);
    view->mouseInput(hover);
    ASSERT_EQ(view->widgetHotId, phiTip);
    TInputState press = pointerEvent(ptrLeftDown, x, y);
    press.leftDown = true;
    view->mouseInput(press);
    EXPECT_TRUE(view->lengthDrag);
    // Declared outside the loop because the release below happens where the last move ended.
    int tx = 0;
    int ty = 0;
    struct Step {
        double along;
        int length;
    };
    // The first step asks for 120 and gets it. The second asks for 10, which is too short, and
    // must stop at the least length.
    for (const Step& s : {Step{120.0, 120}, Step{10.0, TEditingPin::minLength}}) {
        pixelOf(up * -s.along, tx, ty);
        TInputState move = pointerEvent(ptrMotion, tx, ty);
        move.leftDown = true;
        view->mouseInput(move);
        // One unit of tolerance: the target is rounded to whole pixels, and a pixel is about three
        // quarters of a unit here.
        EXPECT_NEAR(view->pin->length, s.length, 1) << s.along;
    }
    TInputState release = pointerEvent(ptrLeftUp, tx, ty);
    view->mouseInput(release);
    EXPECT_FALSE(view->lengthDrag);
}

TEST_F(EditViewTest, APinResizeStartedByKeyFollowsThePointerUntilAClick)
{
    struct Case {
        const char* what;
        bool perspective;
        bool pinWanted;
        bool selected;
        int pickMode;
        int mode;
        bool starts;
    };
    // The first two cases start a resize. Each of the others changes one condition from the first:
    // the projection, the wanted pin, the selection, a pick mode that places a part, or the
    // interaction mode.
    const Case cases[] = {
        {"editing with the pin shown", true, true, true, pmNone, imEditNorm, true},
        {"while the pin turns the selection", true, true, true, pmWidgetRotate, imEditNorm, true},
        {"orthographic: no pin", false, true, true, pmNone, imEditNorm, false},
        {"pin hidden", true, false, true, pmNone, imEditNorm, false},
        {"nothing selected", true, true, false, pmNone, imEditNorm, false},
        {"placing a part", true, true, true, pmPlacePartClick, imEditNorm, false},
        {"not editing", true, true, true, pmNone, imView, false},
    };
    for (const Case& c : cases) {
        // A case that starts a resize leaves the drag running, so it is ended here before the next
        // one.
        view->lengthDrag = false;
        view->perspective = c.perspective;
        session->editPinWanted = c.pinWanted;
        if (c.selected) {
            selectBrick();
        } else {
            // The selection lasts from case to case, so it is cleared as explicitly as it is made.
            session->selection.clearSel(0);
        }
        session->pickMode = c.pickMode;
        session->interactionMode = c.mode;
        EXPECT_EQ(view->startPinResize(), c.starts) << c.what;
        EXPECT_EQ(view->lengthDrag, c.starts) << c.what;
    }
    // The last case left the session in viewing mode. The conditions of a resize that starts are
    // put back before the pointer part.
    session->pickMode = pmNone;
    session->interactionMode = imEditNorm;
    view->perspective = true;
    selectBrick();
    view->setSize(600.0);
    view->setupProjection();
    ASSERT_TRUE(view->startPinResize());
    TMatrix placement;
    bool flipped = false;
    ASSERT_TRUE(view->getPinPlacement(placement, flipped));
    const TVec3d up(placement[4], placement[5], placement[6]);
    int x = 0;
    int y = 0;
    // No button held: the pointer alone sets the length.
    pixelOf(up * -120.0, x, y);
    TInputState move = pointerEvent(ptrMotion, x, y);
    view->mouseInput(move);
    EXPECT_NEAR(view->pin->length, 120, 1);
    TInputState click = pointerEvent(ptrLeftDown, x, y);
    click.leftDown = true;
    view->mouseInput(click);
    EXPECT_FALSE(view->lengthDrag) << "the click ends the resize";
    TInputState release = pointerEvent(ptrLeftUp, x, y);
    view->mouseInput(release);
    // A move to 200 after the click must have no effect. Coming after the release, it also shows
    // that the release did not take up the resize again.
    pixelOf(up * -200.0, x, y);
    TInputState later = pointerEvent(ptrMotion, x, y);
    view->mouseInput(later);
    EXPECT_NEAR(view->pin->length, 120, 1) << "the pin keeps its length";
    EXPECT_EQ(session->pickMode, pmNone);
}

TEST_F(EditViewTest, RectangleCornerStartsARotation)
{
    selectBrick();
    view->setPerspective(false);
    view->setViewAngle(vdTop, false);
    // At 100 units over 800 pixels a pixel is an eighth of a unit.
    view->setSize(100.0);
    view->setupProjection();
    // A frame built by hand: the model's area is measured only while drawing.
    int cx = 0;
    int cy = 0;
    pixelOf(TVec3d(), cx, cy);
    // The frame counts y from the other end than the canvas, so the centre is turned over here,
    // and the pointer positions below are turned back the same way.
    const int top = viewHeight - cy;
    // A frame of 200 by 100 pixels around the projected origin, so its first corner lies 100 to
    // the left of the centre and 50 before it.
    view->rect->buildFrame(TRect(cx - 100, top - 50, 200, 100), cx, top, false);
    // Ties the frame built by hand to the view's present render count.
    view->rect->builtRenderCount = view->getRenderCount();
    // Inside the top left corner button, counted from the bottom for the canvas.
    TInputState hover = pointerEvent(ptrMotion, cx - 100, viewHeight - (top - 50));
    view->mouseInput(hover);
    ASSERT_EQ(view->widgetHotId, rhiRotateCorner + 3) << "y from the top: the frame's first row is its top";
    TInputState press = hover;
    press.kind = ptrLeftDown;
    press.leftDown = true;
    view->mouseInput(press);
    EXPECT_EQ(session->pickMode, 6);
    // From the corner the pointer goes to the other side of the centre and level with it. That is
    // a turn of far more than a right angle, so the angle cannot round to nothing.
    TInputState move = pointerEvent(ptrMotion, cx + 60, viewHeight - top);
    move.leftDown = true;
    view->mouseInput(move);
    EXPECT_NE(view->rect->getDragAngle(), 0.0);
    TInputState release = pointerEvent(ptrLeftUp, cx + 60, viewHeight - top);
    view->mouseInput(release);
    // The release has to leave the rotation mode, or the next press would still belong to this
    // drag.
    EXPECT_EQ(session->pickMode, 0);
}

// cfgIO works both ways: with false it writes the settings into the text, with true it reads them
// from it.
TEST_F(EditViewTest, SettingsTextRoundTrip)
{
    // An orthographic view, plane XY and a 16:9 frame all differ from what an untouched view has,
    // as the end of the test shows. A read that did nothing could not pass.
    view->setPerspective(false);
    view->setViewAngle(vdFront, false);
    view->kbEditMode = kemMove;
    view->partSnapping = false;
    view->showExportFrame = true;
    TExportFrame frame;
    ASSERT_TRUE(frame.fromText("16:9"));
    view->setExportFrame(frame);
    TWideString text;
    view->cfgIO(text, false);
    EXPECT_NE(text.toUTF8().find("kbEditMode=move"), std::string::npos) << text.toUTF8();

    auto read = makeView(session);
    read->cfgIO(text, true);
    EXPECT_FALSE(read->perspective);
    EXPECT_EQ(read->editPlane, epXY);
    EXPECT_EQ(read->kbEditMode, kemMove);
    EXPECT_FALSE(read->partSnapping);
    EXPECT_TRUE(read->showExportFrame);
    EXPECT_EQ(read->exportFrame.toText(), "16:9");

    // An orthographic view of the top side edits in plane XZ, whatever the
    // stored plane says.
    auto fromTop = makeView(session);
    auto writer = makeView(session);
    writer->setPerspective(false);
    writer->setViewAngle(vdTop, false);
    TWideString written;
    writer->cfgIO(written, false);
    std::string edited = written.toUTF8();
    const size_t at = edited.find("editPlane=XZ");
    // Asserted because replace throws when its start lies outside the string.
    ASSERT_NE(at, std::string::npos) << edited;
    // 12 is the length of the text searched for, so the name and the value are replaced together
    // and the rest of the settings stay as written.
    edited.replace(at, 12, "editPlane=XY");
    TWideString topText(edited, true);
    fromTop->cfgIO(topText, true);
    EXPECT_EQ(fromTop->editPlane, epXZ);

    // An empty text leaves the defaults.
    auto fresh = makeView(session);
    TWideString empty;
    fresh->cfgIO(empty, true);
    EXPECT_TRUE(fresh->perspective);
    EXPECT_EQ(fresh->editPlane, epXZ);
    EXPECT_EQ(fresh->exportFrame.toText(), "1920x1080");
}

TEST_F(EditViewTest, AModelStillLoadingIsFittedAgainOnceLoaded)
{
    const int loadedState = brick->state;
    brick->state = sfLoading;
    // SetUp ran checkDependencies on these subfiles, so the flags are cleared along with the state
    // to make the model look unfinished again.
    main->dependenciesOk = false;
    brick->dependenciesOk = false;
    view->fitModel(false);
    EXPECT_TRUE(view->refitPending) << "the box is not final yet";
    brick->state = loadedState;
    // With true a fit may leave a good view alone, but it must still notice that the model is
    // whole now and end the waiting.
    view->fitModel(true);
    EXPECT_FALSE(view->refitPending) << "loaded: no more fitting";
}

TEST_F(EditViewTest, AFitAfterTheLastPartArrivedFramesTheWholeModel)
{
    // The part's second half is a sub-part far off to the right, still
    // loading at the first fits.
    TLDFile* file = loadText("wide.mpd", {"0 FILE wide.ldr", "0 Wide", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 wide.dat",
                                          "0 FILE wide.dat", "0 Wide", "0 Name: wide.dat", "0 !LDRAW_ORG Part",
                                          "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10",
                                          "1 16 400 0 0 1 0 0 0 1 0 0 0 1 s/half.dat", "0 FILE s/half.dat", "0 Half",
                                          "0 Name: s\\half.dat", "0 !LDRAW_ORG Subpart",
                                          "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10"});
    TLDSubFile* model = file->subFiles[0];
    TLDSubFile* part = file->subFiles[1];
    TLDSubFile* half = file->subFiles[2];
    // The part itself is ready while the half it refers to is still loading, so the first fits see
    // a box that is valid but too small.
    if (part->prepData()) part->state = sfReady;
    half->state = sfLoading;
    for (TLDSubFile* sub : file->subFiles) sub->dependenciesOk = false;
    auto wideView = makeView(edits.newSession(model, false));
    wideView->fitModel(false);
    // The size for the part's own quad alone, as a measure for the jump that must follow.
    const double partial = wideView->size;
    wideView->fitModel(true);
    EXPECT_TRUE(wideView->refitPending) << "the part is not whole yet";

    // The sub-part arrives with a batch of the workers' results.
    manager.postJobResult(half, jrPrepDone, 1);
    // Results that are posted wait until they are processed here; only then does the model know
    // that the half has arrived.
    manager.processJobResults();
    // Processing does not fit the view. It leaves the wish for a new fit standing, which the next
    // call of fitModel takes up.
    ASSERT_TRUE(wideView->refitPending);
    wideView->fitModel(true);

    // A view fitted by a walk that keeps no box sees the whole model.
    auto fresh = makeView(wideView->session);
    TLDLibraryManager* library = libMan;
    // Put back two lines further down, with nothing in between that could leave the test early.
    libMan = nullptr;
    fresh->fitModel(false);
    libMan = library;
    // The model is eleven times as wide as the part's own half.
    EXPECT_GT(fresh->size, 4.0 * partial);
    // Both views must agree closely. A box kept from before the half arrived would leave the first
    // one with the smaller size.
    EXPECT_NEAR(wideView->size, fresh->size, 1e-6);
    EXPECT_NEAR(wideView->position.x, fresh->position.x, 1e-6);
    EXPECT_NEAR(wideView->position.y, fresh->position.y, 1e-6);
    EXPECT_NEAR(wideView->position.z, fresh->position.z, 1e-6);
}

// Records the view events posted.
class TViewEventRecorder : public TEventListener {
public:
    void onEvent(TEvent* event) override
    {
        // Events of other classes are passed over, so a list that is compared as a whole holds
        // view events only.
        const auto* viewEvent = dynamic_cast<const TEditViewEvent*>(event);
        if (viewEvent) channels.push_back({event->channel, viewEvent->view});
    }
    // In the order of posting, each with the view that it speaks of, so a test can tell its own
    // view from others.
    std::vector<std::pair<int, TEditView*>> channels;
};

TEST_F(EditViewTest, OptionChangesAreAnnounced)
{
    ASSERT_NE(eventHub, nullptr);
    TViewEventRecorder recorder;
    eventHub->subscribeToClass(&recorder, TEditViewEvent::group);
    TEditView* v = view.get();
    TExportFrame square;
    ASSERT_TRUE(square.fromText("1:1"));
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::pair<int, TEditView*>> channels;
    };
    // The steps build on each other: setting the plane again is silent only because the step
    // before has set it. An empty list means that no view event at all may come.
    const Step steps[] = {
        {"a new edit plane", [&] { v->setEditPlane(epXY, false); }, {{hubChannelViewEditPlane, v}}},
        {"the same plane again", [&] { v->setEditPlane(epXY, false); }, {}},
        {"a new edit mode", [&] { v->setKbEditMode(kemMove); }, {{hubChannelViewKbEditMode, v}}},
        {"the same mode", [&] { v->setKbEditMode(kemMove); }, {}},
        {"orthographic", [&] { v->setPerspective(false); }, {{hubChannelViewPerspective, v}}},
        {"a new export frame", [&] { v->setExportFrame(square); }, {{hubChannelViewExportFrame, v}}},
        {"the same export frame", [&] { v->setExportFrame(square); }, {}},
        {"the spin controller", [&] { v->setRotCtrlKind(rckSpin); }, {{hubChannelViewRotationControl, v}}},
        {"the spin controller again", [&] { v->setRotCtrlKind(rckSpin); }, {}},
    };
    for (const Step& step : steps) {
        recorder.channels.clear();
        step.change();
        // The whole list is compared, so an event too many fails as well as a missing one.
        EXPECT_EQ(recorder.channels, step.channels) << step.what;
    }
}

// A view that takes another's settings tells the menus of every switch it
// changed, so their check marks follow.
TEST_F(EditViewTest, TakingAnotherViewsSettingsAnnouncesEachChangedSwitch)
{
    ASSERT_NE(eventHub, nullptr);
    auto other = makeView(session);
    // All five switches are set to the opposite of what the view has, so each of them must change
    // when the settings are taken over. They are written directly into the other view.
    other->partSnapping = !view->partSnapping;
    other->compassEnabled = !view->compassEnabled;
    other->showExportFrame = !view->showExportFrame;
    other->useStepRot = !view->useStepRot;
    other->autoEditPlane = !view->autoEditPlane;
    TViewEventRecorder recorder;
    eventHub->subscribeToClass(&recorder, TEditViewEvent::group);
    view->copySettingsFrom(*other);
    std::vector<int> channels;
    for (const auto& posted : recorder.channels) {
        // Only events about the view that takes the settings count here.
        if (posted.second == view.get()) channels.push_back(posted.first);
    }
    // Each channel must turn up at least once; the order does not matter.
    for (int channel : {hubChannelViewPartSnapping, hubChannelViewCompass, hubChannelViewExportFrame,
                        hubChannelViewStepRotation, hubChannelViewAutoEditPlane}) {
        EXPECT_NE(std::find(channels.begin(), channels.end(), channel), channels.end()) << "channel " << channel;
    }
    EXPECT_EQ(view->partSnapping, other->partSnapping);
    EXPECT_EQ(view->compassEnabled, other->compassEnabled);
    EXPECT_EQ(view->showExportFrame, other->showExportFrame);
    EXPECT_EQ(view->useStepRot, other->useStepRot);
    EXPECT_EQ(view->autoEditPlane, other->autoEditPlane);

    // Taking them once more changes none of the switches: none tells, and
    // the edit plane is not derived again.
    const int plane = view->editPlane;
    recorder.channels.clear();
    view->copySettingsFrom(*other);
    for (const auto& posted : recorder.channels) {
        // Only the five switches have to keep silent; the other settings are not looked at.
        EXPECT_TRUE(posted.first != hubChannelViewPartSnapping && posted.first != hubChannelViewCompass &&
                    posted.first != hubChannelViewStepRotation && posted.first != hubChannelViewAutoEditPlane &&
                    posted.first != hubChannelViewExportFrame)
            << "channel " << posted.first;
    }
    EXPECT_EQ(view->editPlane, plane);
}

// The part under the pointer is handed to the session as its hot object, a
// press on it selects it, and the selection change makes the view's window
// draw again.
TEST_F(EditViewTest, APartUnderThePointerBecomesHotUntilThePointerLeavesAndAClickSelectsIt)
{
    ASSERT_EQ(brick->state, sfReady);
    view->setupProjection();
    int x = 0;
    int y = 0;
    pixelOf(TVec3d(0.0, -12.0, 0.0), x, y);
    TInputState move = pointerEvent(ptrMotion, x, y);
    view->mouseInput(move);
    // The projected middle of the brick must hit its mesh. The hot object then names the reference
    // line in the main model and not a line inside the brick.
    ASSERT_NE(session->hotIntObj, nullptr);
    EXPECT_EQ(session->hotIntObj->getKind(), hkRefLine);
    EXPECT_EQ(session->hotIntObj->getPathLine(), main->getLine(2));
    // The status bar tells what the part is; the pointer shows it can be taken.
    EXPECT_NE(move.hint.toUTF8().find("brick.dat"), std::string::npos) << move.hint.toUTF8();
    EXPECT_EQ(move.cursorKind, cursorKindHand);

    // Cleared so that the flag below can only come from the press and the selection it makes.
    win.redrawPending = false;
    TInputState press = pointerEvent(ptrLeftDown, x, y);
    press.leftDown = true;
    view->mouseInput(press);
    TInputState release = pointerEvent(ptrLeftUp, x, y);
    view->mouseInput(release);
    EXPECT_EQ(session->selection.itemCount(), 1);
    EXPECT_TRUE(win.redrawPending);

    // Off the model nothing is hot, and there is nothing to tell.
    TInputState away = pointerEvent(ptrMotion, 5, 5);
    view->mouseInput(away);
    EXPECT_EQ(session->hotIntObj, nullptr);
    EXPECT_TRUE(away.hint.isEmpty()) << away.hint.toUTF8();

    // A press whose move never came (the canvas drops a move still waiting
    // for its timer when a button goes down) selects the part under the
    // press, not what the last move left hot.
    session->selection.clearSel(0);
    // Nothing is hot before this press, so the part can be found only by looking under the press
    // itself.
    ASSERT_EQ(session->hotIntObj, nullptr);
    view->mouseInput(press);
    view->mouseInput(release);
    EXPECT_EQ(session->selection.itemCount(), 1);

    // The pointer leaving the view takes the part's highlight with it.
    view->mouseInput(move);
    ASSERT_NE(session->hotIntObj, nullptr);
    // Cleared again, as the pointer leaving must ask for a redraw of its own; otherwise the
    // highlight would stay on the screen.
    win.redrawPending = false;
    view->pointerLeave();
    EXPECT_EQ(session->hotIntObj, nullptr);
    EXPECT_TRUE(win.redrawPending);

    // A view that goes takes the hot object bound to it along.
    view->mouseInput(move);
    ASSERT_NE(session->hotIntObj, nullptr);
    // The session lives on after the view and must not keep an object that is bound to it.
    view.reset();
    EXPECT_EQ(session->hotIntObj, nullptr);
}

// Escape ends a region drag without selecting: the release that follows
// selects nothing. Other keys, and Escape with nothing running, are left to
// the next handlers.
TEST_F(EditViewTest, EscapeDropsARegionDrag)
{
    int x = 0;
    int y = 0;
    pixelOf(TVec3d(0.0, -12.0, 0.0), x, y);
    TInputEvent escape;
    escape.kind = iekKeyDown;
    escape.specialKey = 15;
    // Escape is sent once with nothing running and must come back unhandled. The same event is
    // used again during the drag, with its mark still clear.
    view->keyInput(escape);
    EXPECT_FALSE(escape.handled) << "nothing running";

    TInputState press = pointerEvent(ptrRightDown, x - 150, y - 150);
    press.rightDown = true;
    view->mouseInput(press);
    TInputState move = pointerEvent(ptrMotion, x - 149, y - 149);
    move.rightDown = move.ctrlDown = true;
    view->mouseInput(move);
    move.x = x + 150;
    move.y = y + 150;
    view->mouseInput(move);
    ASSERT_EQ(view->dragState, vdsRegion);

    TInputEvent other;
    other.kind = iekKeyDown;
    other.character = other.upperCharacter = U'A';
    view->keyInput(other);
    EXPECT_FALSE(other.handled);
    EXPECT_EQ(view->dragState, vdsRegion);

    // The edit window hands its keys to the view it shows.
    win.currentView = view.get();
    // Sent to the window this time, which must pass it on to its current view and bring the
    // handled mark back.
    win.keyInput(escape);
    // The window is a member of the fixture, so it gives up the pointer to the view once it has
    // served.
    win.currentView = nullptr;
    EXPECT_TRUE(escape.handled);
    EXPECT_EQ(view->dragState, vdsIdle);
    TInputState release = pointerEvent(ptrRightUp, x + 150, y + 150);
    // The button is still down when Escape comes, so a release follows. It would have completed a
    // region around the whole brick, as the earlier region test shows.
    view->mouseInput(release);
    EXPECT_EQ(session->selection.itemCount(), 0);
}

// Which notifications make the view draw again: changes of its own
// session's selection and steps, its own view settings, and not those of
// other sessions or views; a notification of the wrong class is reported.
TEST_F(EditViewTest, NotificationsOfItsSessionAndItselfRedraw)
{
    ASSERT_NE(eventHub, nullptr);
    TEditManagerSession* other = edits.newSession(empty, false);
    ASSERT_NE(other, nullptr);
    // Each view has a window of its own, so the redraw flag of one says nothing about the other.
    TEditWin otherWin;
    auto otherView = std::make_unique<TEditView>(&otherWin, other);
    // A window made now shows the view under test alone.
    TEditWin ownWin;
    auto ownView = std::make_unique<TEditView>(&ownWin, session);
    // Channel 98: the render helpers redraw their window on 96 and 97 for
    // any session.
    TMutationList ownStep(session, 98);
    TMutationList otherStep(other, 98);
    // Log lines without a context of their own go to the main context.
    TLogMainContext context;
    vornik::test::TScopedGlobal<TLogMainContext> useContext{logMainContext, &context};
    struct Case {
        const char* what;
        std::function<void()> post;
        bool redraw;
    };
    const Case cases[] = {
        {"its selection changed",
         [&] {
             // The event lives on this function's stack and the flag is read as soon as the call
             // returns, so the delivery has to happen within post.
             TSelectionChangeEvent event(hubChannelSelectionChanged, &session->selection, 0, nullptr);
             eventHub->post(&event);
         },
         true},
        {"another session's selection changed",
         [&] {
             TSelectionChangeEvent event(hubChannelSelectionChanged, &other->selection, 0, nullptr);
             eventHub->post(&event);
         },
         false},
        {"a step of its session",
         [&] {
             TMutationListEvent event(98, &ownStep, true);
             eventHub->post(&event);
         },
         true},
        {"a step of another session",
         [&] {
             TMutationListEvent event(98, &otherStep, true);
             eventHub->post(&event);
         },
         false},
        {"its keyboard edit mode", [&] { ownView->setKbEditMode(kemMove); }, true},
        {"another view's keyboard edit mode", [&] { otherView->setKbEditMode(kemMove); }, false},
        // The hub holds every channel to its class: only a direct call can
        // hand the view a wrong one.
        {"an edit setting of the wrong class",
         [&] {
             // A plain event is not what the view expects on this channel. The view must neither
             // draw nor trip over it, but leave the line in the log that is looked for after the
             // loop.
             TEvent wrong(65);
             ownView->onEvent(&wrong);
         },
         false},
    };
    for (const Case& c : cases) {
        // Cleared before each case, or a redraw from an earlier one would be taken for a new one.
        ownWin.redrawPending = false;
        c.post();
        EXPECT_EQ(ownWin.redrawPending, c.redraw) << c.what;
    }
    EXPECT_NE(logText().find("Should not happen (TEditView::onEvent)"), std::string::npos);
    ownView.reset();
    otherView.reset();
}

TEST_F(EditViewTest, AnEditedStepLineTurnsTheViewToTheStepRotation)
{
    ASSERT_NE(eventHub, nullptr);
    // The turn of 90 degrees about Y belongs to the ROTSTEP line, which ends the first step. The
    // STEP line ends the second, so two steps are counted.
    TLDFile* file = loadText("steps.ldr", {"0 Steps", "0 ROTSTEP 0 90 0 ABS", "0 STEP"});
    TLDSubFile* stepped = file->subFiles[0];
    ASSERT_EQ(stepped->headerInfo.getSteps().count(), 2);
    TEditManagerSession* stepSes = edits.newSession(stepped, false);
    ASSERT_NE(stepSes, nullptr);
    TEditWin stepWin;
    auto stepView = std::make_unique<TEditView>(&stepWin, stepSes);
    // The step after the ROTSTEP line, seen orthographically.
    stepSes->curStep = 2;
    stepView->setPerspective(false);
    // Together with the orthographic view this gives two marks to watch: a turn to the step
    // switches to perspective and asks for a new fit.
    stepView->refitPending = false;
    TMatrix expected;
    // The turn comes from the step list itself, so the view is compared with the model and not
    // with a matrix written out here.
    stepped->headerInfo.getSteps().calcStepRotMatrix(2, expected, true);
    const auto turnedToStep = [&] {
        const TMatrix& now = stepView->rotCtrl->getMatrix();
        for (int i = 0; i < 16; i++) {
            // The controller keeps its turn in single precision.
            if (std::fabs(now[i] - expected[i]) > 1e-6) return false;
        }
        return true;
    };
    ASSERT_FALSE(turnedToStep()) << "the test needs a view not yet turned to the step";

    TMutationList ownStep(stepSes, 114);
    TMutationList otherStep(session, 114);
    // This step touches a STEP line as well, so in its case the session it belongs to is the only
    // reason for the view to keep still.
    otherStep.stepFlag = true;
    const auto post = [](TMutationList& step) {
        TMutationListEvent event(114, &step, true);
        eventHub->post(&event);
    };
    struct Case {
        const char* what;
        bool useStepRot;
        bool ownStepTouchesStep;
        TMutationList* step;
    };
    // Only the last case turns the view.
    const Case untouched[] = {
        {"step rotations off", false, true, &ownStep},
        {"a text edit of no STEP line", true, false, &ownStep},
        {"a STEP line edit of another session", true, true, &otherStep},
    };
    for (const Case& c : untouched) {
        stepView->useStepRot = c.useStepRot;
        // Sets the flag for the view's own step list; the other session's keeps its flag set
        // throughout.
        ownStep.stepFlag = c.ownStepTouchesStep;
        post(*c.step);
        EXPECT_FALSE(stepView->perspective) << c.what;
        EXPECT_FALSE(stepView->refitPending) << c.what;
    }
    stepView->useStepRot = true;
    ownStep.stepFlag = true;
    post(ownStep);
    // The same event as in the cases before, with all the conditions met at last: step rotations
    // on, a STEP line touched and the view's own session.
    EXPECT_TRUE(stepView->perspective);
    EXPECT_TRUE(stepView->refitPending);
    EXPECT_TRUE(turnedToStep());

    // In animation mode the session has no step rotation to give.
    stepView->setPerspective(false);
    stepView->refitPending = false;
    stepSes->interactionMode = imAni;
    post(ownStep);
    EXPECT_FALSE(stepView->perspective);
    stepSes->interactionMode = imEditNorm;

    // The session's first complete picture turns the view once; a new
    // current step turns it every time.
    const auto turnsOn = [&](int channel) {
        stepView->setPerspective(false);
        TSessionEvent event(channel, stepSes);
        eventHub->post(&event);
        return stepView->perspective;
    };
    EXPECT_TRUE(turnsOn(hubChannelSessionReady));
    // The second time the same event must do nothing, so that a direction the user has chosen
    // since is not lost.
    EXPECT_FALSE(turnsOn(hubChannelSessionReady));
    EXPECT_TRUE(turnsOn(hubChannelSessionStep));
    stepView.reset();
}

TEST_F(EditViewTest, ContextMenusOfTheViewAndItsWindow)
{
    auto menus = std::make_unique<TMenuManager>();
    // The views and sessions find the menus through this global, so it has to be set before the
    // first question.
    vornik::test::TScopedGlobal<TMenuManager> useMenus(menuMan, menus.get());
    // A canvas position away from the part information panel.
    const int farX = viewWidth - 5;
    const int farY = 5;
    struct Case {
        const char* what;
        int mode;
        int menu;
    };
    const Case cases[] = {
        {"viewing", imView, miView},
        {"editing", imEditNorm, miEdit},
        {"nested editing", imEditNest, miEdit},
        {"animating", imAni, miAnimation},
        {"waiting for the model", imWaiting, miView},
    };
    for (const Case& c : cases) {
        session->interactionMode = c.mode;
        TMenuItem* expected = menus->findMenuById(c.menu);
        // Asserted so that a menu missing from the manager cannot pass as equal to a view that
        // offers none.
        ASSERT_NE(expected, nullptr) << c.what;
        EXPECT_EQ(view->getContextMenu(farX, farY), expected) << c.what;
    }
    // On the part information panel, its editing menu, whatever the mode.
    session->interactionMode = imView;
    TPartInfoPanel& panel = *view->infoBoxes->partInfo;
    // The panel is made visible and given its place by hand, as nothing is drawn here.
    panel.visible = true;
    panel.rect = TRect(10, 10, 100, 40);
    // View pixels count y from the top, the canvas from the bottom.
    const int canvasX = view->viewTransform.viewportX + 20;
    // The panel covers y from 10 to 50 counted from the top. 20 from the top is 600 - 20 = 580 on
    // the canvas, counted from the bottom, and that falls inside.
    const int canvasY = view->viewTransform.viewportY + viewHeight - 20;
    EXPECT_EQ(view->getContextMenu(canvasX, canvasY), menus->findMenuById(miEdit));
    EXPECT_EQ(view->getContextMenu(farX, farY), menus->findMenuById(miView));
    // A window without a view offers the editing views menu.
    TEditWin bare;
    EXPECT_EQ(bare.getContextMenu(0, 0), menus->findMenuById(miEditViews));
}

// What the session offers before the interaction mode's menu: the active
// object's menu over the hot object's, then the selection's; the zoomed
// compass goes before all of them.
TEST_F(EditViewTest, SessionAndCompassContextMenusComeBeforeTheModeMenu)
{
    auto menus = std::make_unique<TMenuManager>();
    vornik::test::TScopedGlobal<TMenuManager> useMenus(menuMan, menus.get());
    session->interactionMode = imEditNorm;
    // A canvas position away from the part information panel.
    const int farX = viewWidth - 5;
    const int farY = 5;
    TPartInfoPanel* panel = view->infoBoxes->partInfo.get();
    // Makes a new object on each call and hands it to the session. The test deletes none of them;
    // the end of the loop lets the session let go of them.
    const auto pinObject = [&] { return new THotWidgetObj(session, view.get(), view->pin.get(), hkEditPin, phiDisc); };
    const auto panelObject = [&] { return new TInfoBoxHotObj(session, view.get(), panel); };
    struct Case {
        const char* what;
        bool selected;
        std::function<void()> arrange;
        int sessionMenu;   // miNone: the session offers none
        // Differs from the session's menu in two cases: where the session offers none and the
        // interaction mode's menu is used, and where the zoomed compass comes first.
        int viewMenu;
    };
    const Case cases[] = {
        {"nothing selected, nothing hot", false, [] {}, miNone, miEdit},
        {"a selection", true, [] {}, miEditSelection, miEditSelection},
        {"a hot pin part", false, [&] { session->changeHotIntObj(pinObject()); }, miEditSelCenter, miEditSelCenter},
        {"a hot pin part over a selection", true, [&] { session->changeHotIntObj(pinObject()); }, miEditSelCenter,
         miEditSelCenter},
        {"a hot information panel", false, [&] { session->changeHotIntObj(panelObject()); }, miEdit, miEdit},
        {"a hot part, which has no menu of its own", true,
         [&] {
             TLinePath* path = new TLinePath();
             path->add(main->getLine(2));
             session->setHotIntObj(main->getLine(2), hkRefLine, 0, view.get(), path);
         },
         miEditSelection, miEditSelection},
        {"a grabbed panel over a hot pin part", false,
         [&] {
             // The order makes the case: the panel becomes hot, is grabbed as the active object,
             // and then the pin part becomes hot in its place. The menu must still be the panel's.
             session->changeHotIntObj(panelObject());
             session->setActiveIntObj(session->hotIntObj);
             session->changeHotIntObj(pinObject());
         },
         miEdit, miEdit},
        {"the zoomed compass over a selection", true, [&] { view->compass->zoomed = true; }, miEditSelection,
         miEditViews},
    };
    for (const Case& c : cases) {
        if (c.selected) selectBrick();
        c.arrange();
        TMenuItem* expected = c.sessionMenu == miNone ? nullptr : menus->findMenuById(c.sessionMenu);
        EXPECT_EQ(session->getContextMenu(), expected) << c.what;
        ASSERT_NE(menus->findMenuById(c.viewMenu), nullptr) << c.what;
        EXPECT_EQ(view->getContextMenu(farX, farY), menus->findMenuById(c.viewMenu)) << c.what;
        view->compass->zoomed = false;
        // The active object is released and the hot one is cleared before the purge, so both have
        // been given up when it runs. The next case then starts with neither.
        session->releaseActiveIntObj();
        session->changeHotIntObj(nullptr);
        session->purgeReleased();
        session->selection.clearSel(0);
    }
    // The compass's menu is the one it is zoomed for only.
    EXPECT_EQ(view->compass->getContextMenu(), nullptr);
    // Without the menu system the session offers nothing, and a finder left
    // behind does not reach a menu manager that is gone.
    selectBrick();
    menus.reset();
    EXPECT_EQ(session->getContextMenu(), nullptr);
    edits.editMenuFinder = [](int) { return menuMan ? menuMan->findMenuById(miEdit) : nullptr; };
    // The finder set above asks the global itself. With the global empty it finds nothing, and the
    // session must pass that on as no menu.
    vornik::test::TScopedGlobal<TMenuManager> noMenus(menuMan, nullptr);
    EXPECT_EQ(session->getContextMenu(), nullptr);
    EXPECT_EQ(edits.findEditMenu(editMenuKindCount), nullptr) << "a kind outside the table";
}

// The pin's part under the pointer is the session's hot object while the
// pointer stays on it: retargeted along the pin, its hint the part's, and
// gone when the pointer leaves the view or the view stops being active.
TEST_F(EditViewTest, APinPartUnderThePointerIsTheSessionsHotObject)
{
    selectBrick();
    view->setViewAngle(vdTop, false);
    view->setSize(600.0);
    view->kbEditMode = kemMove;
    view->setupProjection();
    TMatrix placement;
    bool flipped = false;
    ASSERT_TRUE(view->getPinPlacement(placement, flipped));
    const double height = -(TEditingPin::defaultLength - 26);
    const TVec3d centre = TVec3d(placement[4], placement[5], placement[6]) * height;
    TInputState hover;
    // Moves the pointer to a world point and returns the session's hot object after it. The event
    // is kept outside, since mouseInput writes the hint into it.
    const auto hoverAt = [&](const TVec3d& at) {
        int x = 0;
        int y = 0;
        pixelOf(at, x, y);
        hover = pointerEvent(ptrMotion, x, y);
        view->mouseInput(hover);
        return session->hotIntObj;
    };
    THotIntObj* onX = hoverAt(centre + TVec3d(placement[0], placement[1], placement[2]) * 20.0);
    ASSERT_NE(onX, nullptr);
    EXPECT_EQ(onX->getKind(), hkEditPin);
    EXPECT_EQ(onX->getHotId(), phiMoveX);
    // The status bar shows the part's hint.
    TWideString hint;
    ASSERT_TRUE(view->pin->getHint(phiMoveX, hint));
    EXPECT_TRUE(hover.hint == hint) << hover.hint.toUTF8();
    EXPECT_FALSE(hint.isEmpty());
    THotIntObj* onZ = hoverAt(centre + TVec3d(placement[8], placement[9], placement[10]) * 20.0);
    // The pointers are compared before the id is read. As it is one object, the id read through
    // the first pointer has changed with it.
    EXPECT_EQ(onZ, onX) << "the same object follows the pointer along the pin";
    EXPECT_EQ(onZ->getHotId(), phiMoveZ);
    view->pointerLeave();
    EXPECT_EQ(session->hotIntObj, nullptr);
    // A view that stops being the active one lets its pin part go too.
    ASSERT_NE(hoverAt(centre + TVec3d(placement[0], placement[1], placement[2]) * 20.0), nullptr);
    view->deactivate();
    EXPECT_EQ(session->hotIntObj, nullptr);
}

// Answers every notice the same way and records which were shown.
class TNoticeEnv : public TEnvManager {
public:
    // Takes the place of the question to the user: notes which notice was asked for and gives the
    // answer the case has set.
    bool runNagMsg(int id) override
    {
        notices.push_back(id);
        return answer;
    }
    bool answer = true;
    std::vector<int> notices;
};

// Step rotations and the spin controller limit each other: switching one on
// while the other is in use asks first whether to give the other up; the
// switch asked for happens whatever the answer, and only the user is asked.
TEST_F(EditViewTest, StepRotationsAndTheSpinControllerAskBeforeLimitingEachOther)
{
    TNoticeEnv env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    // The first id belongs to switching step rotations on under the spin controller, the second to
    // choosing the spin controller while step rotations are on.
    constexpr int spinNotice = 14;
    constexpr int stepRotNotice = 15;
    struct Case {
        const char* what;
        int kind;       // the controller before
        bool stepRot;   // step rotations before
        bool toggleStepRot;   // else the controller is cycled
        bool fromUser;
        bool answer;
        std::vector<int> asked;
        int kindAfter;
        bool stepRotAfter;
    };
    // Yes gives up the other one of the pair. No leaves both on, and so does a change that does
    // not come from the user, who is then not asked. Switching off, or going back to the
    // trackball, asks nothing.
    const Case cases[] = {
        {"step rotations on under spin, yes", rckSpin, false, true, true, true, {spinNotice}, rckBall, true},
        {"step rotations on under spin, no", rckSpin, false, true, true, false, {spinNotice}, rckSpin, true},
        {"step rotations on under spin, not the user", rckSpin, false, true, false, true, {}, rckSpin, true},
        {"step rotations on under the trackball", rckBall, false, true, true, true, {}, rckBall, true},
        {"step rotations off under spin", rckSpin, true, true, true, true, {}, rckSpin, false},
        {"spin while step rotations are on, yes", rckBall, true, false, true, true, {stepRotNotice}, rckSpin, false},
        {"spin while step rotations are on, no", rckBall, true, false, true, false, {stepRotNotice}, rckSpin, true},
        {"spin while step rotations are on, not the user", rckBall, true, false, false, true, {}, rckSpin, true},
        {"spin without step rotations", rckBall, false, false, true, true, {}, rckSpin, false},
        {"back to the trackball with step rotations on", rckSpin, true, false, true, true, {}, rckBall, true},
    };
    for (const Case& c : cases) {
        view->setRotCtrlKind(c.kind);
        view->useStepRot = c.stepRot;
        env.answer = c.answer;
        // Cleared after the starting values are set, so that only what the change itself asks is
        // counted.
        env.notices.clear();
        if (c.toggleStepRot) {
            view->toggleStepRot(c.fromUser);
        } else {
            EXPECT_TRUE(view->cycleRotCtrlKind(1, c.fromUser)) << c.what;
        }
        EXPECT_EQ(env.notices, c.asked) << c.what;
        EXPECT_EQ(view->perRotCtrlKind, c.kindAfter) << c.what;
        EXPECT_EQ(view->useStepRot, c.stepRotAfter) << c.what;
    }
    // The new controller looks the way the old one did.
    view->setRotCtrlKind(rckBall);
    // Copied by value, since the cycle puts another controller in the place of this one.
    const TMatrix before = view->rotCtrl->getMatrix();
    view->cycleRotCtrlKind(-1, true);
    const TMatrix after = view->rotCtrl->getMatrix();
    for (int i = 0; i < 16; i++) EXPECT_NEAR(after[i], before[i], 1e-6) << i;
}

// Records the menus opened instead of opening them.
class TRecordingMenus : public TMenuManager {
public:
    // Keeps the menu that was asked for and returns no window, so the test can look at the choice
    // with nothing on the screen.
    TMenuWin* openMenuWin(TMenuItem* menu, int, int, bool) override
    {
        opened = menu;
        return nullptr;
    }
    TMenuItem* opened = nullptr;
};

// A right press on the zoomed compass is the compass's: it opens the window's
// context menu at once, which is the compass's own, and the view starts no
// menu of its own.
TEST_F(EditViewTest, ARightPressOnTheZoomedCompassOpensItsMenu)
{
    TNoticeEnv env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    TRecordingMenus menus;
    vornik::test::TScopedGlobal<TMenuManager> useMenus(menuMan, &menus);
    win.currentView = view.get();
    // The window under the pointer is named by hand; its current view, set above, is the one whose
    // compass is pressed.
    env.hotWin = &win;
    view->compass->zoomed = true;
    // Works out the compass's rectangle for the zoomed state. The press below is aimed at its
    // middle, so this has to come first.
    view->compass->setupForView();
    const TRect& rect = view->compass->viewport;
    TInputState press = pointerEvent(ptrRightDown, rect.x + rect.width / 2, rect.y + rect.height / 2);
    press.rightDown = true;
    view->mouseInput(press);
    EXPECT_TRUE(press.handled);
    EXPECT_EQ(menus.opened, menus.findMenuById(miEditViews));
    // Unlike a right press on the rest of the view, which waits with a pending menu, this one
    // leaves the drag state untouched.
    EXPECT_EQ(view->dragState, vdsIdle);
    env.hotWin = nullptr;
    win.currentView = nullptr;
}

// An interactive animation plays: what its script captured and the plane it
// redirects the pointer onto come before the view's own handling.
class EditViewInteractiveTest : public EditViewTest {
protected:
    void SetUp() override
    {
        // The base part comes first because it makes the session that is switched to animation
        // mode below.
        EditViewTest::SetUp();
        animation.active = true;
        animations.current = &animation;
        animations.mode = apmPlaying;
        session->interactionMode = imAni;
    }
    TAniManager animations;
    TAnimation animation{true};
};

TEST_F(EditViewInteractiveTest, ACapturedCharacterGoesToTheAnimationOnlyWhileItPlays)
{
    animations.captureKey(noHotKey, "typed", "");
    TInputEvent typed;
    typed.kind = iekCharacter;
    typed.character = U'x';
    view->keyInput(typed);
    EXPECT_TRUE(typed.handled);

    // The capture stays in place and only the mode changes, so the second result depends on the
    // playing alone.
    animations.mode = apmPaused;
    TInputEvent paused = typed;
    // The copy carries the handled mark of the first event, which has to go before the event is
    // sent again.
    paused.handled = false;
    view->keyInput(paused);
    EXPECT_FALSE(paused.handled);
}

TEST_F(EditViewInteractiveTest, ARedirectPlaneTakesThePointerOffTheModel)
{
    int x = 0;
    int y = 0;
    pixelOf(TVec3d(0.0, -12.0, 0.0), x, y);
    TInputState move = pointerEvent(ptrMotion, x, y);
    // The ground plane, through the model's foot.
    animations.startPlaneRedirect(TVec3f(0.0f, 0.0f, 0.0f), TVec3f(0.0f, -1.0f, 0.0f));
    view->mouseInput(move);
    // The pointer is over the middle of the brick, which would be hot otherwise, as the end of the
    // test shows.
    EXPECT_EQ(session->hotIntObj, nullptr);
    EXPECT_NEAR(animations.redirectHit.y, 0.0, 1e-3);
    // The ray goes through the brick's middle, 12 above the plane, and meets the plane further on,
    // away from the origin. A length above 0 thus shows that a hit was recorded.
    EXPECT_GT(animations.redirectHit.length(), 0.0);

    animations.endPlaneRedirect();
    // The same event at the same place, now with the plane gone: the model is picked again.
    view->mouseInput(move);
    EXPECT_NE(session->hotIntObj, nullptr);
}

}  // namespace

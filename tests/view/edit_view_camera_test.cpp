// The edit view and camera definitions: handing the camera out and taking it
// back, orthographic views, animation cameras disabled for the session, and
// keeping the view's own camera aside while an animation camera drives it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "base/light_def.h"
#include "base/matrix.h"
#include "base/vec3d.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_vocabulary.h"
#include "ldraw/documents/document_fixture.h"
#include "render/rot_ctrl.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "script/camera_def.h"
#include "support/scoped_global.h"
#include "view/edit_view.h"
#include "view/edit_win.h"
#include "view/saved_camera.h"

namespace edit_view_camera {

// Camera definitions go into the view through applyCamera and come out through storeCamera, and
// the tests compare orientation, look-at point and size on both sides. The base fixture supplies a
// document, a session and a view that is never drawn. The derived one adds an active animation;
// under it applyCamera first puts the view's own camera into savedCamera, and restoreCamera brings
// it back unless applyAniCamera has kept the animation's. Further tests switch between perspective
// and orthographic views and place the export light. They read the view's fields directly, so each
// starts by placing a known camera.
constexpr int viewWidth = 800;
constexpr int viewHeight = 600;
constexpr double tolerance = 1e-6;

// Owns the edit manager, its session and a view on a model with one brick. SetUp and TearDown
// mirror each other, since the view uses the session and the session uses the document.
class EditViewCameraTest : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        TLDFile* file = loadText("model.mpd", {"0 FILE main.ldr", "0 Main",
                                               "1 4 0 0 0 1 0 0 0 1 0 0 0 1 brick.dat",
                                               "0 FILE brick.dat", "0 Brick", "0 Name: brick.dat",
                                               "0 !LDRAW_ORG Part", "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10"});
        for (TLDSubFile* sub : file->subFiles) sub->checkDependencies();
        TLDSubFile* brick = file->subFiles[1];
        // The brick counts as ready only once its data is prepared. The light test depends on
        // this, as it measures the model's size.
        if (brick->prepData()) brick->state = sfReady;
        // The global manager is replaced before the session and the view are made. It is held by
        // pointer so that TearDown can end the replacement at a chosen moment.
        useEdits = std::make_unique<vornik::test::TScopedGlobal<TEditManager>>(editMan, &edits);
        session = edits.newSession(file->subFiles[0], false);
        view = std::make_unique<TEditView>(&win, session);
        // No window lays out this view, so the viewport size is written in by hand; the projection
        // needs its proportions.
        view->viewTransform.viewportWidth = viewWidth;
        view->viewTransform.viewportHeight = viewHeight;
    }
    void TearDown() override
    {
        // The view goes before the session it was built on, then the sessions, and only then is
        // the former global manager put back.
        view.reset();
        while (edits.sessions.count > 0) edits.closeSession(edits.sessions[0]);
        useEdits.reset();
        DocumentFixture::TearDown();
    }
    // The view's own camera: orientation about an axis, size and look-at point.
    void placeCamera(double angle, const TVec3d& axis, double size, const TVec3d& lookAt)
    {
        TMatrix ori;
        ori.setRotate(true, angle, axis.x, axis.y, axis.z);
        view->setOrientationFrom(ori);
        view->setSize(size);
        view->position = lookAt;
        // The look-at point is written straight into its field, so the view is marked as changed
        // by hand.
        view->dirty = true;
    }
    static void expectNear(const TVec3d& actual, const TVec3d& expected)
    {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
    // A perspective definition with the field of view at the distance.
    static TCameraDef perspectiveDef(double fov, double distance, const TVec3d& eye)
    {
        TCameraDef def;
        def.setPerspective(fov);
        TMatrix placement;
        // An unturned definition looks along +Z, as the advanced case further down shows. The half
        // turn about X makes it look along -Z, so an eye at (0, 0, 100) with distance 100 looks at
        // the origin.
        placement.setRotate(true, 180.0, 1.0, 0.0, 0.0);
        def.setAdvanced(eye, placement, distance);
        return def;
    }

    TEditManager edits;
    std::unique_ptr<vornik::test::TScopedGlobal<TEditManager>> useEdits;
    TEditManagerSession* session = nullptr;
    TEditWin win;
    std::unique_ptr<TEditView> view;
};

TEST_F(EditViewCameraTest, StoringAndApplyingRoundTripsAPerspectiveCamera)
{
    struct Case {
        const char* name;
        double angle;
        TVec3d axis;
        double size;
        TVec3d lookAt;
    };
    const Case cases[] = {
        {"front", 0.0, {0, 1, 0}, 400.0, {0, 0, 0}},
        {"turned and tilted", 35.0, {1, 1, 0}, 1000.0, {10, -20, 5}},
        {"from below", -120.0, {1, 0, 0}, 25.0, {-300, 40, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placeCamera(c.angle, c.axis, c.size, c.lookAt);
        // Kept as a copy before the view is moved away, for the comparison after the camera is
        // applied again.
        const TMatrix ori = view->rotCtrl->getMatrix();
        TCameraDef def;
        view->storeCamera(def);
        EXPECT_TRUE(def.perspective);
        EXPECT_DOUBLE_EQ(def.horFOV, editMan->horFOV);
        // The size is the width seen at the look-at point. Half of it and the eye's distance form
        // a right triangle with half the field of view.
        EXPECT_NEAR(def.distance, 0.5 * c.size / std::tan(0.5 * def.horFOV * M_PI / 180.0), tolerance);
        // The eye is where the view's projection puts it.
        view->setupProjection();
        // The model view matrix takes the world to the eye, so its inverse takes the eye's origin
        // to the world; elements 12 to 14 hold that place.
        TMatrix toWorld = view->modelView;
        toWorld.invert();
        expectNear(def.eye, TVec3d(toWorld[12], toWorld[13], toWorld[14]));

        // An unrelated camera is set in between, so that each value checked below must come from
        // the definition.
        placeCamera(70.0, {0, 0, 1}, 123.0, {1, 2, 3});
        ASSERT_TRUE(view->applyCamera(def));
        EXPECT_TRUE(view->perspective);
        EXPECT_NEAR(view->size, c.size, tolerance);
        expectNear(view->position, c.lookAt);
        EXPECT_TRUE(view->rotCtrl->getMatrix().isNear(&ori, false, true, tolerance));
        EXPECT_TRUE(view->dirty);
        EXPECT_TRUE(session->cameraApplied);
    }
}

// The view orientation of a camera whose axes (its orientation's rows) are
// x, y, z: the axes as columns, Y and Z turned over, since the view looks
// down -Z with Y up.
TMatrix viewOfAxes(const TVec3d& x, const TVec3d& y, const TVec3d& z)
{
    TMatrix view;
    // This is the half turn about X between the two conventions: a definition looks along its own
    // z axis, the view along -Z.
    view.setOriCols(x, y * -1.0, z * -1.0);
    return view;
}

TEST_F(EditViewCameraTest, ACameraOfEachModeTurnsAndZoomsTheViewAsItsAxesSay)
{
    struct Case {
        const char* name;
        std::function<void(TCameraDef&)> set;
        bool perspective;
        TMatrix viewOri;
        TVec3d lookAt;
        double size;
    };
    const double tan30 = std::tan(M_PI / 6.0);
    const double c30 = std::cos(M_PI / 6.0);
    const double s30 = 0.5;
    // With 60 degrees the size is 2 * distance * tan 30, so a distance of 100 gives 115.47 and one
    // of 80 gives 92.38. In the tilted case the look-at point is 50 away at 30 degrees: 25 up,
    // which is -25 because Y points down in the model, and 43.3 ahead. In the orthographic cases
    // the size is the given width, 400 or 300, whatever the distance of 300 or 500.
    const Case cases[] = {
        {"advanced", [](TCameraDef& c) { c.setAdvanced({0, 0, -100}, TMatrix(), 100); }, true,
         viewOfAxes({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), {0, 0, 0}, 200 * tan30},
        {"first person turned to the right",
         [](TCameraDef& c) { c.setFirstPerson({-200, 0, 0}, 200, 90, 0, 0); }, true,
         viewOfAxes({0, 0, -1}, {0, 1, 0}, {1, 0, 0}), {0, 0, 0}, 400 * tan30},
        {"first person tilted up", [](TCameraDef& c) { c.setFirstPerson({0, 0, 0}, 50, 0, 30, 0); }, true,
         viewOfAxes({1, 0, 0}, {0, c30, s30}, {0, -s30, c30}), {0, -25, 50 * c30}, 100 * tan30},
        {"third person from above", [](TCameraDef& c) {
             c.setThirdPerson({10, 0, 5}, 300, 0, 90, 0);
             c.setOrthographic(400);
         }, false, viewOfAxes({1, 0, 0}, {0, 0, -1}, {0, 1, 0}), {10, 0, 5}, 400},
        {"two point from the side", [](TCameraDef& c) {
             c.setTwoPoint({500, 0, 0}, {0, 0, 0}, 0);
             c.setOrthographic(300);
         }, false, viewOfAxes({0, 0, 1}, {0, 1, 0}, {-1, 0, 0}), {0, 0, 0}, 300},
        {"two point rolled", [](TCameraDef& c) { c.setTwoPoint({0, 0, -80}, {0, 0, 0}, 90); }, true,
         viewOfAxes({0, -1, 0}, {1, 0, 0}, {0, 0, 1}), {0, 0, 0}, 160 * tan30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placeCamera(20.0, {0, 1, 0}, 123.0, {1, 2, 3});
        TCameraDef def;
        // Set before the case's own function, so that the orthographic cases can replace it.
        def.setPerspective(60.0);
        c.set(def);
        ASSERT_TRUE(view->applyCamera(def));
        EXPECT_EQ(view->perspective, c.perspective);
        // Each kind of projection keeps its orientation elsewhere: the rotation controller for
        // perspective, orthoMatrix for the orthographic view.
        const TMatrix shown = c.perspective ? view->rotCtrl->getMatrix() : view->orthoMatrix;
        EXPECT_TRUE(shown.isNear(&c.viewOri, false, true, tolerance));
        expectNear(view->position, c.lookAt);
        EXPECT_NEAR(view->size, c.size, tolerance);
        // Two of the cases leave the view orthographic, and the next one has to start from
        // perspective again. The result is ignored, as the view may already be there.
        view->setPerspective(true);
    }
}

TEST_F(EditViewCameraTest, APerspectiveDefinitionSetsTheFieldOfViewAndZoom)
{
    TCameraDef def = perspectiveDef(60.0, 100.0, TVec3d(0, 0, 100));
    ASSERT_TRUE(view->applyCamera(def));
    EXPECT_DOUBLE_EQ(view->horFOV, 60.0);
    // 2 * 100 * tan 30 = 115.47, the width seen at 100 units with 60 degrees.
    EXPECT_NEAR(view->size, 115.47, 0.005);
    expectNear(view->position, TVec3d(0, 0, 0));
    TCameraDef back;
    view->storeCamera(back);
    EXPECT_DOUBLE_EQ(back.horFOV, 60.0);
    EXPECT_NEAR(back.distance, 100.0, tolerance);
    // The look-at point is worked out from eye, orientation and distance by update(), so it is
    // read only afterwards.
    back.update();
    expectNear(back.lookAt, TVec3d(0, 0, 0));
    expectNear(back.eye, TVec3d(0, 0, 100));
}

TEST_F(EditViewCameraTest, AnOrthographicViewStoresItsFrustumWidth)
{
    view->setPerspective(false);
    view->setViewAngle(vdTop, false);
    view->setSize(500.0);
    view->position = TVec3d(5, 0, 7);
    const TMatrix ori = view->orthoMatrix;
    TCameraDef def;
    view->storeCamera(def);
    EXPECT_FALSE(def.perspective);
    // The width is taken from the frustum, which has to match the size of 500 the view was given.
    EXPECT_NEAR(def.orthoWidth, view->frustum.right - view->frustum.left, tolerance);
    EXPECT_NEAR(def.orthoWidth, 500.0, 1e-3);
    // An orthographic picture does not depend on the eye's distance, so the view's fixed offset is
    // stored in its place.
    EXPECT_DOUBLE_EQ(def.distance, view->eyeOffset);

    // A perspective view takes it back as the same orthographic camera.
    view->setPerspective(true);
    // Size and position are changed after the switch, so 500 and (5, 0, 7) below can only come
    // from the definition.
    view->setSize(80.0);
    view->position = TVec3d();
    ASSERT_TRUE(view->applyCamera(def));
    EXPECT_FALSE(view->perspective);
    EXPECT_NEAR(view->size, 500.0, 1e-3);
    expectNear(view->position, TVec3d(5, 0, 7));
    EXPECT_TRUE(view->orthoMatrix.isNear(&ori, false, true, tolerance));
}

TEST_F(EditViewCameraTest, DisabledAnimationCamerasLeaveTheViewAlone)
{
    // With this flag off applyCamera has to refuse before it touches anything: the camera, the
    // session's cameraApplied and savedCamera all stay as they were.
    session->aniCamsEnabled = false;
    placeCamera(20.0, {0, 1, 0}, 300.0, {1, 1, 1});
    const TMatrix ori = view->rotCtrl->getMatrix();
    TCameraDef def = perspectiveDef(60.0, 100.0, TVec3d(0, 0, 100));
    EXPECT_FALSE(view->applyCamera(def));
    EXPECT_DOUBLE_EQ(view->size, 300.0);
    expectNear(view->position, TVec3d(1, 1, 1));
    EXPECT_TRUE(view->rotCtrl->getMatrix().isNear(&ori, false, true, tolerance));
    EXPECT_FALSE(session->cameraApplied);
    EXPECT_FALSE(view->savedCamera);
}

// Makes an animation active and current, and gives the view a camera of its own that differs from
// an animation's in projection, controller, zoom and position.
class EditViewAniCameraTest : public EditViewCameraTest {
protected:
    void SetUp() override
    {
        EditViewCameraTest::SetUp();
        animation.active = true;
        animations.current = &animation;
        // The view's own camera: orthographic under the spin controller.
        view->setRotCtrlKind(rckSpin);
        // Placed while the view is still in perspective, so the orientation goes to the spin
        // controller; the switch to orthographic follows.
        placeCamera(25.0, {0, 1, 0}, 250.0, {4, -8, 12});
        view->setPerspective(false);
        // Only the address is kept, to tell later whether the very same controller object came
        // back and not just one with an equal rotation.
        ownCtrl = view->rotCtrl.get();
    }

    void expectOwnCamera()
    {
        EXPECT_FALSE(view->savedCamera);
        EXPECT_FALSE(view->perspective);
        EXPECT_EQ(view->rotCtrl.get(), ownCtrl);
        EXPECT_DOUBLE_EQ(view->size, 250.0);
        // The view holds -1 as long as it has no field of view of its own; the round trip test
        // shows that storeCamera then reports the edit manager's. The 60 degrees of an animation
        // must not stay behind.
        EXPECT_DOUBLE_EQ(view->horFOV, -1.0);
        expectNear(view->position, TVec3d(4, -8, 12));
    }

    TAniManager animations;
    TAnimation animation{false};
    TRotCtrl* ownCtrl = nullptr;
};

TEST_F(EditViewAniCameraTest, RestoringGivesBackTheViewsOwnCamera)
{
    TCameraDef def = perspectiveDef(60.0, 100.0, TVec3d(0, 0, 100));
    ASSERT_TRUE(view->applyCamera(def));
    ASSERT_TRUE(view->savedCamera);
    EXPECT_TRUE(view->perspective);
    // The animation turns a controller of its own while the view's waits in savedCamera, so the
    // user's rotation is never written over.
    EXPECT_NE(view->rotCtrl.get(), ownCtrl);
    EXPECT_NEAR(view->size, 115.47, 0.005);
    // A second definition keeps the first save.
    TCameraDef next = perspectiveDef(30.0, 50.0, TVec3d(0, 0, 80));
    ASSERT_TRUE(view->applyCamera(next));
    // A save at each definition would put the first animation camera in place of the view's own,
    // and the restore would return the wrong one.
    EXPECT_EQ(view->savedCamera->rotCtrl.get(), ownCtrl);
    view->restoreCamera();
    expectOwnCamera();
    // Nothing is kept aside any more: a further restore changes nothing.
    view->restoreCamera();
    expectOwnCamera();
}

TEST_F(EditViewAniCameraTest, AnOrthographicDefinitionDrivesThePerspectiveView)
{
    TCameraDef def;
    def.setOrthographic(640.0);
    def.setAdvanced(TVec3d(0, 0, -300), TMatrix(), 300.0);
    ASSERT_TRUE(view->applyCamera(def));
    // Without an animation the same kind of definition makes the view orthographic. Here the view
    // stays in perspective and takes the width of 640 as its size.
    EXPECT_TRUE(view->perspective);
    EXPECT_DOUBLE_EQ(view->size, 640.0);
    // Stored back, it is the orthographic definition that was applied.
    TCameraDef back;
    view->storeCamera(back);
    // The view has to remember that the applied definition was orthographic, since its own
    // perspective flag now says otherwise.
    EXPECT_FALSE(back.perspective);
    EXPECT_DOUBLE_EQ(back.orthoWidth, 640.0);
    EXPECT_DOUBLE_EQ(back.distance, 300.0);
    back.update();
    expectNear(back.lookAt, TVec3d(0, 0, 0));
    // Only a perspective animation camera can be kept.
    EXPECT_FALSE(view->applyAniCamera());
    view->restoreCamera();
    expectOwnCamera();
}

TEST_F(EditViewAniCameraTest, AKeptAnimationCameraSurvivesTheRestore)
{
    // No animation camera has been applied yet, so there is nothing to keep.
    EXPECT_FALSE(view->applyAniCamera());
    TCameraDef def = perspectiveDef(60.0, 100.0, TVec3d(3, 4, 100));
    ASSERT_TRUE(view->applyCamera(def));
    const TMatrix aniOri = view->rotCtrl->getMatrix();
    // Has to come before the restore, which would otherwise drop the animation's camera for the
    // view's own.
    ASSERT_TRUE(view->applyAniCamera());
    view->restoreCamera();
    EXPECT_FALSE(view->savedCamera);
    EXPECT_TRUE(view->perspective);
    // The kept camera runs under a ball controller, although the view's own was a spin controller.
    EXPECT_EQ(view->perRotCtrlKind, rckBall);
    EXPECT_NE(view->rotCtrl.get(), ownCtrl);
    EXPECT_TRUE(view->rotCtrl->getMatrix().isNear(&aniOri, false, true, tolerance));
    EXPECT_NEAR(view->size, 115.47, 0.005);
    EXPECT_DOUBLE_EQ(view->horFOV, 60.0);
    // The eye at (3, 4, 100) looks 100 units along -Z, which ends at (3, 4, 0).
    expectNear(view->position, TVec3d(3, 4, 0));
}

TEST_F(EditViewAniCameraTest, KeepingNeedsACurrentAnimation)
{
    TCameraDef def = perspectiveDef(60.0, 100.0, TVec3d(0, 0, 100));
    ASSERT_TRUE(view->applyCamera(def));
    // The animation ends between applying and keeping. Keeping is refused, but the saved camera is
    // still there and the restore works without a current animation.
    animations.current = nullptr;
    EXPECT_FALSE(view->applyAniCamera());
    view->restoreCamera();
    expectOwnCamera();
}

// Each projection kind keeps its own zoom; a kind not used yet is fitted at
// the next frame instead.
TEST_F(EditViewCameraTest, SwitchingProjectionReturnsToEachKindsOwnZoom)
{
    view->setSize(300.0);
    // Cleared first, so that the flag seen after the switch was set by the switch.
    view->refitPending = false;
    ASSERT_TRUE(view->setPerspective(false));
    EXPECT_TRUE(view->refitPending);
    // The orthographic view has no zoom of its own yet, so it carries on with 300 until the next
    // frame fits it.
    EXPECT_DOUBLE_EQ(view->size, 300.0);

    // From here both kinds have a zoom, 300 for perspective and 120 for orthographic, and the loop
    // must meet each again without a refit.
    view->setSize(120.0);
    for (const bool keepDirection : {false, true}) {
        SCOPED_TRACE(keepDirection ? "keeping the direction" : "plain");
        view->refitPending = false;
        ASSERT_TRUE(view->setProjection(true, keepDirection));
        EXPECT_DOUBLE_EQ(view->size, 300.0);
        ASSERT_TRUE(view->setProjection(false, keepDirection));
        EXPECT_DOUBLE_EQ(view->size, 120.0);
        EXPECT_FALSE(view->refitPending);
    }
    // Asking for the kind in use changes nothing.
    EXPECT_FALSE(view->setProjection(false, true));
    EXPECT_DOUBLE_EQ(view->size, 120.0);
}

// Keeping the direction rounds the perspective rotation to the nearest
// axis-aligned orientation, and the way back starts from that orientation.
TEST_F(EditViewCameraTest, KeepingTheDirectionSnapsToTheNearestAxisOrientation)
{
    struct Case {
        const char* what;
        double angle;
        TVec3d axis;
        double snappedAngle;
        TVec3d snappedAxis;
    };
    // Each angle goes to the nearest quarter turn: 20 to 0, 80 and 110 to 90, 170 to 180 and -95
    // to -90.
    const Case cases[] = {
        {"slightly turned about X", 20.0, {1, 0, 0}, 0.0, {1, 0, 0}},
        {"nearly a quarter turn about Y", 80.0, {0, 1, 0}, 90.0, {0, 1, 0}},
        {"past a quarter turn about X", 110.0, {1, 0, 0}, 90.0, {1, 0, 0}},
        {"nearly half a turn about Z", 170.0, {0, 0, 1}, 180.0, {0, 0, 1}},
        {"a quarter turn back about Y", -95.0, {0, 1, 0}, -90.0, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // setPerspective returns false when the view is in perspective already, as it is in each
        // round; the second half accepts that.
        ASSERT_TRUE(view->setPerspective(true) || view->perspective);
        placeCamera(c.angle, c.axis, 200.0, TVec3d());
        ASSERT_TRUE(view->setProjection(false, true));
        TMatrix expected;
        expected.setRotate(true, c.snappedAngle, c.snappedAxis.x, c.snappedAxis.y, c.snappedAxis.z);
        EXPECT_TRUE(view->orthoMatrix.isNear(&expected, false, true, tolerance));

        ASSERT_TRUE(view->setProjection(true, true));
        TMatrix back;
        view->getViewOri(back, false);
        // The perspective view now holds the rounded rotation, not the one placed at the start:
        // after 80 degrees about Y it stands at 90.
        EXPECT_TRUE(back.isNear(&expected, false, true, tolerance));
    }
}

// The edit plane follows the view only between switches: the automatic
// choice is left as the user set it, whichever way the switch goes.
TEST_F(EditViewCameraTest, SwitchingKeepsTheAutomaticEditPlaneSetting)
{
    for (const bool autoPlane : {true, false}) {
        for (const bool keepDirection : {false, true}) {
            SCOPED_TRACE(testing::Message() << "automatic " << autoPlane << ", keeping " << keepDirection);
            view->autoEditPlane = autoPlane;
            // This rotation lies along no axis, so the rounds that keep the direction really have
            // to round it.
            placeCamera(30.0, TVec3d(1, 1, 0), 200.0, TVec3d());
            ASSERT_TRUE(view->setProjection(false, keepDirection));
            EXPECT_EQ(view->autoEditPlane, autoPlane);
            // Going back also prepares the next round, whose first switch succeeds only from
            // perspective.
            ASSERT_TRUE(view->setProjection(true, keepDirection));
            EXPECT_EQ(view->autoEditPlane, autoPlane);
        }
    }
}

// An export without lights of its own lights the model from where the view's
// light comes: a white parallel light aimed at the view's centre, half the
// model's size away. The view's light shining straight out of the screen
// stands between the centre and the eye.
TEST_F(EditViewCameraTest, TheDefaultExportLightComesFromWhereTheViewsLightDoes)
{
    struct Case {
        const char* name;
        double angle;
        TVec3d axis;
        TVec3d towardsLight;  // in the eye's frame
    };
    // The directions differ in length on purpose: only the direction may count, so (3, 0, 0) has
    // to place the light like (1, 0, 0).
    const Case cases[] = {
        {"front, the view's own light", 0.0, {0, 1, 0}, {0.5, 0.5, 1.0}},
        {"turned, from the screen", 35.0, {1, 1, 0}, {0, 0, 1}},
        {"from below, from the right", -120.0, {1, 0, 0}, {3, 0, 0}},
    };
    const TVec3d centre(10, -20, 5);
    // The brick's box diagonal: 40 x 24 x 20.
    const double modelSize = std::sqrt(40.0 * 40.0 + 24.0 * 24.0 + 20.0 * 20.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placeCamera(c.angle, c.axis, 300.0, centre);
        view->lightDirection[0] = float(c.towardsLight.x);
        view->lightDirection[1] = float(c.towardsLight.y);
        view->lightDirection[2] = float(c.towardsLight.z);
        TLightDef light;
        // Switched off beforehand, so that setFromView itself has to switch it on.
        light.enabled = false;
        light.setFromView(view->lightPlacement());
        EXPECT_EQ(light.kind, lkParallel);
        EXPECT_TRUE(light.enabled);
        for (float part : light.colour) EXPECT_EQ(part, 1.0f);
        expectNear(light.pointAt, centre);
        // Seen from the eye, the light lies along the view's light direction.
        TVec3d seen = light.position;
        seen.transform(view->modelView);
        TVec3d seenCentre = centre;
        seenCentre.transform(view->modelView);
        // Both points go through the same matrix, so its shift cancels out in the difference and
        // only the turn into the eye's frame remains.
        expectNear(seen - seenCentre, c.towardsLight.normalized() * (0.5 * modelSize));
        // Only a light straight out of the screen lies on the line from the centre to the eye, so
        // the comparison with the stored camera is made for that case alone.
        if (c.towardsLight.x == 0.0 && c.towardsLight.y == 0.0) {
            TCameraDef camera;
            view->storeCamera(camera);
            expectNear(light.position - centre, (camera.eye - centre).normalized() * (0.5 * modelSize));
        }
    }
}

}  // namespace edit_view_camera

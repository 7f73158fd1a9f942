// The compass of a drawn edit view: the pointer over it zooms it, a press on
// a plane face changes the edit plane, and a drag of a look-at handle moves
// the camera's look-at point along the grid plane.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdlib>
#include <memory>

#include "app/gui_theme.h"
#include "base/event_hub.h"
#include "view/drawn_edit_view_fixture.h"
#include "view/edit_view.h"
#include "view/edit_view_event.h"
#include "app/input_state.h"
#include "app/png_writer.h"
#include "view/edit_compass.h"

using vornik::test::TGLTestContext;

namespace {

constexpr int compassViewWidth = 800;
constexpr int compassViewHeight = 600;

class EditViewCompassTest : public vornik::test::DrawnEditViewFixture {
protected:
    void SetUp() override
    {
        DrawnEditViewFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openView(compassViewWidth, compassViewHeight, twoBricks()));
        win.currentView = view.get();
        edits.activeEditWin = &win;
    }
    // A pointer event at the compass pixel (x from the left, y from the top).
    TInputState at(int kind, double x, double y, bool left)
    {
        TInputState event;
        event.kind = kind;
        event.x = view->compass->viewport.x + static_cast<int>(x);
        event.y = view->compass->viewport.y + view->compass->viewport.height - static_cast<int>(y);
        event.leftDown = left;
        return event;
    }
    // With VORNIK_SCREENSHOT_DIR set, the last frame is left there as a PNG file.
    void saveFrame(const char* name)
    {
        const char* folder = std::getenv("VORNIK_SCREENSHOT_DIR");
        if (!folder || !*folder) return;
        std::vector<uint8_t> rgb;
        for (int y = compassViewHeight - 1; y >= 0; y--) {
            for (int x = 0; x < compassViewWidth; x++) {
                const vornik::test::TRgb p = gl->pixel(x, y);
                rgb.insert(rgb.end(), {uint8_t(p.r), uint8_t(p.g), uint8_t(p.b)});
            }
        }
        savePNGFile(std::string(folder) + "/" + name, compassViewWidth, compassViewHeight, rgb.data(), nullptr);
    }
};

TEST_F(EditViewCompassTest, PlaneFacesSetTheEditPlaneAndHandlesMoveTheLookAt)
{
    frame();
    TEditCompass& compass = *view->compass;
    ASSERT_FALSE(compass.zoomed);
    EXPECT_EQ(compass.viewport, TRect(10, 10, 175, 175));
    // The resting compass zooms under the pointer over its edit plane.
    double x = 0.0;
    double y = 0.0;
    ASSERT_TRUE(compass.projectLocal(TVec3d(), x, y));
    TInputState over = at(ptrMotion, x, y, false);
    view->mouseInput(over);
    ASSERT_TRUE(compass.zoomed);
    EXPECT_TRUE(over.handled);
    frame();
    // The zoomed compass lies on its background, inside its border.
    const vornik::test::TRgb corner = gl->pixel(compass.viewport.x + 4, compass.viewport.y + 4);
    const vornik::test::TRgb outside = gl->pixel(compass.viewport.x + compass.viewport.width + 4, 4);
    EXPECT_NE(corner.b, outside.b) << "the background is drawn";

    // A press on the side face (the YZ plane) makes it the edit plane.
    ASSERT_EQ(view->editPlane, 1);
    const TQuad3f& side = compass.pickFaces[compassHandleCount + 0];
    TVec3d inside;
    for (const TVec3f& p : side.p) inside += TVec3d(p.x, p.y, p.z) * 0.25;
    inside += TVec3d(side.p[0].x, side.p[0].y, side.p[0].z) * 0.3;
    ASSERT_TRUE(compass.projectLocal(inside, x, y));
    ASSERT_EQ(compass.hitItem(int(x), int(y), view->editPlane, true), ciPlaneFirst + 0)
        << "the side face lies under its own pixel";
    TInputState press = at(ptrLeftDown, x, y, true);
    view->mouseInput(press);
    EXPECT_EQ(view->editPlane, 0);
    TInputState release = at(ptrLeftUp, x, y, false);
    view->mouseInput(release);
    // Both bricks measured, for the picture.
    select(2, false);
    select(3, true);
    view->selInfoFlags |= sifShown;
    frame();
    saveFrame("edit_view_compass_zoomed.png");

    // Dragging a look-at handle moves the look-at point within the grid plane
    // (the YZ plane now: X stays).
    double hx = 0.0;
    double hy = 0.0;
    TVec3d handle;
    for (const TVec3f& p : compass.pickFaces[0].p) handle += TVec3d(p.x, p.y, p.z) * 0.25;
    ASSERT_TRUE(compass.projectLocal(handle, hx, hy));
    ASSERT_EQ(compass.hitItem(int(hx), int(hy), view->editPlane, true), ciMoveBoth);
    const TVec3d before = view->position;
    TInputState grab = at(ptrLeftDown, hx, hy, true);
    view->mouseInput(grab);
    TInputState drag = at(ptrMotion, hx + 12, hy + 9, true);
    view->mouseInput(drag);
    const TVec3d moved = view->position - before;
    EXPECT_GT(moved.length(), 0.0);
    EXPECT_NEAR(moved.x, 0.0, 1e-6) << "the move keeps to the grid plane";
    TInputState drop = at(ptrLeftUp, hx + 12, hy + 9, false);
    view->mouseInput(drop);
    EXPECT_EQ(compass.dragItem, ciNone);
}

}  // namespace

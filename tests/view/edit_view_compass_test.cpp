// The compass of a drawn edit view: the pointer over it zooms it, a press on
// a plane face changes the edit plane, and a drag of a look-at handle moves
// the camera's look-at point along the grid plane.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/images/png_writer.h"
#include "app/shell/hot_key.h"
#include "app/shell/input_state.h"
#include "app/shell/resource_manager.h"
#include "app/theme/gui_theme.h"
#include "base/env_man_event.h"
#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "menu/menu_fixture.h"
#include "menu/menu_manager.h"
#include "menu/menu_vocabulary.h"
#include "render/font_face.h"
#include "render/font_manager.h"
#include "render/rot_ctrl.h"
#include "support/scoped_global.h"
#include "view/drawn_edit_view_fixture.h"
#include "view/edit_compass.h"
#include "view/edit_view.h"
#include "view/edit_view_event.h"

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
    // Sends the event to the view and returns it with what the compass wrote back.
    TInputState send(TInputState event)
    {
        view->mouseInput(event);
        return event;
    }
    // The pointer over the resting compass's centre zooms it; in an
    // orthographic view over the corner of its L-shaped figure.
    void zoom()
    {
        frame();
        double x = 0.0;
        double y = 0.0;
        if (view->perspective) {
            ASSERT_TRUE(view->compass->projectLocal(TVec3d(), x, y));
        } else {
            ASSERT_TRUE(view->compass->projectEye(TVec3d(-4.7, -4.7, -compassModelDistance), x, y));
        }
        send(at(ptrMotion, x, y, false));
        ASSERT_TRUE(view->compass->zoomed);
        frame();
    }
    // Whether a pixel near the compass pixel (y from the top) has the colour.
    bool colourNear(int x, int y, const TVec4f& colour)
    {
        const TEditCompass& compass = *view->compass;
        const auto channel = [](float c) { return static_cast<int>(std::lround(c * 255.0f)); };
        constexpr int reach = 2;
        constexpr int tolerance = 3;
        for (int dy = -reach; dy <= reach; dy++) {
            for (int dx = -reach; dx <= reach; dx++) {
                const vornik::test::TRgb p = gl->pixel(compass.viewport.x + x + dx,
                                                       compass.viewport.y + compass.viewport.height - 1 - y - dy);
                if (std::abs(p.r - channel(colour.x)) <= tolerance && std::abs(p.g - channel(colour.y)) <= tolerance &&
                    std::abs(p.b - channel(colour.z)) <= tolerance)
                    return true;
            }
        }
        return false;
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

    // The captions and cube faces are measured and drawn in the theme's font.
    TFontManager fonts;
    vornik::test::TScopedGlobal<TFontManager> useFonts{fontMan, &fonts};
    TGuiTheme theme;
    vornik::test::TScopedGlobal<TGuiTheme> useTheme{guiTheme, &theme};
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
    EXPECT_EQ(compass.dragState, cdNone);
}

TEST_F(EditViewCompassTest, PressesOnEmptySpaceRotateTheViewOrMoveItWithShift)
{
    ASSERT_NO_FATAL_FAILURE(zoom());
    TEditCompass& compass = *view->compass;
    const double x = compass.viewport.width - 3;
    const double y = compass.viewport.height / 2;
    ASSERT_EQ(compass.hitItem(int(x), int(y), view->editPlane, true), ciNone);
    const TMatrix before = view->rotCtrl->getMatrix();
    EXPECT_EQ(send(at(ptrLeftDown, x, y, true)).cursorKind, cursorKindHand);
    ASSERT_EQ(compass.dragState, cdRotate);
    // The rotation goes on outside the compass until the button comes up.
    send(at(ptrMotion, x - 60, y + 20, true));
    send(at(ptrMotion, x + 400, y + 20, true));
    EXPECT_TRUE(compass.zoomed);
    EXPECT_FALSE(view->rotCtrl->getMatrix().isNear(&before, false, true, 1e-3)) << "the view's own controller turns";
    send(at(ptrLeftUp, x + 400, y + 20, false));
    EXPECT_EQ(compass.dragState, cdNone);

    // Shift moves the look-at point on the screen plane, Shift with Ctrl in
    // the edit plane; both end with the release.
    struct Case {
        const char* what;
        bool ctrl;
        bool screenPan;
    };
    const Case cases[] = {{"Shift", false, true}, {"Shift and Ctrl", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        send(at(ptrMotion, x, y, false));
        const TVec3d start = view->position;
        TInputState press = at(ptrLeftDown, x, y, true);
        press.shiftDown = true;
        press.ctrlDown = c.ctrl;
        send(press);
        ASSERT_EQ(compass.dragState, cdFreeMove);
        EXPECT_EQ(compass.screenPan, c.screenPan);
        send(at(ptrMotion, x - 20, y + 10, true));
        EXPECT_GT((view->position - start).length(), 0.0);
        send(at(ptrLeftUp, x - 20, y + 10, false));
        EXPECT_EQ(compass.dragState, cdNone);
    }
}

TEST_F(EditViewCompassTest, OrthographicCubeTurnsTheViewToAxisAlignedOrientations)
{
    view->setPerspective(false);
    ASSERT_EQ(view->editPlane, epXZ);
    ASSERT_EQ(TEditView::getViewDirCode(view->orthoOri[epXZ]), vdTop);
    ASSERT_NO_FATAL_FAILURE(zoom());
    TEditCompass& compass = *view->compass;
    saveFrame("edit_view_compass_cube.png");
    // The face looked at is drawn in the current face colour, the move
    // buttons (their images missing here) as arrows.
    const TGuiColors& colours = currentGuiColors();
    double fx = 0.0;
    double fy = 0.0;
    ASSERT_TRUE(compass.projectLocal(TVec3d(3.5, -4.0, 3.5), fx, fy));
    EXPECT_TRUE(colourNear(int(fx), int(fy), colours.editor_compassOrthoCubeCur));
    const TRect& button = compass.moveButtons[0];
    EXPECT_TRUE(colourNear(button.x + button.width / 2, button.y + button.height / 2 + 6,
                           colours.editor_compassMoveBtnNor));

    // A long upward drag turns the cube about a quarter: the view snaps to
    // another axis-aligned direction and its edit plane follows.
    const double x = compass.viewport.width / 2;
    const double y = compass.viewport.height * 0.8;
    ASSERT_EQ(compass.hitItem(int(x), int(y), view->editPlane, false), ciNone);
    send(at(ptrLeftDown, x, y, true));
    ASSERT_EQ(compass.dragState, cdRotate);
    for (int step = 1; step <= 10; step++) send(at(ptrMotion, x, y - step * compass.viewport.height * 0.06, true));
    send(at(ptrLeftUp, x, y - compass.viewport.height * 0.6, false));
    const int plane = view->editPlane;
    const int dir = TEditView::getViewDirCode(view->orthoOri[plane]);
    EXPECT_NE(dir, vdTop);
    EXPECT_EQ(dir / 2, plane);
    for (int i = 0; i < 16; i++) {
        const double v = std::fabs(view->orthoOri[plane][i]);
        EXPECT_TRUE(v < 1e-9 || std::fabs(v - 1.0) < 1e-9) << "entry " << i << " is " << v;
    }
    EXPECT_TRUE(compass.zoomed) << "the cube keeps its own turn while zoomed";

    // A new layout of the edit area puts the compass to rest.
    TEvent layout(hubChannelLayoutChanged);
    view->onEvent(&layout);
    EXPECT_FALSE(compass.zoomed);
    EXPECT_EQ(compass.dragState, cdNone);
}

TEST_F(EditViewCompassTest, OrthographicMoveButtonsShiftTheLookAtByWholeUnits)
{
    view->setPerspective(false);
    ASSERT_NO_FATAL_FAILURE(zoom());
    TEditCompass& compass = *view->compass;
    const int perPixel = compassViewWidth / compass.viewport.width;
    ASSERT_GT(perPixel, 0);
    struct Case {
        const char* what;
        int button;
        int dx;
        int dy;
        TVec3d eyeShift;
    };
    const Case cases[] = {
        {"both ways", 0, 10, 5, TVec3d(-10.0 * perPixel, 5.0 * perPixel, 0.0)},
        {"vertical only", 2, 10, 5, TVec3d(0.0, 5.0 * perPixel, 0.0)},
        {"horizontal only", 3, 10, 5, TVec3d(-10.0 * perPixel, 0.0, 0.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TRect& r = compass.moveButtons[c.button];
        const double x = r.x + r.width / 2;
        const double y = r.y + r.height / 2;
        TInputState over = send(at(ptrMotion, x, y, false));
        EXPECT_EQ(over.cursorKind, cursorKindHand);
        EXPECT_FALSE(over.hint.isEmpty());
        const TVec3d start = view->position;
        send(at(ptrLeftDown, x, y, true));
        ASSERT_NE(compass.dragState, cdNone);
        send(at(ptrMotion, x + c.dx, y + c.dy, true));
        TMatrix inverse;
        view->getViewOri(inverse, true);
        TVec3d expected = c.eyeShift;
        expected.transform(inverse);
        EXPECT_NEAR((view->position - start - expected).length(), 0.0, 1e-6);
        // Outside the compass the drag goes on, and the compass stays zoomed.
        send(at(ptrMotion, x + 2 * compass.viewport.width, y, true));
        EXPECT_TRUE(compass.zoomed);
        EXPECT_NE(compass.dragState, cdNone);
        send(at(ptrMotion, x + c.dx, y + c.dy, true));
        // A move without the button held ends the drag where it is.
        send(at(ptrMotion, x + c.dx + 7, y + c.dy, false));
        EXPECT_EQ(compass.dragState, cdNone);
        EXPECT_NEAR((view->position - start - expected).length(), 0.0, 1e-6);
    }
}

TEST_F(EditViewCompassTest, ZoomedCompassOffersItsMenusAndHintsWithoutHotTracking)
{
    vornik::test::TMenuTestEnv env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    auto menus = std::make_unique<TMenuManager>();
    vornik::test::TScopedGlobal<TMenuManager> useMenus(menuMan, menus.get());
    TEditCompass& compass = *view->compass;
    frame();
    TMenuItem* compassMenu = menus->findMenuById(miEditViews);
    ASSERT_NE(compassMenu, nullptr);
    EXPECT_EQ(compass.getContextMenu(), nullptr) << "the resting compass has no menu";
    TMenuItem* modeMenu = view->getContextMenu(compass.viewport.x + 5, compass.viewport.y + 5);
    EXPECT_NE(modeMenu, nullptr);
    EXPECT_NE(modeMenu, compassMenu);
    ASSERT_NO_FATAL_FAILURE(zoom());
    EXPECT_EQ(compass.getContextMenu(), compassMenu);
    EXPECT_EQ(view->getContextMenu(compass.viewport.x + 5, compass.viewport.y + 5), compassMenu);
    EXPECT_EQ(TEditCompass::getSteppingMenu(), menus->findMenuById(miGrid));

    // Without hot tracking no cell is hot, yet the cell's hint shows.
    edits.useHotTracking = false;
    const TRect& cell = compass.captions[ccStepY].rect;
    TInputState over = send(at(ptrMotion, cell.x + 1, cell.y + 1, false));
    EXPECT_EQ(compass.hotItem, ciNone);
    EXPECT_EQ(over.hint.toUTF8(), "Y axis grid stepping.");
    edits.useHotTracking = true;
    send(at(ptrMotion, cell.x + 2, cell.y + 1, false));
    EXPECT_EQ(compass.hotItem, ciCellFirst + int(ccStepY));

    // An option cell's hint is its command's, with the command's key.
    TAction* snapping = nullptr;
    for (const auto& list : edits.viewActionLists) {
        for (TAction* action : list->actions) {
            TWideString name;
            action->getName(name);
            if (name.toUTF8() == "editWin_flipPartSnap") snapping = action;
        }
    }
    ASSERT_NE(snapping, nullptr);
    snapping->setHotKey(str2HotKey(TWideString("CTRL+F05")));
    ASSERT_NE(snapping->hotKey, noHotKey);
    TWideString expectedHint;
    snapping->getHintWithHotKey(expectedHint, true);
    TWideString plainHint;
    snapping->getHint(plainHint);
    ASSERT_NE(expectedHint.toUTF8(), plainHint.toUTF8());
    const TRect& snapCell = compass.captions[ccSnapping].rect;
    EXPECT_EQ(send(at(ptrMotion, snapCell.x + 1, snapCell.y + 1, false)).hint.toUTF8(), expectedHint.toUTF8());

    // A press on a step cell opens the stepping menu.
    ASSERT_TRUE(menus->menuWins.empty());
    send(at(ptrLeftDown, cell.x + 2, cell.y + 1, true));
    ASSERT_EQ(menus->menuWins.size(), 1u);
    EXPECT_EQ(menus->menuWins[0]->item, menus->findMenuById(miGrid));
    env.destroyAllWins();
}

TEST_F(EditViewCompassTest, RestingOrthographicFigureLeavesItsEmptySpaceToTheView)
{
    view->setPerspective(false);
    frame();
    saveFrame("edit_view_compass_ortho_rest.png");
    TEditCompass& compass = *view->compass;
    // The figure is drawn: its horizontal arm in the first axis's colour.
    TVec3d first;
    TVec3d second;
    int firstIndex = 0;
    int secondIndex = 0;
    view->getPlaneScreenAxes(first, second, firstIndex, secondIndex);
    const TGuiColors& colours = currentGuiColors();
    const TVec4f* axisColours[] = {&colours.xAxis, &colours.yAxis, &colours.zAxis};
    double ax = 0.0;
    double ay = 0.0;
    ASSERT_TRUE(compass.projectEye(TVec3d(4.0, -7.5, -compassModelDistance), ax, ay));
    EXPECT_TRUE(colourNear(int(ax), int(ay), *axisColours[firstIndex]));

    double x = 0.0;
    double y = 0.0;
    ASSERT_TRUE(compass.projectEye(TVec3d(0.0, 0.0, -compassModelDistance), x, y));
    TInputState empty = send(at(ptrMotion, x, y, false));
    EXPECT_FALSE(compass.zoomed) << "empty space inside the rect goes on to the view";
    // A button pressed elsewhere and dragged over the figure does not zoom it.
    ASSERT_TRUE(compass.projectEye(TVec3d(-4.7, -4.7, -compassModelDistance), x, y));
    send(at(ptrMotion, x, y, true));
    EXPECT_FALSE(compass.zoomed);
    send(at(ptrMotion, x, y, false));
    EXPECT_TRUE(compass.zoomed);
}

TEST_F(EditViewCompassTest, TurnedGridShowsTheWorldAxesWhenAsked)
{
    // Turned about Z, the world's X axis leaves the grid's XZ plane.
    TMatrix turned;
    turned.setRotate(true, 30.0, 0.0, 0.0, 1.0);
    session->grid.set(TVec3d(), turned);
    ASSERT_FALSE(session->grid.isAtIdentity());
    TMatrix worldToGrid = session->grid.getOri();
    worldToGrid.invertOri();
    TVec3d worldX(6.5, 0.0, 0.0);
    worldX.transform(worldToGrid);
    TVec4f dim = currentGuiColors().xAxis;
    dim.x *= 0.6f;
    dim.y *= 0.6f;
    dim.z *= 0.6f;
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "not asked for");
        edits.compassShowAbs = shown;
        frame();
        double x = 0.0;
        double y = 0.0;
        ASSERT_TRUE(view->compass->projectLocal(worldX, x, y));
        EXPECT_EQ(colourNear(int(x), int(y), dim), shown);
    }
}

TEST_F(EditViewCompassTest, ThemeImagesSizeAndCoverTheButtonsAndCubeFaces)
{
    // A theme folder with the both-ways move image (24 x 20, red) and the top
    // face (light blue); the other images are missing and drawn as figures.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("vornik_compass_images_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto writeImage = [&](const char* name, int width, int height, uint8_t r, uint8_t g, uint8_t b) {
        std::vector<uint8_t> rgb;
        for (int i = 0; i < width * height; i++) rgb.insert(rgb.end(), {r, g, b});
        ASSERT_TRUE(savePNGFile((folder / name).string(), width, height, rgb.data(), nullptr));
    };
    writeImage("editor_compass_moveVH.png", 24, 20, 255, 0, 0);
    writeImage("editor_compass_cubeTop.png", 8, 8, 128, 128, 255);
    TResourceManager resources;
    vornik::test::TScopedGlobal<TResourceManager> useResources(resMan, &resources);
    theme.templateDir = TWideString(folder.string() + "/", true);

    view->setPerspective(false);
    ASSERT_NO_FATAL_FAILURE(zoom());
    TEditCompass& compass = *view->compass;
    const int side = compass.viewport.width;
    const int a = side / 10;
    const int b = side / 5;
    EXPECT_EQ(compass.moveButtons[0], TRect(a, b, 24, 20));
    EXPECT_EQ(compass.moveButtons[1], TRect(side - 24 - a, side - 20 - b, 24, 20));
    EXPECT_EQ(compass.moveButtons[2].width, compassMoveImageSide) << "a missing image keeps the stand-in size";

    // The images are drawn in the buttons' and faces' colours.
    const TGuiColors& colours = currentGuiColors();
    const TVec4f red(colours.editor_compassMoveBtnNor.x, 0.0f, 0.0f, 1.0f);
    const TRect& button = compass.moveButtons[0];
    EXPECT_TRUE(colourNear(button.x + button.width / 2, button.y + button.height / 2, red));
    const TVec4f& cur = colours.editor_compassOrthoCubeCur;
    const TVec4f face(cur.x * 128.0f / 255.0f, cur.y * 128.0f / 255.0f, cur.z, 1.0f);
    double fx = 0.0;
    double fy = 0.0;
    ASSERT_TRUE(compass.projectLocal(TVec3d(3.0, -4.0, 3.0), fx, fy));
    EXPECT_TRUE(colourNear(int(fx), int(fy), face));
    saveFrame("edit_view_compass_images.png");
    render.freeTextures();
    std::filesystem::remove_all(folder);
}

}  // namespace

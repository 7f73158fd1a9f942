// The edit view's frame in an offscreen context, read back: the model, the
// pin at the selection, the selection grid, the export frame and the edit
// rectangle of an orthographic view, the window's bevelled frame, the edges
// on faces in the frames after the pin and far edges left out, the picture
// of a data sub-file, and the light on a face seen straight on in either
// projection.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/images/png_writer.h"
#include "app/shell/resource_manager.h"
#include "app/theme/gui_theme.h"
#include "library/ld_library_manager.h"
#include "support/scoped_global.h"
#include "view/drawn_edit_view_fixture.h"
#include "view/edit_rect.h"
#include "view/edit_view.h"
#include "view/editing_pin.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "edit/edit_vocabulary.h"

using vornik::test::TGLTestContext;
using vornik::test::TRgb;
using vornik::test::rgbOf;

namespace {

constexpr int frameWidth = 240;
constexpr int frameHeight = 180;
constexpr int frameRings = 2;

bool same(const TRgb& a, const TRgb& b, int tolerance = 6) { return vornik::test::sameRgb(a, b, tolerance); }

class EditViewDrawTest : public vornik::test::DrawnEditViewFixture {
protected:
    void SetUp() override
    {
        DrawnEditViewFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openView(frameWidth, frameHeight,
                                         {"0 FILE main.ldr", "0 Main", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 brick.dat",
                                          "0 FILE brick.dat", "0 Brick", "0 Name: brick.dat", "0 !LDRAW_ORG Part",
                                          "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10",
                                          "4 16 -20 0 -10 20 0 -10 20 -24 -10 -20 -24 -10"}));
        brick = file->subFiles[1];
    }
    void selectBrick() { select(2, false); }
    // Clears to the edit view's background, draws one frame and reads it back.
    void frame() { DrawnEditViewFixture::frame(&currentGuiColors().editor_BG); }
    // The window pixel of a world point.
    void pixelOf(const TVec3d& p, int& x, int& y)
    {
        ASSERT_TRUE(view->viewTransform.projectToWindow(x, y, true, p));
    }
    bool drawnAt(const TVec3d& p)
    {
        int x = 0;
        int y = 0;
        pixelOf(p, x, y);
        return !same(gl->pixel(x, y), rgbOf(currentGuiColors().editor_BG));
    }
    // Whether some pixel within the square of half size r around (x, y) has
    // the colour.
    bool colourNear(int x, int y, int r, const TRgb& colour)
    {
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                const int px = x + dx;
                const int py = y + dy;
                if (px < 0 || py < 0 || px >= frameWidth || py >= frameHeight) continue;
                if (same(gl->pixel(px, py), colour)) return true;
            }
        }
        return false;
    }

    // Pixels of the colour inside the window's frame (its two outer rings).
    int countColour(const TRgb& colour) const
    {
        int n = 0;
        for (int y = frameRings; y < frameHeight - frameRings; ++y) {
            for (int x = frameRings; x < frameWidth - frameRings; ++x) n += same(gl->pixel(x, y), colour, 2) ? 1 : 0;
        }
        return n;
    }


    TLDSubFile* brick = nullptr;
};

TEST_F(EditViewDrawTest, TheFirstFrameFitsAndShowsTheModel)
{
    frame();
    EXPECT_FALSE(view->firstRenderPending);
    EXPECT_EQ(view->viewTransform.viewportWidth, frameWidth);
    EXPECT_TRUE(drawnAt(TVec3d(0.0, -12.0, -10.0)));
    // Nothing selected: no grid.
    const TGuiColors& colours = currentGuiColors();
    EXPECT_EQ(countColour(rgbOf(colours.editor_gridSmallStep)), 0);
}

// The window reports to the current session whether its picture is
// complete; a complete one ends the session's waiting, and the window no
// longer asks to be drawn again for every result of the library's workers
// (the part bin's background work would otherwise redraw the model for
// seconds after it loaded).
TEST_F(EditViewDrawTest, TheWindowReportsACompletePictureToTheSession)
{
    edits.curSession = session;
    session->waiting = true;
    win.waitsForJobResults = true;
    win.views.add(std::move(view));
    win.currentView = win.views[0];
    win.render();
    EXPECT_FALSE(session->waiting);
    EXPECT_FALSE(win.waitsForJobResults);
    view = win.views.take(0);
    win.currentView = nullptr;
}

// An edit window without a session shows its bevelled frame on the
// background, the outer ring's bottom left corner in the first bevel colour
// and the inner ring's in the third.
TEST_F(EditViewDrawTest, AnEmptyWindowShowsItsBevelledFrame)
{
    const TGuiColors& colours = currentGuiColors();
    glViewport(0, 0, frameWidth, frameHeight);
    glClearColor(colours.editor_BG.x, colours.editor_BG.y, colours.editor_BG.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The window shows no session's view.
    win.currentView = nullptr;
    win.render();
    gl->capture();
    EXPECT_TRUE(same(gl->pixel(frameWidth / 2, 0), rgbOf(colours.bevel0)));
    EXPECT_TRUE(same(gl->pixel(0, frameHeight / 2), rgbOf(colours.bevel0)));
    EXPECT_TRUE(same(gl->pixel(frameWidth / 2, frameHeight - 1), rgbOf(colours.bevel1)));
    EXPECT_TRUE(same(gl->pixel(frameWidth / 2, 1), rgbOf(colours.bevel2)));
    EXPECT_TRUE(same(gl->pixel(frameWidth - 2, frameHeight / 2), rgbOf(colours.bevel3)));
    EXPECT_TRUE(same(gl->pixel(frameWidth / 2, frameHeight / 2), rgbOf(colours.editor_BG)));
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(EditViewDrawTest, ASelectionShowsThePinAndTheGrid)
{
    selectBrick();
    frame();
    // Far enough out to see the whole pin.
    view->setSize(400.0);
    frame();
    TMatrix placement;
    bool flipped = false;
    ASSERT_TRUE(view->getPinPlacement(placement, flipped));
    const double s = view->pin->scale;
    const double height = -(TEditingPin::defaultLength - 26) * s;
    const TVec3d up(placement[4], placement[5], placement[6]);
    const TVec3d side(placement[0], placement[1], placement[2]);
    EXPECT_TRUE(drawnAt(up * height + side * 10.0)) << "the pin's disc";
    EXPECT_TRUE(drawnAt(up * (-(TEditingPin::defaultLength - 7) * s))) << "the pin's bar";
    const TGuiColors& colours = currentGuiColors();
    EXPECT_GT(countColour(rgbOf(colours.editor_gridSmallStep)) + countColour(rgbOf(colours.editor_gridLargeStep)),
              100);
}

// The pin's mode buttons show the theme's image of their mode: here all
// three are green, a colour nothing else of the frame has once the grid and
// the compass are off.
TEST_F(EditViewDrawTest, ThePinsModeButtonsShowTheirImages)
{
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("vornik_pin_images_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    constexpr int side = 32;
    const std::vector<uint8_t> green = [] {
        std::vector<uint8_t> rgb;
        for (int i = 0; i < side * side; i++) rgb.insert(rgb.end(), {0, 255, 0});
        return rgb;
    }();
    for (const char* name : {"editor_editPin_rotate.png", "editor_editPin_move.png", "editor_editPin_cenMove.png"}) {
        ASSERT_TRUE(savePNGFile((folder / name).string(), side, side, green.data(), nullptr));
    }
    const auto greenPixels = [&] {
        frame();
        int n = 0;
        for (int y = 0; y < frameHeight; ++y) {
            for (int x = 0; x < frameWidth; ++x) {
                const TRgb p = gl->pixel(x, y);
                n += p.g > 60 && p.g > 2 * p.r && p.g > 2 * p.b ? 1 : 0;
            }
        }
        return n;
    };
    // The grid and the compass's Y axis would be green too.
    session->selGridWanted = tsNo;
    view->compassEnabled = false;
    selectBrick();
    // Far enough out to see the whole pin, once the first frame fitted the model.
    frame();
    view->setSize(400.0);
    EXPECT_EQ(greenPixels(), 0) << "without a theme the buttons are plain";
    TGuiTheme theme;
    vornik::test::TScopedGlobal<TGuiTheme> useTheme{guiTheme, &theme};
    TResourceManager resources;
    vornik::test::TScopedGlobal<TResourceManager> useResources(resMan, &resources);
    theme.templateDir = TWideString(folder.string() + "/", true);
    EXPECT_GT(greenPixels(), 20) << "the buttons show their images";
    render.freeTextures();
    std::filesystem::remove_all(folder);
}

// The session's grid visibility ("editSes_flipGridVis"): "no" hides the grid
// of the selection, "yes" and "auto" show it.
TEST_F(EditViewDrawTest, TheSelectionGridShowsAsTheSessionWants)
{
    selectBrick();
    view->setSize(400.0);
    const TGuiColors& colours = currentGuiColors();
    const auto gridPixels = [&] {
        frame();
        return countColour(rgbOf(colours.editor_gridSmallStep)) + countColour(rgbOf(colours.editor_gridLargeStep));
    };
    const struct {
        int wanted;
        bool shown;
    } cases[] = {{tsNo, false}, {tsYes, true}, {tsAuto, true}};
    for (const auto& c : cases) {
        session->selGridWanted = c.wanted;
        if (c.shown) {
            EXPECT_GT(gridPixels(), 100) << c.wanted;
        } else {
            EXPECT_EQ(gridPixels(), 0) << c.wanted;
        }
    }
}

TEST_F(EditViewDrawTest, ExportFrameAndEditRectangle)
{
    view->showExportFrame = true;
    frame();
    const TGuiColors& colours = currentGuiColors();
    // 16:9 in 240 x 180: 232 x 130 at (4, 25) from the top left.
    EXPECT_TRUE(colourNear(4, frameHeight - 1 - 80, 1, rgbOf(colours.editor_exportFrame)));
    EXPECT_TRUE(colourNear(120, frameHeight - 1 - 25, 1, rgbOf(colours.editor_exportFrame)));

    view->showExportFrame = false;
    selectBrick();
    view->setPerspective(false);
    view->fitModel(false);
    frame();
    ASSERT_FALSE(view->rect->dirty);
    const TRect& f = view->rect->frame;
    EXPECT_GT(f.width, 10);
    // The frame's left edge, half way down, counted from the top.
    EXPECT_TRUE(colourNear(f.x, frameHeight - 1 - (f.y + f.height / 2), 1, rgbOf(colours.editor_rectFrameNor)));
}

// Edges lie on the faces they outline; the faces are pushed back by the render
// manager's polygon offset so that the edges win. The pin pulls its rings
// forward with an offset of its own, and the faces of the frames after it,
// in this session or the next one opened, covered the edges.
class EditViewEdgesTest : public vornik::test::DrawnEditViewFixture {
protected:
    // Black pixels of a frame: the edges, nothing else of the scene is black.
    int blackPixels()
    {
        frame(&currentGuiColors().editor_BG);
        int n = 0;
        for (int y = 0; y < frameHeight; ++y) {
            for (int x = 0; x < frameWidth; ++x) n += same(gl->pixel(x, y), TRgb{0, 0, 0}, 8) ? 1 : 0;
        }
        return n;
    }

    // Edges are drawn only with a library manager's settings (its defaults).
    TLDLibraryManager library;
    vornik::test::TScopedGlobal<TLDLibraryManager> useLibrary{libMan, &library};
};

TEST_F(EditViewEdgesTest, EdgesStillShowInTheFramesAfterThePinWasDrawn)
{
    // A red face with a black edge across it, both in direct colours.
    ASSERT_NO_FATAL_FAILURE(openView(frameWidth, frameHeight,
                                     {"0 FILE main.ldr", "0 Main", "1 0x2CC0000 0 0 0 1 0 0 0 1 0 0 0 1 face.dat",
                                      "0 FILE face.dat", "0 Face", "0 Name: face.dat", "0 !LDRAW_ORG Part",
                                      "4 16 -40 -40 0 40 -40 0 40 40 0 -40 40 0",
                                      "4 16 -40 40 0 40 40 0 40 -40 0 -40 -40 0",
                                      "2 0x2000000 -40 -40 0 40 40 0"}));
    // Seen at the perspective view's slant, where the offsets move the face
    // by much more than the depth's last bit.
    view->setPerspective(true);
    const int before = blackPixels();
    ASSERT_GT(before, 40) << "no edge drawn";
    // A frame with the part selected shows the pin at it.
    select(2, false);
    blackPixels();
    session->selection.clearSel(0);
    EXPECT_GE(blackPixels(), before - 5);
}

// Edges of parts farther from the eye than the library's distance for the
// view's width are left out in perspective views; orthographic views keep
// them at every zoom.
TEST_F(EditViewEdgesTest, FarEdgesAreLeftOutInPerspectiveOnly)
{
    ASSERT_NO_FATAL_FAILURE(openView(frameWidth, frameHeight,
                                     {"0 FILE main.ldr", "0 Main", "1 0x2CC0000 0 0 0 1 0 0 0 1 0 0 0 1 face.dat",
                                      "0 FILE face.dat", "0 Face", "0 Name: face.dat", "0 !LDRAW_ORG Part",
                                      "4 16 -40 -40 0 40 -40 0 40 40 0 -40 40 0",
                                      "4 16 -40 40 0 40 40 0 40 -40 0 -40 -40 0",
                                      "2 0x2000000 -40 -40 0 40 40 0"}));
    blackPixels();
    // The distance is 3.5 view widths: a view 240 pixels wide keeps edges
    // while the visible width at the part is below 840.
    const struct {
        bool perspective;
        double size;
        bool edges;
    } cases[] = {{true, 600.0, true}, {true, 1000.0, false}, {false, 1000.0, true}, {true, 300.0, true}};
    for (const auto& c : cases) {
        view->setPerspective(c.perspective);
        view->setSize(c.size);
        const int black = blackPixels();
        if (c.edges) {
            EXPECT_GT(black, 8) << c.perspective << " " << c.size;
        } else {
            EXPECT_EQ(black, 0) << c.perspective << " " << c.size;
        }
    }
}

// A session of an embedded picture shows the picture alone, fitted with its
// aspect inside a margin of 10 pixels, in the window's frame: no model, no
// compass.
class EditViewDataImageTest : public vornik::test::DrawnEditViewFixture {};

TEST_F(EditViewDataImageTest, ADataSubFileShowsItsPictureInTheWindowFrame)
{
    // Bytes that are no picture: the library's square placeholder shows.
    ASSERT_NO_FATAL_FAILURE(openView(frameWidth, frameHeight, {"0 !DATA picture.png", "0 !: TWFu"}));
    ASSERT_TRUE(main->isData);
    TLDLibraryManager library;
    vornik::test::TScopedGlobal<TLDLibraryManager> useLibrary{libMan, &library};
    const TGuiColors& colours = currentGuiColors();
    frame(&colours.editor_BG);
    const TRgb background = rgbOf(colours.editor_BG);
    // 240 x 180 less the margins is 220 x 160: a square of 160 from x 40 to 200.
    int inside = 0;
    for (int y = 10; y < 170; ++y) {
        for (int x = 40; x < 200; ++x) inside += same(gl->pixel(x, y), background) ? 0 : 1;
    }
    EXPECT_GT(inside, 160 * 160 / 2) << "the picture";
    int beside = 0;
    for (int y = 2; y < frameHeight - 2; ++y) {
        for (int x = 2; x < 38; ++x) beside += same(gl->pixel(x, y), background) ? 0 : 1;
    }
    EXPECT_EQ(beside, 0) << "nothing left of the picture, where the compass would be";
    EXPECT_TRUE(same(gl->pixel(0, frameHeight / 2), rgbOf(colours.bevel0))) << "the window's frame";
    EXPECT_TRUE(same(gl->pixel(frameWidth - 1, frameHeight / 2), rgbOf(colours.bevel1)));
}

// A flat dark face seen straight on keeps its colour in both projections, as
// LeoCAD draws it: a light shining along the view gave such a face its whole
// highlight, and the orthographic views, which look straight at faces,
// washed reddish brown out to a pale orange.
class EditViewLightingTest : public vornik::test::DrawnEditViewFixture {};

TEST_F(EditViewLightingTest, AFlatDarkFaceSeenStraightOnKeepsItsColourInBothProjections)
{
    // Reddish brown as a direct colour; the plate's two faces, one wound each
    // way, so that one of them faces the front view.
    ASSERT_NO_FATAL_FAILURE(openView(frameWidth, frameHeight,
                                     {"0 FILE main.ldr", "0 Main", "1 0x2582A12 0 0 0 1 0 0 0 1 0 0 0 1 plate.dat",
                                      "0 FILE plate.dat", "0 Plate", "0 Name: plate.dat", "0 !LDRAW_ORG Part",
                                      "4 16 -40 -40 0 40 -40 0 40 40 0 -40 40 0",
                                      "4 16 -40 40 0 40 40 0 40 -40 0 -40 -40 0"}));
    // LeoCAD's colour of that face, and how far from it a pixel may lie.
    const TRgb leoCad{0x5F, 0x31, 0x09};
    constexpr int tolerance = 24;
    TRgb seen[2];
    for (const bool perspective : {true, false}) {
        SCOPED_TRACE(perspective ? "perspective" : "orthographic");
        view->setPerspective(perspective);
        ASSERT_TRUE(view->setViewAngle(vdFront, false));
        view->fitModel(false);
        frame();
        const TRgb& shown = seen[perspective ? 0 : 1] = gl->pixel(frameWidth / 2, frameHeight / 2);
        EXPECT_TRUE(same(shown, leoCad, tolerance)) << shown.r << " " << shown.g << " " << shown.b;
    }
    EXPECT_TRUE(same(seen[0], seen[1]));
}

// While the session's animation plays with lights of its own, they light
// the model instead of the light that follows the camera; its other frames,
// and the other modes, keep the camera's light.
TEST_F(EditViewLightingTest, ThePlayingAnimationsLightsLightTheModelInsteadOfTheViewsLight)
{
    // A white square facing the front view.
    ASSERT_NO_FATAL_FAILURE(openView(frameWidth, frameHeight,
                                     {"0 FILE main.ldr", "0 Main", "1 15 0 0 0 1 0 0 0 1 0 0 0 1 plate.dat",
                                      "0 FILE plate.dat", "0 Plate", "0 Name: plate.dat", "0 !LDRAW_ORG Part",
                                      "4 16 -40 -40 0 40 -40 0 40 40 0 -40 40 0",
                                      "4 16 -40 40 0 40 40 0 40 -40 0 -40 -40 0"}));
    ASSERT_TRUE(view->setViewAngle(vdFront, false));
    view->fitModel(false);
    TAniManager animations;
    TAnimation animation{false};
    animation.active = true;
    animations.current = &animation;
    const float white[] = {1, 1, 1, 1};
    const float red[] = {1, 0, 0, 1};
    auto lightAt = [](const TVec3d& position, const float* colour, bool enabled) {
        TLightDef light;
        light.setParallel(position, TVec3d(), colour);
        light.enabled = enabled;
        return light;
    };
    const TVec3d front(0, 0, -100);
    const TVec3d behind(0, 0, 100);
    auto centre = [&] {
        frame();
        return gl->pixel(frameWidth / 2, frameHeight / 2);
    };
    session->interactionMode = imView;
    const TRgb ownLight = centre();
    session->interactionMode = imAni;
    EXPECT_TRUE(same(centre(), ownLight)) << "an animation without lights";

    struct Case {
        const char* name;
        std::vector<TLightDef> lights;
        bool active;
        int mode;
        int brighter;   // than the view's own light: 1, -1 darker, 0 the same
        bool redOnly;
    };
    const Case cases[] = {
        {"a white light straight on", {lightAt(front, white, true)}, true, imAni, 1, false},
        {"a white light from behind", {lightAt(behind, white, true)}, true, imAni, -1, false},
        {"only a light that is off", {lightAt(front, white, false)}, true, imAni, -1, false},
        {"a red light straight on", {lightAt(front, red, true)}, true, imAni, 0, true},
        {"a light off, then a red one", {lightAt(front, white, false), lightAt(front, red, true)}, true, imAni, 0,
         true},
        {"two lights straight on", {lightAt(front, white, true), lightAt(front, red, true)}, true, imAni, 1, false},
        {"a stopped animation", {lightAt(behind, white, true)}, false, imAni, 0, false},
        {"outside animation mode", {lightAt(behind, white, true)}, true, imView, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        animation.lights.clear();
        for (const TLightDef& light : c.lights) animation.lights.push_back(std::make_unique<TLightDef>(light));
        animation.active = c.active;
        session->interactionMode = c.mode;
        const TRgb shown = centre();
        const int sum = shown.r + shown.g + shown.b;
        const int ownSum = ownLight.r + ownLight.g + ownLight.b;
        if (c.redOnly) {
            EXPECT_GT(shown.r, shown.g + 100) << shown.r << " " << shown.g << " " << shown.b;
            EXPECT_NEAR(shown.g, shown.b, 4);
        } else if (c.brighter > 0) {
            EXPECT_GT(sum, ownSum + 30) << sum << " " << ownSum;
        } else if (c.brighter < 0) {
            EXPECT_LT(sum, ownSum - 100) << sum << " " << ownSum;
        } else {
            EXPECT_TRUE(same(shown, ownLight)) << shown.r << " " << shown.g << " " << shown.b;
        }
        // Drawn, the view leaves the camera's light for what comes after it.
        float diffuse[4];
        glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
        EXPECT_FLOAT_EQ(diffuse[1], 1.0f);
        EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
        EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
    }
    animations.current = nullptr;
}

}  // namespace

// An animation's camera in the real program: a model's script adds a camera
// looking straight down on its brick when its animation starts. While the
// animation plays the view shows the brick from that camera, as wide and
// deep on screen as the camera's field of view and distance make it; stopped,
// the view is back at its own camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/byte_files.h"
#include "support/edit_area_picture.h"
#include "support/prepared_inventory.h"
#include "support/program_keys.h"
#include "support/running_program.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

// A red 2 x 4 brick: 80 wide (x) and 40 deep (z), its top at y 0.
const char* const brickModel =
    "0 Look down\r\n0 Name: look.ldr\r\n0 !VORNIK SCRIPT [source=look.lua]\r\n"
    "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n";
// A third person camera at the top's centre, tilted to look straight down,
// with a field of view of 60 degrees from 346.41 above: the plane of the
// brick's top shows 400 wide across the view.
const char* const lookScript =
    "local ani = vnk.animation('Look')\n"
    "ani:setFPS(10)\n"
    "ani:setLength(60)\n"
    "ani:setEvent('start', 'started')\n"
    "ani:setEvent('frame', 'framed')\n"
    "function started()\n"
    "  local camera = vnk.camera(3, vnk.vector(0, 0, 0), 346.41016, 0, 90)\n"
    "  camera:setPerspective(60)\n"
    "  vnk.animation.getCurrent():addCamera(camera)\n"
    "end\n"
    "function framed() end\n";
constexpr double shownWidth = 400.0;
constexpr double brickWidth = 80.0;
constexpr double brickDepth = 40.0;

// The status strip, whose render time changes from frame to frame, starts here.
constexpr int statusTop = 560;

// Pixels of the edit view that differ between two pictures of the same size.
int changedPixels(const TWindowPicture& a, const TWindowPicture& b)
{
    if (a.pixels.size() != b.pixels.size() || a.width != b.width) return -1;
    int changed = 0;
    for (int y = 0; y < std::min(a.height, statusTop); y++) {
        for (int x = editAreaLeft; x < a.width; x++) changed += a.at(x, y) != b.at(x, y) ? 1 : 0;
    }
    return changed;
}

bool red(unsigned long pixel)
{
    const int r = int((pixel >> 16) & 0xFF);
    const int g = int((pixel >> 8) & 0xFF);
    const int b = int(pixel & 0xFF);
    return r > 80 && r > 2 * g && r > 2 * b;
}

// The box of the brick's red faces in the edit view: pixels whose square of
// the radius around them is red, so that thin red lines (an axis, the
// compass) are left out, grown back by the radius.
struct TBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

TBox redBox(const TWindowPicture& picture)
{
    constexpr int radius = 2;
    TBox box{picture.width, picture.height, -1, -1};
    const int bottom = std::min(picture.height, statusTop);
    for (int y = editAreaTop + radius; y < bottom - radius; y++) {
        for (int x = editAreaLeft + radius; x < picture.width - radius; x++) {
            bool all = true;
            for (int dy = -radius; dy <= radius && all; dy++) {
                for (int dx = -radius; dx <= radius && all; dx++) all = red(picture.at(x + dx, y + dy));
            }
            if (!all) continue;
            box.left = std::min(box.left, x - radius);
            box.right = std::max(box.right, x + radius);
            box.top = std::min(box.top, y - radius);
            box.bottom = std::max(box.bottom, y + radius);
        }
    }
    return box;
}

TEST(VornikAnimationCamera, TheViewShowsTheModelFromTheAnimationsCameraWhileItPlaysAndItsOwnCameraAfter)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    TempDir home;
    writeLibraryHome(home.path() / ".vornik", data);
    const fs::path model = home.path() / "look.ldr";
    writeBytes(model, brickModel);
    writeBytes(home.path() / "look.lua", lookScript);
    std::ofstream(home.path() / "answers.txt") << "confirm yes\n";
    TRunningProgram program(home.path(), {model.string()}, home.path() / "answers.txt");
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    ASSERT_TRUE(waitFor([&] { return program.logHas("Initializing LUA environment for \"" +
                                                    (home.path() / "look.lua").string()); }))
        << program.log();
    ASSERT_TRUE(program.pointer(400, 300));
    ASSERT_TRUE(pressKey("a"));
    const TWindowPicture aniStill = program.settledPicture();
    program.screenshot("look_ani_mode.png");
    const TBox own = redBox(aniStill);
    ASSERT_GT(own.width(), 0);

    // Playing, the animation's camera looks straight down on the brick: its
    // top, 80 x 40, in the middle of the view and a fifth of its width wide.
    ASSERT_TRUE(pressKey("p"));
    EXPECT_TRUE(waitFor([&] { return changedPixels(aniStill, program.picture()) > 0; }));
    ASSERT_TRUE(pressKey("ctrl+s"));
    const TWindowPicture playing = program.settledPicture();
    program.screenshot("look_playing.png");
    const TBox seen = redBox(playing);
    ASSERT_GT(seen.height(), 0);
    const double viewWidth = playing.width - editAreaLeft;
    EXPECT_NEAR(double(seen.width()) / seen.height(), brickWidth / brickDepth, 0.12)
        << seen.width() << " x " << seen.height();
    EXPECT_NEAR(seen.width() / viewWidth, brickWidth / shownWidth, 0.015) << seen.width() << " of " << viewWidth;
    EXPECT_NEAR((seen.left + seen.right) / 2.0, editAreaLeft + viewWidth / 2.0, 8.0);
    EXPECT_NE(seen.width(), own.width());

    // Stopped: the view's own camera is back.
    ASSERT_TRUE(pressKey("s"));
    const TWindowPicture stopped = program.settledPicture(
        [&](const TWindowPicture& shown) { return changedPixels(aniStill, shown) == 0; }, std::chrono::seconds(20));
    program.screenshot("look_stopped.png");
    EXPECT_EQ(changedPixels(aniStill, stopped), 0);
    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

}  // namespace

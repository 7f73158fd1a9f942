// An interactive animation in the real program: the shipped door example is
// opened and its script agreed to; in animation mode play starts its
// animation, and a click on the door in the view swings the door open.
// Stopped, the door is shut again in the view and the saved file is byte
// for byte the one opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/byte_files.h"
#include "support/prepared_inventory.h"
#include "support/program_keys.h"
#include "support/running_program.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

// The edit view of the first window: right of the bins, above the playback
// panel (whose time changes from frame to frame while the animation plays).
constexpr int viewLeft = 280;
constexpr int panelTop = 470;

// Pixels of the edit view that differ between two pictures of the same size.
int changedPixels(const TWindowPicture& a, const TWindowPicture& b)
{
    if (a.pixels.size() != b.pixels.size() || a.width != b.width) return -1;
    int changed = 0;
    for (int y = 0; y < std::min(a.height, panelTop); y++) {
        for (int x = viewLeft; x < a.width; x++) changed += a.at(x, y) != b.at(x, y) ? 1 : 0;
    }
    return changed;
}

// The door is red (colour 4), its frame white: the middle of the view's red
// pixels lies on the door. False when the view shows none.
bool doorMiddle(const TWindowPicture& shown, int& x, int& y)
{
    constexpr unsigned long strong = 0x90;
    constexpr unsigned long weak = 0x60;
    long sumX = 0;
    long sumY = 0;
    long count = 0;
    for (int row = 0; row < std::min(shown.height, panelTop); row++) {
        for (int column = viewLeft; column < shown.width; column++) {
            const unsigned long pixel = shown.at(column, row);
            const unsigned long red = (pixel >> 16) & 0xFF;
            const unsigned long green = (pixel >> 8) & 0xFF;
            const unsigned long blue = pixel & 0xFF;
            if (red < strong || green > weak || blue > weak) continue;
            sumX += column;
            sumY += row;
            count++;
        }
    }
    if (count == 0) return false;
    x = static_cast<int>(sumX / count);
    y = static_cast<int>(sumY / count);
    return true;
}

TEST(VornikDoor, AClickOnTheDoorOpensItWhileTheAnimationPlaysAndStopShutsIt)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    TempDir home;
    writeLibraryHome(home.path() / ".vornik", data);
    const fs::path examples = fs::path(VORNIK_SOURCE_DIR) / "resources" / "examples";
    const fs::path model = home.path() / "door.ldr";
    fs::copy_file(examples / "door.ldr", model);
    fs::copy_file(examples / "door.lua", home.path() / "door.lua");
    const std::string original = readBytes(model);
    std::ofstream(home.path() / "answers.txt") << "confirm yes\n";
    TRunningProgram program(home.path(), {model.string()}, home.path() / "answers.txt");
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    ASSERT_TRUE(waitFor([&] { return program.logHas("Initializing LUA environment for \"" +
                                                    (home.path() / "door.lua").string()); }))
        << program.log();
    // The part bin fills its groups in the background, and the window's
    // layout may still change until it is done.
    ASSERT_TRUE(waitFor([&] { return program.logHas("Partbin background syncing is done."); })) << program.log();
    const auto away = [&] { return program.pointer(viewLeft + 10, 40); };
    ASSERT_TRUE(away());
    ASSERT_TRUE(pressKey("a"));
    const TWindowPicture aniStill = program.settledPicture();
    int x = 0;
    int y = 0;
    ASSERT_TRUE(doorMiddle(aniStill, x, y));
    // Playing, the panel's clock runs and the picture never settles: the
    // click comes as soon as the panel shows play.
    ASSERT_TRUE(pressKey("p"));
    ASSERT_TRUE(waitFor([&] { return program.picture().pixels != aniStill.pixels; }, std::chrono::seconds(20)));
    const TWindowPicture playing = program.picture();
    program.screenshot("door_playing.png");

    // The click reaches the door's control: the door swings open.
    ASSERT_TRUE(clickAt(program, x, y));
    ASSERT_TRUE(away());
    TWindowPicture open;
    EXPECT_TRUE(waitFor(
        [&] {
            open = program.picture();
            return changedPixels(playing, open) > 0;
        },
        std::chrono::seconds(20)));
    // Not the hover's highlight going: the door stays open.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    open = program.picture();
    program.screenshot("door_open.png");
    EXPECT_GT(changedPixels(playing, open), 0);

    // Stopped: the door is shut in the view and in the saved file.
    ASSERT_TRUE(pressKey("s"));
    const TWindowPicture stopped = program.settledPicture(
        [&](const TWindowPicture& shown) { return changedPixels(aniStill, shown) == 0; }, std::chrono::seconds(20));
    program.screenshot("door_stopped.png");
    EXPECT_EQ(changedPixels(aniStill, stopped), 0);
    ASSERT_TRUE(pressKey("shift+a"));
    ASSERT_TRUE(pressKey("ctrl+s"));
    EXPECT_EQ(readBytes(model), original);
    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

}  // namespace

// Animations in the real program: a model whose script turns its first brick
// is opened and its script agreed to; in animation mode the playback keys
// play the turn, pause it and stop it. Stopped, the view shows the model as
// it was and the saved file is byte for byte the one opened. A model given
// the shipped turntable script turns as a whole; pause holds it, a step
// forward and back shows the next frame and the held one again, reverse
// plays it back to its start, where playback ends with every part back.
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

const char* const turntableModel =
    "0 Turntable\r\n0 Name: turntable.ldr\r\n0 !VORNIK SCRIPT [source=turntable.lua]\r\n"
    "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3003.dat\r\n";
const char* const turntableScript =
    "local ani = vnk.animation('Turn')\n"
    "ani:setFPS(10)\n"
    "ani:setLength(4)\n"
    "ani:setEvent('frame', 'turnFrame')\n"
    "function turnFrame()\n"
    "  local current = vnk.animation.getCurrent()\n"
    "  local turn = vnk.matrix()\n"
    "  turn:setRotate(current:getFrameNr() * 9, 0, 1, 0)\n"
    "  vnk.subfile():getRef(1):setOri(turn)\n"
    "end\n";

// The edit view of the first window: right of the bins, above the status
// strip (whose render time changes from frame to frame).
constexpr int viewLeft = 280;
constexpr int statusTop = 560;

// Pixels of the edit view that differ between two pictures of the same size.
int changedPixels(const TWindowPicture& a, const TWindowPicture& b)
{
    if (a.pixels.size() != b.pixels.size() || a.width != b.width) return -1;
    int changed = 0;
    for (int y = 0; y < std::min(a.height, statusTop); y++) {
        for (int x = viewLeft; x < a.width; x++) changed += a.at(x, y) != b.at(x, y) ? 1 : 0;
    }
    return changed;
}

TEST(VornikAnimation, TheTurntablePlaysPausesAndStopsAndTheSavedFileIsUnchanged)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    TempDir home;
    writeLibraryHome(home.path() / ".vornik", data);
    const fs::path model = home.path() / "turntable.ldr";
    writeBytes(model, turntableModel);
    writeBytes(home.path() / "turntable.lua", turntableScript);
    std::ofstream(home.path() / "answers.txt") << "confirm yes\n";
    TRunningProgram program(home.path(), {model.string()}, home.path() / "answers.txt");
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    ASSERT_TRUE(waitFor([&] { return program.logHas("Initializing LUA environment for \"" +
                                                    (home.path() / "turntable.lua").string()); }))
        << program.log();
    ASSERT_TRUE(program.pointer(400, 300));
    const TWindowPicture still = program.settledPicture();
    program.screenshot("turntable_still.png");

    // Animation mode shows the playback panel; play turns the brick with
    // the playback clock, and pause holds it turned.
    ASSERT_TRUE(pressKey("a"));
    const TWindowPicture aniStill = program.settledPicture();
    program.screenshot("turntable_ani_mode.png");
    ASSERT_GT(changedPixels(still, aniStill), 0);
    ASSERT_TRUE(pressKey("p"));
    EXPECT_TRUE(waitFor([&] { return changedPixels(aniStill, program.picture()) > 0; }));
    ASSERT_TRUE(pressKey("ctrl+s"));
    const TWindowPicture paused = program.settledPicture();
    program.screenshot("turntable_paused.png");
    EXPECT_GT(changedPixels(aniStill, paused), 0);

    // Stopped: every part is back, in the view and in the saved file.
    ASSERT_TRUE(pressKey("s"));
    const TWindowPicture stopped = program.settledPicture(
        [&](const TWindowPicture& shown) { return changedPixels(aniStill, shown) == 0; }, std::chrono::seconds(20));
    program.screenshot("turntable_stopped.png");
    EXPECT_EQ(changedPixels(aniStill, stopped), 0);
    ASSERT_TRUE(pressKey("shift+a"));
    const TWindowPicture left = program.settledPicture(
        [&](const TWindowPicture& shown) { return changedPixels(still, shown) == 0; }, std::chrono::seconds(20));
    EXPECT_EQ(changedPixels(still, left), 0);
    ASSERT_TRUE(pressKey("ctrl+s"));
    EXPECT_EQ(readBytes(model), turntableModel);
    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

const char* const threeBricksModel =
    "0 Three bricks\r\n0 Name: bricks.ldr\r\n0 !VORNIK SCRIPT [source=bricks.lua]\r\n"
    "1 4 -40 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n1 1 40 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
    "1 14 0 -24 20 1 0 0 0 1 0 0 0 1 3003.dat\r\n";

TEST(VornikAnimation, TheShippedTurntableTurnsTheModelStepsAndReversesAndLeavesTheFileUnchanged)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    TempDir home;
    writeLibraryHome(home.path() / ".vornik", data);
    const fs::path model = home.path() / "bricks.ldr";
    writeBytes(model, threeBricksModel);
    const fs::path shipped = fs::path(VORNIK_SOURCE_DIR) / "resources" / "scripts" / "vornik" / "templates";
    // The user slows the template to a rate that software drawing keeps up
    // with, as its comment invites; else the playback watchdog stops it.
    std::string script = readBytes(shipped / "turntable.lua");
    const std::string rate = "local framesPerSecond = 25";
    ASSERT_NE(script.find(rate), std::string::npos);
    script.replace(script.find(rate), rate.size(), "local framesPerSecond = 5");
    writeBytes(home.path() / "bricks.lua", script);
    std::ofstream(home.path() / "answers.txt") << "confirm yes\n";
    TRunningProgram program(home.path(), {model.string()}, home.path() / "answers.txt");
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    ASSERT_TRUE(waitFor([&] { return program.logHas("Initializing LUA environment for \"" +
                                                    (home.path() / "bricks.lua").string()); }))
        << program.log();
    ASSERT_TRUE(program.pointer(400, 300));
    ASSERT_TRUE(pressKey("a"));
    const TWindowPicture aniStill = program.settledPicture();

    // Played a moment, then paused: the model stands turned, and stays so.
    ASSERT_TRUE(pressKey("p"));
    EXPECT_TRUE(waitFor([&] { return changedPixels(aniStill, program.picture()) > 0; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    ASSERT_TRUE(pressKey("ctrl+s"));
    const TWindowPicture paused = program.settledPicture();
    program.screenshot("turntable_shipped_paused.png");
    EXPECT_GT(changedPixels(aniStill, paused), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(changedPixels(paused, program.settledPicture()), 0);

    // A step forward shows the next frame; a step back the held one again.
    ASSERT_TRUE(pressKey("Right"));
    const TWindowPicture stepped = program.settledPicture(
        [&](const TWindowPicture& shown) { return changedPixels(paused, shown) > 0; }, std::chrono::seconds(10));
    EXPECT_GT(changedPixels(paused, stepped), 0);
    ASSERT_TRUE(pressKey("Left"));
    const TWindowPicture back = program.settledPicture(
        [&](const TWindowPicture& shown) { return changedPixels(paused, shown) == 0; }, std::chrono::seconds(10));
    EXPECT_EQ(changedPixels(paused, back), 0);

    // Reverse plays back to the first frame, where playback ends: every part
    // stands where it stood, well before a forward turn could have ended.
    ASSERT_TRUE(pressKey("r"));
    const TWindowPicture returned = program.settledPicture(
        [&](const TWindowPicture& shown) { return changedPixels(aniStill, shown) == 0; }, std::chrono::seconds(4));
    program.screenshot("turntable_shipped_reversed.png");
    EXPECT_EQ(changedPixels(aniStill, returned), 0);
    ASSERT_TRUE(pressKey("shift+a"));
    ASSERT_TRUE(pressKey("ctrl+s"));
    EXPECT_EQ(readBytes(model), threeBricksModel);
    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

}  // namespace

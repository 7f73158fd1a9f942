// An interactive animation in the real program: the shipped door example is
// opened (its script at a lower rate) and its script agreed to; in animation
// mode play starts its animation, and a click on the door in the view swings
// the door open while it plays on. Stopped, the door is shut again in the
// view and the saved file is byte for byte the one opened. The script's own
// menu plays the animation too.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "support/byte_files.h"
#include "support/prepared_inventory.h"
#include "support/program_keys.h"
#include "support/program_menu.h"
#include "support/running_program.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

// The edit view of the first window: right of the bins, above the playback
// panel (whose time changes from frame to frame while the animation plays).
constexpr int viewLeft = 280;
constexpr int panelTop = 470;

// The playback panel, centred at the bottom of the view; its play button is
// drawn green while the animation plays.
constexpr int panelLeft = 460;
constexpr int panelRight = 635;
constexpr int panelBottom = 560;

bool playShown(const TWindowPicture& shown)
{
    constexpr unsigned long strong = 0x90;
    constexpr unsigned long weak = 0x60;
    for (int y = panelTop; y < std::min(shown.height, panelBottom); y++) {
        for (int x = panelLeft; x < std::min(shown.width, panelRight); x++) {
            const unsigned long pixel = shown.at(x, y);
            const unsigned long red = (pixel >> 16) & 0xFF;
            const unsigned long green = (pixel >> 8) & 0xFF;
            const unsigned long blue = pixel & 0xFF;
            if (green >= strong && red <= weak && blue <= weak) return true;
        }
    }
    return false;
}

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

// The door example copied into a home of its own and opened in the program,
// its script agreed to, once the part bin is done filling.
class VornikDoor : public ::testing::Test {
protected:
    void SetUp() override
    {
        VORNIK_REQUIRE_TEST_DATA(data);
        writeLibraryHome(home.path() / ".vornik", data);
        const fs::path examples = fs::path(VORNIK_SOURCE_DIR) / "resources" / "examples";
        fs::copy_file(examples / "door.ldr", model);
        // Playback stops when five frames in a row come later than the rate
        // allows, as they do for software drawing under the sanitizers on a
        // busy machine. The door moves only when clicked, so the test plays
        // it at a rate that such drawing keeps up with.
        std::string script = readBytes(examples / "door.lua");
        const std::string rate = "local framesPerSecond = 10";
        ASSERT_NE(script.find(rate), std::string::npos);
        script.replace(script.find(rate), rate.size(), "local framesPerSecond = 2");
        writeBytes(home.path() / "door.lua", script);
        original = readBytes(model);
        std::ofstream(home.path() / "answers.txt") << "confirm yes\n";
        running = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()},
                                                    home.path() / "answers.txt");
        ASSERT_NE(running->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        ASSERT_TRUE(waitFor([&] { return running->logHas("Initializing LUA environment for \"" +
                                                         (home.path() / "door.lua").string()); }))
            << running->log();
        // The part bin fills its groups in the background, and the window's
        // layout may still change until it is done.
        ASSERT_TRUE(waitFor([&] { return running->logHas("Partbin background syncing is done."); }))
            << running->log();
    }

    // The pointer off the model, where hovering highlights nothing.
    bool away() { return running->pointer(viewLeft + 10, 40); }

    // While the animation plays (the picture given): a click on the door
    // reaches its control, and the door swings open and stays open.
    void expectAClickOpensTheDoor(const TWindowPicture& playing)
    {
        int x = 0;
        int y = 0;
        ASSERT_TRUE(doorMiddle(playing, x, y));
        ASSERT_TRUE(clickAt(*running, x, y));
        ASSERT_TRUE(away());
        TWindowPicture open;
        EXPECT_TRUE(waitFor(
            [&] {
                open = running->picture();
                return changedPixels(playing, open) > 0;
            },
            std::chrono::seconds(20)));
        // Not the hover's highlight going: the door stays open, and the
        // animation plays on.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        open = running->picture();
        running->screenshot("door_open.png");
        EXPECT_GT(changedPixels(playing, open), 0);
        EXPECT_TRUE(playShown(open)) << running->log();
    }

    // Stopped: the door is shut in the view as in the picture of animation
    // mode given, and the saved file is the one opened.
    void expectStopShutsTheDoor(const TWindowPicture& shut)
    {
        ASSERT_TRUE(pressKey("s"));
        const TWindowPicture stopped = running->settledPicture(
            [&](const TWindowPicture& shown) { return changedPixels(shut, shown) == 0; }, std::chrono::seconds(20));
        running->screenshot("door_stopped.png");
        EXPECT_EQ(changedPixels(shut, stopped), 0) << running->log();
        ASSERT_TRUE(pressKey("shift+a"));
        ASSERT_TRUE(pressKey("ctrl+s"));
        EXPECT_EQ(readBytes(model), original);
        EXPECT_EQ(running->close(), 0) << readBytes(home.path() / "output.txt");
    }

    TempDir home;
    const fs::path model = home.path() / "door.ldr";
    std::string original;
    std::unique_ptr<TRunningProgram> running;
};

TEST_F(VornikDoor, AClickOnTheDoorOpensItWhileTheAnimationPlaysAndStopShutsIt)
{
    TRunningProgram& program = *running;
    ASSERT_TRUE(away());
    ASSERT_TRUE(pressKey("a"));
    const TWindowPicture aniStill = program.settledPicture();
    // Playing, the panel's clock runs and the picture never settles: the
    // click comes as soon as the panel shows play.
    ASSERT_TRUE(pressKey("p"));
    ASSERT_TRUE(waitFor([&] { return program.picture().pixels != aniStill.pixels; }, std::chrono::seconds(20)));
    const TWindowPicture playing = program.picture();
    program.screenshot("door_playing.png");
    expectAClickOpensTheDoor(playing);
    expectStopShutsTheDoor(aniStill);
}

// The door's script menu holds reload, open, "Animations" and then "Open the
// door".
constexpr int openTheDoorRow = 3;

// Chosen in the script's menu, the animation starts at once: the session
// goes to animation mode (the playback panel shows over the view) and plays
// it, so a click opens the door without a key pressed.
TEST_F(VornikDoor, TheScriptsMenuPlaysTheDoorsAnimationSoAClickOpensTheDoor)
{
    TRunningProgram& program = *running;
    ASSERT_TRUE(away());
    ASSERT_FALSE(playShown(program.settledPicture()));
    const TPrefsSubMenu script = openLocalScriptMenu(program, "door");
    ASSERT_GT(script.menu.width, 0) << program.log();
    program.screenshot("door_script_menu.png");
    ASSERT_TRUE(clickAt(program, script.menu.x + rowX, script.rowY(openTheDoorRow)));
    ASSERT_TRUE(waitFor([&] { return program.logHas("Menu \"door\" closed."); })) << program.log();
    ASSERT_TRUE(away());
    ASSERT_TRUE(waitFor([&] { return playShown(program.picture()); }, std::chrono::seconds(20)));
    const TWindowPicture playing = program.picture();
    program.screenshot("door_playing.png");
    expectAClickOpensTheDoor(playing);
    // The editing pin is not drawn in animation mode: the door is shut as it
    // was when the animation began.
    expectStopShutsTheDoor(playing);
}

}  // namespace

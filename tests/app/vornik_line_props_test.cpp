// The property dialog of a step line in the real program: a double click on
// a STEP row of the source window makes the second step current, a middle
// click on the ROTSTEP row that ends the first step (a front view) opens
// that line's properties, and the dialog, answered by scripted answers that
// set its angles and press "Accept", turns the rotation a quarter about Y:
// with step rotations on, the edit area then shows the second step from the
// side, the saved file holds the new ROTSTEP and Ctrl+Z gives the original
// bytes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/byte_files.h"
#include "support/edit_area_mask.h"
#include "support/edit_area_picture.h"
#include "support/prepared_inventory.h"
#include "support/running_program.h"
#include "support/silhouette.h"
#include "support/source_rows.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

// A red 2 x 4 brick, long along X, in the first step, and a blue 2 x 2 brick
// on its one half in the second: from the front the blue brick is half as
// wide as the red one, from the side as wide. The rotation the first step
// line sets is the view of the second step.
const char* const stepLine = "0 ROTSTEP 0 0 0 ABS\r\n1 1";
const char* const rotStepLine = "0 ROTSTEP 0 90 0 ABS\r\n1 1";
const std::string brickModel = std::string("0 Turned\r\n0 Name: turned.ldr\r\n0 Author: Tester\r\n") +
                               "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n0 ROTSTEP 0 0 0 ABS\r\n" +
                               "1 1 20 -24 0 1 0 0 0 1 0 0 0 1 3003.dat\r\n0 STEP\r\n";
// The rows are the file's lines.
constexpr int firstStepRow = 4;
constexpr int secondStepRow = 6;
const char* const layoutWithSource = "mainLayout=[ver 275 [hor 450 [srcWin] [partBin]] [editArea]]\n";
constexpr int minimumModelShare = 20;
constexpr auto modelWait = std::chrono::minutes(3);
constexpr auto inputPause = std::chrono::milliseconds(300);
// Longer than the toolkit's double click time.
constexpr auto doubleClickPause = std::chrono::milliseconds(700);

constexpr int channelMask = 0xFF;
int redOf(unsigned long pixel) { return int((pixel >> 16) & channelMask); }
int greenOf(unsigned long pixel) { return int((pixel >> 8) & channelMask); }
int blueOf(unsigned long pixel) { return int(pixel & channelMask); }
// The bricks' faces, lit or in shade; the area's background is a pale blue.
bool isRed(unsigned long pixel) { return redOf(pixel) > 2 * greenOf(pixel) + 20 && redOf(pixel) > 2 * blueOf(pixel) + 20; }
bool isBlue(unsigned long pixel)
{
    return blueOf(pixel) > redOf(pixel) + 80 && blueOf(pixel) > greenOf(pixel) + 40 && greenOf(pixel) < 150;
}

// The widest row of the colour in the edit area, in pixels.
int widestRow(const TWindowPicture& shown, bool (*colour)(unsigned long))
{
    int widest = 0;
    for (int y = editAreaTop; y < shown.height - statusBarHeight; y++) {
        int count = 0;
        for (int x = editAreaLeft; x < shown.width - editAreaMargin; x++) count += colour(shown.at(x, y));
        widest = std::max(widest, count);
    }
    return widest;
}

// How wide the blue brick stands against the red one.
double blueOverRed(const TWindowPicture& shown)
{
    const int red = widestRow(shown, isRed);
    return red == 0 ? 0.0 : double(widestRow(shown, isBlue)) / double(red);
}

bool key(const std::string& name)
{
    const bool done = xdotool("key " + name);
    std::this_thread::sleep_for(inputPause);
    return done;
}

TEST(VornikLineProps, AStepsDialogTurnsItsRotationAndTheViewTurnsWithIt)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    TempDir home;
    const fs::path library = data / "ldraw" / "complete.zip";
    fs::create_directories(home.path() / ".vornik");
    fs::create_directories(home.path() / "models");
    std::ofstream(home.path() / ".vornik" / "main.cfg")
        << "[envMan]\n" << layoutWithSource << "<LDrawPaths>\noff->" << library.string() << "\n";
    seedPreparedInventory(home.path() / ".vornik", library);
    const fs::path model = home.path() / "models" / "turned.ldr";
    writeBytes(model, brickModel);
    const fs::path answers = home.path() / "answers.txt";
    std::ofstream(answers) << "dialog accept angleY=90\n";
    TRunningProgram program(home.path(), {model.string()}, answers);
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    ASSERT_TRUE(waitFor([&] { return program.logHas("LDraw file load | " + model.string() + " | Done"); }, modelWait))
        << program.log();
    const TShownRows shown = waitForRows(program, "turned.ldr", 0);
    ASSERT_GT(shown.rows, secondStepRow) << program.log();

    const auto settledShare = [&] {
        return blueOverRed(program.settledPicture(
            [](const TWindowPicture& picture) {
                const TMask mask = editAreaMask(picture);
                return setCount(mask) * minimumModelShare > mask.set.size();
            },
            modelWait));
    };
    // Step rotations on, over the edit area, once the view shows the model
    // (its first picture fits the model to the view's camera).
    settledShare();
    ASSERT_TRUE(program.pointerThenPause(editAreaLeft + 20, editAreaTop + 300));
    ASSERT_TRUE(key("b"));

    // The second step, as the view shows it before and after the first STEP
    // line's dialog (the middle click selects that line and leaves the step).
    const int x = shown.x + sourceRowTextOffset;
    const auto showSecondStep = [&] {
        std::this_thread::sleep_for(doubleClickPause);
        const size_t from = program.log().size();
        const std::string clicked = "Source window row " + std::to_string(secondStepRow) + " double clicked, the step is 2.";
        return program.pointerThenPause(x, shown.rowY(secondStepRow), "click --repeat 2 1") &&
               waitFor([&] { return program.log().find(clicked, from) != std::string::npos; });
    };
    ASSERT_TRUE(showSecondStep()) << program.log();
    const double before = settledShare();
    program.screenshot("step_view_before.png");
    std::this_thread::sleep_for(doubleClickPause);
    ASSERT_TRUE(program.pointerThenPause(x, shown.rowY(firstStepRow), "click 2"));
    ASSERT_TRUE(waitFor([&] { return program.logHas("middle pressed, its properties were asked for"); }))
        << program.log();
    // Seen from the side, the red brick's 40 LDU depth takes the place of its 80 LDU length.
    double after = before;
    waitFor([&] {
        after = settledShare();
        return after > before * 1.5;
    });
    EXPECT_GT(before, 0.0) << "no bricks seen";
    EXPECT_LT(before, 0.75) << "the first step's front view does not show the bricks from the front";
    EXPECT_GT(after, before * 1.5) << "the view did not turn with the new ROTSTEP: " << before << " -> " << after
                                   << "\n" << program.log();
    program.screenshot("rotstep_view.png");

    ASSERT_TRUE(program.pointerThenPause(editAreaLeft + 200, editAreaTop + 200));
    const std::string original = brickModel;
    std::string rotated = original;
    rotated.replace(rotated.find(stepLine), std::string(stepLine).size(), rotStepLine);
    ASSERT_TRUE(key("ctrl+s"));
    std::string saved;
    waitFor([&] {
        saved = readBytes(model);
        return saved == rotated;
    });
    EXPECT_EQ(saved, rotated);
    ASSERT_TRUE(key("ctrl+z"));
    ASSERT_TRUE(key("ctrl+s"));
    waitFor([&] {
        saved = readBytes(model);
        return saved == original;
    });
    EXPECT_EQ(saved, original) << "one undo did not give the original file back";

    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
    EXPECT_EQ(countOf(program.log(), "Scripted answers:"), 0u) << program.log();
}

}  // namespace

// The session panel of the real program, followed through its log: a model
// named on the command line makes the panel over the edit area, the loading
// label shows while the model loads, the step label then shows the steps,
// and the pointer over the session name in the top right corner opens the
// tab bar with the mode tabs and the option toggles. With
// VORNIK_SCREENSHOT_DIR set the run leaves a picture of the edit area.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>

#include "support/running_program.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

using namespace vornik::test;

// Three building steps of parts the program need not find.
const char* const threeStepModel =
    "0 Three steps\n"
    "0 Name: steps.ldr\n"
    "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n"
    "0 STEP\n"
    "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\n"
    "0 STEP\n"
    "1 14 0 -48 0 1 0 0 0 1 0 0 0 1 3001.dat\n";

// Where the panel lies, from its log line (canvas pixels from the top left).
struct TPanelArea {
    int x = -1;
    int y = -1;
    int width = 0;
    int height = 0;
};

TPanelArea waitForPanel(const TRunningProgram& program)
{
    const std::string created = "Session panel created over the edit area at ";
    TPanelArea area;
    if (!waitFor([&] { return program.logHas(created); })) return area;
    const std::string log = program.log();
    std::sscanf(log.c_str() + log.find(created) + created.size(), "%d, %d, %d x %d", &area.x, &area.y, &area.width,
                &area.height);
    return area;
}

// Pixels of the panel's white text inside the step label's box, which lies
// 10 pixels from the area's top left corner; its border is left out.
int textPixels(const TWindowPicture& picture, const TPanelArea& area)
{
    constexpr int boxOffset = 10;
    constexpr int border = 2;
    constexpr int textReach = 40;
    constexpr int textHeight = 14;
    constexpr unsigned long nearWhite = 0xE0;
    int n = 0;
    const int left = area.x + boxOffset + border;
    const int top = area.y + boxOffset + border;
    for (int y = top; y < top + textHeight && y < picture.height; ++y) {
        for (int x = left; x < left + textReach && x < picture.width; ++x) {
            const unsigned long p = picture.at(x, y);
            n += ((p >> 16) & 0xFF) >= nearWhite && ((p >> 8) & 0xFF) >= nearWhite && (p & 0xFF) >= nearWhite ? 1 : 0;
        }
    }
    return n;
}

TEST(VornikSesPanel, AModelOnTheCommandLineShowsItsStepsAndItsTabsUnderThePointer)
{
    TempDir home;
    const std::filesystem::path model = home / "steps.ldr";
    std::ofstream(model) << threeStepModel;
    TRunningProgram program(home.path(), {model.string()});
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");

    const TPanelArea area = waitForPanel(program);
    ASSERT_GT(area.width, 0) << program.log();
    EXPECT_TRUE(waitFor([&] { return program.logHas("Session panel label shows \"Step 3/3\"."); })) << program.log();
    const std::string collapsed = "Session tab bar shows \"Three steps (steps.ldr)\".";
    EXPECT_TRUE(waitFor([&] { return program.logHas(collapsed); })) << program.log();

    // The collapsed bar names the session 10 pixels from the top right corner.
    ASSERT_TRUE(program.pointer(area.x + area.width - 16, area.y + 16));
    const std::string tabs = "Session tab bar shows \"Three steps (steps.ldr) | View | Normal | Nested | Animation | Close";
    ASSERT_TRUE(waitFor([&] { return program.logHas(tabs); })) << program.log();
    const std::string log = program.log();
    const std::string shown = log.substr(log.find(tabs), log.find('\n', log.find(tabs)) - log.find(tabs));
    EXPECT_NE(shown.find("DOC | BXCHG"), std::string::npos) << shown;
    // The picture is taken once the paint that laid the bar out has reached the screen.
    const TWindowPicture laidOut = program.settledPicture();
    program.screenshot("session_panel_tabs.png");
    // The step label's text is drawn over the edit view's frame, not just its box.
    EXPECT_GT(textPixels(laidOut, area), 0);

    // Leaving the bar collapses it to the name again.
    ASSERT_TRUE(program.pointer(area.x + area.width / 2, area.y + area.height / 2));
    EXPECT_TRUE(waitFor([&] {
        const std::string now = program.log();
        return now.rfind(collapsed) > now.find(tabs);
    })) << program.log();

    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");

    // The fresh hot key file holds the view command groups with their default keys.
    const std::string keys = readBytes(home / ".vornik" / "main.hkc");
    for (const char* line : {"[srcWinHotKeys]", "[editWinHotKeys]", "[editWinPlacementHotKeys]",
                             "[editWinPinRotModeHotKeys]", "[editWinPinMovModeHotKeys]", "[editWinPinCenModeHotKeys]",
                             "editWin_placeRotReset=HOME", "editWinPinMov_movHorPos=RIGHT", "editWin_planeSetTop=T"}) {
        EXPECT_NE(keys.find(line), std::string::npos) << line;
    }
}

// A model whose load meets problems: its file and text, and how many the
// panel counts.
struct TProblemCase {
    const char* label;
    const char* fileName;
    const char* text;
    int problems;
};

void PrintTo(const TProblemCase& c, std::ostream* out) { *out << c.label; }

class VornikLoadProblems : public ::testing::TestWithParam<TProblemCase> {};

TEST_P(VornikLoadProblems, AModelThatLoadedWithProblemsSaysSoOnceWithTheirCountAndTheLog)
{
    const TProblemCase& c = GetParam();
    TempDir home;
    const std::filesystem::path model = home / c.fileName;
    std::ofstream(model) << c.text;
    TRunningProgram program(home.path(), {model.string()});
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");

    const std::string shows = "Session panel label shows \"";
    const std::string told = std::to_string(c.problems) + (c.problems == 1 ? " problem" : " problems") +
                             " while loading " + c.fileName + ", see ";
    ASSERT_TRUE(waitFor([&] { return program.logHas(shows + told); })) << program.log();
    // The log it names is this run's.
    const std::filesystem::path logs = home / ".vornik" / "logs";
    std::filesystem::path logFile;
    for (const auto& entry : std::filesystem::directory_iterator(logs)) logFile = entry.path();
    EXPECT_TRUE(program.logHas(shows + told + logFile.string() + "\".")) << program.log();
    // Once: the frames that follow do not tell it again.
    ASSERT_TRUE(program.pointer(100, 100));
    program.settledPicture();
    EXPECT_EQ(countOf(program.log(), told), 2u) << "the panel's line and the log's warning" << program.log();

    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Models, VornikLoadProblems,
    ::testing::Values(
        // A number that is none, a name that leads out of every folder the
        // program reads, and a reference of the model to itself.
        TProblemCase{"OneModel", "box.ldr",
                     "0 Box\n"
                     "0 Name: box.ldr\n"
                     "3 4 0 0 0 40 0 0 0 -24 0\n"
                     "3 4 0 x0 0 40 0 0 0 -24 0\n"
                     "1 4 0 0 0 1 0 0 0 1 0 0 0 1 ../../../../../../../../secret.dat\n"
                     "1 4 0 0 0 1 0 0 0 1 0 0 0 1 box.ldr\n",
                     3},
        // Two sub-models that use each other: the cycle is cut once.
        TProblemCase{"SubModelsUsingEachOther", "cycle.mpd",
                     "0 FILE a.ldr\n"
                     "0 A\n"
                     "1 4 0 0 0 1 0 0 0 1 0 0 0 1 b.ldr\n"
                     "0 FILE b.ldr\n"
                     "0 B\n"
                     "1 4 0 0 0 1 0 0 0 1 0 0 0 1 a.ldr\n",
                     1}),
    [](const ::testing::TestParamInfo<TProblemCase>& info) { return std::string(info.param.label); });

}  // namespace

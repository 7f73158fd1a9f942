// Quitting and starting again as a user does: the real vornik started twice in
// one scratch home on the test display. The first start, without any settings
// (but with the official library's snap archive), asks for the library and is
// pointed at the folder that holds complete.zip. In that run the user moves the
// window and makes it larger, drags the left column narrower and the part bin
// taller, starts a new model, inserts a brick from the part bin (which puts it
// in the history) and makes it a favourite, gives it a colour from the colour
// bin's wheel and makes that colour a favourite, saves the model, opens another
// one through the File menu and quits with the window's close; then, with the
// program closed, gives the new model command another key and the new part bin
// window command one in the hot key file, as the README tells. The second start
// shows the window, the column and the bins as they were, the part bin's
// favourites and history and the colour used in the colour bar, and lists both
// models in the File menu's recent files, newest first, one of which opens from
// there; the new model command answers to its new key and no longer to its old
// one, and the part bin's new window command to the key it was given. Both runs
// end cleanly.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <thread>
#include <vector>

#include "base/rect.h"
#include "bins/color_bin_view_layout.h"
#include "support/byte_files.h"
#include "support/clean_end.h"
#include "support/program_keys.h"
#include "support/program_menu.h"
#include "support/running_program.h"
#include "support/snap_shadow_seed.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

// Where the user puts the window and the size given to it (the test display
// has no window manager: the test moves and sizes the window as one would).
constexpr int windowX = 0;
constexpr int windowY = 0;
constexpr int windowWidth = 1000;
constexpr int windowHeight = 800;
// The default layout's dividers: right of the left column, and between the
// colour bin and the part bin below it. The user drags the first to the
// left, below the start menu, and the second up, as far as the colour bin
// lets it.
constexpr int columnDivider = 275;
constexpr int narrowerColumn = 185;
constexpr int columnDragY = 700;
constexpr int binsDivider = 284;
constexpr int binsDragX = 100;
constexpr int binsDragBy = 150;
constexpr int dragSteps = 6;
const char* const defaultLayout = "mainLayout=[ver 275 [hor 250 [colBin 0] [partBin 1]] [editArea]]";
// A point of the edit area clear of the start menu in its middle.
constexpr int editAreaX = 850;
constexpr int editAreaY = 650;
// The part bin draws its grid with a white outline 8 pixels in from the
// window's left side and 9 from its right; its cells, two a line, share the
// window's width less 31 pixels.
constexpr int gridInset = 8;
constexpr int gridRightInset = 9;
constexpr int gridMargin = 31;
constexpr unsigned long outlineWhite = 0xFFFFFF;
constexpr unsigned long partBinBackground = 0x4C73A6;
// The part bin's grid is taller than this; the colour bin's frame above it is not.
constexpr int minimumGridHeight = 200;
// The library's top level: search, favourites, history, overview, the
// categories and the basic bricks, two a line.
constexpr int favouritesCell = 1;
constexpr int historyCell = 2;
constexpr int bricksCell = 5;
// In a group the up cell comes first, its parts after it.
constexpr int upCell = 0;
constexpr int firstPartCell = 1;
// The basic bricks group's first part.
const char* const brickPart = "3005.dat";
// The File menu's rows, separators counted, its Open and Recent rows, and
// the recent files menu's first file after "Clear" and a separator. The rows
// of every menu are as high, also when a window too low for the whole menu
// shows only its first rows.
constexpr int menuRowHeight = 20;
constexpr int openRow = 2;
constexpr int recentRow = 18;
constexpr int firstRecentFileRow = 2;
// The new model command's key before and after the user changes it.
const char* const newModelKeyLine = "file_newModel=CTRL+N\n";
const char* const changedNewModelKeyLine = "file_newModel=F09\n";
// What the log says of a dialog that found no fitting answer.
const char* const unansweredDialog = "Scripted answers: ";
const char* const headerDialog = "to the dialog dialog \"Edit header\"";
// The part bin's new window command, which has no key of its own, and the
// key the user gives it.
const char* const newPartBinKeyLine = "partBinWin_new=\n";
const char* const givenNewPartBinKeyLine = "partBinWin_new=F07\n";
const char* const floatingPartBin = "New floating \"partBin\" window opened at ";

// Where the part bin lays out its cells, found by the white outline of its
// grid at the left edge.
struct TPartBinGrid {
    int top = -1;
    int right = -1;
    int cellSize = 0;
    int cellX(int cell) const { return gridInset + (cell % 2) * cellSize + cellSize / 2; }
    int cellY(int cell) const { return top + (cell / 2) * cellSize + cellSize / 2; }
};

TPartBinGrid findPartBinGrid(const TWindowPicture& shown)
{
    TPartBinGrid grid;
    for (int y = menuBarHeight; y + minimumGridHeight < shown.height && grid.top < 0; y++) {
        if (shown.at(gridInset, y) != outlineWhite || shown.at(gridInset + 1, y) != outlineWhite) continue;
        bool side = true;
        for (int down = 1; down < minimumGridHeight && side; down++) side = shown.at(gridInset, y + down) == outlineWhite;
        if (!side) continue;
        int right = gridInset + 1;
        while (right + 1 < shown.width && shown.at(right + 1, y) == outlineWhite) right++;
        grid.top = y;
        grid.right = right;
        grid.cellSize = (right + gridRightInset - gridMargin) / 2;
    }
    return grid;
}

// The pixels other than the bin's background in the middle half of a cell.
int partPixels(const TWindowPicture& shown, const TPartBinGrid& grid, int cell)
{
    int count = 0;
    const int quarter = grid.cellSize / 4;
    for (int y = grid.cellY(cell) - quarter; y < grid.cellY(cell) + quarter; y++) {
        for (int x = grid.cellX(cell) - quarter; x < grid.cellX(cell) + quarter; x++) {
            count += shown.at(x, y) != partBinBackground;
        }
    }
    return count;
}

// A part drawn in a cell covers more than 1 / n of it; the group marks in
// the corners of an empty group's cell reach less of its middle.
constexpr int partShare = 10;

bool showsPart(const TWindowPicture& shown, const TPartBinGrid& grid, int cell)
{
    return partPixels(shown, grid, cell) > grid.cellSize * grid.cellSize / partShare;
}

// The size of the tab digits' font in the default GUI template.
constexpr int tabDigitsSize = 18;
// The first row of the colour bin's list page, below the page area's top.
constexpr int colourRowInset = 17;
// The colour bin, the window above the part bin: its outline's left side
// ends 8 pixels above the window's bottom edge.
constexpr int minimumFrameSide = 100;
// The wheel's front segment lies this far above the page area's bottom.
constexpr int wheelFrontInset = 10;

struct TColourBinPlace {
    int width = 0;
    int height = 0;
    TColorBinViewLayout layout;
    // The middle of the page area's bottom row and of the colour bar, in
    // window pixels.
    int pageX() const { return layout.pageArea.x + layout.pageArea.width / 2; }
    int wheelFrontY() const { return menuBarHeight + layout.pageArea.y + layout.pageArea.height - wheelFrontInset; }
    int barY() const { return menuBarHeight + layout.barRect.y + layout.barRect.height / 2; }
};

TColourBinPlace findColourBin(const TWindowPicture& shown, int columnWidth)
{
    TColourBinPlace place;
    for (int y = menuBarHeight; y < shown.height && place.height == 0; y++) {
        int bottom = y;
        while (bottom + 1 < shown.height && shown.at(gridInset, bottom + 1) == outlineWhite) bottom++;
        if (bottom - y >= minimumFrameSide) place.height = bottom + colorBinFrameMargin - menuBarHeight;
        y = bottom;
    }
    place.width = columnWidth;
    place.layout.compute(place.width, place.height, false, tabDigitsSize, 0);
    return place;
}

// The colour bar's pixels, left to right.
std::vector<unsigned long> barPixels(const TWindowPicture& shown, const TColourBinPlace& bin)
{
    std::vector<unsigned long> pixels;
    for (int x = bin.layout.barRect.x; x < bin.layout.barRect.x + bin.layout.barRect.width; x++) {
        pixels.push_back(shown.at(x, bin.barY()));
    }
    return pixels;
}

// The code of the first line of a favourites or history file, -1 without one.
int firstCode(const std::string& text)
{
    return text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) ? -1 : std::atoi(text.c_str());
}

// The colour of the saved model's reference of the part, -1 without one.
int colourOf(const std::string& model, const std::string& part)
{
    std::istringstream in(model);
    for (std::string line; std::getline(in, line);) {
        int colour = -1;
        if (line.find(part) != std::string::npos && std::sscanf(line.c_str(), "1 %d", &colour) == 1) return colour;
    }
    return -1;
}

class VornikRestart : public ::testing::Test {
protected:
    void SetUp() override
    {
        VORNIK_REQUIRE_TEST_DATA(found);
        data = found;
        fs::create_directories(home.path() / "models");
        opened = home.path() / "models" / "car.mpd";
        fs::copy_file(data / "models" / "car.mpd", opened);
        created = home.path() / "models" / "first.ldr";
        // The official library's snap archive is there already, as after a
        // first start elsewhere: building it in the background is the
        // snap shadow test's, and under the sanitizers it would take more of
        // the processor than all the rest of this test.
        ASSERT_TRUE(seedSnapShadow(home.path()));
    }

    void TearDown() override
    {
        if (program && !program->ended) closeCleanly(*program);
    }

    void start(const std::string& answers)
    {
        const fs::path answersFile = home.path() / "answers.txt";
        std::ofstream(answersFile) << answers;
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{}, answersFile);
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        ASSERT_TRUE(waitFor([&] { return program->logHas("Partbin background syncing is done."); }))
            << program->log();
    }

    // The window's place and size on the screen now; the program's pointer
    // moves count from its top left corner.
    TRect windowRect()
    {
        TRect at;
        const std::string geometry = commandOutput("xdotool getwindowgeometry --shell " + std::to_string(program->window));
        std::sscanf(geometry.c_str(), "WINDOW=%*u X=%d Y=%d WIDTH=%d HEIGHT=%d", &at.x, &at.y, &at.width, &at.height);
        program->left = at.x;
        program->top = at.y;
        return at;
    }

    bool pointer(int x, int y, const std::string& actions = std::string())
    {
        return program->pointerThenPause(x, y, actions);
    }

    // A press at one point, moves in steps, and the release at the other.
    bool drag(int fromX, int fromY, int toX, int toY)
    {
        if (!pointer(fromX, fromY, "mousedown 1")) return false;
        for (int step = 1; step <= dragSteps; step++) {
            if (!pointer(fromX + (toX - fromX) * step / dragSteps, fromY + (toY - fromY) * step / dragSteps)) return false;
        }
        return pointer(toX, toY, "mouseup 1");
    }

    // Over the edit area, where the session's keys go.
    bool overEditArea() { return pointer(editAreaX, editAreaY); }

    bool logHas(const std::string& text, size_t times = 1) const
    {
        return waitFor([&] { return countOf(program->log(), text) >= times; });
    }

    // A row of the File menu clicked.
    bool clickFileMenuRow(int row)
    {
        const TOpenedMenu file = openFileMenu(*program);
        if (file.width == 0) return false;
        program->settledPicture();
        return pointer(file.x + rowX, file.rowMiddle(menuRowHeight, row), "click 1");
    }

    bool loaded(const fs::path& model, size_t times = 1) const
    {
        return logHas("LDraw file load | " + model.string() + " | Done", times);
    }

    TempDir home;
    fs::path data;
    fs::path opened;
    fs::path created;
    std::unique_ptr<TRunningProgram> program;
};

TEST_F(VornikRestart, WhatTheUserChangedInOneRunIsThereInTheNext)
{
    const fs::path config = home.path() / ".vornik";
    ASSERT_FALSE(fs::exists(config / "main.cfg"));
    // The library's folder, the new model's header as it comes, the new
    // model's name, and no change to the grid stepping of the opened car.
    ASSERT_NO_FATAL_FAILURE(start("folder ok " + (data / "ldraw").string() + "/\ndialog accept\nsave ok " +
                                  created.string() + "\nopen ok " + opened.string() + "\nconfirm no\n"));

    // The window moved and made larger, the left column narrower and the
    // part bin taller.
    const std::string window = std::to_string(program->window);
    ASSERT_TRUE(xdotool("windowmove --sync " + window + " " + std::to_string(windowX) + " " + std::to_string(windowY) +
                        " windowsize --sync " + window + " " + std::to_string(windowWidth) + " " +
                        std::to_string(windowHeight)));
    const TRect placed(windowX, windowY, windowWidth, windowHeight);
    ASSERT_TRUE(waitFor([&] { return windowRect() == placed; })) << program->describeScreen();
    program->settledPicture();
    ASSERT_TRUE(drag(columnDivider, columnDragY, narrowerColumn, columnDragY));
    ASSERT_TRUE(drag(binsDragX, binsDivider, binsDragX, binsDivider - binsDragBy));
    const TWindowPicture widened = program->settledPicture();
    program->screenshot("restart_first_run.png");
    const TPartBinGrid grid = findPartBinGrid(widened);
    ASSERT_GT(grid.top, 0) << "no part bin on the screen";
    EXPECT_LT(grid.right + gridRightInset, columnDivider) << "the column is as wide as before";
    const TColourBinPlace colourBin = findColourBin(widened, grid.right + gridRightInset);
    ASSERT_GT(colourBin.height, 0) << "no colour bin on the screen";
    const std::vector<unsigned long> emptyBar = barPixels(widened, colourBin);
    EXPECT_FALSE(showsPart(widened, grid, favouritesCell));
    EXPECT_FALSE(showsPart(widened, grid, historyCell));

    // A new model; a double click on the first basic brick inserts it and
    // makes it the work part, F over the bin a favourite.
    ASSERT_TRUE(overEditArea());
    ASSERT_TRUE(pressKey("ctrl+n"));
    ASSERT_TRUE(logHas(headerDialog)) << program->log();
    ASSERT_TRUE(pointer(grid.cellX(bricksCell), grid.cellY(bricksCell), "click 1"));
    program->settledPicture();
    ASSERT_TRUE(pointer(grid.cellX(firstPartCell), grid.cellY(firstPartCell), "click --repeat 2 --delay 80 1"));
    ASSERT_TRUE(logHas("Selection now holds 1 items.")) << program->log();
    // F adds the work part, which the insertion has made the brick once the
    // program has handled it.
    program->settledPicture();
    ASSERT_TRUE(pressKey("f"));
    ASSERT_TRUE(pointer(grid.cellX(upCell), grid.cellY(upCell), "click 1"));

    // The colour bin's only group row shown opens its wheel; a double click
    // on the front segment gives its colour to the brick, F makes it a
    // favourite colour.
    ASSERT_TRUE(pointer(colourBin.pageX(), menuBarHeight + colourBin.layout.pageArea.y + colourRowInset, "click 1"));
    program->settledPicture();
    ASSERT_TRUE(pointer(colourBin.pageX(), colourBin.wheelFrontY()));
    ASSERT_TRUE(pointer(colourBin.pageX(), colourBin.wheelFrontY(), "click --repeat 2 --delay 80 1"));
    ASSERT_TRUE(pressKey("f"));
    const TWindowPicture used = program->settledPicture();
    EXPECT_TRUE(showsPart(used, grid, favouritesCell)) << "the brick is not among the favourites";
    EXPECT_TRUE(showsPart(used, grid, historyCell)) << "the brick is not in the history";

    // Saved under a name, then the car opened through the File menu.
    ASSERT_TRUE(overEditArea());
    ASSERT_TRUE(pressKey("ctrl+s"));
    ASSERT_TRUE(waitFor([&] { return readBytes(created).find(brickPart) != std::string::npos; })) << program->log();
    const int colour = colourOf(readBytes(created), brickPart);
    EXPECT_GE(colour, 0) << readBytes(created);
    EXPECT_NE(colour, 16) << "the wheel did not colour the brick";
    ASSERT_TRUE(clickFileMenuRow(openRow)) << program->describeScreen() << program->log();
    ASSERT_TRUE(loaded(opened)) << program->log();
    program->settledPicture();
    program->screenshot("restart_first_run_end.png");
    EXPECT_FALSE(program->logHas(unansweredDialog)) << program->log();
    EXPECT_FALSE(program->logHas(buildingSnapShadowLog)) << "the archive it had was not taken";
    closeCleanly(*program);
    if (HasFatalFailure()) return;

    const std::string settings = readBytes(config / "main.cfg");
    EXPECT_NE(settings.find("\nmainLayout=[ver "), std::string::npos) << settings;
    EXPECT_EQ(settings.find(defaultLayout), std::string::npos) << settings;
    EXPECT_NE(readBytes(config / "partBin.fav").find(brickPart), std::string::npos);
    EXPECT_NE(readBytes(config / "partBin.his").find(brickPart), std::string::npos);
    EXPECT_EQ(firstCode(readBytes(config / "colorBin.his")), colour);
    EXPECT_EQ(firstCode(readBytes(config / "colorBin.fav")), colour);

    // The user's own keys for a new model and a new part bin window, with
    // the program closed.
    std::string keys = readBytes(config / "main.hkc");
    for (const auto& [line, changed] : {std::pair{newModelKeyLine, changedNewModelKeyLine},
                                        std::pair{newPartBinKeyLine, givenNewPartBinKeyLine}}) {
        const size_t at = keys.find(line);
        ASSERT_NE(at, std::string::npos) << line << keys;
        keys.replace(at, std::string(line).size(), changed);
    }
    writeBytes(config / "main.hkc", keys);

    // The second start asks nothing but the header of the new model.
    ASSERT_NO_FATAL_FAILURE(start("dialog accept\nconfirm no\n"));
    EXPECT_EQ(windowRect(), placed) << "the window is not where and as large as it was left";
    const TWindowPicture again = program->settledPicture();
    program->screenshot("restart_second_run.png");
    const TPartBinGrid grid2 = findPartBinGrid(again);
    ASSERT_GT(grid2.top, 0) << "no part bin on the screen";
    EXPECT_EQ(grid2.right, grid.right) << "the left column is not as wide as it was left";
    EXPECT_EQ(grid2.top, grid.top) << "the part bin is not as tall as it was left";
    EXPECT_TRUE(showsPart(again, grid2, favouritesCell)) << "the favourites are empty";
    EXPECT_TRUE(showsPart(again, grid2, historyCell)) << "the history is empty";
    EXPECT_NE(barPixels(again, colourBin), emptyBar) << "the colour bar shows no colour used before";

    // The recent files, newest first: the car, then the new model, which
    // opens from there.
    ASSERT_TRUE(clickFileMenuRow(recentRow)) << program->describeScreen() << program->log();
    const TOpenedMenu recent = waitForMenu(*program, "Recent", 1);
    ASSERT_GT(recent.width, 0) << program->log();
    // "Clear", a separator and the two files.
    constexpr int recentRows = 4;
    EXPECT_EQ(recent.height, captionHeight + contentExtra - rowGap + recentRows * (menuRowHeight + rowGap));
    program->settledPicture();
    ASSERT_TRUE(pointer(recent.x + rowX, recent.rowY(recentRows, firstRecentFileRow + 1), "click 1"));
    EXPECT_TRUE(loaded(created)) << program->log();

    // The changed key makes a new model, the old one no longer does.
    ASSERT_TRUE(overEditArea());
    ASSERT_TRUE(pressKey("ctrl+n"));
    ASSERT_TRUE(pressKey("F9"));
    EXPECT_TRUE(logHas(headerDialog)) << program->log();
    EXPECT_EQ(countOf(program->log(), headerDialog), 1u) << program->log();
    // The key given to a command that had none opens a floating part bin.
    ASSERT_TRUE(pressKey("F7"));
    EXPECT_TRUE(logHas(floatingPartBin)) << program->log();
    program->screenshot("restart_second_run_end.png");
    EXPECT_FALSE(program->logHas(unansweredDialog)) << program->log();
    closeCleanly(*program);
    const std::string keptKeys = readBytes(config / "main.hkc");
    EXPECT_NE(keptKeys.find(changedNewModelKeyLine), std::string::npos);
    EXPECT_NE(keptKeys.find(givenNewPartBinKeyLine), std::string::npos);
    EXPECT_NE(readBytes(config / "partBin.fav").find(brickPart), std::string::npos);
}

}  // namespace

// The real program's part bin in a row above the edit area, wider than
// high: its tabs run up the left side and its cells lie in columns that a
// scroll bar below them moves. The cells show the library's parts, a click
// opens a group, the wheel and the arrow keys move the columns, typing over
// the filter column filters, and a double click inserts a part.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/byte_files.h"
#include "support/prepared_inventory.h"
#include "support/program_keys.h"
#include "support/running_program.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

constexpr unsigned long partBinBackground = 0x4C73A6;
constexpr unsigned long white = 0xFFFFFF;
// The part bin fills a row 260 pixels high under the menu bar.
constexpr int binHeight = 260;
// Where the part bin lays out its grid: right of the tab strip (8 pixels of
// margin, the tab font's 18 pixels and 4) and the caption and filter
// columns, 8 pixels down; two cells a column above the scroll bar.
constexpr int cellAreaLeft = 8 + 22 + 54;
constexpr int cellAreaTop = 8;
constexpr int cellAreaHeight = binHeight - 31;
constexpr int cellSize = cellAreaHeight / 2;
// The middle of the filter column, and of the clear filter button at its
// top: 14 pixels down, a 24 pixel icon.
constexpr int filterColumnMiddle = 8 + 22 + 30 + 12;
constexpr int clearButtonMiddle = 14 + 12;
// The scroll bar below the cells, 16 pixels high, and its thumb's colour.
constexpr int scrollBarMiddle = cellAreaTop + cellAreaHeight + 8;
constexpr unsigned long scrollThumb = 0x334D80;
// A row safely below the menu bar.
constexpr int belowMenuBar = 40;

class VornikPartBinLandscape : public ::testing::Test {
protected:
    void SetUp() override
    {
        VORNIK_REQUIRE_TEST_DATA(data);
        const fs::path config = home / ".vornik";
        writePartBinHome(config, data, "[hor " + std::to_string(binHeight) + " [partBin] [editArea]]");
        std::ofstream(config / "partBin.fav") << "3001.dat\n";
        model = home / "empty.ldr";
        std::ofstream(model) << "0 Empty\n0 Name: empty.ldr\n";
        ASSERT_NO_FATAL_FAILURE(startForPartBin(home.path(), model, program));
        shown = program->settledPicture();
        // The grid's white outline is the first white in the middle of the
        // window below the menu bar.
        for (int y = belowMenuBar / 2; y < shown.height && binTop < 0; y++) {
            if ((shown.at(shown.width / 2, y) & white) == white) binTop = y - cellAreaTop;
        }
        ASSERT_GE(binTop, 0) << "no part bin on the screen";
        binWidth = shown.width;
        const int cellAreaWidth = binWidth - 8 - cellAreaLeft + 1;
        columns = int(std::lround(double(cellAreaWidth) / cellSize));
        cellWidth = cellAreaWidth / columns;
        gridLeft = cellAreaLeft + (cellAreaWidth % cellWidth) / 2;
    }

    void TearDown() override
    {
        if (program && !program->ended) { EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt"); }
    }

    // The middle of the grid cell in canvas pixels.
    int cellX(int column) const { return gridLeft + column * cellWidth + cellWidth / 2; }
    int cellY(int row) const { return binTop + cellAreaTop + row * cellSize + cellSize / 2; }

    // Every move of these tests waits for the canvas's input timer.
    bool pointer(int x, int y, const std::string& actions = std::string())
    {
        return program->pointerThenPause(x, y, actions);
    }
    // The pixels other than the background in the middle half of the cell.
    int partPixels(const TWindowPicture& picture, int column, int row) const
    {
        int count = 0;
        for (int y = cellY(row) - cellSize / 4; y < cellY(row) + cellSize / 4; y++) {
            for (int x = cellX(column) - cellWidth / 4; x < cellX(column) + cellWidth / 4; x++) {
                count += (picture.at(x, y) & white) != partBinBackground;
            }
        }
        return count;
    }
    bool showsPart(const TWindowPicture& picture, int column, int row) const
    {
        return partPixels(picture, column, row) > cellWidth * cellSize / 40;
    }
    // Where the scroll bar's thumb starts along the bar below the cells, and
    // how long it is; a length of 0 when there is none.
    struct TThumb {
        int start = -1;
        int length = 0;
    };
    TThumb thumb(const TWindowPicture& picture) const
    {
        TThumb found;
        const int y = binTop + scrollBarMiddle;
        for (int x = cellAreaLeft; x < binWidth; x++) {
            if (!near(picture.at(x, y), scrollThumb)) continue;
            if (found.start < 0) found.start = x;
            found.length++;
        }
        return found;
    }
    static bool near(unsigned long a, unsigned long b)
    {
        for (int shift = 0; shift < 24; shift += 8) {
            const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
            if (d < -2 || d > 2) return false;
        }
        return true;
    }
    // Ctrl+S over the edit area, then the saved text once it differs from before.
    std::string saveChanged(const std::string& before)
    {
        pointer(binWidth / 2, binTop + binHeight + 150);
        return vornik::test::saveChanged(model, before);
    }

    TempDir home;
    fs::path model;
    std::unique_ptr<TRunningProgram> program;
    TWindowPicture shown;
    int binTop = -1;
    int binWidth = 0;
    int columns = 0;
    int cellWidth = 0;
    int gridLeft = 0;
};

TEST_F(VornikPartBinLandscape, TheBrickCategoryFillsColumnsThatTheWheelTheArrowsAndTheFilterMove)
{
    program->screenshot("part_bin_landscape_first.png");
    // the library's categories, the fifth cell: the first of the third column
    ASSERT_TRUE(pointer(cellX(2), cellY(0), "click 1"));
    // three columns on with the wheel, then "Brick", the tenth category
    ASSERT_TRUE(pointer(cellX(0), cellY(1), "click 5 click 5 click 5"));
    ASSERT_TRUE(pointer(cellX(2), cellY(0), "click 1"));
    const TWindowPicture bricks = program->settledPicture();
    program->screenshot("part_bin_landscape_bricks.png");
    // every cell on the screen but the up cell shows a part
    int drawn = 0;
    for (int slot = 1; slot < 2 * columns; slot++) drawn += showsPart(bricks, slot / 2, slot % 2);
    EXPECT_EQ(drawn, 2 * columns - 1);
    const TThumb first = thumb(bricks);
    ASSERT_GT(first.length, 0);
    EXPECT_LT(first.start, cellAreaLeft + 8);

    // the arrow right moves the cells one column on, the arrow down across
    // the columns moves nothing
    ASSERT_TRUE(pointer(cellX(1), cellY(1)));
    ASSERT_TRUE(pressKey("Right"));
    const TThumb moved = thumb(program->settledPicture());
    EXPECT_GT(moved.start, first.start);
    EXPECT_EQ(moved.length, first.length);
    ASSERT_TRUE(pressKey("Down"));
    EXPECT_EQ(thumb(program->settledPicture()).start, moved.start);
    ASSERT_TRUE(pressKey("Left"));
    EXPECT_EQ(thumb(program->settledPicture()).start, first.start);

    // the thumb dragged to the right, and a click right of it for the next page
    const int barY = binTop + scrollBarMiddle;
    ASSERT_TRUE(pointer(first.start + 4, barY, "mousedown 1"));
    ASSERT_TRUE(pointer(first.start + 54, barY));
    ASSERT_TRUE(pointer(first.start + 104, barY, "mouseup 1"));
    const TThumb dragged = thumb(program->settledPicture());
    EXPECT_GT(dragged.start, first.start + 20);
    EXPECT_LT(dragged.start, first.start + 150);
    ASSERT_TRUE(pointer(binWidth - 20, barY, "click 1"));
    EXPECT_GT(thumb(program->settledPicture()).start, dragged.start);
    ASSERT_TRUE(pointer(cellX(1), cellY(1)));
    ASSERT_TRUE(pressKey("Home"));
    EXPECT_EQ(thumb(program->settledPicture()).start, first.start);

    // "2 x 4" typed over the filter column keeps the bricks of that size: the
    // level has fewer columns, so the thumb grows
    ASSERT_TRUE(pointer(filterColumnMiddle, binTop + binHeight / 2));
    ASSERT_TRUE(xdotool("type --delay 100 '2 x 4'"));
    const TWindowPicture filtered = program->settledPicture();
    program->screenshot("part_bin_landscape_2x4.png");
    EXPECT_GT(thumb(filtered).length, first.length);
    // the button at the top of the filter column clears the text
    ASSERT_TRUE(pointer(filterColumnMiddle, binTop + clearButtonMiddle, "click 1"));
    EXPECT_EQ(thumb(program->settledPicture()).length, first.length);
}

TEST_F(VornikPartBinLandscape, ADoubleClickOnACellBelowTheUpCellInsertsItsPart)
{
    // the favourites, the second cell of the library's top: below the search
    ASSERT_TRUE(pointer(cellX(0), cellY(1), "click 1"));
    const TWindowPicture favourites = program->settledPicture();
    program->screenshot("part_bin_landscape_favorites.png");
    // the up cell on top of the first column, the brick below it
    EXPECT_TRUE(showsPart(favourites, 0, 1));
    EXPECT_FALSE(showsPart(favourites, 1, 0));
    const std::string original = readBytes(model);
    ASSERT_TRUE(pointer(cellX(0), cellY(1), "click --repeat 2 --delay 80 1"));
    const std::string inserted = saveChanged(original);
    // in the work colour a start gives, black
    EXPECT_NE(inserted.find("\n1 0 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"), std::string::npos) << inserted;
}

}  // namespace

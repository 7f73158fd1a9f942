// Part snapping in the real program: a 2 x 4 brick dragged from the part bin
// over another one goes onto its studs, whole studs to the side and a brick
// higher, as the saved file shows; with part snapping switched off the same
// drag leaves it on the grid. Dragged over a plate that lies on a brick, it
// goes onto the plate's studs, not onto the lower brick's inside the plate.
// A Technic axle dragged over a Technic brick goes through its axle hole,
// turned in quarter steps. The parts' snap information is what the program
// generates for the official library.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/byte_files.h"
#include "support/part_bin_grid.h"
#include "support/prepared_inventory.h"
#include "support/program_keys.h"
#include "support/running_program.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

// The part bin fills the left column, the edit area the rest; its grid
// starts below the tab strip and the caption and filter rows and holds two
// cells per line.
constexpr int binWidth = 300;
constexpr int cellSize = partBinCellSize(binWidth);
// A row safely below the menu bar and above the part bin's grid; the
// status strip at the bottom.
constexpr int belowMenuBar = 40;
// The compass in the lower left corner draws its X axis in red as well: the
// rows it takes, with the status strip below it, are left out of the search
// for the red part.
constexpr int compassAndStatusStrip = 180;
// Wheel notches that leave the fitted brick at about a third of the view.
constexpr int zoomOutNotches = 4;

struct TPlaced {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double orientation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};

// The positions of the saved text's reference lines of the part, in order.
std::vector<TPlaced> bricksOf(const std::string& text, const std::string& part = "3001.dat")
{
    std::vector<TPlaced> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("1 ") || line.find(part) == std::string::npos) continue;
        std::istringstream words(line);
        int type = 0;
        int colour = 0;
        TPlaced placed;
        words >> type >> colour >> placed.x >> placed.y >> placed.z;
        for (double& value : placed.orientation) words >> value;
        out.push_back(placed);
    }
    return out;
}

bool wholeStuds(double offset) { return std::fabs(offset / 20.0 - std::round(offset / 20.0)) < 1e-6; }

class VornikSnap : public ::testing::Test {
protected:
    void SetUp() override
    {
        VORNIK_REQUIRE_TEST_DATA(found);
        const fs::path config = home / ".vornik";
        writePartBinHome(config, found, binWidth);
        std::ofstream(config / "partBin.fav") << favourite << "\n";
        model = home / "bricks.ldr";
        std::ofstream(model) << "0 Bricks\n0 Name: bricks.ldr\n" << modelLine << "\n";
        ASSERT_NO_FATAL_FAILURE(startForPartBin(home.path(), model, program));
        shown = program->settledPicture();
        // The grid's white outline is the first white at its left edge
        // below the menu bar.
        for (int y = belowMenuBar; y < shown.height && binTop < 0; y++) {
            if ((shown.at(partBinGridLeft, y) & 0xFFFFFF) == 0xFFFFFF) binTop = y - partBinGridTop;
        }
        ASSERT_GE(binTop, 0) << "no part bin on the screen";
        editX = (binWidth + shown.width) / 2;
        editY = (binTop + shown.height) / 2;
        // the favourites follow the search group
        ASSERT_TRUE(pointer(cellX(1), cellY(0), "click 1"));
        program->settledPicture();
        ASSERT_TRUE(program->logHas("offLibShadow.csl")) << "the shadow archive is not used";
        // zoomed out a little, so that there is room above the brick
        pointer(editX, editY);
        for (int notch = 0; notch < zoomOutNotches; notch++) pointer(editX, editY, "click 5");
        shown = program->settledPicture();
    }
    void TearDown() override
    {
        if (program && !program->ended) { EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt"); }
    }

    // Where the red brick of the model shows in the edit area: its outermost
    // red pixels.
    struct TBrickOnScreen {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };
    TBrickOnScreen findBrick() const
    {
        TBrickOnScreen found{shown.width, 0, shown.height, 0};
        for (int y = belowMenuBar; y < shown.height - compassAndStatusStrip; y++) {
            for (int x = binWidth + 4; x < shown.width; x++) {
                const unsigned long pixel = shown.at(x, y) & 0xFFFFFF;
                if ((pixel >> 16) < 100 || ((pixel >> 8) & 0xFF) > 40 || (pixel & 0xFF) > 40) continue;
                found.left = std::min(found.left, x);
                found.right = std::max(found.right, x);
                found.top = std::min(found.top, y);
                found.bottom = std::max(found.bottom, y);
            }
        }
        return found;
    }
    int cellX(int column) const { return partBinGridLeft + column * cellSize + cellSize / 2; }
    int cellY(int row) const { return binTop + partBinGridTop + row * cellSize + cellSize / 2; }
    bool pointer(int x, int y, const std::string& actions = std::string())
    {
        return program->pointerThenPause(x, y, actions);
    }
    // The favourite pressed in the part bin, dragged over the edit area and
    // let go at (x, y); then saved. The saved text.
    std::string dropBrickAt(int x, int y)
    {
        const std::string before = readBytes(model);
        pointer(cellX(1), cellY(0), "mousedown 1");
        for (int step = 1; step <= 6; step++) pointer(cellX(1) + (x - cellX(1)) * step / 6, y);
        pointer(x, y, "mouseup 1");
        program->settledPicture();
        pointer(editX, editY);
        return saveChanged(model, before);
    }

    // The part in the part bin's favourites and the red part of the model.
    std::string favourite = "3001.dat";
    std::string modelLine = "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat";
    TempDir home;
    TWindowPicture shown;
    fs::path model;
    std::unique_ptr<TRunningProgram> program;
    int binTop = -1;
    int editX = 0;
    int editY = 0;
};

TEST_F(VornikSnap, ABrickDraggedOverAnotherGoesOntoItsStudsAndWithoutPartSnappingOntoTheGrid)
{
    // the pointer carries the new brick's origin, the middle of its top: a
    // little above the lower brick on screen its anti-studs meet the lower
    // brick's studs
    const TBrickOnScreen brick = findBrick();
    ASSERT_GT(brick.bottom, brick.top) << "the brick is not on the screen";
    const int dropX = (brick.left + brick.right) / 2;
    auto dropY = [&](int sixteenths) { return brick.top - (brick.bottom - brick.top) * sixteenths / 16; };

    // part snapping off, as a new view starts: the brick lands on the edit
    // plane through the work position, level with the other
    const std::string gridText = dropBrickAt(dropX, dropY(4));
    program->screenshot("snap_off_dropped.png");
    const std::vector<TPlaced> onGrid = bricksOf(gridText);
    ASSERT_EQ(onGrid.size(), 2u) << gridText;
    EXPECT_EQ(onGrid[1].y, 0.0) << gridText;

    // part snapping on (Shift+P over the view): the same drag puts it on
    // top of the other, whole studs to the side (a drop that found no stud
    // is taken back and tried a little higher or lower)
    pointer(editX, editY);
    ASSERT_TRUE(pressKey("ctrl+z"));
    ASSERT_TRUE(pressKey("shift+p"));
    std::string snappedText;
    std::vector<TPlaced> snapped;
    for (int sixteenths : {4, 3, 5, 2, 6}) {
        snappedText = dropBrickAt(dropX, dropY(sixteenths));
        snapped = bricksOf(snappedText);
        if (snapped.size() == 2 && snapped[1].y == -24.0) break;
        pointer(editX, editY);
        pressKey("ctrl+z");
    }
    program->screenshot("snap_dropped.png");
    ASSERT_EQ(snapped.size(), 2u) << snappedText;
    EXPECT_EQ(snapped[1].y, -24.0) << snappedText;
    EXPECT_TRUE(wholeStuds(snapped[1].x)) << snappedText;
    EXPECT_TRUE(wholeStuds(snapped[1].z)) << snappedText;
}

// The model is a blue brick with a red 2 x 4 plate on it.
class VornikPlateSnap : public VornikSnap {
protected:
    VornikPlateSnap() { modelLine = "1 1 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n1 4 0 -8 0 1 0 0 0 1 0 0 0 1 3020.dat"; }

    static constexpr double brickHeight = 24.0;
    static constexpr double plateHeight = 8.0;
};

TEST_F(VornikPlateSnap, ABrickDraggedOverThePlateGoesOntoItsStudsNotIntoIt)
{
    const TBrickOnScreen plate = findBrick();
    ASSERT_GT(plate.bottom, plate.top) << "the plate is not on the screen";
    pointer(editX, editY);
    ASSERT_TRUE(pressKey("shift+p"));
    // Let go at the plate's top on screen, the new brick's anti-studs pass
    // the plate's studs and, inside the plate, the lower brick's, which the
    // plate already covers. A drop that found no stud (it lands on the grid,
    // off the stud pitch) is taken back and tried a little higher.
    const int dropX = (plate.left + plate.right) / 2;
    const int height = plate.bottom - plate.top;
    std::string text;
    std::vector<TPlaced> bricks;
    for (int eighths : {0, 1, 2}) {
        text = dropBrickAt(dropX, plate.top - height * eighths / 8);
        bricks = bricksOf(text);
        if (bricks.size() != 2 || (wholeStuds(bricks[1].x) && wholeStuds(bricks[1].z))) break;
        pointer(editX, editY);
        pressKey("ctrl+z");
    }
    program->screenshot("plate_snap_dropped.png");
    ASSERT_EQ(bricks.size(), 2u) << text;
    // its underside on the plate's top, a plate higher than on the brick below
    EXPECT_EQ(bricks[1].y, -plateHeight - brickHeight) << text;
    EXPECT_TRUE(wholeStuds(bricks[1].x)) << text;
    EXPECT_TRUE(wholeStuds(bricks[1].z)) << text;
}

// The model's part is a Technic brick with an axle hole turned a quarter
// about Y, so that its hole runs along X as the axle from the part bin does.
class VornikAxleSnap : public VornikSnap {
protected:
    VornikAxleSnap()
    {
        favourite = "3705.dat";
        modelLine = "1 4 0 0 0 0 0 1 0 1 0 -1 0 0 32064a.dat";
    }
};

bool quarterTurns(const TPlaced& placed)
{
    return std::all_of(std::begin(placed.orientation), std::end(placed.orientation), [](double value) {
        return std::fabs(value) < 1e-6 || std::fabs(std::fabs(value) - 1.0) < 1e-6;
    });
}

TEST_F(VornikAxleSnap, AnAxleDraggedOverAnAxleHoleGoesThroughItInQuarterTurns)
{
    const TBrickOnScreen brick = findBrick();
    ASSERT_GT(brick.bottom, brick.top) << "the brick is not on the screen";
    pointer(editX, editY);
    ASSERT_TRUE(pressKey("shift+p"));
    // the pointer over the middle of the brick, where the hole runs
    const int dropX = (brick.left + brick.right) / 2;
    const int middle = (brick.top + brick.bottom) / 2;
    std::string text;
    std::vector<TPlaced> axles;
    const int shifts[] = {0, -10, 10, -20, 20};
    for (int shift : shifts) {
        text = dropBrickAt(dropX, middle + shift);
        axles = bricksOf(text, "3705.dat");
        if ((axles.size() == 1 && std::fabs(axles[0].y - 10.0) < 1e-6) || shift == shifts[std::size(shifts) - 1]) break;
        pointer(editX, editY);
        pressKey("ctrl+z");
    }
    program->screenshot("axle_dropped.png");
    ASSERT_EQ(axles.size(), 1u) << text;
    // on the hole's axis: 10 below the brick's top, in its middle
    EXPECT_NEAR(axles[0].y, 10.0, 1e-6) << text;
    EXPECT_NEAR(axles[0].z, 0.0, 1e-6) << text;
    EXPECT_TRUE(quarterTurns(axles[0])) << text;
}

}  // namespace

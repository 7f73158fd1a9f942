// The real program's part bin over the current model: with a real model
// open, the "Current model" group shows the parts the model uses and follows
// an inserted part and its undo, and a group of counted parts in the user's
// bin counts down what the model uses, switched on and off through hot keys
// the user gave the window's countdown commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/byte_files.h"
#include "support/part_bin_grid.h"
#include "support/prepared_inventory.h"
#include "support/running_program.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

constexpr unsigned long partBinBackground = 0x4C73A6;
// The part bin fills the left column, two cells a line, as in the part bin
// window's own program tests.
constexpr int binWidth = 300;
constexpr int cellSize = partBinCellSize(binWidth);
constexpr int belowMenuBar = 40;

class VornikPartBinOverview : public ::testing::Test {
protected:
    // The program on the model, once the part bin has its content.
    void start(const fs::path& modelFile)
    {
        VORNIK_REQUIRE_TEST_DATA(data);
        const fs::path config = home / ".vornik";
        writePartBinHome(config, data, binWidth);
        // one favourite to insert
        std::ofstream(config / "partBin.fav") << "3001.dat:4\n";
        model = home / modelFile.filename();
        fs::copy_file(modelFile, model);
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()});
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        ASSERT_TRUE(waitFor([&] { return program->logHas("Partbin background syncing is done."); }))
            << program->log();
        const TWindowPicture shown = program->settledPicture();
        for (int y = belowMenuBar; y < shown.height && binTop < 0; y++) {
            if ((shown.at(partBinGridLeft, y) & 0xFFFFFF) == 0xFFFFFF) binTop = y - partBinGridTop;
        }
        ASSERT_GE(binTop, 0) << "no part bin on the screen";
    }
    void TearDown() override
    {
        if (program && !program->ended) { EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt"); }
    }

    int cellX(int column) const { return partBinGridLeft + column * cellSize + cellSize / 2; }
    int cellY(int row) const { return binTop + partBinGridTop + row * cellSize + cellSize / 2; }
    bool pointer(int x, int y, const std::string& actions = std::string())
    {
        return program->pointerThenPause(x, y, actions);
    }
    // Whether the middle half of the grid slot shows something other than
    // the background.
    bool slotDrawn(const TWindowPicture& picture, int slot) const
    {
        const int x = cellX(slot % 2);
        const int y = cellY(slot / 2);
        int count = 0;
        for (int py = y - cellSize / 4; py < y + cellSize / 4; py++) {
            for (int px = x - cellSize / 4; px < x + cellSize / 4; px++) {
                count += (picture.at(px, py) & 0xFFFFFF) != partBinBackground;
            }
        }
        return count > cellSize * cellSize / 40;
    }
    // The pixels of the slot's bottom right corner, where its count stands.
    std::vector<unsigned long> countCorner(const TWindowPicture& picture, int slot) const
    {
        std::vector<unsigned long> out;
        const int right = partBinGridLeft + (slot % 2 + 1) * cellSize;
        const int bottom = binTop + partBinGridTop + (slot / 2 + 1) * cellSize;
        for (int y = bottom - cellSize / 4; y < bottom; y++) {
            for (int x = right - cellSize / 4; x < right; x++) out.push_back(picture.at(x, y) & 0xFFFFFF);
        }
        return out;
    }
    // The slots of the grid's first lines that show a part, after the up
    // cell in slot 0.
    int drawnSlots(const TWindowPicture& picture, int lines) const
    {
        int drawn = 0;
        for (int slot = 1; slot < 2 * lines; slot++) drawn += slotDrawn(picture, slot);
        return drawn;
    }
    // On the library's top level the overview follows search, favourites
    // and history.
    void openOverview()
    {
        ASSERT_TRUE(pointer(cellX(1), cellY(1), "click 1"));
    }

    TempDir home;
    fs::path model;
    std::unique_ptr<TRunningProgram> program;
    int binTop = -1;
};

TEST_F(VornikPartBinOverview, TheCurrentModelGroupShowsThePartsOfTheOpenModel)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    start(data / "models" / "889-1-RadarTruck.mpd");
    openOverview();
    const TWindowPicture overview = program->settledPicture();
    program->screenshot("part_bin_overview_radar_truck.png");
    // The truck uses far more parts and colours than the first three lines hold.
    EXPECT_EQ(drawnSlots(overview, 3), 5);
}

TEST_F(VornikPartBinOverview, APartInsertedIntoAnEmptyModelComesAndGoesWithItsUndo)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    const fs::path empty = home / "source" / "empty.ldr";
    fs::create_directories(empty.parent_path());
    std::ofstream(empty) << "0 Empty\n0 Name: empty.ldr\n";
    start(empty);
    openOverview();
    EXPECT_EQ(drawnSlots(program->settledPicture(), 2), 0);
    program->screenshot("part_bin_overview_empty.png");

    // up, into the favourites, and a double click on the brick inserts it
    ASSERT_TRUE(pointer(cellX(0), cellY(0), "click 1"));
    ASSERT_TRUE(pointer(cellX(1), cellY(0), "click 1"));
    ASSERT_TRUE(pointer(cellX(1), cellY(0), "click --repeat 2 --delay 80 1"));
    ASSERT_TRUE(pointer(cellX(0), cellY(0), "click 1"));
    openOverview();
    EXPECT_EQ(drawnSlots(program->settledPicture(), 2), 1);
    program->screenshot("part_bin_overview_inserted.png");

    // undone over the edit area, while the overview shows
    ASSERT_TRUE(pointer(binWidth + 200, binTop + 200));
    ASSERT_TRUE(xdotool("key ctrl+z"));
    EXPECT_TRUE(waitFor([&] { return drawnSlots(program->settledPicture(), 2) == 0; }));
    program->screenshot("part_bin_overview_undone.png");
    // saved, so that the program closes without asking
    const std::string inserted = readBytes(model);
    ASSERT_TRUE(xdotool("key ctrl+s"));
    EXPECT_TRUE(waitFor([&] { return readBytes(model) != inserted; }));
}

// An inventory of the truck's parts in the user's bin: two plates the truck
// uses both of, three plates of which it uses two, and a brick it does not use.
constexpr const char* inventoryGroup = "[options]\nkind=basic\ncaption=Truck inventory\n\n\n<items>\n"
                                       "3023.dat:[color=7] [count=2]\n"
                                       "3021.dat:[color=7] [count=3]\n"
                                       "3001.dat:[color=4] [count=1]\n";

// The text with the line of the key, in a settings file, set to the value.
std::string withSetting(std::string text, const std::string& key, const std::string& value)
{
    const size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos) return text;
    const size_t end = text.find('\n', at + 1);
    return text.replace(at + 1, end - at - 1, key + "=" + value);
}

TEST_F(VornikPartBinOverview, TheCountdownOfAnInventoryHidesThePartsTheModelUsesUp)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    // the first start makes the user's bin, settings and hot key file
    start(data / "models" / "889-1-RadarTruck.mpd");
    ASSERT_EQ(program->close(), 0);
    const fs::path config = home / ".vornik";
    std::ofstream(config / "partBin" / "library" / "inventory.pbg") << inventoryGroup;
    std::ofstream(config / "partBin" / "library" / "root.pbg", std::ios::app) << "inventory\n";
    // the tab shows the inventory, and the user gives the two countdown
    // switches keys of their own
    const std::string settings = withSetting(readBytes(config / "main.cfg"), "viewState0", "library:inventory");
    std::ofstream(config / "main.cfg", std::ios::binary) << settings;
    std::string keys = readBytes(config / "main.hkc");
    ASSERT_NE(keys.find("\npartBinWin_flipCountDown="), std::string::npos) << keys;
    keys = withSetting(withSetting(keys, "partBinWin_flipCountDown", "F07"), "partBinWin_flipCountDownHideZero", "F08");
    std::ofstream(config / "main.hkc", std::ios::binary) << keys;

    program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()});
    ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    ASSERT_TRUE(waitFor([&] { return program->logHas("Partbin background syncing is done."); }));
    const TWindowPicture plain = program->settledPicture();
    EXPECT_EQ(drawnSlots(plain, 2), 3);
    struct Case {
        const char* what;
        const char* key;
        int drawn;
        bool firstCountChanged;
    };
    const Case cases[] = {
        // the plates the truck uses both of count 0 instead of 2
        {"counting down", "F7", 3, true},
        // the three plates of which it uses two come first, counting 1
        {"hiding the used up plates", "F8", 2, true},
        {"without countdown", "F7", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(pointer(cellX(1), cellY(2)));
        ASSERT_TRUE(xdotool(std::string("key ") + c.key));
        EXPECT_TRUE(waitFor([&] { return drawnSlots(program->settledPicture(), 2) == c.drawn; }));
        program->screenshot(std::string("part_bin_countdown_") + c.what + ".png");
        EXPECT_EQ(countCorner(program->settledPicture(), 1) != countCorner(plain, 1), c.firstCountChanged);
    }
}

}  // namespace

// The real program's part bin at start-up and shutdown: a first start fills
// the part bin folder from the shipped seed, builds the groups' contents in
// the background against the real library, and the end of the run keeps the
// favourites, the history and the group information for the next start. In
// the window a part with help text shows it when its help label is clicked,
// a group with a picture shows it, the tools group shows the icons of its
// line kinds (a snap shape drawn, and placed where it is dropped), the
// filter row takes every character typed over it, and F11 shows a part's
// snap figures in its cell. A
// double click over a selection gives the selected parts the part, and after
// Move to subfile a part comes in the work colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/images/png_writer.h"
#include "support/byte_files.h"
#include "support/leocad_reader.h"
#include "support/part_bin_grid.h"
#include "support/prepared_inventory.h"
#include "support/program_menu.h"
#include "support/running_program.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

TEST(VornikPartBin, AFirstStartFillsThePartBinAndARestartKeepsItsFiles)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    TempDir home;
    const fs::path config = home / ".vornik";
    fs::create_directories(config);
    std::ofstream(config / "main.cfg") << "<LDrawPaths>\noff->" << (data / "ldraw" / "complete.zip").string()
                                       << "\n\n\n[editing]\ndefSteppingVersion=99\n";
    seedPreparedInventory(config, data / "ldraw" / "complete.zip", TPartBinStart::fresh);
    {
        TRunningProgram program(home.path());
        ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        ASSERT_TRUE(waitFor([&] { return program.logHas("Partbin background syncing is done."); })) << program.log();
        EXPECT_TRUE(program.logHas("Done syncing part bin group \"search\" content. It now contains "));
        // the hand-made groups name categories, which the library fills
        for (const char* group : {"bricks", "plates", "technic"}) {
            const std::string done = std::string("Done syncing part bin group \"") + group + "\" content.";
            EXPECT_TRUE(program.logHas(done)) << group;
            EXPECT_FALSE(program.logHas(done + " It now contains 0 items.")) << group;
        }
        EXPECT_EQ(program.log().find("Unknown group kind"), std::string::npos);
        EXPECT_EQ(program.close(), 0);
        EXPECT_TRUE(program.logHas("Deinitializing part bin | done."));
    }
    for (const char* name : {"partBin/sysRoot.pbg", "partBin/library/root.pbg", "partBin/library/bricks.pbg"}) {
        EXPECT_TRUE(fs::exists(config / name)) << name;
    }
    EXPECT_EQ(readBytes(config / "partBin.fav"), "");
    EXPECT_EQ(readBytes(config / "partBin.his"), "");

    // what the user gathered in a run before comes back and is kept
    std::ofstream(config / "partBin.fav") << "3001.dat:4\n";
    std::ofstream(config / "partBin.his") << "3020.dat:1:1700000000\n";
    {
        const fs::path model = home / "brick.ldr";
        std::ofstream(model) << "0 Brick\n0 Name: brick.ldr\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n";
        TRunningProgram program(home.path(), {model.string()});
        ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        ASSERT_TRUE(waitFor([&] { return program.logHas("Partbin background syncing is done."); })) << program.log();
        // The model named on the command line is on screen whole before the
        // inventories are validated and the part bin's work begins.
        const std::string& log = program.log();
        const size_t shown = log.find("First complete frame shown after");
        ASSERT_NE(shown, std::string::npos) << log;
        for (const char* later : {"Validating inventories. | Starting", "Syncing partbin content | Starting"}) {
            const size_t begun = log.find(later);
            ASSERT_NE(begun, std::string::npos) << later << "\n" << log;
            EXPECT_LT(shown, begun) << later;
        }
        EXPECT_EQ(program.close(), 0);
    }
    EXPECT_EQ(readBytes(config / "partBin.fav"), "3001.dat:4\n");
    EXPECT_EQ(readBytes(config / "partBin.his"), "3020.dat:1:1700000000\n");
}

}  // namespace

namespace {

// Whether two colours differ by at most 2 in each channel (rounding of the
// theme's fractions).
bool near(unsigned long a, unsigned long b)
{
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        if (d < -2 || d > 2) return false;
    }
    return true;
}

// The part bin window's background colour as the screen shows it.
constexpr unsigned long partBinBackground = 0x4C73A6;
// The part bin fills the left column, the edit area the rest.
constexpr int binWidth = 300;
// Two cells per line in a grid 300 - 31 pixels wide.
constexpr int cellSize = partBinCellSize(binWidth);
// The scroll bar right of the grid, and its thumb's colour.
constexpr int scrollBarMiddle = partBinGridLeft + (binWidth - 31) + 8;
constexpr unsigned long scrollThumb = 0x334D80;
// The middle of the filter text's row below the tab strip.
constexpr int filterRowMiddle = 8 + 22 + 30 + 12;
// The middle of the clear filter button from the bin's right edge: 14
// pixels in, a 24 pixel icon.
constexpr int clearButtonInset = 14 + 12;
// "Locate selection" in the Part bin menu.
constexpr int locateRow = 3;
// A row safely below the menu bar and above the part bin's grid.
constexpr int belowMenuBar = 40;
// "Export .." in the Part bin menu.
constexpr int exportRow = 4;
// The cells of two lines of four but the up cell.
constexpr size_t shownQuarterCells = 7;

// One item line of a part bin export: the part's name and description.
struct TExportedItem {
    std::string name;
    std::string description;

    bool operator==(const TExportedItem&) const = default;
    // Name and description in lower case, each run of blanks one blank (the
    // library pads its sizes: "Brick  2 x  4").
    std::string lowerText() const
    {
        std::string text;
        for (const unsigned char c : name + "\t" + description) {
            if (c != ' ' || text.empty() || text.back() != ' ') text += char(std::tolower(c));
        }
        return text;
    }
};

// The item lines of an export file, its header line left out.
std::vector<TExportedItem> readExport(const fs::path& file)
{
    std::vector<TExportedItem> items;
    std::istringstream in(readBytes(file));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        const size_t second = line.find('\t', tab + 1);
        if (tab != std::string::npos && second > tab + 1) {
            items.push_back({line.substr(0, tab), line.substr(tab + 1, second - tab - 1)});
        }
    }
    return items;
}

// The real program with a part bin window in the left column over the real
// library, on an empty model whose saved text the test reads.
class VornikPartBinWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        VORNIK_REQUIRE_TEST_DATA(found);
        data = found;
        const fs::path config = home / ".vornik";
        writePartBinHome(config, data, binWidth);
        // one favourite without a colour: it comes in the work colour
        std::ofstream(config / "partBin.fav") << "3001.dat\n";
        model = home / "empty.ldr";
        std::ofstream(model) << "0 Empty\n0 Name: empty.ldr\n";
        ASSERT_NO_FATAL_FAILURE(startForPartBin(home.path(), model, program));
        shown = program->settledPicture();
        // The grid's white outline is the first white at its left edge
        // below the menu bar (whose colour the part bin shares).
        for (int y = belowMenuBar; y < shown.height && binTop < 0; y++) {
            if ((shown.at(partBinGridLeft, y) & 0xFFFFFF) == 0xFFFFFF) binTop = y - partBinGridTop;
        }
        ASSERT_GE(binTop, 0) << "no part bin on the screen";
    }

    void TearDown() override
    {
        if (program && !program->ended) { EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt"); }
    }

    // Ends the program and starts it again on the same home and model, with
    // the answers of its dialogs; whileStopped changes the part bin's files
    // in between (the end of a run writes its own).
    void restart(const std::function<void()>& whileStopped = {}, const std::string& answers = std::string())
    {
        ASSERT_EQ(program->close(), 0);
        if (whileStopped) whileStopped();
        const fs::path answersFile = home / "answers.txt";
        std::ofstream(answersFile) << answers;
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()},
                                                    answersFile);
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        ASSERT_TRUE(waitFor([&] { return program->logHas("Partbin background syncing is done."); }))
            << program->log();
        program->settledPicture();
    }

    // The middle of the grid cell in canvas pixels.
    int cellX(int column) const { return partBinGridLeft + column * cellSize + cellSize / 2; }
    int cellY(int row) const { return binTop + partBinGridTop + row * cellSize + cellSize / 2; }

    // Every move of these tests waits for the canvas's input timer.
    bool pointer(int x, int y, const std::string& actions = std::string())
    {
        return program->pointerThenPause(x, y, actions);
    }
    bool key(const std::string& name)
    {
        const bool done = xdotool("key " + name);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return done;
    }
    // Ctrl+Shift+A and Ctrl+A over the edit area, once the selection holds
    // the model: a key sent before the canvas saw the pointer arrive would go
    // to the part bin. Clearing first makes the selection change, and so be
    // told, when it already held everything.
    bool selectAll()
    {
        const size_t before = program->log().size();
        if (!pointer(binWidth + 200, binTop + 200) || !key("ctrl+shift+a") || !key("ctrl+a")) return false;
        return waitFor([&] {
            const std::string told = "Selection now holds ";
            const std::string& log = program->log();
            const size_t last = log.rfind(told);
            return last != std::string::npos && last >= before && log.compare(last + told.size(), 2, "0 ") != 0;
        });
    }
    // Ctrl+S over the edit area, then the saved text once it differs from before.
    std::string saveChanged(const std::string& before)
    {
        pointer(binWidth + 200, binTop + 200);
        if (!key("ctrl+s")) return before;
        std::string text = before;
        waitFor([&] {
            text = readBytes(model);
            return text != before;
        });
        return text;
    }
    // The pixels other than the background in the middle half of the cell
    // around (x, y).
    int partPixels(const TWindowPicture& picture, int x, int y) const
    {
        int count = 0;
        for (int py = y - cellSize / 4; py < y + cellSize / 4; py++) {
            for (int px = x - cellSize / 4; px < x + cellSize / 4; px++) {
                count += (picture.at(px, py) & 0xFFFFFF) != partBinBackground;
            }
        }
        return count;
    }
    // The scroll bar thumb's length in pixels.
    int thumbLength(const TWindowPicture& picture) const
    {
        int length = 0;
        for (int y = binTop + partBinGridTop; y < picture.height; y++) length += near(picture.at(scrollBarMiddle, y), scrollThumb);
        return length;
    }
    // The cells after the up cell of the first two lines of a grid of four
    // cells a line whose middle differs from the background.
    size_t quarterCellsShowingParts(const TWindowPicture& picture) const
    {
        const int size = (binWidth - 31) / 4;
        size_t drawn = 0;
        for (size_t slot = 1; slot <= shownQuarterCells; slot++) {
            const int x0 = partBinGridLeft + int(slot % 4) * size;
            const int y0 = binTop + partBinGridTop + int(slot / 4) * size;
            int parted = 0;
            for (int y = y0 + size / 4; y < y0 + 3 * size / 4; y++) {
                for (int x = x0 + size / 4; x < x0 + 3 * size / 4; x++) {
                    parted += (picture.at(x, y) & 0xFFFFFF) != partBinBackground;
                }
            }
            drawn += parted > size * size / 20;
        }
        return drawn;
    }
    // Part bin > Export: the shown group's items that its filter lets
    // through, written where the scripted save answer says.
    std::vector<TExportedItem> exportShownGroup(const fs::path& file)
    {
        const TPrefsSubMenu partBin = openMainMenuEntry(*program, partBinMenuRow, "Part bin");
        if (partBin.menu.width == 0 || !pointer(partBin.menu.x + rowX, partBin.rowY(exportRow), "click 1")) return {};
        waitFor([&] { return fs::exists(file); });
        program->settledPicture();
        return readExport(file);
    }
    // Up from the history to the library's top, then into its favourites.
    void openFavoritesFromHistory()
    {
        ASSERT_TRUE(pointer(cellX(0), cellY(0), "click 1"));
        openFavorites();
    }
    // The tabs start at the library's bin, the only one: its favourites
    // follow its search group.
    void openFavorites()
    {
        ASSERT_TRUE(pointer(cellX(1), cellY(0), "click 1"));
        program->settledPicture();
    }

    TempDir home;
    fs::path data;
    fs::path model;
    std::unique_ptr<TRunningProgram> program;
    TWindowPicture shown;
    int binTop = -1;
};

// The reference lines of the saved text that use the part.
std::vector<std::string> linesOf(const std::string& text, const std::string& part)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("1 ") && line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

TEST_F(VornikPartBinWindow, APartDraggedFromItsCellIsPlacedWhereItIsDroppedAndADoubleClickInsertsIt)
{
    program->screenshot("part_bin_first_start.png");
    openFavorites();
    program->screenshot("part_bin_favorites.png");
    const std::string original = readBytes(model);

    // press on the brick, drag it over the edit area and let go there
    const int dropX = binWidth + 250;
    const int dropY = binTop + 150;
    ASSERT_TRUE(program->dragAlongRow(cellX(1), cellY(0), dropX, dropY, 5));
    program->screenshot("part_bin_dropped.png");
    const std::string dropped = saveChanged(original);
    const std::vector<std::string> placed = linesOf(dropped, "3001.dat");
    ASSERT_EQ(placed.size(), 1u) << dropped;
    // in the work colour a start without one gives: black
    EXPECT_TRUE(placed[0].starts_with("1 0 ")) << placed[0];
    // where the pointer let go, not at the insertion point in the origin
    EXPECT_FALSE(placed[0].starts_with("1 0 0 0 0 ")) << placed[0];
    if (leoCadUnavailable().empty()) {
        const fs::path copy = home / "dropped.ldr";
        std::ofstream(copy) << dropped;
        EXPECT_EQ(leoCadPieceCount(home.path(), data / "ldraw" / "complete.zip", copy), 1);
    }
    // the history lists the brick: its group's second slot (after the up
    // cell) shows a part
    ASSERT_TRUE(pointer(cellX(0), cellY(0), "click 1"));
    ASSERT_TRUE(pointer(cellX(0), cellY(1), "click 1"));
    const TWindowPicture history = program->settledPicture();
    program->screenshot("part_bin_history.png");
    EXPECT_GT(partPixels(history, cellX(1), cellY(0)), cellSize * cellSize / 40);
    EXPECT_EQ(partPixels(history, cellX(0), cellY(1)), 0);
    openFavoritesFromHistory();

    // one undo step takes it out again (the key goes to the edit area under the pointer)
    ASSERT_TRUE(pointer(binWidth + 200, binTop + 200));
    ASSERT_TRUE(key("ctrl+z"));
    const std::string undone = saveChanged(dropped);
    EXPECT_TRUE(linesOf(undone, "3001.dat").empty()) << undone;

    // a double click inserts it at the insertion point, which the drop
    // left where the brick went
    ASSERT_TRUE(pointer(cellX(1), cellY(0), "click --repeat 2 --delay 80 1"));
    const std::string inserted = saveChanged(undone);
    const std::vector<std::string> added = linesOf(inserted, "3001.dat");
    ASSERT_EQ(added.size(), 1u) << inserted;
    EXPECT_EQ(added[0], placed[0]);
}

}  // namespace

namespace {

TEST_F(VornikPartBinWindow, TheBrickCategoryShowsTheLibrarysBricksInThreeDAndItsFilterRowTakesWhatIsTyped)
{
    // the category's list exported before and after the filter, and the
    // filter dialog that a click on the filter row opens
    const fs::path allBricks = home / "bricks.tsv";
    const fs::path filteredBricks = home / "bricks_2x4.tsv";
    ASSERT_NO_FATAL_FAILURE(restart({}, "save ok " + allBricks.string() + "\ndialog discard\nsave ok " +
                                            filteredBricks.string() + "\n"));
    // the library's categories (after search, favourites, history and
    // overview) and, three lines down, "Brick"
    ASSERT_TRUE(pointer(cellX(0), cellY(2), "click 1"));
    ASSERT_TRUE(pointer(cellX(0), cellY(1), "click 5 click 5 click 5"));
    ASSERT_TRUE(pointer(cellX(0), cellY(2), "click 1"));
    // four cells a line (Shift+Alt and the wheel away from the user)
    ASSERT_TRUE(pointer(cellX(0), cellY(1), "keydown shift keydown alt click 4 click 4 keyup alt keyup shift"));
    const TWindowPicture bricks = program->settledPicture();
    program->screenshot("part_bin_brick_category.png");
    EXPECT_EQ(quarterCellsShowingParts(bricks), shownQuarterCells);
    const std::vector<TExportedItem> all = exportShownGroup(allBricks);
    ASSERT_GT(all.size(), shownQuarterCells);

    // "2 x 4" typed over the filter text, blanks and all
    ASSERT_TRUE(pointer(binWidth / 2, binTop + filterRowMiddle));
    ASSERT_TRUE(xdotool("type --delay 100 '2 x 4'"));
    const TWindowPicture filtered = program->settledPicture();
    program->screenshot("part_bin_brick_2x4.png");
    // the filter row holds the text as typed, as its dialog shows it
    ASSERT_TRUE(pointer(binWidth / 2, binTop + filterRowMiddle, "click 1"));
    EXPECT_TRUE(waitFor([&] { return program->logHas("shown with \"text=\"2 x 4\" "); })) << program->log();
    // the bricks of that size are left, every one the library's Brick
    // category names with it (but the hidden, alias and colour parts, which
    // the default filter leaves out), and none without a 4 anywhere
    const std::vector<TExportedItem> kept = exportShownGroup(filteredBricks);
    auto has = [](const std::vector<TExportedItem>& items, const TExportedItem& wanted) {
        return std::find(items.begin(), items.end(), wanted) != items.end();
    };
    for (const TExportedItem& item : all) {
        const bool plain = std::string("~=_|").find(item.description.front()) == std::string::npos;
        if (plain && item.lowerText().find("2 x 4") != std::string::npos) EXPECT_TRUE(has(kept, item)) << item.name;
        if (item.lowerText().find('4') == std::string::npos) EXPECT_FALSE(has(kept, item)) << item.name;
    }
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [](const TExportedItem& item) { return item.name == "3001"; }));
    for (const TExportedItem& item : kept) EXPECT_TRUE(has(all, item)) << item.name;
    EXPECT_LT(kept.size(), all.size());
    // and the cells show them: a cell for each of the first ones
    EXPECT_EQ(quarterCellsShowingParts(filtered), std::min(kept.size(), shownQuarterCells));

    // the button at the right end of the filter row clears the text
    const int thumbBefore = thumbLength(bricks);
    EXPECT_GT(thumbBefore, 0);
    ASSERT_TRUE(pointer(binWidth - clearButtonInset, binTop + filterRowMiddle, "click 1"));
    EXPECT_EQ(thumbLength(program->settledPicture()), thumbBefore);
}

// The library's Search group holds every part and template of the library:
// its tab shows none of them until a text is typed over its filter row, and
// then the parts the text finds; clearing the text empties the tab again.
TEST_F(VornikPartBinWindow, TheSearchGroupShowsNoPartUntilItsFilterTextFindsSome)
{
    ASSERT_TRUE(pointer(cellX(0), cellY(0), "click 1"));
    const TWindowPicture empty = program->settledPicture();
    program->screenshot("part_bin_search_empty.png");
    // after the up cell, nothing
    for (const auto& [column, row] : {std::pair{1, 0}, {0, 1}, {1, 1}}) {
        EXPECT_EQ(partPixels(empty, cellX(column), cellY(row)), 0) << column << "," << row;
    }
    ASSERT_TRUE(pointer(binWidth / 2, binTop + filterRowMiddle));
    ASSERT_TRUE(xdotool("type --delay 100 '3001'"));
    const TWindowPicture found = program->settledPicture();
    program->screenshot("part_bin_search_3001.png");
    EXPECT_GT(partPixels(found, cellX(1), cellY(0)), cellSize * cellSize / 40);
    // the button at the right end of the filter row clears the text
    ASSERT_TRUE(pointer(binWidth - clearButtonInset, binTop + filterRowMiddle, "click 1"));
    EXPECT_EQ(partPixels(program->settledPicture(), cellX(1), cellY(0)), 0);
}

// F11 ("Show active snap info") shows the snap figures of a part in its cell
// as the edit view does: the male studs of the 2 x 4 brick (its generated
// snap information) in the rings' and bodies' blues, which F11 again takes away.
TEST_F(VornikPartBinWindow, F11ShowsTheSnapFiguresOfAPartInItsCell)
{
    // The theme's male stud figure colours: ring and body.
    constexpr unsigned long maleRing = 0x0000BF;
    constexpr unsigned long maleBody = 0x0000FF;
    const auto figurePixels = [&](const TWindowPicture& picture) {
        int count = 0;
        for (int py = cellY(0) - cellSize / 2; py < cellY(0) + cellSize / 2; py++) {
            for (int px = cellX(1) - cellSize / 2; px < cellX(1) + cellSize / 2; px++) {
                const unsigned long p = picture.at(px, py) & 0xFFFFFF;
                count += near(p, maleRing) || near(p, maleBody);
            }
        }
        return count;
    };
    ASSERT_TRUE(pointer(cellX(0), cellY(0), "click 1"));
    ASSERT_TRUE(pointer(binWidth / 2, binTop + filterRowMiddle));
    ASSERT_TRUE(xdotool("type --delay 100 '3001'"));
    const TWindowPicture plain = program->settledPicture();
    ASSERT_GT(partPixels(plain, cellX(1), cellY(0)), cellSize * cellSize / 40) << "no brick in the cell";
    // The key goes to the window under the pointer: the edit area's.
    ASSERT_TRUE(pointer(binWidth + 200, binTop + 200));
    ASSERT_TRUE(key("F11"));
    const TWindowPicture withFigures = program->settledPicture();
    program->screenshot("part_bin_snap_figures.png");
    EXPECT_GT(figurePixels(withFigures), figurePixels(plain) + 20);
    ASSERT_TRUE(key("F11"));
    EXPECT_EQ(figurePixels(program->settledPicture()), figurePixels(plain));
}

TEST_F(VornikPartBinWindow, AClickOnTheHelpLabelOfAPartShowsItsHelpText)
{
    // a minifig arm whose header tells how to place it
    ASSERT_NO_FATAL_FAILURE(
        restart([&] { std::ofstream(home / ".vornik" / "partBin.fav") << "16000.dat\n"; }, "text close\n"));
    openFavorites();
    program->screenshot("part_bin_help_label.png");
    // "HLP" sits in the cell's top left corner, 8 pixels in
    const int cellLeft = partBinGridLeft + cellSize;
    const int cellTop = binTop + partBinGridTop;
    ASSERT_TRUE(pointer(cellLeft + 12, cellTop + 13, "click 1"));
    // the text window captioned with the part's description lists the help lines
    EXPECT_TRUE(waitFor([&] {
        return program->logHas("to the text dialog \"~Minifig Arm Right Dual Mould\" (Place at -15.552 9 0 "
                               "relative to torso\\x0aThen rotate about x axis");
    })) << program->log();
}

TEST_F(VornikPartBinWindow, AGroupWithAPictureShowsItInPlaceOfItsMascot)
{
    // a red picture beside the favourites' group file, named in its options
    ASSERT_NO_FATAL_FAILURE(restart([&] {
        const fs::path folder = home / ".vornik" / "partBin" / "library";
        const std::vector<uint8_t> red = [] {
            std::vector<uint8_t> rgb;
            for (int i = 0; i < 40 * 40; i++) rgb.insert(rgb.end(), {255, 0, 0});
            return rgb;
        }();
        ASSERT_TRUE(savePNGFile((folder / "fav.png").string(), 40, 40, red.data(), nullptr));
        std::string text = readBytes(folder / "favorites.pbg");
        text.insert(text.find("[options]\n") + 10, "picture=fav.png\n");
        std::ofstream(folder / "favorites.pbg") << text;
    }));
    const TWindowPicture top = program->settledPicture();
    program->screenshot("part_bin_group_picture.png");
    // the favourites' cell, the second of the library's top, is red in its
    // middle but where the group icon lies over the picture's corner
    int red = 0;
    for (int y = cellY(0) - cellSize / 4; y < cellY(0) + cellSize / 4; y++) {
        for (int x = cellX(1) - cellSize / 4; x < cellX(1) + cellSize / 4; x++) red += (top.at(x, y) & 0xFFFFFF) == 0xFF0000;
    }
    EXPECT_GT(red, (cellSize / 2) * (cellSize / 2) * 3 / 4);
}

// The pixels of the icons' light strokes in the middle half of the cell around (x, y).
int iconPixels(const TWindowPicture& picture, int x, int y, int size)
{
    constexpr unsigned long iconStroke = 0xECF0F6;
    int count = 0;
    for (int py = y - size / 4; py < y + size / 4; py++) {
        for (int px = x - size / 4; px < x + size / 4; px++) count += near(picture.at(px, py), iconStroke);
    }
    return count;
}

TEST_F(VornikPartBinWindow, TheShippedToolsGroupShowsTheIconsOfItsLineKinds)
{
    // the library's tools, given the lowest id so that they come first at its top
    ASSERT_NO_FATAL_FAILURE(restart([&] {
        const fs::path file = home / ".vornik" / "partBin" / "library" / "tools.pbg";
        std::string text = readBytes(file);
        ASSERT_NE(text.find("id=9\n"), std::string::npos);
        text.replace(text.find("id=9\n"), 5, "id=0\n");
        std::ofstream(file) << text;
    }));
    const TWindowPicture top = program->settledPicture();
    program->screenshot("part_bin_tools_link.png");
    // the link shows its first tool as the mascot, under the group icon
    EXPECT_GT(iconPixels(top, cellX(0), cellY(0), cellSize), cellSize * cellSize / 40);
    ASSERT_TRUE(pointer(cellX(0), cellY(0), "click 1"));
    const TWindowPicture tools = program->settledPicture();
    program->screenshot("part_bin_tools.png");
    // after the cell that leads back up
    for (const auto& [name, column, row] : {std::tuple{"comment", 1, 0}, {"filler", 0, 1}, {"step", 1, 1}}) {
        SCOPED_TRACE(name);
        EXPECT_GT(iconPixels(tools, cellX(column), cellY(row), cellSize), cellSize * cellSize / 40);
    }
    // the icons differ: the comment's bubble is not the stairs of a step
    int differing = 0;
    for (int dy = -cellSize / 4; dy < cellSize / 4; dy++) {
        for (int dx = -cellSize / 4; dx < cellSize / 4; dx++) {
            differing += !near(tools.at(cellX(1) + dx, cellY(0) + dy), tools.at(cellX(1) + dx, cellY(1) + dy));
        }
    }
    EXPECT_GT(differing, cellSize * cellSize / 40);

    // a double click on the stairs puts a step into the model
    const std::string before = readBytes(model);
    ASSERT_TRUE(pointer(cellX(1), cellY(1), "click --repeat 2 --delay 80 1"));
    const std::string saved = saveChanged(before);
    EXPECT_NE(saved.find("0 STEP"), std::string::npos) << saved;
}

TEST_F(VornikPartBinWindow, ASnapShapeOfTheToolsIsDrawnInItsCellAndPlacedWhereItIsDropped)
{
    // the library's tools, first at its top, listing a snap shape and the
    // snap clear meta, which has no shape
    ASSERT_NO_FATAL_FAILURE(restart([&] {
        const fs::path file = home / ".vornik" / "partBin" / "library" / "tools.pbg";
        std::string text = readBytes(file);
        ASSERT_NE(text.find("id=9\n"), std::string::npos);
        text.replace(text.find("id=9\n"), 5, "id=0\n");
        text.replace(text.find("<items>\n") + 8, std::string::npos, "snapCyl\nsnapClear\n");
        std::ofstream(file) << text;
    }));
    ASSERT_TRUE(pointer(cellX(0), cellY(0), "click 1"));
    const TWindowPicture tools = program->settledPicture();
    program->screenshot("part_bin_snap_tools.png");
    // after the cell that leads back up: the cylinder drawn in the deep blue
    // of snap figures, the clear meta's icon
    int figure = 0;
    for (int py = cellY(0) - cellSize / 4; py < cellY(0) + cellSize / 4; py++) {
        for (int px = cellX(1) - cellSize / 4; px < cellX(1) + cellSize / 4; px++) {
            const unsigned long colour = tools.at(px, py);
            figure += (colour >> 16 & 0xFF) < 0x40 && (colour >> 8 & 0xFF) < 0x40 && (colour & 0xFF) > 0xB0;
        }
    }
    EXPECT_GT(figure, cellSize * cellSize / 80);
    EXPECT_GT(iconPixels(tools, cellX(0), cellY(1), cellSize), cellSize * cellSize / 40);

    // pressed on the cylinder, dragged over the edit area and let go there
    const std::string before = readBytes(model);
    const int dropX = binWidth + 250;
    const int dropY = binTop + 150;
    ASSERT_TRUE(program->dragAlongRow(cellX(1), cellY(0), dropX, dropY, 5));
    program->screenshot("part_bin_snap_dropped.png");
    const std::string saved = saveChanged(before);
    const size_t meta = saved.find("0 !VORNIK SNAP_CYL ");
    ASSERT_NE(meta, std::string::npos) << saved;
    const std::string line = saved.substr(meta, saved.find('\n', meta) - meta);
    // where the pointer let go, not in the origin
    EXPECT_NE(line.find("[pos="), std::string::npos) << line;
}

TEST_F(VornikPartBinWindow, TheNextStartShowsTheGroupTheTabShowedAtTheEnd)
{
    openFavorites();
    ASSERT_NO_FATAL_FAILURE(restart());
    program->screenshot("part_bin_restarted.png");
    // the favourites again: a double click on the brick inserts it (on the
    // library's top level the same cell is the favourites group, which a
    // double click does not open)
    const std::string original = readBytes(model);
    ASSERT_TRUE(pointer(cellX(1), cellY(0), "click --repeat 2 --delay 80 1"));
    const std::string inserted = saveChanged(original);
    EXPECT_EQ(linesOf(inserted, "3001.dat").size(), 1u) << inserted;
}

TEST_F(VornikPartBinWindow, KeysOverTheBinTakeTheWorkPartOutOfTheFavouritesAndBackAndInsertTheCellUnderThePointer)
{
    openFavorites();
    const std::string original = readBytes(model);
    // a double click inserts the favourite and makes it the work part
    ASSERT_TRUE(pointer(cellX(1), cellY(0), "click --repeat 2 --delay 80 1"));
    const std::string inserted = saveChanged(original);
    ASSERT_EQ(linesOf(inserted, "3001.dat").size(), 1u) << inserted;

    // Shift+F over the bin takes it out of the favourites, F puts it back
    ASSERT_TRUE(pointer(cellX(1), cellY(2)));
    ASSERT_TRUE(key("shift+f"));
    const TWindowPicture removed = program->settledPicture();
    program->screenshot("part_bin_favorite_removed.png");
    EXPECT_EQ(partPixels(removed, cellX(1), cellY(0)), 0);
    ASSERT_TRUE(key("f"));
    const TWindowPicture added = program->settledPicture();
    program->screenshot("part_bin_favorite_added.png");
    EXPECT_GT(partPixels(added, cellX(1), cellY(0)), cellSize * cellSize / 40);

    // Insert puts in the part of the cell under the pointer
    ASSERT_TRUE(pointer(cellX(1), cellY(0)));
    ASSERT_TRUE(key("Insert"));
    const std::string again = saveChanged(inserted);
    EXPECT_EQ(linesOf(again, "3001.dat").size(), 2u) << again;

    // the favourites file keeps it for the next start
    ASSERT_EQ(program->close(), 0);
    EXPECT_NE(readBytes(home / ".vornik" / "partBin.fav").find("3001.dat"), std::string::npos);
}

TEST_F(VornikPartBinWindow, EOverAFilterGroupEditsItsPropertiesAndTheGroupShowsWhatItsNewRulesKeep)
{
    ASSERT_NO_FATAL_FAILURE(
        restart({}, "dialog accept caption=\"Two studs\" rules=\"include partName 3001.dat\"\n"));
    // the library's basic bricks, a filter group: the second cell of the third line
    ASSERT_TRUE(pointer(cellX(1), cellY(2), "click 1"));
    const TWindowPicture bricks = program->settledPicture();
    EXPECT_GT(partPixels(bricks, cellX(0), cellY(1)), cellSize * cellSize / 40);
    ASSERT_TRUE(pointer(cellX(1), cellY(2)));
    ASSERT_TRUE(key("e"));
    ASSERT_TRUE(waitFor([&] { return program->logHas("Filtered partBin group options"); })) << program->log();
    const TWindowPicture edited = program->settledPicture();
    program->screenshot("part_bin_group_edited.png");
    // the up cell and the one brick the rule keeps
    EXPECT_GT(partPixels(edited, cellX(1), cellY(0)), cellSize * cellSize / 40);
    EXPECT_EQ(partPixels(edited, cellX(0), cellY(1)), 0);
    const std::string file = readBytes(home / ".vornik" / "partBin" / "library" / "bricks.pbg");
    EXPECT_NE(file.find("caption=Two studs"), std::string::npos) << file;
    EXPECT_NE(file.find("include partName 3001.dat"), std::string::npos) << file;
    EXPECT_EQ(file.find("include category brick"), std::string::npos) << file;
}

TEST_F(VornikPartBinWindow, LocatingTheSelectedPartShowsTheGroupThatHoldsIt)
{
    // a model of one brick, which the favourites hold and the empty history does not
    ASSERT_NO_FATAL_FAILURE(restart([&] {
        std::ofstream(model) << "0 One\n0 Name: empty.ldr\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n";
    }));
    // the history: the first cell of the library's second line
    ASSERT_TRUE(pointer(cellX(0), cellY(1), "click 1"));
    EXPECT_EQ(partPixels(program->settledPicture(), cellX(1), cellY(0)), 0);
    ASSERT_TRUE(selectAll()) << program->log();
    // Part bin > Locate selection: the fourth row, after the Tools label
    const TPrefsSubMenu partBin = openMainMenuEntry(*program, partBinMenuRow, "Part bin");
    ASSERT_GT(partBin.menu.width, 0) << program->log();
    ASSERT_TRUE(pointer(partBin.menu.x + rowX, partBin.rowY(locateRow), "click 1"));
    const TWindowPicture located = program->settledPicture();
    program->screenshot("part_bin_located.png");
    // the tab went up to the library and into the favourites, where the brick is
    EXPECT_GT(partPixels(located, cellX(1), cellY(0)), cellSize * cellSize / 40);
}

// With parts selected, a double click on a favourite gives the selected
// parts that part where they are, as one undo step: in their own colour
// when the favourite has none, else in the favourite's.
TEST_F(VornikPartBinWindow, ADoubleClickOverASelectionGivesTheSelectedPartsThePart)
{
    const std::string placement = " 10 -24 20 0 0 1 0 1 0 -1 0 0 ";
    ASSERT_NO_FATAL_FAILURE(restart([&] {
        std::ofstream(home / ".vornik" / "partBin.fav") << "3001.dat\n3003.dat:14\n";
        // Written as a save writes it, so that each save shows a change.
        std::ofstream(model) << "0 One\r\n0 Name: empty.ldr\r\n1 4" << placement << "3002.dat\r\n";
    }));
    openFavorites();
    const std::string original = readBytes(model);
    struct Case {
        const char* name;
        int column;
        int row;
        std::string line;
    };
    // Two cells a line: the up cell and the first favourite, then the second.
    const Case cases[] = {
        {"favourite without a colour", 1, 0, "1 4" + placement + "3001.dat"},
        {"favourite with a colour", 0, 1, "1 14" + placement + "3003.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(selectAll()) << program->log();
        ASSERT_TRUE(pointer(cellX(c.column), cellY(c.row), "click --repeat 2 --delay 80 1"));
        const std::string replaced = saveChanged(original);
        const std::vector<std::string> refs = linesOf(replaced, ".dat");
        ASSERT_EQ(refs.size(), 1u) << replaced;
        EXPECT_EQ(refs[0], c.line + "\r");
        ASSERT_TRUE(pointer(binWidth + 200, binTop + 200));
        ASSERT_TRUE(key("ctrl+z"));
        EXPECT_EQ(saveChanged(replaced), original) << "one undo takes the replacement back";
    }
}

// Move to subfile leaves a reference in the inherited colour 16, which it
// selects; the next part the bin puts in still comes in the work colour the
// start gave (black), not in 16.
TEST_F(VornikPartBinWindow, APartPutInAfterMoveToSubfileComesInTheWorkColour)
{
    ASSERT_NO_FATAL_FAILURE(restart(
        [&] {
            std::ofstream(home / ".vornik" / "main.hkc") << "[editSesHotKeys]\neditSes_selMove2Sf=F07\n";
            std::ofstream(model) << "0 Two\r\n0 Name: empty.ldr\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
                                    "1 4 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n";
        },
        "dialog accept\ndialog discard\n"));
    openFavorites();
    const std::string original = readBytes(model);
    ASSERT_TRUE(selectAll()) << program->log();
    ASSERT_TRUE(key("F7"));
    const std::string moved = saveChanged(original);
    const std::vector<std::string> reference = linesOf(moved, " subModel-1.ldr");
    ASSERT_EQ(reference.size(), 1u) << moved;
    EXPECT_TRUE(reference[0].starts_with("1 16 ")) << reference[0];

    ASSERT_TRUE(key("ctrl+shift+a"));
    ASSERT_TRUE(pointer(cellX(1), cellY(0), "click --repeat 2 --delay 80 1"));
    const std::string inserted = saveChanged(moved);
    std::vector<std::string> added;
    for (const std::string& line : linesOf(inserted, "3001.dat")) {
        if (!line.starts_with("1 4 ")) added.push_back(line);
    }
    ASSERT_EQ(added.size(), 1u) << inserted;
    EXPECT_TRUE(added[0].starts_with("1 0 ")) << added[0];
}

}  // namespace

namespace {

// Whether the pixel is as dark as the black brick's faces.
bool isDark(unsigned long p)
{
    constexpr unsigned long darkest = 70;
    return ((p >> 16) & 0xFF) < darkest && ((p >> 8) & 0xFF) < darkest && (p & 0xFF) < darkest;
}

// The leftmost point right of and below (left, top) where the later picture
// shows a dark face that the earlier one did not, with such pixels all
// around it (thin lines do not count).
bool newlyCovered(const TWindowPicture& earlier, const TWindowPicture& later, int left, int top, int& x, int& y)
{
    auto fresh = [&](int px, int py) { return isDark(later.at(px, py)) && !isDark(earlier.at(px, py)); };
    x = -1;
    for (int px = left + 1; px < later.width - 1 && x < 0; px++) {
        for (int py = top + 1; py < later.height - 1 && x < 0; py++) {
            bool all = true;
            for (int dy = -1; dy <= 1 && all; dy++) {
                for (int dx = -1; dx <= 1 && all; dx++) all = fresh(px + dx, py + dy);
            }
            if (all) {
                x = px;
                y = py;
            }
        }
    }
    return x >= 0;
}

// The placement of a reference line: its twelve numbers after the colour.
std::vector<double> placementOf(const std::string& line)
{
    std::istringstream in(line);
    std::string word;
    in >> word >> word;
    std::vector<double> numbers(12);
    for (double& number : numbers) in >> number;
    return numbers;
}

// A brick inserted from the part bin and turned with Ctrl+R in the rotation
// dialog moves with a short quick drag on it, grabbed where the
// button went down: the saved file has it elsewhere in the editing plane,
// still turned.
TEST_F(VornikPartBinWindow, AShortQuickDragMovesABrickJustTurnedWithCtrlR)
{
    // The rotation dialog that Ctrl+R opens is answered through its own
    // controls: the editing plane's page, 90 in its angle field, Accept.
    ASSERT_NO_FATAL_FAILURE(restart({}, "dialog accept plane 90\n"));
    openFavorites();
    const std::string original = readBytes(model);
    ASSERT_TRUE(pointer(cellX(1), cellY(0), "click --repeat 2 --delay 80 1"));
    const std::string inserted = saveChanged(original);
    const std::vector<std::string> added = linesOf(inserted, "3001.dat");
    ASSERT_EQ(added.size(), 1u) << inserted;
    ASSERT_TRUE(pointer(binWidth + 200, binTop + 200));
    const TWindowPicture insertedPicture = program->settledPicture();

    // a quarter turn in the editing plane
    ASSERT_TRUE(key("ctrl+r"));
    const std::string turned = saveChanged(inserted);
    const std::vector<std::string> turnedLines = linesOf(turned, "3001.dat");
    ASSERT_EQ(turnedLines.size(), 1u) << turned;
    const std::vector<double> before = placementOf(added[0]);
    const std::vector<double> after = placementOf(turnedLines[0]);
    ASSERT_NE(after, before) << turned;
    for (size_t axis = 0; axis < 3; axis++) EXPECT_EQ(after[axis], before[axis]) << turned;

    // pressed on a part of the brick that only the turn brought there, then
    // thirty pixels to the right in one move, which the program takes as one
    const TWindowPicture shown = program->settledPicture();
    program->screenshot("part_bin_turned_brick.png");
    int x = -1;
    int y = -1;
    ASSERT_TRUE(newlyCovered(insertedPicture, shown, binWidth + 10, binTop, x, y)) << "the turn changed no pixels";
    constexpr int drag = 30;
    ASSERT_TRUE(pointer(x, y));
    ASSERT_TRUE(pointer(x, y, "mousedown 1"));
    ASSERT_TRUE(pointer(x + drag, y));
    ASSERT_TRUE(pointer(x + drag, y, "mouseup 1"));
    program->screenshot("part_bin_turned_brick_dragged.png");
    const std::string moved = saveChanged(turned);
    const std::vector<std::string> movedLines = linesOf(moved, "3001.dat");
    ASSERT_EQ(movedLines.size(), 1u) << moved;
    const std::vector<double> placed = placementOf(movedLines[0]);
    // along the ground, still turned
    EXPECT_TRUE(placed[0] != after[0] || placed[2] != after[2]) << "the drag did not move the brick:\n" << moved;
    EXPECT_EQ(placed[1], after[1]) << moved;
    EXPECT_EQ(std::vector<double>(placed.begin() + 3, placed.end()), std::vector<double>(after.begin() + 3, after.end()))
        << moved;
}

}  // namespace

namespace {

// The Preferences menu's "LDraw" row and, under its "Files" label, its
// "Search (library) paths .." row.
constexpr int ldrawPreferencesRow = 0;
constexpr int searchPathsRow = 1;

// An unofficial library folder added in the search paths dialog, reached by
// the Preferences menu, is used from the next start on: the Search group of
// the part bin then lists its part.
TEST_F(VornikPartBinWindow, AnUnofficialLibraryAddedAsASearchPathBringsItsPartIntoThePartBin)
{
    const fs::path unofficial = home / "extra library";
    fs::create_directories(unofficial / "parts");
    fs::create_directories(unofficial / "p");
    std::ofstream(unofficial / "parts" / "xlibtest1.dat")
        << "0 Brick  1 x  1 Search Path Test\r\n0 Name: xlibtest1.dat\r\n0 Author: Tester\r\n"
           "0 !LDRAW_ORG Unofficial_Part\r\n0 BFC CERTIFY CCW\r\n"
           "4 16 -10 0 -10 10 0 -10 10 0 10 -10 0 10\r\n";
    const std::string folder = unofficial.string() + "/";
    ASSERT_NO_FATAL_FAILURE(
        restart({}, "dialog accept new=1 unofficial=1 \"location=" + folder + "\" shadowNone=1\n"));
    const TPrefsSubMenu ldraw = openPreferencesSubMenu(*program, ldrawPreferencesRow, "LDraw");
    ASSERT_GT(ldraw.menu.width, 0) << program->describeScreen() << program->log();
    ASSERT_TRUE(pointer(ldraw.menu.x + rowX, ldraw.rowY(searchPathsRow), "click 1"));
    ASSERT_TRUE(waitFor([&] { return program->logHas("to the dialog dialog \"LDraw search paths\""); }))
        << program->log();
    // Not before the next start, as the dialog says.
    const fs::path after = home / "search_after.tsv";
    ASSERT_NO_FATAL_FAILURE(restart({}, "save ok " + after.string() + "\n"));
    EXPECT_NE(readBytes(home / ".vornik" / "main.cfg").find("unOff->" + folder + "->none"), std::string::npos)
        << readBytes(home / ".vornik" / "main.cfg");

    // The library's Search group, the first of its groups.
    ASSERT_TRUE(pointer(cellX(0), cellY(0), "click 1"));
    program->settledPicture();
    const std::vector<TExportedItem> items = exportShownGroup(after);
    ASSERT_FALSE(items.empty()) << program->log();
    const bool listed = std::any_of(items.begin(), items.end(), [](const TExportedItem& item) {
        return item.name == "xlibtest1" && item.description == "Brick  1 x  1 Search Path Test";
    });
    EXPECT_TRUE(listed) << "the Search group does not list the new library's part";
}

}  // namespace

// The colour bin window in the real program under real pointer and key
// input: with three parts of the car selected, a double click on the red
// cell of the recent colour bar makes all three red in one undo step, a
// CTRL+click on another recent colour recolours them too and the bar then
// shows red as a recent colour; a number typed over the colour label or
// entered in the number dialog picks that colour, which the view then draws
// the parts in, and a number that no colour has is refused with the dialog's
// prompt. A right click opens the colour bin menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bins/color_bin_view_layout.h"
#include "support/edit_area_picture.h"
#include "support/prepared_inventory.h"
#include "support/program_keys.h"
#include "support/program_menu.h"
#include "support/running_program.h"
#include "support/test_data.h"
#include "support/text_count.h"
#include "support/text_lines.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

constexpr int parts = 3;
constexpr int red = 4;
constexpr int blue = 1;
constexpr int colourWord = 1;
// Three recoloured parts show in at least this many more pixels of their colour.
constexpr int minimumRecolouredPixels = 200;

bool isRed(unsigned long p) { return ((p >> 16) & 0xFF) > 150 && ((p >> 8) & 0xFF) < 60 && (p & 0xFF) < 60; }

// Where the colour bin window lies on the screen, found by its frame: a white
// outline 8 pixels in from the window's sides and bottom. The colour bin is
// the top window of the left column; the part bin below it draws the same
// kind of frame, so the colour bin's is the first outline from the top, and
// its bottom edge is where the outline's left side ends. The bar and the
// colour label keep their distance to that edge whatever the window's height.
struct TBinPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    TColorBinViewLayout layout;
    // The middle of one of the window's elements, in picture pixels.
    int centreX(int id) const { return left + layout.rects[size_t(id)].x + layout.rects[size_t(id)].width / 2; }
    int centreY(int id) const { return top + layout.rects[size_t(id)].y + layout.rects[size_t(id)].height / 2; }
};

constexpr unsigned long frameWhite = 0xFFFFFF;
constexpr int frameInset = 8;
constexpr int minimumFrameRun = 200;
// A frame's side is taller than this; a tab's underline has none.
constexpr int minimumFrameSide = 100;
// Any height: only what keeps its distance to the bottom edge is looked at.
constexpr int assumedHeight = 250;

TBinPlace findBin(const TWindowPicture& shown)
{
    TBinPlace place;
    for (int y = 0; y < shown.height && place.width == 0; y++) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < std::min(shown.width, editAreaLeft); x++) {
            if (shown.at(x, y) != frameWhite) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0 || last - first < minimumFrameRun) continue;
        int bottom = y;
        while (bottom + 1 < shown.height && shown.at(first, bottom + 1) == frameWhite) bottom++;
        if (bottom - y < minimumFrameSide) continue;
        place.left = first - frameInset;
        place.width = last - first + 2 * frameInset;
        place.top = bottom + frameInset - assumedHeight;
    }
    place.layout.compute(place.width, assumedHeight, false, 0, 0);
    return place;
}

// The colour numbers of the part lines.
std::vector<std::string> colours(const std::string& model)
{
    std::vector<std::string> out;
    for (const std::string& line : linesOf(model)) {
        const std::vector<std::string> words = wordsOf(line);
        if (words.size() > size_t(colourWord) && words[0] == "1") out.push_back(words[colourWord]);
    }
    return out;
}

// How many part lines changed between the texts, and whether each changed one
// now has the colour.
int recoloured(const std::string& before, const std::string& after, int colour)
{
    const std::vector<std::string> a = colours(before);
    const std::vector<std::string> b = colours(after);
    if (a.size() != b.size()) return -1;
    int changed = 0;
    for (size_t i = 0; i < a.size(); i++) {
        if (a[i] == b[i]) continue;
        if (b[i] != std::to_string(colour)) return -1;
        changed++;
    }
    return changed;
}

// The colour the changed part lines all have now, -1 when they differ or none changed.
int commonNewColour(const std::string& before, const std::string& after)
{
    const std::vector<std::string> a = colours(before);
    const std::vector<std::string> b = colours(after);
    std::string common;
    for (size_t i = 0; i < std::min(a.size(), b.size()); i++) {
        if (a[i] == b[i]) continue;
        if (!common.empty() && b[i] != common) return -1;
        common = b[i];
    }
    return common.empty() ? -1 : std::atoi(common.c_str());
}

bool isYellow(unsigned long p) { return ((p >> 16) & 0xFF) > 180 && ((p >> 8) & 0xFF) > 140 && (p & 0xFF) < 90; }

// The yellow pixels of the edit area.
int yellowPixels(const TWindowPicture& shown)
{
    int count = 0;
    for (int y = editAreaTop; y < shown.height - statusBarHeight; y++) {
        for (int x = editAreaLeft; x < shown.width - editAreaMargin; x++) count += isYellow(shown.at(x, y));
    }
    return count;
}

bool isBright(unsigned long p) { return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200; }

// The page area's frame ends above this distance to the window's bottom edge.
constexpr int pageFrameToBottom = 60;

// The vertical middles of the text rows a list page shows, top first, found
// inside the white frame around the page area.
std::vector<int> listRows(const TWindowPicture& shown, const TBinPlace& bin)
{
    const int probeX = bin.left + bin.layout.pageArea.x + bin.layout.pageArea.width / 2;
    int frameBottom = bin.top + assumedHeight - pageFrameToBottom;
    while (frameBottom > 0 && shown.at(probeX, frameBottom) != frameWhite) frameBottom--;
    int frameTop = frameBottom - 1;
    while (frameTop > 0 && shown.at(probeX, frameTop) != frameWhite) frameTop--;
    std::vector<int> rows;
    int bandStart = -1;
    for (int y = frameTop + 2; y < frameBottom - 1; y++) {
        bool text = false;
        for (int x = bin.left + bin.layout.pageArea.x + 6; x < probeX; x++) text = text || isBright(shown.at(x, y));
        if (text && bandStart < 0) bandStart = y;
        if (!text && bandStart >= 0) {
            rows.push_back((bandStart + y) / 2);
            bandStart = -1;
        }
    }
    return rows;
}

// The answers of the number dialog: a number no colour has, refused, then
// yellow in hex.
const char* const numberAnswers = "input ok 999\nmessage ok\ninput ok 0xE\n";

// The code of the first line of a favourites or history file, -1 without one.
int firstCode(const std::string& text)
{
    const std::vector<std::string> lines = linesOf(text);
    return lines.empty() || lines[0].empty() ? -1 : std::atoi(lines[0].c_str());
}

// Segments the ring is turned by before the restart.
constexpr int turnSteps = 3;

class VornikColorBinWindow : public ::testing::Test {
protected:
    void start(const fs::path& data, const std::string& answers = numberAnswers)
    {
        const fs::path user = home.path() / ".vornik";
        fs::create_directories(user);
        std::ofstream(user / "main.cfg") << "<LDrawPaths>\noff->" << (data / "ldraw" / "complete.zip").string()
                                         << "\n";
        seedPreparedInventory(user, data / "ldraw" / "complete.zip");
        // Red was used last, blue before it.
        std::ofstream(user / "colorBin.his") << red << ":1000\n" << blue << ":900\n";
        model = home.path() / "car.mpd";
        fs::copy_file(data / "models" / "car.mpd", model);
        std::ofstream(home.path() / "answers.txt") << answers;
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()},
                                                    home.path() / "answers.txt");
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    }

    // Starts the program and finds the colour bin window in what it shows.
    void startAndFindBin(const fs::path& data, const std::string& answers = numberAnswers)
    {
        start(data, answers);
        if (HasFatalFailure()) return;
        original = readBytes(model);
        shown = program->settledPicture();
        bin = findBin(shown);
        ASSERT_GT(bin.width, 200) << "no colour bin window found";
    }

    void TearDown() override
    {
        if (program && !program->ended) { EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt"); }
    }

    bool pointer(int x, int y, const std::string& actions = std::string())
    {
        return program->pointerThenPause(x, y, actions);
    }

    bool logHas(const std::string& text, size_t times = 1) const
    {
        return waitFor([&] { return countOf(program->log(), text) >= times; });
    }

    // The size of the selection the log told last; 0 before it told one.
    int selectionSize() const
    {
        const std::string& log = program->log();
        const std::string told = "Selection now holds ";
        const size_t at = log.rfind(told);
        return at == std::string::npos ? 0 : std::atoi(log.c_str() + at + told.size());
    }

    // CTRL+clicks parts of the model's picture until three are selected; a
    // click that let go of a part selected already is taken back.
    bool selectThreeParts(const TWindowPicture& shown)
    {
        const int right = shown.width - editAreaMargin;
        const int bottom = shown.height - statusBarHeight;
        const unsigned long background = shown.at(right - 1, editAreaTop);
        for (int y = editAreaTop + 40; y < bottom - 40; y += 23) {
            for (int x = editAreaLeft + 40; x < right - 60; x += 37) {
                if (!differs(shown.at(x, y), background)) continue;
                const int before = selectionSize();
                pointer(x, y);
                pointer(x, y, "keydown ctrl click 1 keyup ctrl");
                waitFor([&] { return selectionSize() != before; }, std::chrono::seconds(2));
                if (selectionSize() < before) pointer(x, y, "keydown ctrl click 1 keyup ctrl");
                if (selectionSize() == parts) return true;
            }
        }
        return false;
    }

    // Undoes with the pointer on the edit area, where the session's keys go.
    bool undo()
    {
        pointer(editAreaLeft + 20, editAreaTop + 20);
        return pressKey("ctrl+z");
    }

    fs::path model;
    std::string original;   // the model's text at the start
    TWindowPicture shown;   // the first picture
    TBinPlace bin;
    TempDir home;
    std::unique_ptr<TRunningProgram> program;
};

TEST_F(VornikColorBinWindow, RecentColoursAndColourNumbersRecolourTheSelection)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    startAndFindBin(data);
    if (HasFatalFailure()) return;
    const int firstRecent = colorBinFirstRecentId;
    ASSERT_TRUE(isRed(shown.at(bin.centreX(firstRecent), bin.centreY(firstRecent))))
        << std::hex << shown.at(bin.centreX(firstRecent), bin.centreY(firstRecent));

    ASSERT_TRUE(selectThreeParts(shown)) << program->log();

    // A double click on the red cell: the three parts become red in one step.
    pointer(bin.centreX(firstRecent), bin.centreY(firstRecent));
    ASSERT_TRUE(pointer(bin.centreX(firstRecent), bin.centreY(firstRecent), "click --repeat 2 1"));
    const std::string redModel = saveChanged(model, original);
    EXPECT_EQ(recoloured(original, redModel, red), parts);
    ASSERT_TRUE(undo());
    EXPECT_EQ(saveChanged(model, redModel), original) << "one undo did not take the whole recolouring back";

    // Red is now the work colour, so the first recent cell shows blue; a
    // CTRL+click gives blue to the selection, and red is a recent colour again.
    pointer(bin.centreX(firstRecent), bin.centreY(firstRecent));
    ASSERT_TRUE(pointer(bin.centreX(firstRecent), bin.centreY(firstRecent), "keydown ctrl click 1 keyup ctrl"));
    const std::string blueModel = saveChanged(model, original);
    EXPECT_EQ(recoloured(original, blueModel, blue), parts);
    const TWindowPicture after = program->settledPicture();
    EXPECT_TRUE(isRed(after.at(bin.centreX(firstRecent), bin.centreY(firstRecent))));

    // 15 typed over the colour label and Return make white the work colour;
    // a click on the work colour cell gives it to the selection.
    const int labelX = bin.left + bin.layout.barRect.x + 4;
    const int labelY = bin.top + bin.layout.colourTextY + 6;
    pointer(labelX, labelY);
    pointer(labelX + 1, labelY);
    ASSERT_TRUE(pressKey("1"));
    ASSERT_TRUE(pressKey("5"));
    ASSERT_TRUE(pressKey("Return"));
    pointer(bin.centreX(colorBinWorkCellId), bin.centreY(colorBinWorkCellId), "click 1");
    const std::string whiteModel = saveChanged(model, blueModel);
    EXPECT_EQ(recoloured(original, whiteModel, 15), parts);

    // A click on the label asks for the number: 999 names no colour and is
    // refused with the prompt, 0xE is yellow.
    pointer(labelX, labelY, "click 1");
    ASSERT_TRUE(logHas("Enter a valid Color number (use 0x prefix for hex)", 2)) << program->log();
    const int yellowBefore = yellowPixels(program->settledPicture());
    pointer(bin.centreX(colorBinWorkCellId), bin.centreY(colorBinWorkCellId), "click 1");
    const std::string yellowModel = saveChanged(model, whiteModel);
    EXPECT_EQ(recoloured(original, yellowModel, 14), parts);
    // The view draws them yellow at once.
    const int yellowAfter = yellowPixels(program->settledPicture());
    EXPECT_GT(yellowAfter, yellowBefore + minimumRecolouredPixels) << yellowBefore << " before";

    // A right click on the window opens the colour bin menu.
    pointer(bin.centreX(colorBinWorkCellId), bin.centreY(colorBinWorkCellId) - 60, "click 3");
    EXPECT_TRUE(logHas("Menu \"Colour bin\" opened")) << program->log();
    pressKey("Escape");
}


// The Solid group opens a wheel page: a double click on one of its segments
// gives that colour to the three selected parts in one undo step. After a
// restart the tab shows the page again, turned as it was left, and the colour
// is still the newest of the history and a favourite.
TEST_F(VornikColorBinWindow, WheelPageOfSolidColoursRecoloursTheSelectionAndComesBackTurned)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    startAndFindBin(data);
    if (HasFatalFailure()) return;
    const std::vector<int> rows = listRows(shown, bin);
    ASSERT_GE(rows.size(), 2u) << "the bin's first page shows no rows";
    ASSERT_TRUE(selectThreeParts(shown)) << program->log();

    // The second row of the colour groups is Solid.
    const int rowX = bin.left + bin.layout.pageArea.x + 30;
    pointer(rowX, rows[1]);
    pointer(rowX + 1, rows[1], "click 1");
    const TWindowPicture wheel = program->settledPicture();
    program->screenshot("color_bin_wheel_page.png");
    // The front of the ring lies low in the page area, in its middle.
    const int frontX = bin.left + bin.layout.pageArea.x + bin.layout.pageArea.width / 2;
    const int frontY = bin.top + assumedHeight - pageFrameToBottom - 35;
    EXPECT_NE(wheel.at(frontX, frontY), shown.at(frontX, frontY)) << "the page did not change to a wheel";

    pointer(frontX, frontY);
    ASSERT_TRUE(pointer(frontX, frontY, "click --repeat 2 1"));
    const std::string picked = saveChanged(model, original);
    const int colour = commonNewColour(original, picked);
    ASSERT_GE(colour, 0) << "the selection was not given one colour";
    EXPECT_EQ(recoloured(original, picked, colour), parts);
    ASSERT_TRUE(undo());
    EXPECT_EQ(saveChanged(model, picked), original) << "one undo did not take the whole recolouring back";

    // With the pointer over the wheel, page up shows the next ring of colours
    // and home the first one again.
    pointer(frontX, frontY);
    program->screenshot("color_bin_wheel_page_hot.png");
    const unsigned long firstRing = program->settledPicture().at(frontX, frontY);
    ASSERT_TRUE(pressKey("Prior"));
    EXPECT_NE(program->settledPicture().at(frontX, frontY), firstRing) << "page up did not page the wheel";
    ASSERT_TRUE(pressKey("Home"));
    EXPECT_EQ(program->settledPicture().at(frontX, frontY), firstRing) << "home did not show the first page";

    // F makes the picked colour a favourite; the arrow keys turn the ring by
    // three segments. The picture is taken with the pointer off the ring, so
    // that no segment is outlined.
    ASSERT_TRUE(pressKey("f"));
    for (int step = 0; step < turnSteps; step++) ASSERT_TRUE(pressKey("Right"));
    const int captionY = bin.top + bin.layout.captionY + 4;
    pointer(frontX, captionY);
    pointer(frontX + 1, captionY);
    const TWindowPicture turned = program->settledPicture();
    ASSERT_NE(turned.at(frontX, frontY), wheel.at(frontX, frontY)) << "the keys did not turn the ring";

    // After a restart the tab shows the Solid group's wheel again, turned.
    ASSERT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");
    EXPECT_NE(readBytes(home.path() / ".vornik" / "main.cfg").find("colors:solid"), std::string::npos)
        << readBytes(home.path() / ".vornik" / "main.cfg");
    program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()},
                                                home.path() / "answers.txt");
    ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    const TWindowPicture restarted = program->settledPicture();
    program->screenshot("color_bin_wheel_page_restarted.png");
    EXPECT_EQ(restarted.at(frontX, frontY), turned.at(frontX, frontY)) << "the tab's wheel is not turned as it was";
    EXPECT_NE(restarted.at(frontX, frontY), shown.at(frontX, frontY)) << "the tab shows the list page";

    // What the restarted program read it writes again at its end.
    ASSERT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");
    EXPECT_EQ(firstCode(readBytes(home.path() / ".vornik" / "colorBin.his")), colour);
    EXPECT_EQ(firstCode(readBytes(home.path() / ".vornik" / "colorBin.fav")), colour);
}


// An LDConfig file with one more colour: a metallic magenta, a colour the
// library's metallic colours come nowhere near, under a code above all of
// theirs, so that it is the Metallic group's last colour.
constexpr int extraCode = 10500;
const char* const extraLDConfig = "0 Extra colours\n"
                                  "0 Name: extra.ldr\n"
                                  "0 !COLOUR Metallic_Test_Magenta CODE 10500 VALUE #FF00FF EDGE #333333 METAL\n";

bool isMagenta(unsigned long p)
{
    const int r = int((p >> 16) & 0xFF);
    const int g = int((p >> 8) & 0xFF);
    const int b = int(p & 0xFF);
    return r > 80 && b > 80 && g < 25 && std::abs(r - b) < 60;
}

// Whether the page area shows a pixel of the colour.
bool pageShows(const TWindowPicture& shown, const TBinPlace& bin, bool (*is)(unsigned long))
{
    const int top = bin.top + bin.layout.pageArea.y;
    const int bottom = bin.top + assumedHeight - pageFrameToBottom;
    for (int y = std::max(top, 0); y < bottom; y++) {
        for (int x = bin.left + bin.layout.pageArea.x; x < bin.left + bin.layout.pageArea.x + bin.layout.pageArea.width;
             x++) {
            if (is(shown.at(x, y))) return true;
        }
    }
    return false;
}

// The Preferences menu's "LDraw" row and its "Configuration files .." row.
constexpr int ldrawPrefsRow = 0;
constexpr int configFilesRow = 2;
// The colour groups' row of the Metallic group.
constexpr int metallicRow = 3;

// A configuration file added in the configuration files dialog, reached by
// the Preferences menu, is loaded at once: its metallic colour joins the
// Metallic group's wheel, which shows it on its last page.
TEST_F(VornikColorBinWindow, AnAddedConfigurationFilesMetallicColourJoinsTheMetallicWheel)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    const fs::path extra = home.path() / "extra.ldr";
    std::ofstream(extra) << extraLDConfig;
    startAndFindBin(data, "dialog accept new\nopen ok " + extra.string() + "\n");
    if (HasFatalFailure()) return;
    const std::vector<int> rows = listRows(shown, bin);
    ASSERT_GT(rows.size(), size_t(metallicRow)) << "the bin's first page shows too few rows";
    const int groupRowX = bin.left + bin.layout.pageArea.x + 30;
    pointer(groupRowX, rows[metallicRow]);
    pointer(groupRowX + 1, rows[metallicRow], "click 1");
    const int wheelX = bin.left + bin.layout.pageArea.x + bin.layout.pageArea.width / 2;
    const int wheelY = bin.top + assumedHeight - pageFrameToBottom - 35;
    pointer(wheelX, wheelY);
    ASSERT_TRUE(pressKey("End"));
    const TWindowPicture before = program->settledPicture();
    program->screenshot("color_bin_metallic_before.png");
    EXPECT_FALSE(pageShows(before, bin, isMagenta)) << "the library's metallic colours include the test's";

    const TPrefsSubMenu ldraw = openPreferencesSubMenu(*program, ldrawPrefsRow, "LDraw");
    ASSERT_GT(ldraw.menu.width, 0) << program->describeScreen() << program->log();
    ASSERT_TRUE(pointer(ldraw.menu.x + rowX, ldraw.rowY(configFilesRow), "click 1"));
    ASSERT_TRUE(logHas("to the dialog dialog \"LDraw configuration files\"")) << program->log();
    ASSERT_TRUE(logHas("Using \"" + extra.string() + "\"")) << program->log();
    ASSERT_TRUE(logHas("materials available.", 2)) << program->log();

    // The wheel may have gained a page: its last one shows the new colour.
    pointer(wheelX, wheelY);
    pointer(wheelX + 1, wheelY);
    ASSERT_TRUE(pressKey("End"));
    const TWindowPicture after = program->settledPicture();
    program->screenshot("color_bin_metallic_after.png");
    EXPECT_TRUE(pageShows(after, bin, isMagenta)) << "the Metallic wheel does not show colour " << extraCode;
    EXPECT_EQ(readBytes(home.path() / ".vornik" / "main.cfg").find(extra.string()), std::string::npos);
    ASSERT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");
    EXPECT_NE(readBytes(home.path() / ".vornik" / "main.cfg").find(extra.string()), std::string::npos)
        << "the configuration files are not kept";
}

}  // namespace

// The whole edit area of the real program on a real model, with a source
// window docked beside it: a click on a part selects it, and the picture of
// the window then shows every piece by its pixels: the model in its colours,
// the editing pin and grid around the selection, the session panel's step
// label and the session's name in the collapsed tab bar, the compass in the
// view's lower left corner, the part information box near the click and the
// source window's rows with the selected line marked and, a step back, the
// current step's rows on their own background. With VORNIK_KEEP_SHOTS
// naming a folder the run keeps its pictures there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/edit_area_picture.h"
#include "support/prepared_inventory.h"
#include "support/running_program.h"
#include "support/status_bar_picture.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

// The source window takes the top of the left column, the edit area the rest.
const char* const sourceLayout = "[envMan]\nmainLayout=[ver 275 [hor 250 [srcWin] [partBin]] [editArea]]\n";

// The source window's height in that layout, and how far along its rows the
// text is looked at (the window is narrower than the lines).
constexpr int sourceHeight = 250;
constexpr int sourceRowReach = 200;

// A rectangle of canvas pixels.
struct TBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool holds(int px, int py) const { return px >= x && px < right() && py >= y && py < bottom(); }
};

struct TRgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

TRgb rgbOf(unsigned long p) { return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)}; }

// Colours of what the edit area draws, as they reach the screen.
bool isNearWhite(unsigned long p)
{
    const TRgb c = rgbOf(p);
    return c.r >= 0xE0 && c.g >= 0xE0 && c.b >= 0xE0;
}
// A lit red brick: red well above green and blue.
bool isBrickRed(unsigned long p)
{
    const TRgb c = rgbOf(p);
    return c.r > 120 && c.r * 10 > c.g * 18 && c.r * 10 > c.b * 18;
}
// The compass's axes: the pure primary colours, unlit.
bool isAxisRed(unsigned long p)
{
    const TRgb c = rgbOf(p);
    return c.r > 230 && c.g < 40 && c.b < 40;
}
bool isAxisGreen(unsigned long p)
{
    const TRgb c = rgbOf(p);
    return c.g > 230 && c.r < 40 && c.b < 40;
}
bool isAxisBlue(unsigned long p)
{
    const TRgb c = rgbOf(p);
    return c.b > 230 && c.r < 40 && c.g < 40;
}
// A source row under the selection's see-through cyan: green and blue
// lifted well above the window's blue background, red held down.
bool isSelectionTinted(unsigned long p)
{
    const TRgb c = rgbOf(p);
    return c.g > 140 && c.b > 170 && c.r < 110 && c.g > c.r + 60;
}

// A little darker than the background in every channel: the current
// step's rows.
bool isDarkerShade(unsigned long p, unsigned long background)
{
    constexpr int least = 6;
    constexpr int most = backgroundTolerance;
    const TRgb c = rgbOf(p);
    const TRgb b = rgbOf(background);
    for (const int d : {b.r - c.r, b.g - c.g, b.b - c.b}) {
        if (d < least || d > most) return false;
    }
    return true;
}

int countIn(const TWindowPicture& picture, const TBox& box, bool (*test)(unsigned long))
{
    int n = 0;
    for (int y = std::max(box.y, 0); y < std::min(box.bottom(), picture.height); y++) {
        for (int x = std::max(box.x, 0); x < std::min(box.right(), picture.width); x++) n += test(picture.at(x, y));
    }
    return n;
}

// Where the stretches of white along the row start that are long enough to
// be a box's edge rather than text.
std::vector<int> whiteRunStarts(const TWindowPicture& picture, int y, int left, int right)
{
    constexpr int edgeLength = 30;
    std::vector<int> starts;
    int run = 0;
    for (int x = left; x < right; x++) {
        run = isNearWhite(picture.at(x, y)) ? run + 1 : 0;
        if (run == edgeLength) starts.push_back(x - edgeLength + 1);
    }
    return starts;
}

// Whether the picture shows the cross that stands in for a missing image
// somewhere: both diagonals of a square of the side drawn as thin lines of
// one colour (the windows may draw it dimmed), which the pixels beside the
// arms and between them do not share.
bool showsMissingImageCross(const TWindowPicture& picture, int side)
{
    constexpr int beside = 2;
    for (int top = 0; top + side <= picture.height; top++) {
        for (int left = 0; left + side <= picture.width; left++) {
            const unsigned long lit = picture.at(left, top);
            bool crossed = true;
            for (int j = 0; j < side && crossed; j++) {
                crossed = picture.at(left + j, top + j) == lit && picture.at(left + side - 1 - j, top + j) == lit;
            }
            if (!crossed) continue;
            // Along the upper arms, away from where they meet.
            int unlit = 0;
            int looked = 0;
            for (int j = beside; j < side / 2 - 2 * beside; j++, looked += 2) {
                unlit += picture.at(left + j + beside, top + j) != lit;
                unlit += picture.at(left + side - 1 - j - beside, top + j) != lit;
            }
            if (unlit == looked) return true;
        }
    }
    return false;
}

// The numbers of the first log line that starts with the text, read by the
// format; false when there is none yet.
template <class... T>
bool readLogLine(const TRunningProgram& program, const std::string& start, const char* format, T*... values)
{
    const std::string log = program.log();
    const size_t at = log.find(start);
    return at != std::string::npos && std::sscanf(log.c_str() + at + start.size(), format, values...) == int(sizeof...(T));
}

// The rows of the main sub-file the source window shows.
struct TShownRows {
    int rows = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

// Keeps the picture under the name in the folder VORNIK_KEEP_SHOTS names.
void keepShot(const TWindowPicture& picture, const std::string& name)
{
    const char* folder = std::getenv("VORNIK_KEEP_SHOTS");
    if (!folder || !*folder) return;
    std::error_code error;
    fs::create_directories(folder, error);
    EXPECT_TRUE(savePicture(picture, fs::path(folder) / name)) << "could not keep " << name << " in " << folder;
}

TEST(VornikEditArea, ARealModelWithASelectedPartShowsEveryPieceOfTheEditArea)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    TempDir home;
    fs::create_directories(home / ".vornik");
    std::ofstream(home / ".vornik" / "main.cfg")
        << "<LDrawPaths>\noff->" << (data / "ldraw" / "complete.zip").string() << "\n"
        << sourceLayout;
    seedPreparedInventory(home / ".vornik", data / "ldraw" / "complete.zip");
    // The pointer kept off the canvas: until it moves there the status bar
    // has nothing to report.
    ASSERT_TRUE(xdotool("mousemove 5000 5000"));
    TRunningProgram program(home.path(), {(data / "models" / "car.mpd").string()});
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");

    TBox area;
    ASSERT_TRUE(waitFor([&] {
        return readLogLine(program, "Session panel created over the edit area at ", "%d, %d, %d x %d", &area.x,
                           &area.y, &area.width, &area.height);
    })) << program.log();
    TShownRows shown;
    ASSERT_TRUE(waitFor([&] {
        return readLogLine(program, "Source window shows ", "%d rows of \"car.ldr\", %d pixels high, text from %d, %d",
                           &shown.rows, &shown.height, &shown.x, &shown.y);
    })) << program.log();
    ASSERT_TRUE(waitFor([&] { return program.logHas("Session panel label shows \"Step "); })) << program.log();

    // The model drawn: a good share of the view differs from its background
    // (taken halfway down its right edge inside the window's bevelled frame,
    // which the fitted model leaves free), much of it the car's red bricks. The session is ready before
    // the workers have prepared every part, so the picture is taken once the
    // model shows and the picture has stopped changing.
    constexpr int insideFrame = 8;
    const TBox middle{area.x + area.width / 4, area.y + area.height / 4, area.width / 2, area.height / 2};
    const int modelPixels = middle.width * middle.height;
    const auto drawnIn = [&](const TWindowPicture& picture) {
        if (picture.width < area.right() || picture.height < area.bottom()) return 0;
        const unsigned long background = picture.at(area.right() - insideFrame, area.y + area.height / 2);
        int drawn = 0;
        for (int y = middle.y; y < middle.bottom(); y++) {
            for (int x = middle.x; x < middle.right(); x++) drawn += differs(picture.at(x, y), background);
        }
        return drawn;
    };
    waitFor([&] { return drawnIn(program.picture()) > modelPixels / 5; });
    const TWindowPicture before = program.settledPicture();
    keepShot(before, "edit_area_loaded.png");
    ASSERT_GE(before.width, area.right());
    ASSERT_GE(before.height, area.bottom());
    const unsigned long background = before.at(area.right() - insideFrame, area.y + area.height / 2);
    const int drawn = drawnIn(before);
    EXPECT_GT(drawn, modelPixels / 5) << "the view shows no model";
    EXPECT_GT(countIn(before, middle, isBrickRed), drawn / 10) << "the model is not in its colours";

    // Every image the windows show is a picture of its own, none the cross
    // that marks a missing one: the menu bar's buttons (24 pixels) and the
    // document information mark (32 pixels).
    for (const int side : {24, 32}) EXPECT_FALSE(showsMissingImageCross(before, side)) << side << " pixels";
    const std::string log = program.log();
    for (size_t at = log.find("Could not find"); at != std::string::npos; at = log.find("Could not find", at + 1)) {
        const std::string line = log.substr(at, log.find('\n', at) - at);
        EXPECT_EQ(line.find(".png"), std::string::npos) << line;
    }

    // The status bar's value fields were sized by sample texts and show none
    // of them: the hint field between the separators is empty, and the
    // position column holds its label alone.
    const TStatusBar status{before, area.bottom() + 1, before.at(before.width / 2, area.bottom() + 2)};
    const std::vector<int> separators = status.separators();
    ASSERT_EQ(separators.size(), 2u) << "the status bar's separators not found";
    constexpr int separatorMargin = 4;
    EXPECT_EQ(status.inkIn(separators[0] + separatorMargin, separators[1] - separatorMargin), 0)
        << "the hint field shows text before any hint";
    EXPECT_EQ(status.textLines(separators[1] + separatorMargin, before.width), 1)
        << "the position field shows text before any position";

    // Click a part: the first model pixel down the view's middle column,
    // a few pixels inside.
    int partX = area.x + area.width / 2;
    int partY = -1;
    for (int y = middle.y; y < middle.bottom() && partY < 0; y++) {
        if (differs(before.at(partX, y), background) && differs(before.at(partX, y + 4), background)) partY = y + 4;
    }
    ASSERT_GE(partY, 0) << "no part down the middle of the view";
    ASSERT_TRUE(program.pointer(partX, partY));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(program.pointer(partX, partY, "click 1"));
    ASSERT_TRUE(waitFor([&] { return program.logHas("Selection now holds 1 items."); })) << program.log();
    const TWindowPicture after = program.settledPicture();
    keepShot(after, "edit_area_selected.png");
    for (const int side : {24, 32}) EXPECT_FALSE(showsMissingImageCross(after, side)) << side << " pixels";

    // The pin and the selection grid: pixels beside the model change.
    int outside = 0;
    for (int y = area.y; y < area.bottom(); y++) {
        for (int x = area.x; x < area.right(); x++) {
            outside += !differs(before.at(x, y), background) && differs(after.at(x, y), background);
        }
    }
    EXPECT_GT(outside, 500) << "no pin or grid beside the model";

    // The session panel: the step label's white text 10 pixels in from the
    // area's top left corner, and the session's name in the collapsed tab
    // bar at its top right corner.
    constexpr int labelInset = 10;
    constexpr int labelReach = 60;
    constexpr int labelHeight = 20;
    const TBox stepLabel{area.x + labelInset, area.y + labelInset, labelReach, labelHeight};
    EXPECT_GT(countIn(after, stepLabel, isNearWhite), 20) << "no step label text";
    constexpr int nameReach = 160;
    const TBox tabName{area.right() - labelInset - nameReach, area.y, nameReach, labelInset + labelHeight};
    EXPECT_GT(countIn(after, tabName, isNearWhite), 20) << "no session name in the tab bar";
    // The two boxes stand apart: along their top edges, the label's white
    // frame starts at the label's corner and the bar's frame is another
    // stretch further right (a name too long for the area would cover it).
    bool apart = false;
    for (int y = area.y + labelInset - 2; y <= area.y + labelInset + 2 && !apart; y++) {
        const std::vector<int> starts = whiteRunStarts(after, y, area.x, area.right());
        apart = starts.size() >= 2 && std::abs(starts[0] - stepLabel.x) <= 2;
    }
    EXPECT_TRUE(apart) << "the step label and the tab bar overlap";

    // The compass: its three axes in the view's lower left corner.
    constexpr int compassReach = 200;
    const TBox compass{area.x, area.bottom() - compassReach, compassReach, compassReach};
    EXPECT_GT(countIn(after, compass, isAxisRed), 10) << "no X axis of the compass";
    EXPECT_GT(countIn(after, compass, isAxisGreen), 10) << "no Y axis of the compass";
    EXPECT_GT(countIn(after, compass, isAxisBlue), 10) << "no Z axis of the compass";

    // The part information box: a white-framed box below right of the click,
    // which was not there before; its top edge is a long white run.
    const TBox infoReach{partX, partY, area.right() - partX, area.bottom() - partY};
    int longestEdge = 0;
    for (int y = infoReach.y; y < infoReach.bottom(); y++) {
        int run = 0;
        for (int x = infoReach.x; x < infoReach.right(); x++) {
            run = isNearWhite(after.at(x, y)) && !isNearWhite(before.at(x, y)) ? run + 1 : 0;
            longestEdge = std::max(longestEdge, run);
        }
    }
    EXPECT_GT(longestEdge, 60) << "no part information box below right of the click";

    // The source window: text on most of the rows it has room for (some
    // lines of the model are empty), and the selected line marked, just one
    // row of them. A row without text shows only the window's background.
    ASSERT_GT(shown.height, 0);
    const unsigned long sourceBackground = after.at(shown.x - 2, sourceHeight - 2 * shown.height);
    const int roomRows = std::min(shown.rows, (sourceHeight - shown.y) / shown.height - 1);
    int textRows = 0;
    int markedRows = 0;
    for (int row = 0; row < roomRows; row++) {
        const TBox rowBox{shown.x, shown.y + row * shown.height, sourceRowReach, shown.height};
        int text = 0;
        for (int y = rowBox.y; y < rowBox.bottom(); y++) {
            for (int x = rowBox.x; x < rowBox.right(); x++) text += differs(after.at(x, y), sourceBackground);
        }
        textRows += text > 0;
        markedRows += countIn(after, rowBox, isSelectionTinted) * 2 > rowBox.width * rowBox.height;
    }
    EXPECT_GT(textRows, roomRows / 2) << "the source window shows no text";
    EXPECT_EQ(markedRows, 1) << "the selected line is not marked alone";

    // The model ends with a STEP line, so its last step is empty: one step
    // back (Page Up) is the step of the shown rows, whose background then
    // darkens; the rows of the step before it keep theirs.
    ASSERT_TRUE(xdotool("key Prior"));
    ASSERT_TRUE(waitFor([&] { return program.logHas("Session panel label shows \"Step 8/"); })) << program.log();
    const TWindowPicture stepped = program.settledPicture();
    keepShot(stepped, "edit_area_step_back.png");
    int bandRows = 0;
    for (int row = 0; row < roomRows; row++) {
        const unsigned long margin = stepped.at(shown.x + 1, shown.y + row * shown.height + shown.height / 2);
        bandRows += isDarkerShade(margin, sourceBackground);
    }
    EXPECT_GT(bandRows, 0) << "no background behind the current step's rows";
    EXPECT_LT(bandRows, roomRows) << "rows of other steps darkened too";

    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

}  // namespace

#pragma once
// A session of the real program as a new user has it, from the first start
// without settings to a model built from nothing, aimed at as a user aims:
// at the middle of the cell, the stud or the face wanted. Shared by the
// test of the build and by the test of a whole session that carries the
// model on. With VORNIK_SCREENSHOT_DIR set a run leaves pictures of the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bins/color_bin_view_layout.h"
#include "support/byte_files.h"
#include "support/clean_end.h"
#include "support/edit_area_picture.h"
#include "support/leocad_picture.h"
#include "support/leocad_reader.h"
#include "support/model_silhouette.h"
#include "support/part_bin_grid.h"
#include "support/part_bin_templates_grid.h"
#include "support/program_menu.h"
#include "support/running_program.h"
#include "support/saved_sub_files.h"
#include "support/snap_shadow_seed.h"
#include "support/source_rows.h"
#include "support/test_data.h"
#include "support/text_count.h"
#include "support/text_lines.h"

namespace vornik::test::newUser {

namespace fs = std::filesystem;


// The window as the user makes it, larger than the first start's, and
// narrower than the screen: a window about as large as the screen counts as
// maximised, which a start can give back only through a window manager, and
// the test display has none.
constexpr int windowWidth = 1200;
constexpr int windowHeight = 1000;
// The default layout: the colour bin (250 pixels high) over the part bin in
// a left column 275 pixels wide. The part bin's grid of two cells a line
// starts below its tab strip and caption and filter rows.
constexpr int columnWidth = 275;
constexpr int colourBinHeight = 250;
constexpr int cellSize = partBinCellSize(columnWidth);
constexpr int filterRowMiddle = 8 + 22 + 30 + 12;
constexpr int belowMenuBar = 40;
// The library's groups: search, favourites, history, overview, categories,
// basic bricks ...; with the filter "2x4" the basic bricks' first part,
// after the cell that leads back up, is the 2 x 4 brick.
constexpr int bricksColumn = 1;
constexpr int bricksRow = 2;
constexpr int brickColumn = 1;
constexpr int brickRow = 0;
const char* const brickFilter = "2x4";
const char* const brickPart = "3001.dat";
// A brick on another stands this much higher (-Y is up).
constexpr double brickHeight = 24.0;
constexpr double studPitch = 20.0;
// The bricks' colours: red, blue, yellow, green.
constexpr int brickColours[] = {4, 1, 14, 2};
constexpr int bricks = 4;
// The first brick of the second building step.
constexpr int stepStart = 2;
// The model's changes: each brick's drop and colour, the second step, the
// turn, the drag and the move to a sub-model.
constexpr int historySteps = 2 * bricks + 4;
// The brick turned by the pin.
constexpr int turnedBrick = 3;
constexpr auto inputPause = std::chrono::milliseconds(300);
constexpr auto startWait = std::chrono::minutes(3);
constexpr double minimumOverlap = 0.95;
// LeoCAD fits the bricks' boxes to its picture, not the hose that rises
// above the top brick: a picture twice as high as wide leaves the hose room
// over a tower narrower than it is high.
constexpr int leoCadPictureWidth = 512;
constexpr int leoCadPictureHeight = 2 * leoCadPictureWidth;
// The Editing views menu (Alt+V) and its View angle menu's Front row.
constexpr int editingViewsRows = 15;
constexpr int viewAngleRow = 12;
constexpr int viewAngleRows = 10;
constexpr int frontRow = 3;
constexpr int topRow = 5;
// The selection's context menu and its Reorganize menu's "Move to subfile ..".
constexpr int selectionMenuRows = 19;
constexpr int reorganizeRow = 14;
constexpr int moveToSubfileRow = 3;
// A drag of the selection by about a stud in the view from the top.
constexpr int studDrag = 60;
// Where the drag takes the selection: 1 / n of its outline in from its corner.
constexpr int cornerShare = 6;

const char* const hoseTemplate = "flexible_hose";
// The main menu's View row and that menu's "New source window".
constexpr int viewRow = 2;
constexpr int newSourceWindowRow = 2;
// A new floating source window, 400 x 200 pixels at the window's top, shows
// its text 15 pixels in and 30 down; its bottom edge is taken a few pixels
// inside and dragged down near the window's bottom; its close cross is 12
// pixels in from its top right corner.
constexpr int sourceWidth = 400;
constexpr int sourceHeight = 200;
constexpr int sourceTextLeft = 15;
constexpr int sourceTextTop = 30;
constexpr int sourceEdgeGrip = 6;
constexpr int sourceBottom = windowHeight - 60;
constexpr int sourceCloseInset = 12;
// The hose's changes to the model and to its sub-file: the drop, the
// reference's placement, its two ends.
constexpr int hoseSteps = 4;
// A brick's studs, from its middle, on its top (-Y is up), 4 high.
constexpr double studXs[] = {-30, -10, 10, 30};
constexpr double studZs[] = {-10, 10};
constexpr double studHeight = 4.0;
// The bricks the hose joins: the turned one on top and the one below it,
// whose studs it leaves free; the answers of its ends' dialogs, which place
// each end's cap, its point one unit further along the hose, onto a stud of
// each where the building steps above put them: the bottom brick at the
// origin, each next one squarely on the one below, the turned one dragged a
// stud aside.
constexpr int hoseBricks[] = {3, 2};
const char* const hoseEndAnswers =
    "dialog accept posX=30 posY=-72 posZ=-10\n"
    "dialog accept posX=-30 posY=-52 posZ=-10\n";

// The words of a part reference line: type, colour, position, matrix, name.
constexpr size_t refLineWords = 15;

struct TPlaced {
    int colour = -1;
    double pos[3] = {0, 0, 0};
    double matrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::string name;
};

// The reference lines among the lines, in order.
inline std::vector<TPlaced> placedOf(const std::vector<std::string>& lines)
{
    std::vector<TPlaced> out;
    for (const std::string& line : lines) {
        const std::vector<std::string> words = wordsOf(line);
        if (words.size() != refLineWords || words[0] != "1") continue;
        TPlaced placed;
        placed.colour = std::stoi(words[1]);
        for (int i = 0; i < 3; i++) placed.pos[i] = std::stod(words[size_t(2 + i)]);
        for (int i = 0; i < 9; i++) placed.matrix[i] = std::stod(words[size_t(5 + i)]);
        placed.name = words.back();
        out.push_back(placed);
    }
    return out;
}

inline std::vector<TPlaced> placedOf(const std::string& text) { return placedOf(linesOf(text)); }

inline bool wholeStuds(double offset) { return std::fabs(offset / studPitch - std::round(offset / studPitch)) < 1e-6; }

// Whether the matrix turns a quarter about Y.
inline bool quarterTurnAboutY(const TPlaced& placed)
{
    const double* m = placed.matrix;
    const auto is = [](double value, double expected) { return std::fabs(value - expected) < 1e-6; };
    return is(m[0], 0) && is(m[4], 1) && is(m[8], 0) && is(std::fabs(m[2]), 1) && is(m[2], -m[6]) && is(m[1], 0) &&
           is(m[3], 0) && is(m[5], 0) && is(m[7], 0);
}

// A point of the brick in the model: its place turned and moved by the brick's.
inline void placedPoint(const TPlaced& brick, const double local[3], double out[3])
{
    for (int row = 0; row < 3; row++) {
        out[row] = brick.pos[row];
        for (int column = 0; column < 3; column++) out[row] += brick.matrix[row * 3 + column] * local[column];
    }
}

// Whether the point of the model stands in one of the brick's studs.
inline bool inStudOf(const TPlaced& brick, const double point[3])
{
    for (const double x : studXs) {
        for (const double z : studZs) {
            const double local[3] = {x, 0, z};
            double stud[3];
            placedPoint(brick, local, stud);
            if (std::fabs(point[0] - stud[0]) < 1e-3 && std::fabs(point[2] - stud[2]) < 1e-3 &&
                point[1] <= stud[1] + 1e-3 && point[1] >= stud[1] - studHeight - 1e-3) {
                return true;
            }
        }
    }
    return false;
}

// The place a PATH_POINT line gives its point; false without one.
inline bool pathPointPlace(const std::string& line, double out[3])
{
    const size_t at = line.find("[posOri=");
    return at != std::string::npos && std::sscanf(line.c_str() + at + 8, "%lf %lf %lf", &out[0], &out[1], &out[2]) == 3;
}

inline bool isYellow(unsigned long p)
{
    return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 180 && (p & 0xFF) < 90;
}

inline bool isSelectionCyan(unsigned long p)
{
    return ((p >> 16) & 0xFF) < 100 && ((p >> 8) & 0xFF) > 180 && (p & 0xFF) > 180;
}

// A box of pixels; empty while right < left.
struct TBox {
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;
    int bottom = -1;
    bool empty() const { return right < left; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    void add(int x, int y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

class TNewUserSession {
protected:
    virtual ~TNewUserSession()
    {
        if (program && !program->ended) program->close();
    }

    bool pointer(int x, int y, const std::string& actions = std::string())
    {
        return program->pointerThenPause(x, y, actions);
    }

    static bool key(const std::string& name)
    {
        const bool done = xdotool("key " + name);
        std::this_thread::sleep_for(inputPause);
        return done;
    }

    // The first start without settings, answered as a new user answers it,
    // in a window made larger, once the part bin has its groups' content.
    void startFresh(const std::string& answers)
    {
        writeBytes(home / "answers.txt", answers);
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{}, home / "answers.txt");
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home / "output.txt");
        const std::string window = std::to_string(program->window);
        ASSERT_TRUE(xdotool("windowmove --sync " + window + " 0 0"));
        ASSERT_TRUE(xdotool("windowsize --sync " + window + " " + std::to_string(windowWidth) + " " +
                            std::to_string(windowHeight)));
        const std::string geometry = commandOutput("xdotool getwindowgeometry --shell " + window);
        ASSERT_EQ(std::sscanf(geometry.c_str(), "WINDOW=%*u X=%d Y=%d", &program->left, &program->top), 2);
        ASSERT_TRUE(xdotool("windowfocus --sync " + window));
        ASSERT_TRUE(waitFor([&] { return program->logHas("Partbin background syncing is done."); }, startWait))
            << program->log();
    }

    // The part bin's top: below the colour bin's frame, whose left side is
    // the first white at the grid's left edge, the next white is the grid's
    // outline.
    void findPartBin()
    {
        const TWindowPicture shown = program->settledPicture();
        bool inColourBin = false;
        for (int y = belowMenuBar; y < shown.height && binTop < 0; y++) {
            const bool white = (shown.at(partBinGridLeft, y) & 0xFFFFFF) == 0xFFFFFF;
            if (white && y > colourBinHeight) {
                if (!inColourBin) binTop = y - partBinGridTop;
            }
            inColourBin = white;
        }
    }

    int cellX(int column) const { return partBinGridLeft + column * cellSize + cellSize / 2; }
    int cellY(int row) const { return binTop + partBinGridTop + row * cellSize + cellSize / 2; }
    int editX() const { return (columnWidth + windowWidth) / 2; }
    int editY() const { return windowHeight / 2; }

    // Ctrl+S over the edit area; the saved text once it differs from before.
    std::string save(const std::string& before)
    {
        if (!pointer(editX(), editAreaTop + 20) || !key("ctrl+s")) return before;
        std::string text = before;
        waitFor([&] {
            text = readBytes(model);
            return text != before;
        });
        return text;
    }

    // The part bin's 2 x 4 brick dragged into the view and let go at (x, y).
    void dropBrickAt(int x, int y)
    {
        pointer(cellX(brickColumn), cellY(brickRow), "mousedown 1");
        for (int step = 1; step <= 6; step++) {
            pointer(cellX(brickColumn) + (x - cellX(brickColumn)) * step / 6,
                    cellY(brickRow) + (y - cellY(brickRow)) * step / 6);
        }
        pointer(x, y, "mouseup 1");
        program->settledPicture();
    }

    // The colour number typed over the colour bin's label, then the work
    // colour cell clicked: the selection takes the colour.
    void giveColour(int colour)
    {
        TColorBinViewLayout layout;
        layout.compute(columnWidth, colourBinHeight, false, 0, 0);
        const int labelX = layout.barRect.x + 4;
        const int labelY = menuBarHeight + layout.colourTextY + 6;
        pointer(labelX, labelY);
        pointer(labelX + 1, labelY);
        for (const char digit : std::to_string(colour)) key(std::string(1, digit));
        key("Return");
        const TRect& cell = layout.rects[size_t(colorBinWorkCellId)];
        pointer(cell.x + cell.width / 2, menuBarHeight + cell.y + cell.height / 2, "click 1");
    }

    // Where the edit area shows the selection's outline.
    TBox selectionBox() const
    {
        const TWindowPicture shown = program->settledPicture();
        TBox box;
        for (int y = editAreaTop; y < shown.height - statusBarHeight; y++) {
            for (int x = columnWidth + editAreaMargin; x < shown.width - editAreaMargin; x++) {
                if (isSelectionCyan(shown.at(x, y))) box.add(x, y);
            }
        }
        return box;
    }

    // A brick dropped onto the selected one: a little above its outline
    // on screen the new brick's anti-studs meet its studs; a drop that found
    // no stud is taken back and tried a little higher or lower. The saved
    // text with the new brick on top.
    std::string dropOntoSelected(const std::string& before, size_t count)
    {
        const TBox below = selectionBox();
        const std::vector<TPlaced> placedBefore = placedOf(before);
        std::string text = before;
        if (below.empty() || placedBefore.empty()) return text;
        const double targetY = placedBefore.back().pos[1] - brickHeight;
        for (int sixteenths : {4, 3, 5, 2, 6}) {
            dropBrickAt((below.left + below.right) / 2, below.top - below.height() * sixteenths / 16);
            text = save(text);
            const std::vector<TPlaced> placed = placedOf(text);
            if (placed.size() == count && placed.back().pos[1] == targetY) return text;
            pointer(editX(), editAreaTop + 20);
            key("ctrl+z");
            text = save(text);
        }
        return text;
    }

    // The Editing views menu (Alt+V over the view), its View angle menu and
    // there the row.
    void chooseViewAngle(int row)
    {
        const std::string views = "Menu \"Editing views\" opened at ";
        const std::string angles = "Menu \"View angle\" opened at ";
        const size_t viewsBefore = countOf(program->log(), views);
        const size_t anglesBefore = countOf(program->log(), angles);
        ASSERT_TRUE(pointer(editX(), editY()));
        ASSERT_TRUE(key("alt+v"));
        const TOpenedMenu viewsMenu = waitForMenu(*program, "Editing views", viewsBefore + 1);
        ASSERT_GT(viewsMenu.width, 0) << program->log();
        program->settledPicture();
        ASSERT_TRUE(pointer(viewsMenu.x + rowX, viewsMenu.rowY(editingViewsRows, viewAngleRow), "click 1"));
        const TOpenedMenu anglesMenu = waitForMenu(*program, "View angle", anglesBefore + 1);
        ASSERT_GT(anglesMenu.width, 0) << program->log();
        program->settledPicture();
        ASSERT_TRUE(pointer(anglesMenu.x + rowX, anglesMenu.rowY(viewAngleRows, row), "click 1"));
        ASSERT_TRUE(pointer(editX(), editAreaTop + 20));
        program->settledPicture();
    }

    // Where the pin's head is: the picture changes there between the arrow
    // cross of the move mode and the disc of the rotate mode, which is left
    // shown.
    TBox pinDisc()
    {
        key("m");
        const TWindowPicture cross = program->settledPicture();
        key("r");
        const TWindowPicture disc = program->settledPicture();
        TBox box;
        for (int y = editAreaTop; y < disc.height - statusBarHeight; y++) {
            for (int x = columnWidth + editAreaMargin; x < disc.width - editAreaMargin; x++) {
                if (cross.at(x, y) != disc.at(x, y)) box.add(x, y);
            }
        }
        return box;
    }

    // A drag around the pin's disc by a quarter turn on screen.
    void dragAroundPinDisc()
    {
        const TBox head = pinDisc();
        ASSERT_GT(head.width(), 20) << "no pin disc found";
        ASSERT_GT(head.height(), 20) << "no pin disc found";
        const double cx = (head.left + head.right) / 2.0;
        const double cy = (head.top + head.bottom) / 2.0;
        const double radius = 0.3 * std::min(head.width(), head.height());
        const double pi = std::acos(-1.0);
        constexpr int steps = 8;
        const auto at = [&](int step, int& px, int& py) {
            const double a = pi / 6.0 + (pi / 2.0) * step / steps;
            px = int(std::lround(cx + radius * std::cos(a)));
            py = int(std::lround(cy - radius * std::sin(a)));
        };
        int x = 0;
        int y = 0;
        at(0, x, y);
        ASSERT_TRUE(pointer(x, y));
        ASSERT_TRUE(pointer(x, y, "mousedown 1"));
        for (int step = 1; step <= steps; step++) {
            at(step, x, y);
            ASSERT_TRUE(pointer(x, y));
        }
        ASSERT_TRUE(pointer(x, y, "mouseup 1"));
    }

    // The selection dragged by the offset on screen from near a corner of
    // its outline, away from the pin in its middle.
    void dragSelection(int dx, int dy)
    {
        const TBox box = selectionBox();
        ASSERT_FALSE(box.empty()) << "no selection on the screen";
        const int x = box.left + box.width() / cornerShare;
        const int y = box.top + box.height() / cornerShare;
        ASSERT_TRUE(pointer(x, y));
        ASSERT_TRUE(pointer(x, y, "mousedown 1"));
        for (int step = 1; step <= 6; step++) ASSERT_TRUE(pointer(x + dx * step / 6, y + dy * step / 6));
        ASSERT_TRUE(pointer(x + dx, y + dy, "mouseup 1"));
        program->settledPicture();
    }

    // Ctrl+click on the middle of where the view shows the colour, until the
    // selection holds that many.
    void addToSelection(bool (*shows)(unsigned long), int count)
    {
        const TWindowPicture shown = program->settledPicture();
        long sumX = 0;
        long sumY = 0;
        long pixels = 0;
        for (int y = editAreaTop; y < shown.height - statusBarHeight; y++) {
            for (int x = columnWidth + editAreaMargin; x < shown.width - editAreaMargin; x++) {
                if (!shows(shown.at(x, y))) continue;
                sumX += x;
                sumY += y;
                pixels++;
            }
        }
        ASSERT_GT(pixels, 0) << "the colour shows nowhere";
        const int x = int(sumX / pixels);
        const int y = int(sumY / pixels);
        ASSERT_TRUE(pointer(x, y));
        ASSERT_TRUE(pointer(x, y, "keydown ctrl click 1 keyup ctrl"));
        const std::string holds = "Selection now holds " + std::to_string(count) + " items.";
        ASSERT_TRUE(waitFor([&] { return program->logHas(holds); })) << program->log();
    }

    // A right click beside the model opens the selection's menu; the row of
    // its sub-menu at the row, whose rows are as high.
    void chooseFromSelectionMenu(int row, int subRow)
    {
        const int x = windowWidth - 80;
        const int y = editAreaTop + 60;
        ASSERT_TRUE(pointer(x, y));
        ASSERT_TRUE(pointer(x, y, "click 3"));
        const TOpenedMenu menu = waitForMenu(*program, "Selection", 1);
        ASSERT_GT(menu.width, 0) << program->log();
        const int rowHeight = menu.rowHeight(selectionMenuRows);
        program->settledPicture();
        ASSERT_TRUE(pointer(menu.x + rowX, menu.rowMiddle(rowHeight, row), "click 1"));
        const TOpenedMenu sub = waitForMenu(*program, "Reorganize", 1);
        ASSERT_GT(sub.width, 0) << program->log();
        program->settledPicture();
        ASSERT_TRUE(pointer(sub.x + rowX, sub.rowMiddle(rowHeight, subRow), "click 1"));
        ASSERT_TRUE(pointer(editX(), editAreaTop + 20));
    }

    // The part bin's filter emptied, back up to its groups, the templates
    // group opened and its hose dragged into the view beside the tower: the
    // drop asks how to use the template.
    void dropHose()
    {
        ASSERT_TRUE(pointer(columnWidth / 2, binTop + filterRowMiddle));
        ASSERT_TRUE(key("Escape"));
        ASSERT_TRUE(pointer(cellX(upColumn), cellY(upRow), "click 1"));
        program->settledPicture();
        ASSERT_TRUE(pointer(cellX(templatesColumn), cellY(templatesRow), "click 1"));
        program->settledPicture();
        program->screenshot("new_user_templates.png");
        const int x = editX() + 200;
        const int y = editY() + 200;
        ASSERT_TRUE(pointer(cellX(hoseColumn), cellY(hoseRow), "mousedown 1"));
        for (int step = 1; step <= 5; step++) {
            ASSERT_TRUE(pointer(cellX(hoseColumn) + (x - cellX(hoseColumn)) * step / 5,
                                cellY(hoseRow) + (y - cellY(hoseRow)) * step / 5));
        }
        ASSERT_TRUE(pointer(x, y, "mouseup 1"));
        ASSERT_TRUE(waitFor([&] { return program->logHas("How do you want to use this template"); }))
            << program->log();
        program->settledPicture();
    }

    // The main menu's View menu, from the menu bar's File menu, opens a
    // source window under the pointer.
    void openSourceWindow()
    {
        const TPrefsSubMenu view = openMainMenuEntry(*program, viewRow, "View");
        ASSERT_GT(view.menu.width, 0) << program->log();
        const size_t logAt = program->log().size();
        ASSERT_TRUE(pointer(view.menu.x + rowX, view.rowY(newSourceWindowRow), "click 1"));
        const TShownRows shown = waitForRows(*program, hoseTemplate, logAt);
        ASSERT_GT(shown.rows, 0) << program->log();
        program->settledPicture();
        // Its bottom edge dragged down to show the rows of the hose's ends.
        sourceLeft = shown.x - sourceTextLeft;
        const int x = sourceLeft + sourceWidth / 2;
        const int y = shown.y - sourceTextTop + sourceHeight - sourceEdgeGrip;
        ASSERT_TRUE(pointer(x, y));
        ASSERT_TRUE(pointer(x, y, "mousedown 1"));
        for (int step = 1; step <= 4; step++) ASSERT_TRUE(pointer(x, y + (sourceBottom - y) * step / 4));
        ASSERT_TRUE(pointer(x, sourceBottom, "mouseup 1"));
        program->settledPicture();
        program->screenshot("new_user_source_window.png");
    }

    // The source window's close cross, which leaves the edit area free again.
    void closeSourceWindow()
    {
        ASSERT_TRUE(pointer(sourceLeft + sourceWidth - sourceCloseInset, sourceCloseInset, "click 1"));
        program->settledPicture();
    }

    // The answers of a first start and of the building below, in the order
    // the dialogs come: the library's folder (that of complete.zip), the new
    // model's header (the answer given), the model's name at the first save,
    // the sub-model's header as offered, and the hose template used as a new
    // sub-file, its reference at the origin and its ends onto the bricks' studs.
    std::string buildAnswers(const fs::path& data, const std::string& headerAnswer) const
    {
        return "folder ok " + (data / "ldraw").string() + "/\n" + headerAnswer + "\nsave ok " + model.string() +
               "\ndialog accept mpd\nchoice select 0\ndialog accept posX=0 posY=0 posZ=0\n" + hoseEndAnswers;
    }

    // The first start without settings, but with the official library's
    // snap archive, as after a first start elsewhere: building it in the
    // background at a first start is the snap shadow test's, and under the
    // sanitizers it would take more of the processor than the building
    // below. The library it was pointed at is used, and the bins show the
    // groups they were seeded with.
    void startFirstTime(const fs::path& library, const std::string& answers)
    {
        ASSERT_FALSE(fs::exists(home / ".vornik"));
        ASSERT_TRUE(seedSnapShadow(home.path()));
        ASSERT_NO_FATAL_FAILURE(startFresh(answers));
        EXPECT_TRUE(program->logHas("Using \"" + library.string() + "\".")) << program->log();
        EXPECT_TRUE(program->logHas("Start menu shown.")) << program->log();
        // The bins show the groups they were seeded with.
        for (const char* group : {"all", "solid", "transparent", "metallic"}) {
            EXPECT_TRUE(program->logHas("Restored file \"" + (home / ".vornik" / "colorBin" / "colors").string() + "/" +
                                        group + ".cbg\"."))
                << group;
        }
        for (const char* group : {"bricks", "plates", "technic", "templates"}) {
            const std::string done = std::string("Done syncing part bin group \"") + group + "\" content.";
            EXPECT_TRUE(program->logHas(done)) << group;
            EXPECT_FALSE(program->logHas(done + " It now contains 0 items.")) << group;
        }
        findPartBin();
        program->screenshot("new_user_first_start.png");
        ASSERT_GE(binTop, 0) << "no part bin on the screen";
    }

    // A new model, built from nothing: four bricks from the part bin snapped
    // onto each other in their colours, a second building step, a quarter
    // turn and a drag of the last, two moved into a sub-model and a hose
    // between two of them, every step read back from the saved file.
    void buildTower()
    {
        // A new model; the basic bricks filtered to the 2 x 4 ones.
        ASSERT_TRUE(pointer(editX(), editY()));
        ASSERT_TRUE(key("ctrl+n"));
        ASSERT_TRUE(waitFor([&] { return program->logHas("Session tab bar shows \"[New file]\"."); })) << program->log();
        ASSERT_TRUE(pointer(cellX(bricksColumn), cellY(bricksRow), "click 1"));
        program->settledPicture();
        ASSERT_TRUE(pointer(columnWidth / 2, binTop + filterRowMiddle));
        ASSERT_TRUE(xdotool(std::string("type --delay 100 '") + brickFilter + "'"));
        program->settledPicture();
        program->screenshot("new_user_bricks.png");

        // The first brick, red, in the middle of the view.
        dropBrickAt(editX(), editY());
        giveColour(brickColours[0]);
        saved = save(std::string());
        std::vector<TPlaced> placed = placedOf(saved);
        ASSERT_EQ(placed.size(), 1u) << saved << program->log();
        EXPECT_EQ(placed[0].name, brickPart) << saved;
        EXPECT_EQ(placed[0].colour, brickColours[0]) << saved;

        // Part snapping on: each next brick goes onto the studs of the one before.
        ASSERT_TRUE(pointer(editX(), editAreaTop + 20));
        ASSERT_TRUE(key("shift+p"));
        for (int brick = 1; brick < bricks; brick++) {
            SCOPED_TRACE(brick);
            if (brick == stepStart) {
                // A second building step, appended: the bricks from here on go into it.
                ASSERT_TRUE(pointer(editX(), editAreaTop + 20));
                ASSERT_TRUE(key("ctrl+Insert"));
                ASSERT_TRUE(waitFor([&] { return program->logHas("Session panel label shows \"Step 2/2\"."); }))
                    << program->log();
            }
            saved = dropOntoSelected(saved, size_t(brick + 1));
            giveColour(brickColours[brick]);
            saved = save(saved);
            placed = placedOf(saved);
            ASSERT_EQ(placed.size(), size_t(brick + 1)) << saved;
            const TPlaced& added = placed.back();
            const TPlaced& under = placed[size_t(brick - 1)];
            EXPECT_EQ(added.name, brickPart) << saved;
            EXPECT_EQ(added.colour, brickColours[brick]) << saved;
            EXPECT_EQ(added.pos[1], under.pos[1] - brickHeight) << saved;
            EXPECT_TRUE(wholeStuds(added.pos[0] - under.pos[0])) << saved;
            EXPECT_TRUE(wholeStuds(added.pos[2] - under.pos[2])) << saved;
        }
        program->screenshot("new_user_tower.png");
        // The STEP line ends the first building step after its two bricks.
        const std::vector<std::string> lines = linesOf(saved);
        const auto step = std::find(lines.begin(), lines.end(), "0 STEP");
        ASSERT_NE(step, lines.end()) << saved;
        EXPECT_EQ(placedOf(std::vector<std::string>(lines.begin(), step)).size(), size_t(stepStart)) << saved;
        const std::string tower = saved;

        // The last brick, still selected, turned a quarter about Y by a drag
        // around the pin's disc in the view from the top: its place stays.
        ASSERT_NO_FATAL_FAILURE(chooseViewAngle(topRow));
        ASSERT_NO_FATAL_FAILURE(dragAroundPinDisc());
        program->screenshot("new_user_turned.png");
        saved = save(saved);
        placed = placedOf(saved);
        ASSERT_EQ(placed.size(), size_t(bricks)) << saved;
        const TPlaced before = placedOf(tower).back();
        EXPECT_TRUE(quarterTurnAboutY(placed[turnedBrick])) << saved;
        for (int axis = 0; axis < 3; axis++) EXPECT_EQ(placed[turnedBrick].pos[axis], before.pos[axis]) << saved;
        // Back in the move mode and dragged as a selection, it goes onto the
        // studs again, still turned. (In the rotate mode a press within the
        // pin's disc turns the selection, and seen from the top the disc reaches
        // nearly to the corners of the brick, where the drag takes it.)
        ASSERT_TRUE(pointer(editX(), editAreaTop + 20));
        ASSERT_TRUE(key("m"));
        ASSERT_NO_FATAL_FAILURE(dragSelection(studDrag, 0));
        const std::string turned = saved;
        saved = save(saved);
        EXPECT_NE(saved, turned) << "the drag did not move the brick";
        placed = placedOf(saved);
        ASSERT_EQ(placed.size(), size_t(bricks)) << saved;
        EXPECT_TRUE(quarterTurnAboutY(placed[turnedBrick])) << saved;
        EXPECT_EQ(placed[turnedBrick].pos[1], placed[turnedBrick - 1].pos[1] - brickHeight) << saved;
        EXPECT_TRUE(wholeStuds(placed[turnedBrick].pos[0] - placed[turnedBrick - 1].pos[0])) << saved;
        EXPECT_TRUE(wholeStuds(placed[turnedBrick].pos[2] - placed[turnedBrick - 1].pos[2])) << saved;
        program->screenshot("new_user_snapped_again.png");

        // The turned brick and the yellow one below it, Ctrl+clicked where the
        // view shows it, moved to a sub-model through the selection's context
        // menu: the model places the sub-model where the bricks were.
        ASSERT_NO_FATAL_FAILURE(addToSelection(isYellow, 2));
        ASSERT_NO_FATAL_FAILURE(chooseFromSelectionMenu(reorganizeRow, moveToSubfileRow));
        ASSERT_TRUE(waitFor([&] { return program->logHas("to the dialog dialog \"Move selection to new submodel\""); }))
            << program->log();
        unsplit = saved;
        saved = save(saved);
        const std::vector<TSavedSubFile> subFiles = subFilesOf(saved);
        ASSERT_EQ(subFiles.size(), 2u) << saved;
        const std::vector<TPlaced> inMain = placedOf(subFiles[0].lines);
        const std::vector<TPlaced> inSub = placedOf(subFiles[1].lines);
        ASSERT_EQ(inMain.size(), size_t(stepStart + 1)) << saved;
        EXPECT_EQ(inMain.back().name, subFiles[1].name) << saved;
        ASSERT_EQ(inSub.size(), size_t(bricks - stepStart)) << saved;
        EXPECT_EQ(countPlacedParts(saved), bricks) << saved;
        EXPECT_NE(saved, unsplit);

        // A hose from the part bin's templates between the top of the tower and
        // a free stud of the brick below: the template becomes a sub-file of
        // the model, whose session the drop opens. A source window opened from
        // the View menu shows the sessions' rows: End goes back to the model,
        // where the hose's reference goes to the origin through its dialog,
        // and End again to the hose, whose ends go onto the studs through their
        // dialogs.
        ASSERT_NO_FATAL_FAILURE(dropHose());
        ASSERT_NO_FATAL_FAILURE(openSourceWindow());
        program->screenshot("new_user_hose_dropped.png");
        size_t logAt = program->log().size();
        ASSERT_TRUE(pointer(editX(), editAreaTop + 20));
        ASSERT_TRUE(key("End"));
        const TShownRows modelRows = waitForRows(*program, subFiles[0].name, logAt);
        ASSERT_GT(modelRows.rows, 0) << program->log();
        program->settledPicture();
        clickRow(*program, modelRows, modelRows.rows - 2);
        const std::string referenceRow = clickRow(*program, modelRows, modelRows.rows - 1);
        ASSERT_NE(referenceRow.find(hoseTemplate), std::string::npos) << referenceRow << "\n" << program->log();
        ASSERT_TRUE(key("Return"));
        ASSERT_TRUE(waitFor([&] { return program->logHas("Reference / selection properties"); })) << program->log();
        saved = save(saved);
        std::vector<TSavedSubFile> withHose = subFilesOf(saved);
        ASSERT_EQ(withHose.size(), 3u) << saved;
        const TSavedSubFile dropped = withHose[2];
        ASSERT_NE(dropped.name.find(hoseTemplate), std::string::npos) << saved;
        logAt = program->log().size();
        ASSERT_TRUE(pointer(editX(), editAreaTop + 20));
        ASSERT_TRUE(key("End"));
        TShownRows hoseRows = waitForRows(*program, dropped.name, logAt);
        ASSERT_GT(hoseRows.rows, 0) << program->log();
        const auto firstPoint = std::find_if(dropped.lines.begin(), dropped.lines.end(), [](const std::string& line) {
            return line.starts_with("0 !VORNIK PATH_POINT ");
        });
        const int startRow = findPointRow(*program, hoseRows, int(firstPoint - dropped.lines.begin()), "[posOri=0 0 0 ");
        ASSERT_GE(startRow, 0) << program->log();
        ASSERT_TRUE(openEndDialog(*program)) << program->log();
        program->settledPicture();
        hoseRows = waitForRows(*program, dropped.name, 0);
        const int endRow = findPointRow(*program, hoseRows, startRow + 1, "[posOri=0 -198 0 ");
        ASSERT_GE(endRow, 0) << program->log();
        ASSERT_TRUE(openEndDialog(*program)) << program->log();
        program->settledPicture();
        program->screenshot("new_user_hose.png");
        saved = save(saved);
        withHose = subFilesOf(saved);
        ASSERT_EQ(withHose.size(), 3u) << saved;
        const std::vector<TPlaced> towerBricks = placedOf(unsplit);
        std::vector<std::string> points;
        for (const std::string& line : withHose[2].lines) {
            if (line.starts_with("0 !VORNIK PATH_POINT ")) points.push_back(line);
        }
        ASSERT_EQ(points.size(), 2u) << saved;
        for (int end = 0; end < 2; end++) {
            double point[3];
            ASSERT_TRUE(pathPointPlace(points[size_t(end)], point)) << points[size_t(end)];
            const TPlaced& brick = towerBricks[size_t(hoseBricks[end])];
            EXPECT_TRUE(inStudOf(brick, point)) << points[size_t(end)] << "\n" << saved;
        }
        // The hose's segments are made anew along its curve.
        EXPECT_GT(std::count_if(withHose[2].lines.begin(), withHose[2].lines.end(),
                                [](const std::string& line) { return line.starts_with("0 // Segment "); }),
                  1)
            << saved;
        // Back to the model for the checks of the whole.
        ASSERT_NO_FATAL_FAILURE(closeSourceWindow());
        program->screenshot("new_user_source_closed.png");
        ASSERT_TRUE(pointer(editX(), editAreaTop + 20));
        ASSERT_TRUE(key("End"));
        built = saved;
    }

    // LeoCAD reads every piece the saved file places, and the view from the
    // front, orthographic and fitted, has the silhouette of LeoCAD's.
    void expectLeoCadReadsItAsWeDrawIt(const fs::path& library)
    {
        const std::string unavailable = leoCadUnavailable();
        if (unavailable.empty()) {
            EXPECT_EQ(leoCadPieceCount(home.path(), library, model), countPlacedParts(readBytes(model)))
                << readBytes(home / "leocad.log");
        }
        ASSERT_NO_FATAL_FAILURE(chooseViewAngle(frontRow));
        ASSERT_TRUE(key("Escape"));
        ASSERT_TRUE(key("ctrl+shift+a"));
        ASSERT_TRUE(key("v"));
        ASSERT_TRUE(key("z"));
        ASSERT_TRUE(pointer(editX(), editY(), "click 5"));
        const TMask ours = withoutLines(settledModelMask(*program, startWait));
        program->screenshot("new_user_front.png");
        if (!unavailable.empty()) return;
        const fs::path picture = home / "leocad_front.png";
        const std::string size =
            "-w " + std::to_string(leoCadPictureWidth) + " -h " + std::to_string(leoCadPictureHeight);
        ASSERT_TRUE(runLeoCad(home.path(), library, size + " --viewpoint front --orthographic -i", picture, model))
            << readBytes(home / "leocad.log");
        TMask theirs;
        ASSERT_TRUE(readLeoCadPicture(picture, theirs));
        const double iou = overlap(normalised(ours), normalised(theirs));
        EXPECT_GE(iou, minimumOverlap);
        std::printf("front view silhouette IoU with LeoCAD %.3f\n", iou);
    }

    TempDir home;
    int sourceLeft = 0;
    fs::path model;
    std::unique_ptr<TRunningProgram> program;
    int binTop = -1;
    // The saved file at the build's steps: before the move to a sub-model, and at its end.
    std::string saved;
    std::string unsplit;
    std::string built;
};

}  // namespace vornik::test::newUser

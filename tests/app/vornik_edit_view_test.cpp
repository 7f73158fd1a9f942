// The edit view in the real program under real pointer and key input from
// the X server, on a real model named on the command line: the model is drawn
// fitted into the edit area, in its colours (its share of red as in LeoCAD's
// picture of it), the wheel zooms by the step of a wheel notch, a Shift left
// drag pans, a left drag on empty space turns the camera, a click on a part
// selects it and shows the editing pin and the grid, the keys edit it (M
// for the pin's move mode, an arrow moves it one grid step, Ctrl+Z and
// Ctrl+Shift+Z undo and redo, Ctrl+S saves only that change), a region drag
// with Ctrl and the right button shows its parts selected while dragged and
// selects every part inside it, and Escape drops a region drag. A drag on the
// pin's disc, or in the orthographic view on a corner of the rectangle,
// turns the part by the angle dragged, and undo takes it back to the same
// bytes; Escape before the release of the disc drag turns nothing. With the
// pin switched off (P) no pin is drawn, with the grid switched off (G) no
// grid. H hides the selected part and Ctrl+H brings it back. A
// projection switched in one run comes back fitted at the next start in the
// same home.
#include <gtest/gtest.h>

#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/edit_area_picture.h"
#include "support/prepared_inventory.h"
#include "support/running_program.h"
#include "support/test_data.h"
#include "support/text_count.h"
#include "support/text_lines.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

// A drawn model covers more than this share of the edit area.
constexpr int minimumModelShare = 20;
// A fitted model's picture takes more than this share of the area's side
// that limits it.
constexpr double fittedShare = 0.8;
// The share of red among the model's pixels agrees with LeoCAD's picture
// of the same model within this.
constexpr double redShareTolerance = 0.1;
constexpr int leoCadPictureSize = 512;
constexpr unsigned char opaqueAlpha = 128;
// The parts the car model places.
constexpr int carParts = 61;
// Looking for the pin's X arrows beside the head:
// how far out (a share of the head's half size), how many pixels of hot
// outline mark a hit, how far around the head the outline may reach, and
// the moves of a drag (one more half size out).
constexpr double pinProbeReach = 0.6;
constexpr int minimumOutline = 8;
constexpr int pinOutlineMargin = 6;
constexpr int pinDragSteps = 4;
// The first and the third coordinate of a position.
constexpr int xAxis = 0;
constexpr int zAxis = 2;
// Rows or columns with at most this share (1 / n) of the most changed
// pixels lie beside the pin's head.
constexpr int minorShareDivisor = 4;
// Two pictures of the same view share more than this of their model pixels.
constexpr double sameViewOverlap = 0.9;
// How far from the model's middle a click may go to find a part's face.
constexpr int middleReach = 10;
// A part floating at the pointer changes more pixels than this around it.
constexpr int minimumCopyPixels = 100;
// A hidden part takes more pixels than this out of the picture.
constexpr int minimumHiddenPixels = 100;

struct TArea {
    int left = 0;
    int top = 0;
    int right = 0;   // exclusive
    int bottom = 0;  // exclusive
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    TArea grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    TArea shifted(int dx) const { return {left + dx, top, right + dx, bottom}; }
};

// What the edit area shows: its background and the pixels that are not it.
struct TEditAreaShot {
    TWindowPicture picture;
    TArea area;
    unsigned long background = 0;
    std::vector<bool> mask;   // per pixel of the area
    int count = 0;
    TArea box;                // of the solid pixels set, empty when none

    bool set(int x, int y) const { return mask[size_t(y - area.top) * size_t(area.width()) + size_t(x - area.left)]; }
    // Set with all its neighbours within the solid radius: inside the
    // model's faces, not on the lines of the compass or the grid.
    bool solid(int x, int y) const
    {
        for (int dy = -solidRadius; dy <= solidRadius; dy++) {
            for (int dx = -solidRadius; dx <= solidRadius; dx++) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < area.left || nx >= area.right || ny < area.top || ny >= area.bottom || !set(nx, ny))
                    return false;
            }
        }
        return true;
    }
    // The solid pixel nearest to (x, y), ring by ring out to the reach; false
    // when there is none. The middle of a model can be an edge line blended
    // with a window, whose blend differs from run to run and now and then
    // comes out nearly the background.
    bool nearestSolid(int& x, int& y, int reach) const
    {
        for (int ring = 0; ring <= reach; ring++) {
            for (int dy = -ring; dy <= ring; dy++) {
                for (int dx = -ring; dx <= ring; dx++) {
                    if (std::max(std::abs(dx), std::abs(dy)) != ring || !solid(x + dx, y + dy)) continue;
                    x += dx;
                    y += dy;
                    return true;
                }
            }
        }
        return false;
    }
    static constexpr int solidRadius = 3;
};

TEditAreaShot shoot(const TWindowPicture& picture)
{
    TEditAreaShot shot;
    shot.picture = picture;
    if (shot.picture.width <= editAreaLeft + editAreaMargin) return shot;
    shot.area = {editAreaLeft, editAreaTop, shot.picture.width - editAreaMargin,
                 shot.picture.height - statusBarHeight};
    // The corner of the area right above: the fitted model leaves it free.
    shot.background = shot.picture.at(shot.area.right - 1, shot.area.top);
    shot.mask.assign(size_t(shot.area.width()) * size_t(shot.area.height()), false);
    shot.box = {shot.area.right, shot.area.bottom, shot.area.left, shot.area.top};
    for (int y = shot.area.top; y < shot.area.bottom; y++) {
        for (int x = shot.area.left; x < shot.area.right; x++) {
            if (!differs(shot.picture.at(x, y), shot.background)) continue;
            if (onDocMark(x, y, shot.area.right, shot.area.bottom)) continue;
            shot.mask[size_t(y - shot.area.top) * size_t(shot.area.width()) + size_t(x - shot.area.left)] = true;
            shot.count++;
        }
    }
    // A pixel is solid when the square around it is set throughout: its
    // count of set pixels, read off a table of counts of the rectangles from
    // the area's corner, is the square's size. Looking at each neighbour of
    // each pixel was most of the processor time of these tests.
    const int width = shot.area.width();
    const int height = shot.area.height();
    const size_t stride = size_t(width) + 1;
    std::vector<int> counts(stride * (size_t(height) + 1), 0);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            counts[(size_t(y) + 1) * stride + size_t(x) + 1] =
                int(shot.mask[size_t(y) * size_t(width) + size_t(x)]) + counts[size_t(y) * stride + size_t(x) + 1] +
                counts[(size_t(y) + 1) * stride + size_t(x)] - counts[size_t(y) * stride + size_t(x)];
        }
    }
    const int r = TEditAreaShot::solidRadius;
    const int square = (2 * r + 1) * (2 * r + 1);
    const auto at = [&](int x, int y) { return counts[size_t(y) * stride + size_t(x)]; };
    for (int y = r; y < height - r; y++) {
        for (int x = r; x < width - r; x++) {
            if (at(x + r + 1, y + r + 1) - at(x - r, y + r + 1) - at(x + r + 1, y - r) + at(x - r, y - r) != square)
                continue;
            const int ax = x + shot.area.left;
            const int ay = y + shot.area.top;
            shot.box = {std::min(shot.box.left, ax), std::min(shot.box.top, ay), std::max(shot.box.right, ax + 1),
                        std::max(shot.box.bottom, ay + 1)};
        }
    }
    return shot;
}

// The shot once the program has drawn what it was asked and shows a model
// (more than the origin mark drawn while it loads).
TEditAreaShot settledShot(const TRunningProgram& program)
{
    return shoot(program.settledPicture([](const TWindowPicture& shown) {
        const TEditAreaShot shot = shoot(shown);
        return shot.count * minimumModelShare > int(shot.mask.size());
    }));
}

// The settled shot once it also passes the check: what a key or a move asked
// for has been drawn. On a machine busier than it has processors, a key can
// still wait in the program's queue while the old picture stays the same.
TEditAreaShot settledShotWhere(const TRunningProgram& program, const std::function<bool(const TEditAreaShot&)>& shows)
{
    return shoot(program.settledPicture([&](const TWindowPicture& shown) {
        const TEditAreaShot shot = shoot(shown);
        return shot.count * minimumModelShare > int(shot.mask.size()) && shows(shot);
    }));
}

// The share of the pixels set in either shot that are set in both, outside
// the areas left out.
double overlap(const TEditAreaShot& a, const TEditAreaShot& b, const std::vector<TArea>& leftOut = {})
{
    int both = 0;
    int either = 0;
    for (int y = a.area.top; y < a.area.bottom; y++) {
        for (int x = a.area.left; x < a.area.right; x++) {
            if (std::any_of(leftOut.begin(), leftOut.end(), [&](const TArea& out) { return out.holds(x, y); }))
                continue;
            both += a.set(x, y) && b.set(x, y);
            either += a.set(x, y) || b.set(x, y);
        }
    }
    return either == 0 ? 0.0 : double(both) / double(either);
}

// The share of the area's side that limits the model's picture (width or
// height) the picture takes.
double filledShare(const TEditAreaShot& shot)
{
    return std::max(double(shot.box.width()) / shot.area.width(), double(shot.box.height()) / shot.area.height());
}

// A red pixel of a part: red well above green and blue.
bool isRed(unsigned r, unsigned g, unsigned b) { return r > 120 && r * 10 > g * 18 && r * 10 > b * 18; }

double redShare(const TEditAreaShot& shot)
{
    int red = 0;
    for (int y = shot.area.top; y < shot.area.bottom; y++) {
        for (int x = shot.area.left; x < shot.area.right; x++) {
            const unsigned long p = shot.picture.at(x, y);
            red += shot.set(x, y) && isRed((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        }
    }
    return shot.count == 0 ? 0.0 : double(red) / shot.count;
}

// The share of red among the model's pixels in LeoCAD's picture of the
// model with its default camera; -1 when LeoCAD could not draw it.
double leoCadRedShare(const fs::path& library, const fs::path& model, const fs::path& folder)
{
    const fs::path out = folder / "leocad.png";
    const std::string size = std::to_string(leoCadPictureSize);
    const std::string command = "HOME='" + folder.string() + "' timeout 300 leocad -l '" + library.string() +
                                "' -i '" + out.string() + "' -w " + size + " -h " + size + " '" + model.string() +
                                "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return -1.0;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage picture;
    if (!picture.LoadFile(out.string(), wxBITMAP_TYPE_PNG) || !picture.HasAlpha()) return -1.0;
    int drawn = 0;
    int red = 0;
    for (int y = 0; y < picture.GetHeight(); y++) {
        for (int x = 0; x < picture.GetWidth(); x++) {
            if (picture.GetAlpha(x, y) < opaqueAlpha) continue;
            drawn++;
            red += isRed(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y));
        }
    }
    return drawn == 0 ? -1.0 : double(red) / drawn;
}

std::string selectionLine(int items) { return "Selection now holds " + std::to_string(items) + " items."; }

// The pure yellow of a hot outline of the pin.
bool isHotYellow(unsigned long p) { return ((p >> 16) & 0xFF) > 220 && ((p >> 8) & 0xFF) > 220 && (p & 0xFF) < 60; }
// The outline of the part under the pointer.
bool isHotMagenta(unsigned long p) { return ((p >> 16) & 0xFF) > 220 && ((p >> 8) & 0xFF) < 60 && (p & 0xFF) > 220; }

int hotMagentaIn(const TEditAreaShot& shot)
{
    int count = 0;
    for (int y = shot.area.top; y < shot.area.bottom; y++) {
        for (int x = shot.area.left; x < shot.area.right; x++) count += isHotMagenta(shot.picture.at(x, y));
    }
    return count;
}

// The box of the pixels that differ between two shots of the same area,
// without the rows and columns where only a few differ (the pin's mode
// buttons change colour too, on a thin bar beside the head).
TArea changedBox(const TEditAreaShot& a, const TEditAreaShot& b)
{
    std::vector<int> rows(size_t(a.area.height()), 0);
    std::vector<int> columns(size_t(a.area.width()), 0);
    for (int y = a.area.top; y < a.area.bottom; y++) {
        for (int x = a.area.left; x < a.area.right; x++) {
            if (a.picture.at(x, y) == b.picture.at(x, y)) continue;
            rows[size_t(y - a.area.top)]++;
            columns[size_t(x - a.area.left)]++;
        }
    }
    const int rowLimit = *std::max_element(rows.begin(), rows.end()) / minorShareDivisor;
    const int columnLimit = *std::max_element(columns.begin(), columns.end()) / minorShareDivisor;
    TArea box{a.area.right, a.area.bottom, a.area.left, a.area.top};
    for (int y = a.area.top; y < a.area.bottom; y++) {
        if (rows[size_t(y - a.area.top)] <= rowLimit) continue;
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y + 1);
    }
    for (int x = a.area.left; x < a.area.right; x++) {
        if (columns[size_t(x - a.area.left)] <= columnLimit) continue;
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x + 1);
    }
    return box;
}

// The pixels inside the box that are hot yellow in the picture but not in
// the one before.
int newYellow(const TWindowPicture& picture, const TWindowPicture& before, const TArea& box)
{
    int count = 0;
    for (int y = box.top; y < box.bottom; y++) {
        for (int x = box.left; x < box.right; x++) {
            count += isHotYellow(picture.at(x, y)) && !isHotYellow(before.at(x, y));
        }
    }
    return count;
}

// The words of a part reference line: type, colour, x, y, z, the matrix
// and the file name.
constexpr size_t refLineWords = 15;
constexpr size_t firstPosWord = 2;

// How a saved model differs from the one before: the single line that
// differs, the one position coordinate (0 x, 1 y, 2 z) that differs in it
// and by how much; axis -1 when anything else differs.
struct TPosChange {
    int axis = -1;
    double delta = 0.0;
};

// The lines that differ, before and after, for a failure message.
std::string differingLines(const std::string& before, const std::string& after)
{
    const std::vector<std::string> a = linesOf(before);
    const std::vector<std::string> b = linesOf(after);
    std::string out;
    for (size_t i = 0; i < std::max(a.size(), b.size()); i++) {
        const std::string& first = i < a.size() ? a[i] : std::string();
        const std::string& second = i < b.size() ? b[i] : std::string();
        if (first != second) out += "- " + first + "\n+ " + second + "\n";
    }
    return out;
}

TPosChange posChange(const std::string& before, const std::string& after)
{
    const std::vector<std::string> a = linesOf(before);
    const std::vector<std::string> b = linesOf(after);
    TPosChange change;
    if (a.size() != b.size()) return change;
    int differing = -1;
    for (size_t i = 0; i < a.size(); i++) {
        if (a[i] == b[i]) continue;
        if (differing >= 0) return change;
        differing = int(i);
    }
    if (differing < 0) return change;
    const std::vector<std::string> wa = wordsOf(a[size_t(differing)]);
    const std::vector<std::string> wb = wordsOf(b[size_t(differing)]);
    if (wa.size() != refLineWords || wb.size() != refLineWords || wa[0] != "1") return change;
    for (size_t w = 0; w < refLineWords; w++) {
        if (wa[w] == wb[w]) continue;
        if (w < firstPosWord || w > firstPosWord + 2 || change.axis >= 0) return TPosChange();
        change.axis = int(w - firstPosWord);
        change.delta = std::stod(wb[w]) - std::stod(wa[w]);
    }
    return change;
}

// The angle (degrees) of a reference line's turn from one matrix to the
// other when it turns about the Y axis alone; NaN when it does not.
double yTurnBetween(const std::string& before, const std::string& after)
{
    const std::vector<std::string> a = wordsOf(before);
    const std::vector<std::string> b = wordsOf(after);
    if (a.size() != refLineWords || b.size() != refLineWords) return std::nan("");
    double m0[3][3];
    double m1[3][3];
    for (int i = 0; i < 9; i++) {
        m0[i / 3][i % 3] = std::stod(a[size_t(5 + i)]);
        m1[i / 3][i % 3] = std::stod(b[size_t(5 + i)]);
    }
    // R = m1 m0^T: what turned m0 into m1 in the model's frame.
    double r[3][3];
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 3; j++) {
            r[i][j] = 0.0;
            for (int k = 0; k < 3; k++) r[i][j] += m1[i][k] * m0[j][k];
        }
    }
    if (std::fabs(r[1][1] - 1.0) > 1e-3) return std::nan("");
    return std::atan2(r[0][2], r[0][0]) * 180.0 / std::acos(-1.0);
}

// The one line that differs between two texts of the same length, or -1.
int differingLine(const std::string& before, const std::string& after)
{
    const std::vector<std::string> a = linesOf(before);
    const std::vector<std::string> b = linesOf(after);
    if (a.size() != b.size()) return -1;
    int differing = -1;
    for (size_t i = 0; i < a.size(); i++) {
        if (a[i] == b[i]) continue;
        if (differing >= 0) return -1;
        differing = int(i);
    }
    return differing;
}

// The pixels that differ between two shots inside the box.
int changedIn(const TEditAreaShot& a, const TEditAreaShot& b, const TArea& box)
{
    int count = 0;
    for (int y = box.top; y < box.bottom; y++) {
        for (int x = box.left; x < box.right; x++) count += a.picture.at(x, y) != b.picture.at(x, y);
    }
    return count;
}

// The share of the pixels that differ between a shot with something drawn
// and one without it that look in the third shot as with it: what came back.
double shareBack(const TEditAreaShot& with, const TEditAreaShot& without, const TEditAreaShot& third)
{
    int drawn = 0;
    int back = 0;
    for (int y = with.area.top; y < with.area.bottom; y++) {
        for (int x = with.area.left; x < with.area.right; x++) {
            if (with.picture.at(x, y) == without.picture.at(x, y)) continue;
            drawn++;
            back += third.picture.at(x, y) == with.picture.at(x, y);
        }
    }
    return drawn == 0 ? 0.0 : double(back) / drawn;
}

class VornikEditView : public ::testing::Test {
protected:
    // The program with the model on its command line and the real library.
    // A later start (fresh false) keeps the settings the run before left.
    void start(const fs::path& model, bool fresh = true)
    {
        fs::create_directories(home.path() / ".vornik");
        if (fresh) {
            std::ofstream(home.path() / ".vornik" / "main.cfg")
                << "<LDrawPaths>\noff->" << (data / "ldraw" / "complete.zip").string() << "\n";
            seedPreparedInventory(home.path() / ".vornik", data / "ldraw" / "complete.zip");
        }
        // A key for the front view, which has no key of its own: there the
        // X axis runs across the screen.
        // And one for the top view, which looks down on the pin's disc.
        std::ofstream(home.path() / ".vornik" / "main.hkc")
            << "[editWinHotKeys]\neditWin_viewAngleFront=F06\neditWin_viewAngleTop=F07\n";
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()});
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    }

    void TearDown() override
    {
        if (program && !program->ended) { EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt"); }
    }

    // Every move of these tests waits for the canvas's input timer.
    bool pointer(int x, int y, const std::string& actions = std::string())
    {
        return program->pointerThenPause(x, y, actions);
    }

    bool logHas(const std::string& text, size_t times = 1) const
    {
        return waitFor([&] { return countOf(program->log(), text) >= times; });
    }

    // A key with the pointer where it is, then the pause of a pointer move.
    bool key(const std::string& name)
    {
        const bool done = xdotool("key " + name);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return done;
    }

    // Saves with Ctrl+S and waits until the model file reads as expected.
    bool saveAs(const std::string& expected)
    {
        if (!key("ctrl+s")) return false;
        return waitFor([&] { return readBytes(model) == expected; });
    }

    // Saves with Ctrl+S and waits until the model file differs from before;
    // the text it then has.
    std::string saveChanged(const std::string& before)
    {
        if (!key("ctrl+s")) return before;
        std::string text = before;
        waitFor([&] {
            text = readBytes(model);
            return text != before;
        });
        return text;
    }

    // Starts on a copy of the car, looks down on it from the top and selects
    // the part in the middle of its picture, the roof, above which nothing
    // hides its pin; the pointer then rests on empty space.
    void startSelectedFromTop(const fs::path& dataDir)
    {
        data = dataDir;
        model = home.path() / "car.mpd";
        fs::copy_file(data / "models" / "car.mpd", model);
        start(model);
        if (HasFatalFailure()) return;
        const TEditAreaShot perspective = settledShot(*program);
        key("F7");
        const TEditAreaShot shown = settledShotWhere(
            *program, [&](const TEditAreaShot& shot) { return overlap(perspective, shot) < sameViewOverlap; });
        const int x = (shown.box.left + shown.box.right) / 2;
        const int y = (shown.box.top + shown.box.bottom) / 2;
        EXPECT_TRUE(shown.set(x, y)) << "no part in the middle of the model";
        pointer(x, y);
        pointer(x, y, "click 1");
        EXPECT_TRUE(logHas(selectionLine(1))) << program->log();
        restX = shown.area.left + 20;
        restY = shown.area.top + 20;
        EXPECT_FALSE(shown.set(restX, restY));
        pointer(restX, restY);
    }
    // Where the pin's head is: the picture changes there between the arrow
    // cross of the move mode and the disc of the rotate mode, which is left
    // shown.
    TArea pinHead()
    {
        key("m");
        const TEditAreaShot cross = settledShot(*program);
        key("r");
        const TEditAreaShot disc = settledShot(*program);
        return changedBox(cross, disc);
    }

    // Presses on the pin's disc and goes counter-clockwise on screen (y up)
    // by a quarter, in steps along the arc, starting off the screen's axes;
    // the button stays down at (x, y). dragged: the angle gone, in degrees.
    void dragAroundPinDisc(int& x, int& y, double& dragged)
    {
        const TArea head = pinHead();
        ASSERT_GT(head.width(), 20) << "no pin disc found";
        ASSERT_GT(head.height(), 20) << "no pin disc found";
        const double cx = (head.left + head.right) / 2.0;
        const double cy = (head.top + head.bottom) / 2.0;
        const double radius = 0.3 * std::min(head.width(), head.height());
        const double startAngle = 30.0 * std::acos(-1.0) / 180.0;
        const int steps = 8;
        const auto at = [&](int step, int& px, int& py) {
            const double a = startAngle + (std::acos(-1.0) / 2.0) * step / steps;
            px = int(std::lround(cx + radius * std::cos(a)));
            py = int(std::lround(cy - radius * std::sin(a)));
        };
        int x0 = 0;
        int y0 = 0;
        at(0, x0, y0);
        ASSERT_TRUE(pointer(x0, y0));
        ASSERT_TRUE(pointer(x0, y0, "mousedown 1"));
        for (int step = 1; step <= steps; step++) {
            at(step, x, y);
            ASSERT_TRUE(pointer(x, y));
        }
        dragged = std::atan2(-(y - cy) * (x0 - cx) + (y0 - cy) * (x - cx),
                             (x0 - cx) * (x - cx) + (y0 - cy) * (y - cy)) * 180.0 / std::acos(-1.0);
    }

    int restX = 0;   // a place of the edit area where nothing is drawn
    int restY = 0;
    fs::path data;
    fs::path model;  // the copy of the model the program edits and saves
    TempDir home;
    std::unique_ptr<TRunningProgram> program;
};

TEST_F(VornikEditView, ShowsTheModelAndFollowsTheCameraAndSelectionGestures)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    data = dataDir;
    // The program saves the model: it edits a copy.
    model = home.path() / "car.mpd";
    fs::copy_file(data / "models" / "car.mpd", model);
    const std::string original = readBytes(model);
    ASSERT_NO_FATAL_FAILURE(start(model));

    // Drawn fitted: the model fills most of the area's width, about its middle.
    const TEditAreaShot first = settledShot(*program);
    ASSERT_GT(first.count, 0) << "the edit area shows no model";
    EXPECT_GT(first.box.width(), first.area.width() / 2);
    EXPECT_LT(first.box.width(), first.area.width());
    // As LeoCAD's: the picture fills the side of the area that limits it.
    EXPECT_GT(filledShare(first), fittedShare);
    const int middleX = (first.area.left + first.area.right) / 2;
    const int middleY = (first.area.top + first.area.bottom) / 2;
    EXPECT_NEAR((first.box.left + first.box.right) / 2, middleX, first.area.width() / 10);
    EXPECT_NEAR((first.box.top + first.box.bottom) / 2, middleY, first.area.height() / 10);
    // In its colours: about as much of it red as in LeoCAD's picture, which
    // looks at it from a similar corner.
    if (std::system("command -v leocad >/dev/null 2>&1") == 0) {
        const double theirs = leoCadRedShare(data / "ldraw" / "complete.zip", data / "models" / "car.mpd", home.path());
        ASSERT_GE(theirs, 0.0) << "LeoCAD drew nothing";
        EXPECT_NEAR(redShare(first), theirs, redShareTolerance);
        std::printf("red share %.3f, LeoCAD's %.3f\n", redShare(first), theirs);
    } else if (runningInCI()) {
        ADD_FAILURE() << "leocad is not installed (scripts/install-deps.sh)";
    }

    // One notch down widens the view by a quarter: the model shrinks to 4/5
    // (the fitted model has no room to grow by a notch up).
    ASSERT_TRUE(pointer(middleX, middleY, "click 5"));
    const TEditAreaShot zoomed = settledShot(*program);
    EXPECT_NEAR(double(zoomed.box.width()) / first.box.width(), 4.0 / 5.0, 0.05);
    ASSERT_TRUE(pointer(middleX, middleY, "click 4"));

    // Shift with a left drag pans: the model follows the pointer.
    const TEditAreaShot unpanned = settledShot(*program);
    const int emptyX = unpanned.area.left + 20;
    const int emptyY = unpanned.area.top + 20;
    ASSERT_FALSE(unpanned.set(emptyX, emptyY));
    ASSERT_TRUE(pointer(emptyX, emptyY, "keydown shift mousedown 1"));
    for (int step = 1; step <= 4; step++) ASSERT_TRUE(pointer(emptyX + 15 * step, emptyY));
    ASSERT_TRUE(pointer(emptyX + 60, emptyY, "mouseup 1 keyup shift"));
    const TEditAreaShot before = settledShot(*program);
    EXPECT_NEAR(before.box.left - unpanned.box.left, 60, 15);
    EXPECT_NEAR(before.box.top - unpanned.box.top, 0, 15);

    // A left drag on empty space turns the model.
    ASSERT_FALSE(before.set(emptyX, emptyY));
    ASSERT_TRUE(pointer(emptyX, emptyY, "mousedown 1"));
    for (int step = 1; step <= 4; step++) ASSERT_TRUE(pointer(emptyX + 15 * step, emptyY));
    ASSERT_TRUE(pointer(emptyX + 60, emptyY, "mouseup 1"));
    const TEditAreaShot turned = settledShot(*program);
    EXPECT_LT(overlap(before, turned), 0.95);

    // A click on a part selects it; the pin and the grid appear around it.
    int partX = -1;
    int partY = -1;
    for (int y = turned.box.top; y < turned.box.bottom && partX < 0; y++) {
        const int x = (turned.box.left + turned.box.right) / 2;
        if (turned.set(x, y) && turned.set(x, y + 4)) {
            partX = x;
            partY = y + 4;
        }
    }
    ASSERT_GE(partX, 0);
    ASSERT_TRUE(pointer(partX, partY));
    ASSERT_TRUE(pointer(partX, partY, "click 1"));
    EXPECT_TRUE(logHas(selectionLine(1))) << program->log();
    const TEditAreaShot selected = settledShot(*program);
    int outside = 0;
    for (int y = selected.area.top; y < selected.area.bottom; y++) {
        for (int x = selected.area.left; x < selected.area.right; x++) outside += selected.set(x, y) && !turned.set(x, y);
    }
    EXPECT_GT(outside, 500) << "no pin or grid beside the model";

    // Seen from the front, the edit plane is XY with X across the screen. M
    // puts the pin in move mode, where the right arrow key moves the
    // selection by one grid step along X; undo takes it back, redo again,
    // and each save writes just that.
    ASSERT_TRUE(key("F6"));
    ASSERT_TRUE(key("m"));
    ASSERT_TRUE(key("Right"));
    const std::string moved = saveChanged(original);
    const TPosChange step = posChange(original, moved);
    ASSERT_EQ(step.axis, xAxis) << "the right arrow key did not change just the X of one line";
    EXPECT_NE(step.delta, 0.0);
    ASSERT_TRUE(key("ctrl+z"));
    EXPECT_TRUE(saveAs(original)) << "undo did not restore the line";
    ASSERT_TRUE(key("ctrl+shift+z"));
    EXPECT_TRUE(saveAs(moved)) << "redo did not move it again";

    // The pin's head is where the picture changes between the disc of the
    // rotate mode and the arrow cross of the move mode.
    ASSERT_TRUE(pointer(emptyX, emptyY));
    const TEditAreaShot cross = settledShot(*program);
    ASSERT_TRUE(key("r"));
    const TEditAreaShot disc = settledShot(*program);
    ASSERT_TRUE(key("m"));
    const TArea head = changedBox(cross, disc);
    ASSERT_GT(head.width(), 10) << "no pin head found";
    ASSERT_GT(head.height(), 4) << "no pin head found";
    const double centreX = (head.left + head.right) / 2.0;
    const double centreY = (head.top + head.bottom) / 2.0;
    TArea near = head;
    near.left = std::max(cross.area.left, head.left - pinOutlineMargin);
    near.top = std::max(cross.area.top, head.top - pinOutlineMargin);
    near.right = std::min(cross.area.right, head.right + pinOutlineMargin);
    near.bottom = std::min(cross.area.bottom, head.bottom + pinOutlineMargin);
    // Beside the head, halfway out to the left or right, the pointer finds
    // the X arrow pair by its hot outline; dragging it outward changes only
    // the X of the selected line, by whole grid steps. Undo takes the drag
    // back.
    bool xDragged = false;
    for (const int side : {1, -1}) {
        const double dx = side * head.width() / 2.0;
        const int x = int(std::lround(centreX + pinProbeReach * dx));
        const int y = int(std::lround(centreY));
        ASSERT_TRUE(pointer(x, y));
        if (newYellow(program->settledPicture(), cross.picture, near) < minimumOutline) continue;
        ASSERT_TRUE(pointer(x, y, "mousedown 1"));
        for (int step = 1; step <= pinDragSteps; step++) {
            const double reach = pinProbeReach + double(step) / pinDragSteps;
            ASSERT_TRUE(pointer(int(std::lround(centreX + reach * dx)), y));
        }
        const double end = pinProbeReach + 1.0;
        ASSERT_TRUE(pointer(int(std::lround(centreX + end * dx)), y, "mouseup 1"));
        const std::string dragged = saveChanged(moved);
        const TPosChange drag = posChange(moved, dragged);
        SCOPED_TRACE(side > 0 ? "right arrow" : "left arrow");
        ASSERT_EQ(drag.axis, xAxis) << "the X arrow drag did not change just the X of one line:\n"
                                    << differingLines(moved, dragged);
        EXPECT_NE(drag.delta, 0.0);
        const double steps = drag.delta / step.delta;
        EXPECT_NEAR(steps, std::round(steps), 1e-6) << "not by whole grid steps";
        xDragged = true;
        ASSERT_TRUE(key("ctrl+z"));
        ASSERT_TRUE(saveAs(moved)) << "undo did not take the drag back";
        ASSERT_TRUE(pointer(emptyX, emptyY));
    }
    EXPECT_TRUE(xDragged) << "no X arrow beside the pin's head";

    // While a region is dragged over the whole area, its parts show in the
    // selection as one more item beside the selected part; Escape drops the
    // drag and the selection holds the one part again.
    const int farX = selected.area.right - 5;
    const int farY = selected.area.bottom - 5;
    const size_t oneSelected = countOf(program->log(), selectionLine(1));
    ASSERT_TRUE(pointer(emptyX, emptyY, "keydown ctrl mousedown 3"));
    ASSERT_TRUE(pointer(emptyX + 5, emptyY + 5));
    ASSERT_TRUE(pointer(farX, farY));
    EXPECT_TRUE(logHas(selectionLine(2))) << "no preview of the region:\n" << program->log();
    ASSERT_TRUE(xdotool("key Escape"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(pointer(farX, farY, "mouseup 3 keyup ctrl"));
    EXPECT_TRUE(logHas(selectionLine(1), oneSelected + 1)) << program->log();
    EXPECT_EQ(countOf(program->log(), selectionLine(carParts)), 0u) << program->log();

    // A region drag over the whole area selects every part.
    ASSERT_TRUE(pointer(emptyX, emptyY, "keydown ctrl mousedown 3"));
    ASSERT_TRUE(pointer(emptyX + 5, emptyY + 5));
    ASSERT_TRUE(pointer(farX, farY));
    ASSERT_TRUE(pointer(farX, farY, "mouseup 3 keyup ctrl"));
    EXPECT_TRUE(logHas(selectionLine(carParts))) << program->log();
}

// Seen from the top, a drag around the pin's disc by a quarter turn on
// screen turns the selected part by a quarter turn about the model's
// vertical axis, the way the pointer went; saved, only its matrix changed.
// Undo and a save give the file back byte for byte.
TEST_F(VornikEditView, ADragOnThePinsDiscTurnsThePartAsShownAndUndoRestoresTheFile)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::string original = readBytes(dataDir / "models" / "car.mpd");
    startSelectedFromTop(dataDir);
    ASSERT_FALSE(HasFailure());
    program->screenshot("pin from the top.png");
    int x = 0;
    int y = 0;
    double dragged = 0.0;
    ASSERT_NO_FATAL_FAILURE(dragAroundPinDisc(x, y, dragged));
    program->screenshot("pin disc dragged.png");
    ASSERT_TRUE(pointer(x, y, "mouseup 1"));
    const std::string turned = saveChanged(original);
    const int line = differingLine(original, turned);
    ASSERT_GE(line, 0) << "not one line turned:\n" << differingLines(original, turned);
    const std::string before = linesOf(original)[size_t(line)];
    const std::string after = linesOf(turned)[size_t(line)];
    // Its place stays: the part turns about its own position.
    const std::vector<std::string> a = wordsOf(before);
    const std::vector<std::string> b = wordsOf(after);
    ASSERT_EQ(b.size(), refLineWords) << after;
    for (size_t w = 0; w < firstPosWord + 3; w++) EXPECT_EQ(a[w], b[w]) << before << "\n" << after;
    // Looking down the model's +Y, a counter-clockwise turn on screen is a
    // turn about the model's -Y.
    const double angle = yTurnBetween(before, after);
    ASSERT_FALSE(std::isnan(angle)) << "not a turn about Y:\n" << before << "\n" << after;
    EXPECT_NEAR(angle, -dragged, 5.0) << "dragged " << dragged << "\n" << before << "\n" << after;
    ASSERT_TRUE(key("ctrl+z"));
    EXPECT_TRUE(saveAs(original)) << "undo did not give the file back:\n" << differingLines(original, readBytes(model));
}

// Escape during the same drag ends it: the release turns nothing, and a save
// leaves the file as it was.
TEST_F(VornikEditView, EscapeEndsADragOnThePinsDiscAndTheFileStaysAsItWas)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::string original = readBytes(dataDir / "models" / "car.mpd");
    startSelectedFromTop(dataDir);
    ASSERT_FALSE(HasFailure());
    int x = 0;
    int y = 0;
    double dragged = 0.0;
    ASSERT_NO_FATAL_FAILURE(dragAroundPinDisc(x, y, dragged));
    ASSERT_GT(std::fabs(dragged), 45.0);
    ASSERT_TRUE(key("Escape"));
    ASSERT_TRUE(pointer(x + 5, y + 5));
    ASSERT_TRUE(pointer(x + 5, y + 5, "mouseup 1"));
    ASSERT_TRUE(key("ctrl+s"));
    // Time for a save that would write the file.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(readBytes(model), original) << differingLines(original, readBytes(model));
}

// The pure cyan of the edit rectangle's frame (and of the selection's outline
// inside it).
bool isFrameCyan(unsigned long p) { return ((p >> 16) & 0xFF) < 40 && ((p >> 8) & 0xFF) > 220 && (p & 0xFF) > 220; }

// In the orthographic view from the top, a drag from the rectangle's corner
// button a quarter turn around the selection turns the part about the
// model's vertical axis the way the pointer went; undo gives the file back.
TEST_F(VornikEditView, ADragOnTheRectanglesCornerTurnsThePartAsShown)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::string original = readBytes(dataDir / "models" / "car.mpd");
    startSelectedFromTop(dataDir);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(key("v"));
    const TEditAreaShot flat = settledShot(*program);
    program->screenshot("rectangle from the top.png");
    TArea frame{flat.area.right, flat.area.bottom, flat.area.left, flat.area.top};
    for (int y = flat.area.top; y < flat.area.bottom; y++) {
        for (int x = flat.area.left; x < flat.area.right; x++) {
            if (!isFrameCyan(flat.picture.at(x, y))) continue;
            frame = {std::min(frame.left, x), std::min(frame.top, y), std::max(frame.right, x + 1),
                     std::max(frame.bottom, y + 1)};
        }
    }
    ASSERT_GT(frame.width(), 40) << "no rectangle found";
    ASSERT_GT(frame.height(), 40) << "no rectangle found";
    // The corner button at the top left; the part turns about its own
    // position, taken as the frame's middle.
    const double cx = (frame.left + frame.right) / 2.0;
    const double cy = (frame.top + frame.bottom) / 2.0;
    const int x0 = frame.left + 8;
    const int y0 = frame.top + 8;
    const double radius = std::hypot(x0 - cx, y0 - cy);
    const double startAngle = std::atan2(cy - y0, x0 - cx);   // y up
    const int steps = 8;
    ASSERT_TRUE(pointer(x0, y0));
    ASSERT_TRUE(pointer(x0, y0, "mousedown 1"));
    int x = x0;
    int y = y0;
    for (int step = 1; step <= steps; step++) {
        // Counter-clockwise on screen by a quarter.
        const double a = startAngle + (std::acos(-1.0) / 2.0) * step / steps;
        x = int(std::lround(cx + radius * std::cos(a)));
        y = int(std::lround(cy - radius * std::sin(a)));
        ASSERT_TRUE(pointer(x, y));
    }
    program->screenshot("rectangle corner dragged.png");
    ASSERT_TRUE(pointer(x, y, "mouseup 1"));
    const std::string turned = saveChanged(original);
    const int line = differingLine(original, turned);
    ASSERT_GE(line, 0) << "not one line turned:\n" << differingLines(original, turned);
    const std::string before = linesOf(original)[size_t(line)];
    const std::string after = linesOf(turned)[size_t(line)];
    const double angle = yTurnBetween(before, after);
    ASSERT_FALSE(std::isnan(angle)) << "not a turn about Y:\n" << before << "\n" << after;
    // Looking down the model's +Y, counter-clockwise on screen is a turn
    // about the model's -Y; the frame's middle is near the part's position.
    EXPECT_NEAR(angle, -90.0, 20.0) << before << "\n" << after;
    ASSERT_TRUE(key("ctrl+z"));
    EXPECT_TRUE(saveAs(original)) << "undo did not give the file back:\n" << differingLines(original, readBytes(model));
}

// With the pin switched off by its key, nothing of the pin is drawn: its
// head no longer changes with the pin's mode; switched on again it does.
TEST_F(VornikEditView, WithThePinSwitchedOffNoPinIsDrawn)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    startSelectedFromTop(dataDir);
    ASSERT_FALSE(HasFailure());
    const TArea head = pinHead();
    ASSERT_GT(head.width(), 20) << "no pin disc found";
    ASSERT_GT(head.height(), 20) << "no pin disc found";
    const int pinChange = head.width() * head.height() / 10;
    // The shot once the pin head has changed from the earlier shot's; the
    // last settled shot when it does not within the limit.
    const auto changedFrom = [&](const TEditAreaShot& earlier) {
        return settledShotWhere(*program, [&](const TEditAreaShot& shot) {
            return changedIn(earlier, shot, head) > pinChange;
        });
    };
    const TEditAreaShot withPin = settledShot(*program);
    ASSERT_TRUE(key("p"));
    const TEditAreaShot rotateOff = changedFrom(withPin);
    program->screenshot("pin off.png");
    EXPECT_GT(changedIn(withPin, rotateOff, head), pinChange) << "the pin stayed";
    ASSERT_TRUE(key("m"));
    const TEditAreaShot moveOff = settledShot(*program);
    EXPECT_EQ(changedIn(rotateOff, moveOff, head), 0) << "a pin head is drawn";
    ASSERT_TRUE(key("p"));
    const TEditAreaShot moveOn = settledShot(*program);
    ASSERT_TRUE(key("r"));
    const TEditAreaShot rotateOn = changedFrom(moveOn);
    EXPECT_GT(changedIn(moveOn, rotateOn, head), pinChange) << "the pin did not come back";
}

// G cycles the selection grid's visibility from "auto" to "yes", to "no",
// where the grid goes, and back to "auto", where it is back.
TEST_F(VornikEditView, TheGridKeyHidesTheSelectionGridAndShowsItAgain)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    startSelectedFromTop(dataDir);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(key("g"));
    const TEditAreaShot wanted = settledShot(*program);
    const TArea& area = wanted.area;
    const int gridLines = area.width() * area.height() / 100;
    ASSERT_TRUE(key("g"));
    const TEditAreaShot none = settledShotWhere(
        *program, [&](const TEditAreaShot& shot) { return changedIn(wanted, shot, area) > gridLines; });
    program->screenshot("selection grid off.png");
    EXPECT_GT(changedIn(wanted, none, area), gridLines) << "the grid stayed with \"no\"";
    ASSERT_TRUE(key("g"));
    const TEditAreaShot automatic = settledShotWhere(
        *program, [&](const TEditAreaShot& shot) { return changedIn(none, shot, area) > gridLines; });
    // Judged on the grid's own pixels, so that nothing else drawn meanwhile
    // counts against it.
    EXPECT_GT(shareBack(wanted, none, automatic), sameViewOverlap) << "the grid did not come back with \"auto\"";
}

// H hides the selected part: its pixels leave the picture. Ctrl+H ("Undo
// last hide") brings it back selected, and once deselected the picture is
// the one from before.
TEST_F(VornikEditView, HideTakesThePartOutOfThePictureAndUndoLastHideBringsItBack)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    data = dataDir;
    model = home.path() / "car.mpd";
    fs::copy_file(data / "models" / "car.mpd", model);
    ASSERT_NO_FATAL_FAILURE(start(model));
    const TEditAreaShot perspective = settledShot(*program);
    // The pointer rests on empty space, so nothing is hot in the pictures
    // compared, and the keys reach the view.
    const int emptyX = perspective.area.left + 20;
    const int emptyY = perspective.area.top + 20;
    ASSERT_FALSE(perspective.set(emptyX, emptyY));
    ASSERT_TRUE(pointer(emptyX, emptyY));
    ASSERT_TRUE(key("F7"));
    const TEditAreaShot shown = settledShotWhere(
        *program, [&](const TEditAreaShot& shot) { return overlap(perspective, shot) < sameViewOverlap; });
    ASSERT_LT(overlap(perspective, shown), sameViewOverlap) << "the view did not turn to the top";
    const int x = (shown.box.left + shown.box.right) / 2;
    const int y = (shown.box.top + shown.box.bottom) / 2;
    ASSERT_TRUE(shown.set(x, y)) << "no part in the middle of the model";
    ASSERT_FALSE(shown.set(emptyX, emptyY));
    ASSERT_TRUE(pointer(x, y));
    ASSERT_TRUE(pointer(x, y, "click 1"));
    ASSERT_TRUE(logHas(selectionLine(1))) << program->log();
    ASSERT_TRUE(pointer(emptyX, emptyY));

    ASSERT_TRUE(key("h"));
    const TEditAreaShot hidden = settledShotWhere(
        *program, [&](const TEditAreaShot& shot) { return changedIn(shown, shot, shot.area) > minimumHiddenPixels; });
    program->screenshot("part hidden.png");
    EXPECT_GT(changedIn(shown, hidden, hidden.area), minimumHiddenPixels) << "the hidden part is still drawn";
    EXPECT_GT(changedIn(shown, hidden, TArea{x - 2, y - 2, x + 3, y + 3}), 0)
        << "where the part was clicked nothing changed";

    ASSERT_TRUE(key("ctrl+h"));
    ASSERT_TRUE(key("ctrl+shift+a"));
    const TEditAreaShot back = settledShotWhere(
        *program, [&](const TEditAreaShot& shot) { return shareBack(shown, hidden, shot) > sameViewOverlap; });
    EXPECT_GT(shareBack(shown, hidden, back), sameViewOverlap) << "the part did not come back";
}

// The part under the pointer is outlined in magenta; once the pointer has
// left the program's window, nothing of the view is hot and the outline goes.
TEST_F(VornikEditView, AHoveredPartLosesItsOutlineWhenThePointerLeavesTheWindow)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    data = dataDir;
    model = home.path() / "car.mpd";
    fs::copy_file(data / "models" / "car.mpd", model);
    ASSERT_TRUE(xdotool("mousemove 5000 5000"));
    ASSERT_NO_FATAL_FAILURE(start(model));
    const TEditAreaShot shown = settledShot(*program);
    ASSERT_GT(shown.count, 0) << "the edit area shows no model";
    ASSERT_EQ(hotMagentaIn(shown), 0);
    const int x = (shown.box.left + shown.box.right) / 2;
    const int y = (shown.box.top + shown.box.bottom) / 2;
    ASSERT_TRUE(shown.set(x, y)) << "no part in the middle of the model";
    ASSERT_TRUE(pointer(x, y));
    ASSERT_TRUE(pointer(x + 1, y));
    const TEditAreaShot hovered = settledShot(*program);
    ASSERT_GT(hotMagentaIn(hovered), minimumOutline) << "the part under the pointer is not outlined";
    ASSERT_TRUE(xdotool("mousemove 5000 5000"));
    EXPECT_EQ(hotMagentaIn(settledShot(*program)), 0) << "the outline stayed after the pointer left";
}

// The reference lines of a saved model that the model before did not have.
std::vector<std::vector<std::string>> addedRefLines(const std::string& before, const std::string& after)
{
    const std::vector<std::string> old = linesOf(before);
    std::vector<std::vector<std::string>> added;
    for (const std::string& line : linesOf(after)) {
        if (std::find(old.begin(), old.end(), line) != old.end()) continue;
        std::vector<std::string> words = wordsOf(line);
        if (words.size() == refLineWords && words[0] == "1") added.push_back(words);
    }
    return added;
}

double posWord(const std::vector<std::string>& words, int axis) { return std::stod(words[firstPosWord + axis]); }

// Whether the model holds a reference line like the copy (colour, file name
// and orientation) in the same plane along Z.
bool holdsOriginalOf(const std::string& text, const std::vector<std::string>& copy)
{
    for (const std::string& line : linesOf(text)) {
        const std::vector<std::string> words = wordsOf(line);
        if (words.size() != refLineWords || words[1] != copy[1] || words[14] != copy[14]) continue;
        if (!std::equal(words.begin() + 5, words.begin() + 14, copy.begin() + 5)) continue;
        if (std::abs(posWord(words, zAxis) - posWord(copy, zAxis)) < 1e-6) return true;
    }
    return false;
}

// Ctrl+D makes a copy of the selected part that floats with the pointer on
// the edit plane (seen from the front: XY through the original), in whole
// grid steps; a click drops it there, one step of the history: the saved
// file has the new line where it was dropped, and Ctrl+Z takes exactly that
// line back. A copy dropped further right on the same row lands further
// along X at the same height. Insert then places the work part the same
// way, and an arrow key turns it meanwhile.
TEST_F(VornikEditView, AFloatingCopyFollowsThePointerOnTheGridAndAClickDropsIt)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    data = dataDir;
    model = home.path() / "car.mpd";
    fs::copy_file(data / "models" / "car.mpd", model);
    const std::string original = readBytes(model);
    ASSERT_NO_FATAL_FAILURE(start(model));
    const TEditAreaShot shown = settledShot(*program);
    ASSERT_GT(shown.count, 0) << "the edit area shows no model";
    int x = (shown.box.left + shown.box.right) / 2;
    int y = (shown.box.top + shown.box.bottom) / 2;
    ASSERT_TRUE(shown.nearestSolid(x, y, middleReach)) << "no part in the middle of the model";
    ASSERT_TRUE(pointer(x, y));
    ASSERT_TRUE(pointer(x, y, "click 1"));
    ASSERT_TRUE(logHas(selectionLine(1))) << program->log();
    ASSERT_TRUE(key("F6"));
    const TEditAreaShot front = settledShotWhere(
        *program, [&](const TEditAreaShot& shot) { return overlap(shown, shot) < sameViewOverlap; });
    program->screenshot("copied part.png");
    ASSERT_TRUE(key("ctrl+d"));

    // The copy is drawn where the pointer is, and moves with it.
    const int rowY = front.area.top + front.area.height() / 5;
    const int firstX = front.area.left + front.area.width() / 5;
    const int secondX = firstX + front.area.width() / 4;
    const int reach = front.area.width() / 12;
    const auto changedNear = [&](const TEditAreaShot& before, const TEditAreaShot& after, int cx, int cy) {
        int changed = 0;
        for (int py = std::max(front.area.top, cy - reach); py < std::min(front.area.bottom, cy + reach); py++) {
            for (int px = std::max(front.area.left, cx - reach); px < std::min(front.area.right, cx + reach); px++) {
                changed += differs(before.picture.at(px, py), after.picture.at(px, py));
            }
        }
        return changed;
    };
    ASSERT_TRUE(pointer(firstX, rowY));
    const TEditAreaShot atFirst = settledShotWhere(*program, [&](const TEditAreaShot& shot) {
        return changedNear(front, shot, firstX, rowY) > minimumCopyPixels;
    });
    ASSERT_TRUE(pointer(secondX, rowY));
    const TEditAreaShot atSecond = settledShotWhere(*program, [&](const TEditAreaShot& shot) {
        return changedNear(atFirst, shot, secondX, rowY) > minimumCopyPixels;
    });
    program->screenshot("floating copy.png");
    // It leaves the first place and shows at the second; the rest of the
    // picture stays.
    EXPECT_GT(changedNear(atFirst, atSecond, firstX, rowY), minimumCopyPixels) << "no floating copy at the first place";
    EXPECT_GT(changedNear(atFirst, atSecond, secondX, rowY), minimumCopyPixels)
        << "no floating copy at the second place";
    // Where the copy was drawn at the first place, and that place moved on
    // by the pointer's way, give or take the grid's steps: the part clicked
    // can be as large as the windscreen.
    const TArea copyAtFirst = changedBox(front, atFirst).grown(reach);
    const TArea copyAtSecond = copyAtFirst.shifted(secondX - firstX);
    EXPECT_GT(overlap(atFirst, atSecond, {copyAtFirst, copyAtSecond}), sameViewOverlap) << "more than the copy moved";

    ASSERT_TRUE(pointer(secondX, rowY, "click 1"));
    const std::string once = saveChanged(original);
    const auto firstCopy = addedRefLines(original, once);
    ASSERT_EQ(firstCopy.size(), 1u) << differingLines(original, once);
    EXPECT_EQ(linesOf(once).size(), linesOf(original).size() + 1) << differingLines(original, once);
    EXPECT_TRUE(holdsOriginalOf(original, firstCopy[0])) << "the copy is not the original's, in its plane";

    // The copy is selected now: a copy of it dropped further right.
    ASSERT_TRUE(key("ctrl+d"));
    const int thirdX = secondX + front.area.width() / 4;
    ASSERT_TRUE(pointer(thirdX, rowY));
    ASSERT_TRUE(pointer(thirdX, rowY, "click 1"));
    const std::string twice = saveChanged(once);
    const auto secondCopy = addedRefLines(once, twice);
    ASSERT_EQ(secondCopy.size(), 1u) << differingLines(once, twice);
    // The normal move stepping: 10 along X, 8 along Y.
    const double stepX = 10.0;
    const double stepY = 8.0;
    for (const auto& copy : {firstCopy[0], secondCopy[0]}) {
        const double steps = posWord(copy, xAxis) / stepX;
        EXPECT_NEAR(steps, std::round(steps), 1e-6) << "not on the grid along X";
        const double rows = posWord(copy, 1) / stepY;
        EXPECT_NEAR(rows, std::round(rows), 1e-6) << "not on the grid along Y";
    }
    const double moved = posWord(secondCopy[0], xAxis) - posWord(firstCopy[0], xAxis);
    EXPECT_GT(std::abs(moved), 2 * stepX) << "the second copy did not land further along X";
    EXPECT_NEAR(posWord(secondCopy[0], 1), posWord(firstCopy[0], 1), stepY) << "not on the same row";
    EXPECT_NEAR(posWord(secondCopy[0], zAxis), posWord(firstCopy[0], zAxis), 1e-6) << "not in the same plane";
    std::printf("copies at x %s and %s, y %s, z %s\n", firstCopy[0][2].c_str(), secondCopy[0][2].c_str(),
                firstCopy[0][3].c_str(), firstCopy[0][4].c_str());

    ASSERT_TRUE(key("ctrl+z"));
    EXPECT_TRUE(saveAs(once)) << "undo did not take exactly the last copy back";
    ASSERT_TRUE(key("ctrl+z"));
    EXPECT_TRUE(saveAs(original)) << "undo did not take exactly the first copy back";

    // Insert: the work part (the copied part) follows the pointer, turned a
    // quarter by an arrow key, until a click puts it in, one step of the
    // history again.
    ASSERT_TRUE(key("Insert"));
    ASSERT_TRUE(pointer(firstX, rowY));
    ASSERT_TRUE(key("Right"));
    ASSERT_TRUE(pointer(firstX, rowY, "click 1"));
    const std::string inserted = saveChanged(original);
    const auto part = addedRefLines(original, inserted);
    ASSERT_EQ(part.size(), 1u) << differingLines(original, inserted);
    EXPECT_EQ(part[0][14], firstCopy[0][14]) << "not the work part";
    EXPECT_FALSE(std::equal(part[0].begin() + 5, part[0].begin() + 14, firstCopy[0].begin() + 5))
        << "the arrow key did not turn the part";
    EXPECT_LT(posWord(part[0], xAxis), posWord(firstCopy[0], xAxis)) << "not left of the first copy";
    EXPECT_NEAR(posWord(part[0], 1), posWord(firstCopy[0], 1), stepY) << "not on the row of the pointer";
    ASSERT_TRUE(key("ctrl+z"));
    EXPECT_TRUE(saveAs(original)) << "undo did not take exactly the inserted part back";
}

// The projection and view direction a run ends with come back at the next
// start in the same home, the model fitted into the area and drawn whole:
// the picture is the one the run showed after its own fit.
struct TProjectionCase {
    const char* name;
    std::vector<std::string> keys;  // pressed after the first fitted frame (Z fits)
};

TEST_F(VornikEditView, ASwitchedProjectionComesBackFittedAtTheNextStart)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    data = dataDir;
    model = home.path() / "car.mpd";
    fs::copy_file(data / "models" / "car.mpd", model);
    const std::vector<TProjectionCase> cases = {
        {"orthographic", {"v"}},
        {"orthographic, fitted again", {"v", "z"}},
        {"orthographic, direction kept", {"shift+v"}},
        {"orthographic front", {"v", "F6", "z"}},
        {"perspective again", {"v", "v", "z"}},
    };
    for (const TProjectionCase& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_NO_FATAL_FAILURE(start(model));
        ASSERT_GT(settledShot(*program).count, 0) << "the edit area shows no model";
        for (const std::string& name : test.keys) ASSERT_TRUE(key(name));
        const TEditAreaShot switched = settledShot(*program);
        program->screenshot(std::string(test.name) + " switched.png");
        ASSERT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");

        ASSERT_NO_FATAL_FAILURE(start(model, false));
        const TEditAreaShot next = settledShot(*program);
        program->screenshot(std::string(test.name) + " next start.png");
        ASSERT_GT(next.count, 0) << "the edit area shows no model at the next start";
        EXPECT_GT(filledShare(next), fittedShare) << "not fitted";
        EXPECT_LT(next.box.width(), next.area.width()) << "cut off";
        EXPECT_LT(next.box.height(), next.area.height()) << "cut off";
        EXPECT_GT(overlap(switched, next), sameViewOverlap) << "not the picture the run before ended with";
        ASSERT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");
        program.reset();
        fs::remove_all(home.path() / ".vornik");
    }
}

}  // namespace

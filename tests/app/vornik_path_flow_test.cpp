// A hose from the part bin laid between two bricks in the real program, as a
// user does it: the shipped hose template is dragged into a model of two
// bricks and its reference set to the model's origin in its dialog; in the
// hose's session, which the drop opens, each end (its path point with the
// end's cap) is set onto a brick through the end's dialog. The saved file
// has the points and caps where the dialogs put them and the hose's segments
// rebuilt along the new curve; Ctrl+Z takes the last end back and redo puts
// it onto its brick again. The pointer then drags the end point in the view:
// the hose follows it before the button is let go, and Ctrl+Z takes the end
// back onto its brick. The saved file reads in LeoCAD with as many pieces as
// it places: the bricks, the caps and the segments of the generated block. A
// spring from the part bin stretches to its end point as it is dragged in the
// view, keeping its windings and wire; Ctrl+Z takes it back.
// With VORNIK_SCREENSHOT_DIR set the runs leave pictures of the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/byte_files.h"
#include "support/leocad_reader.h"
#include "support/part_bin_grid.h"
#include "support/part_bin_templates_grid.h"
#include "support/prepared_inventory.h"
#include "support/running_program.h"
#include "support/saved_sub_files.h"
#include "support/source_rows.h"
#include "support/test_data.h"
#include "support/text_count.h"
#include "support/text_lines.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

// The part bin fills a left column 275 pixels wide with a grid of two cells a
// line below its tab strip, caption and filter rows; the source window takes
// the right edge of the window.
constexpr int windowWidth = 1280;
constexpr int windowHeight = 1000;
constexpr int binWidth = 275;
constexpr int cellSize = partBinCellSize(binWidth);
constexpr int belowMenuBar = 40;
const char* const mainLayout = "[ver 275 [partBin] [ver -360 [editArea] [srcWin]]]";
// The edit area right of the left column, left of the source window, above
// the status line.
constexpr int areaLeft = binWidth + 8;
constexpr int areaTop = 80;
constexpr int areaRight = windowWidth - 360 - 8;
constexpr int areaBottom = windowHeight - 80;
constexpr auto inputPause = std::chrono::milliseconds(300);
constexpr auto modelWait = std::chrono::minutes(3);

// A red brick, and a blue one up and to the side whose bottom the hose reaches.
const char* const bricksModel =
    "0 Two bricks\r\n0 Name: bricks.ldr\r\n0 Author: Tester\r\n"
    "1 4 -60 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
    "1 1 60 -150 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n";
constexpr int brickParts = 2;
constexpr int hoseCaps = 2;
// An end's dialog places the end's cap, the point one unit further along the
// hose: the start cap goes onto the red brick's top, the end cap onto the
// blue brick's bottom. Both keep their frames, whose -Y runs up.
const char* const startPlacement = "[posOri=-60 -1 0 1 0 0 0 1 0 0 0 1]";
const char* const endPlacement = "[posOri=60 -125 0 1 0 0 0 1 0 0 0 1]";
const char* const templateEnd = "[posOri=0 -198 0 ";
const char* const answers =
    // the template becomes a new sub-file of the model
    "choice select 0\n"
    // the hose's reference goes to the origin
    "dialog accept posX=0 posY=0 posZ=0\n"
    // the start, then the end of the hose
    "dialog accept posX=-60 posY=0 posZ=0\n"
    "dialog accept posX=60 posY=-126 posZ=0\n";

// The spring template becomes a new sub-file of the model.
const char* const springAnswers = "choice select 0\n";

// The sub-file's lines that start with the prefix.
std::vector<std::string> linesStarting(const TSavedSubFile& subFile, const std::string& prefix)
{
    std::vector<std::string> out;
    for (const std::string& line : subFile.lines) {
        if (line.starts_with(prefix)) out.push_back(line);
    }
    return out;
}
std::vector<std::string> pathPointLines(const TSavedSubFile& hose) { return linesStarting(hose, "0 !VORNIK PATH_POINT "); }

// The segments of the generated block: its donor references after the
// "Segments" comment, or, where the skin's donor is bent, the numbered
// blocks of geometry.
struct TSegments {
    std::vector<std::vector<double>> references;  // x y z a b c d e f g h i
    int geometryBlocks = 0;
    std::vector<std::string> lines;  // everything after the "Segments" comment

    int count() const { return static_cast<int>(references.size()) + geometryBlocks; }
};
TSegments segmentsOf(const TSavedSubFile& hose)
{
    TSegments out;
    bool inSegments = false;
    for (const std::string& line : hose.lines) {
        if (line == "0 //Segments") {
            inSegments = true;
            continue;
        }
        if (!inSegments) continue;
        out.lines.push_back(line);
        if (line.starts_with("0 // Segment ")) out.geometryBlocks++;
        const std::vector<std::string> words = wordsOf(line);
        if (words.size() != 15 || words[0] != "1") continue;
        std::vector<double> values;
        for (int i = 2; i < 14; i++) values.push_back(std::stod(words[i]));
        out.references.push_back(values);
    }
    return out;
}

// How many pixels of the edit area two pictures of the window differ in.
long differingPixels(const TWindowPicture& a, const TWindowPicture& b)
{
    if (a.width != b.width || a.height != b.height) return -1;
    long count = 0;
    for (int y = areaTop; y < std::min(a.height, areaBottom); y++) {
        for (int x = areaLeft; x < std::min(a.width, areaRight); x++) count += a.at(x, y) != b.at(x, y);
    }
    return count;
}

// Where the second of two pictures of the window shows the selection's cyan
// that the first did not, inside the edit area.
struct TChangedArea {
    long sumX = 0;
    long sumY = 0;
    long pixels = 0;
    int centreX() const { return pixels ? static_cast<int>(sumX / pixels) : 0; }
    int centreY() const { return pixels ? static_cast<int>(sumY / pixels) : 0; }
};
TChangedArea changedArea(const TWindowPicture& a, const TWindowPicture& b)
{
    TChangedArea out;
    if (a.width != b.width || a.height != b.height) return out;
    for (int y = areaTop; y < std::min(a.height, areaBottom); y++) {
        for (int x = areaLeft; x < std::min(a.width, areaRight); x++) {
            const unsigned long pixel = b.at(x, y);
            const bool cyan = (pixel >> 16 & 0xff) < 100 && (pixel >> 8 & 0xff) > 180 && (pixel & 0xff) > 180;
            if (a.at(x, y) == pixel || !cyan) continue;
            out.sumX += x;
            out.sumY += y;
            out.pixels++;
        }
    }
    return out;
}

class VornikPathFlow : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (!program || program->ended) return;
        EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");
        EXPECT_EQ(countOf(program->log(), "Scripted answers:"), 0u) << program->log();
        const std::string output = readBytes(home.path() / "output.txt");
        EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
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

    int cellX(int column) const { return partBinGridLeft + column * cellSize + cellSize / 2; }
    int cellY(int row) const { return binTop + partBinGridTop + row * cellSize + cellSize / 2; }

    // Ctrl+S with the pointer over the edit area, then the file once it differs from before.
    std::string save(const std::string& before)
    {
        if (!pointer(areaLeft + 300, areaTop + 300) || !key("ctrl+s")) return std::string();
        std::string text = before;
        waitFor([&] {
            text = readBytes(model);
            return text != before;
        });
        return text;
    }

    // Starts the program on the model of two bricks with the answers, in a
    // window with room for the library's ten groups and the source window
    // beside the view, once the part bin is ready.
    void startWithBricks(const fs::path& library, const char* answerLines)
    {
        fs::create_directories(home / ".vornik");
        writeBytes(home / ".vornik" / "main.cfg",
                   "<LDrawPaths>\noff->" + library.string() + "\n\n\n[general]\nwindowState=[dims=0, 0, " +
                       std::to_string(windowWidth) + ", " + std::to_string(windowHeight) +
                       "] [isMax=false]\n[envMan]\nmainLayout=" + mainLayout + "\n");
        seedPreparedInventory(home / ".vornik", library);
        model = home / "bricks.ldr";
        writeBytes(model, bricksModel);
        const fs::path answersFile = home / "answers.txt";
        writeBytes(answersFile, answerLines);
        program =
            std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()}, answersFile);
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        ASSERT_TRUE(waitFor([&] { return program->logHas("Partbin background syncing is done."); }, modelWait))
            << program->log();
        const TWindowPicture top = program->settledPicture();
        for (int y = belowMenuBar; y < top.height && binTop < 0; y++) {
            if ((top.at(partBinGridLeft, y) & 0xFFFFFF) == 0xFFFFFF) binTop = y - partBinGridTop;
        }
        program->screenshot("path_flow_start.png");
        ASSERT_GE(binTop, 0) << "no part bin on the screen";
    }

    // Drags the template's cell of the part bin's templates group into the
    // view; the new sub-file opens in a session of its own, whose rows answer.
    TShownRows dropTemplate(int column, int row, const std::string& name)
    {
        TShownRows none;
        if (!pointer(cellX(templatesColumn), cellY(templatesRow), "click 1")) return none;
        program->settledPicture();
        if (!pointer(cellX(column), cellY(row), "mousedown 1")) return none;
        const int dropX = areaLeft + 250;
        const int dropY = areaTop + 250;
        for (int step = 1; step <= 5; step++) {
            pointer(cellX(column) + (dropX - cellX(column)) * step / 5, cellY(row) + (dropY - cellY(row)) * step / 5);
        }
        if (!pointer(dropX, dropY, "mouseup 1")) return none;
        if (!waitFor([&] { return program->logHas("How do you want to use this template"); })) return none;
        return waitForRows(*program, name, 0);
    }

    // Drags the point on the row from where the view shows it selected, by
    // the offset: the point is found where the view turns to the selection's
    // colour when its row is clicked. The part follows the pointer: most of
    // what the drop changes in the view shows before the button is let go.
    void dragPointOfRow(const TShownRows& rows, int row, const std::string& keyword, int dx, int dy)
    {
        ASSERT_TRUE(pointer(areaLeft + 5, areaTop + 5));
        ASSERT_TRUE(key("ctrl+shift+a"));
        const TWindowPicture unmarked = program->settledPicture();
        ASSERT_TRUE(clickRow(*program, rows, row).starts_with(keyword)) << program->log();
        ASSERT_TRUE(pointer(areaLeft + 5, areaTop + 5));
        const TWindowPicture shown = program->settledPicture();
        const TChangedArea marked = changedArea(unmarked, shown);
        ASSERT_GT(marked.pixels, 0) << "the marked point shows nowhere in the view";
        const int fromX = marked.centreX();
        const int fromY = marked.centreY();
        ASSERT_TRUE(pointer(fromX, fromY));
        ASSERT_TRUE(pointer(fromX, fromY, "mousedown 1"));
        for (int step = 1; step <= 6; step++) ASSERT_TRUE(pointer(fromX + step * dx / 6, fromY + step * dy / 6));
        const TWindowPicture held = program->settledPicture();
        ASSERT_TRUE(pointer(fromX + dx, fromY + dy, "mouseup 1"));
        const long whileHeld = differingPixels(shown, held);
        const long byTheDrop = differingPixels(shown, program->settledPicture());
        ASSERT_GT(byTheDrop, 0) << "the drag changed nothing in the view";
        // The grid and the point's marks move on the release; the part's
        // shape, before it.
        EXPECT_GT(whileHeld * 2, byTheDrop) << "the part was reshaped only when the button was let go";
    }

    TempDir home;
    fs::path data;
    fs::path model;
    std::unique_ptr<TRunningProgram> program;
    int binTop = -1;
};

TEST_F(VornikPathFlow, AHoseFromThePartBinJoinsTwoBricksFollowsADraggedPointAndReadsInLeoCad)
{
    VORNIK_REQUIRE_TEST_DATA(found);
    data = found;
    const fs::path library = data / "ldraw" / "complete.zip";
    ASSERT_NO_FATAL_FAILURE(startWithBricks(library, answers));

    // The hose from the part bin's templates group, dropped into the view.
    TShownRows hoseRows = dropTemplate(hoseColumn, hoseRow, "flexible_hose");
    ASSERT_GT(hoseRows.rows, 0) << program->log();
    program->screenshot("path_flow_dropped.png");

    // Back in the model, whose main sub-file the new one made "main.ldr",
    // the hose's reference, the last row, goes to the origin through its
    // dialog.
    size_t logAt = program->log().size();
    ASSERT_TRUE(pointer(areaLeft + 300, areaTop + 300));
    ASSERT_TRUE(key("End"));
    const TShownRows modelRows = waitForRows(*program, "main.ldr", logAt);
    ASSERT_GT(modelRows.rows, 0) << program->log();
    // (The reference is selected already: a click elsewhere first, so that
    // the source window tells what the click on it marks.)
    program->settledPicture();
    EXPECT_TRUE(clickRow(*program, modelRows, modelRows.rows - 2).ends_with("3001.dat"));
    const std::string referenceRow = clickRow(*program, modelRows, modelRows.rows - 1);
    ASSERT_TRUE(referenceRow.ends_with(".ldr") && referenceRow.find("flexible_hose") != std::string::npos)
        << referenceRow << "\n" << program->log();
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(waitFor([&] { return program->logHas("Reference / selection properties"); })) << program->log();
    std::string saved = save(readBytes(model));
    std::vector<TSavedSubFile> subFiles = subFilesOf(saved);
    ASSERT_EQ(subFiles.size(), 2u) << saved;
    const std::string hoseName = subFiles[1].name;
    const TSegments templateSegments = segmentsOf(subFiles[1]);
    // (in the work colour a start without one gives: black)
    EXPECT_EQ(countOf(saved, "1 0 0 0 0 1 0 0 0 1 0 0 0 1 " + hoseName + "\r\n"), 1u)
        << "the hose's reference is not at the origin\n" << saved;

    // In the hose's session its start goes onto the red brick, its end onto
    // the blue one.
    logAt = program->log().size();
    ASSERT_TRUE(pointer(areaLeft + 300, areaTop + 300));
    ASSERT_TRUE(key("End"));
    hoseRows = waitForRows(*program, hoseName, logAt);
    ASSERT_GT(hoseRows.rows, 0) << program->log();
    int guess = 0;
    while (guess < static_cast<int>(subFiles[1].lines.size()) &&
           !subFiles[1].lines[guess].starts_with("0 !VORNIK PATH_POINT ")) {
        guess++;
    }
    const int startRow = findPointRow(*program, hoseRows, guess, "[posOri=0 0 0 ");
    ASSERT_GE(startRow, 0) << program->log();
    ASSERT_TRUE(openEndDialog(*program)) << program->log();
    program->settledPicture();
    hoseRows = waitForRows(*program, hoseName, 0);
    const int endRow = findPointRow(*program, hoseRows, startRow + 1, templateEnd);
    ASSERT_GE(endRow, 0) << program->log();
    ASSERT_TRUE(openEndDialog(*program)) << program->log();
    program->settledPicture();
    program->screenshot("path_flow_joined.png");
    saved = save(saved);
    subFiles = subFilesOf(saved);
    ASSERT_EQ(subFiles.size(), 2u) << saved;
    const std::vector<std::string> joinedPoints = pathPointLines(subFiles[1]);
    ASSERT_EQ(joinedPoints.size(), 2u) << saved;
    EXPECT_NE(joinedPoints[0].find(startPlacement), std::string::npos) << joinedPoints[0];
    EXPECT_NE(joinedPoints[1].find(endPlacement), std::string::npos) << joinedPoints[1];
    // The segments follow the new curve: the template's straight hose was
    // one merged segment down the Y axis.
    const TSegments joined = segmentsOf(subFiles[1]);
    EXPECT_GT(joined.count(), 1) << saved;
    EXPECT_NE(joined.lines, templateSegments.lines) << "the segments were not rebuilt\n" << saved;

    // Ctrl+Z takes the end back where the template had it, Ctrl+Shift+Z onto
    // its brick again.
    ASSERT_TRUE(pointer(areaLeft + 300, areaTop + 300));
    ASSERT_TRUE(key("ctrl+z"));
    const std::string undone = save(saved);
    subFiles = subFilesOf(undone);
    ASSERT_EQ(subFiles.size(), 2u) << undone;
    const std::vector<std::string> restored = pathPointLines(subFiles[1]);
    ASSERT_EQ(restored.size(), 2u) << undone;
    EXPECT_EQ(restored[0], joinedPoints[0]);
    EXPECT_NE(restored[1].find(templateEnd), std::string::npos) << restored[1];
    ASSERT_TRUE(key("ctrl+shift+z"));
    saved = save(undone);
    subFiles = subFilesOf(saved);
    ASSERT_EQ(subFiles.size(), 2u) << saved;
    EXPECT_EQ(pathPointLines(subFiles[1]), joinedPoints) << saved;

    // The pointer drags the end point (with its cap) in the view.
    hoseRows = waitForRows(*program, hoseName, 0);
    ASSERT_NO_FATAL_FAILURE(dragPointOfRow(hoseRows, endRow, "0 !VORNIK PATH_POINT ", 60, 30));
    program->screenshot("path_flow_dragged.png");
    const std::string dragged = save(saved);
    subFiles = subFilesOf(dragged);
    ASSERT_EQ(subFiles.size(), 2u) << dragged;
    const std::vector<std::string> draggedPoints = pathPointLines(subFiles[1]);
    ASSERT_EQ(draggedPoints.size(), 2u) << dragged;
    EXPECT_EQ(draggedPoints[0], joinedPoints[0]) << "the start stays on its brick";
    EXPECT_NE(draggedPoints[1], joinedPoints[1]) << "the dragged end did not move\n" << program->log();
    EXPECT_NE(segmentsOf(subFiles[1]).lines, joined.lines) << "the hose did not follow the drag\n" << dragged;
    // Undo puts the end back onto its brick.
    ASSERT_TRUE(key("ctrl+z"));
    saved = save(dragged);
    subFiles = subFilesOf(saved);
    ASSERT_EQ(subFiles.size(), 2u) << saved;
    EXPECT_EQ(pathPointLines(subFiles[1]), joinedPoints) << saved;

    // LeoCAD reads every piece the file places: the bricks, the hose's caps
    // and its segments (a bent donor's segments are geometry of the hose).
    const std::string unavailable = leoCadUnavailable();
    if (!unavailable.empty()) GTEST_SKIP() << unavailable;
    const TSegments segments = segmentsOf(subFiles[1]);
    EXPECT_GT(segments.count(), 0) << saved;
    const int placedParts = countPlacedParts(saved);
    const int segmentParts = static_cast<int>(segments.references.size());
    EXPECT_EQ(placedParts, brickParts + hoseCaps + segmentParts) << saved;
    EXPECT_EQ(leoCadPieceCount(home.path(), library, model), placedParts) << readBytes(home / "leocad.log");
}

TEST_F(VornikPathFlow, ASpringFromThePartBinStretchesToADraggedEndKeepingItsWindingsAndWire)
{
    VORNIK_REQUIRE_TEST_DATA(found);
    data = found;
    const fs::path library = data / "ldraw" / "complete.zip";
    ASSERT_NO_FATAL_FAILURE(startWithBricks(library, springAnswers));
    TShownRows springRows = dropTemplate(springColumn, springRow, "coil_spring");
    ASSERT_GT(springRows.rows, 0) << program->log();
    std::string saved = save(readBytes(model));
    std::vector<TSavedSubFile> subFiles = subFilesOf(saved);
    ASSERT_EQ(subFiles.size(), 2u) << saved;
    const TSavedSubFile placed = subFiles[1];
    const std::vector<std::string> points = linesStarting(placed, "0 !VORNIK SPRING_POINT ");
    ASSERT_EQ(points.size(), 2u) << saved;
    const std::vector<std::string> coil = linesStarting(placed, "4 ");
    ASSERT_FALSE(coil.empty()) << "no coil in the saved spring\n" << saved;

    // In the spring's session its end point is dragged in the view.
    springRows = waitForRows(*program, placed.name, 0);
    int guess = 0;
    while (guess < static_cast<int>(placed.lines.size()) && placed.lines[guess] != points[1]) guess++;
    const int endRow = findPointRow(*program, springRows, guess, "[group=end]", "0 !VORNIK SPRING_POINT ");
    ASSERT_GE(endRow, 0) << program->log();
    ASSERT_NO_FATAL_FAILURE(dragPointOfRow(springRows, endRow, "0 !VORNIK SPRING_POINT ", 60, 30));
    program->screenshot("spring_flow_dragged.png");
    const std::string dragged = save(saved);
    subFiles = subFilesOf(dragged);
    ASSERT_EQ(subFiles.size(), 2u) << dragged;
    const TSavedSubFile stretched = subFiles[1];
    const std::vector<std::string> movedPoints = linesStarting(stretched, "0 !VORNIK SPRING_POINT ");
    ASSERT_EQ(movedPoints.size(), 2u) << dragged;
    EXPECT_EQ(movedPoints[0], points[0]) << "the start stays";
    EXPECT_NE(movedPoints[1], points[1]) << "the dragged end did not move\n" << program->log();
    // The coil keeps its windings and wire and is shaped anew to fit.
    for (const char* kept : {"0 !VORNIK SPRING_SECTION ", "0 !VORNIK CONTENT "}) {
        EXPECT_EQ(linesStarting(stretched, kept), linesStarting(placed, kept)) << kept;
    }
    EXPECT_EQ(linesStarting(stretched, "4 ").size(), coil.size()) << dragged;
    EXPECT_NE(linesStarting(stretched, "4 "), coil) << "the coil did not follow the drag\n" << dragged;

    // Undo puts the end back.
    ASSERT_TRUE(key("ctrl+z"));
    saved = save(dragged);
    subFiles = subFilesOf(saved);
    ASSERT_EQ(subFiles.size(), 2u) << saved;
    EXPECT_EQ(linesStarting(subFiles[1], "0 !VORNIK SPRING_POINT "), points) << saved;
    EXPECT_EQ(linesStarting(subFiles[1], "4 "), coil) << saved;

    // LeoCAD reads the model: its pieces are the bricks, the coil is
    // geometry of the spring's sub-file, which it draws but counts as no piece.
    const std::string unavailable = leoCadUnavailable();
    if (!unavailable.empty()) GTEST_SKIP() << unavailable;
    EXPECT_EQ(leoCadPieceCount(home.path(), library, model), brickParts) << readBytes(home / "leocad.log");
}

}  // namespace

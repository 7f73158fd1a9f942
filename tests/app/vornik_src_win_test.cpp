// The source window of the real program on a real model of more than 30,000
// lines, docked by the layout of main.cfg and driven by real pointer input,
// followed through the program's log: it shows the main model's rows, a
// click selects a line, SHIFT+click from the selected anchor replaces the
// selection with the range (CTRL presses do not reach the canvas under the
// test's X server; the unit tests take that case), and a double click on a STEP row makes that
// step current, which the session panel's step label shows. On a copy of a
// small model, a paste or a duplicate started over the window lands at the
// row clicked and a selected row dragged onto another moves its line there.
// Dragged on into the edit view, a selected row's line follows the pointer
// there and lands where it is released, which undo takes back; Escape before
// the release ends the drag and the file stays as it was.
// With VORNIK_SCREENSHOT_DIR set the run leaves a picture of the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/edit_area_picture.h"
#include "support/running_program.h"
#include "support/source_rows.h"
#include "support/source_window_log.h"
#include "support/test_data.h"
#include "support/text_lines.h"

namespace {

using namespace vornik::test;

// The source window takes the top of the left column.
const char* const sourceLayout = "[envMan]\nmainLayout=[ver 275 [hor 250 [srcWin] [partBin]] [editArea]]\n";
// Taller, to show car.ldr's first parts below its header comments.
const char* const tallSourceLayout = "[envMan]\nmainLayout=[ver 275 [hor 450 [srcWin] [partBin]] [editArea]]\n";

// Rows of the model's main sub-file: the header, an empty line, two
// references, a STEP line, four references and a STEP line.
constexpr int firstRef = 8;
constexpr int secondRef = 9;
constexpr int firstStepRow = 10;
constexpr int rangeEnd = 12;
// Rows of car.ldr, whose rows are its file lines: the second part of the
// first step, copied, and the first comment, after which the paste goes.
constexpr int copiedRow = 14;
constexpr int pasteRow = 5;
// Longer than the toolkit's double click time.
constexpr std::chrono::milliseconds doubleClickPause{700};

TShownRows waitForRows(const TRunningProgram& program, const std::string& subFile)
{
    const std::string shows = "Source window shows ";
    const std::string of = " rows of \"" + subFile + "\", ";
    TShownRows shown;
    const auto found = [&] {
        const std::string& log = program.log();
        for (size_t at = log.find(shows); at != std::string::npos; at = log.find(shows, at + 1)) {
            if (log.compare(log.find(" rows", at), of.size(), of) != 0) continue;
            std::sscanf(log.c_str() + at + shows.size(), "%d", &shown.rows);
            std::sscanf(log.c_str() + log.find(of, at) + of.size(), "%d pixels high, text from %d, %d", &shown.height,
                        &shown.x, &shown.y);
        }
        return shown.rows > 0;
    };
    waitFor(found);
    return shown;
}

// The selection's size after a press on the row, as the log tells it.
int pressRow(TRunningProgram& program, const TShownRows& shown, int row, const std::string& modifiers)
{
    const std::string pressed = "Source window row " + std::to_string(row) + " pressed, the selection holds ";
    const size_t before = program.log().rfind(pressed);
    const std::string click = modifiers.empty() ? "click 1" : "keydown " + modifiers + " click 1 keyup " + modifiers;
    if (!program.pointer(shown.x + sourceRowTextOffset, shown.rowY(row), click)) return -1;
    if (!waitFor([&] {
            const size_t at = program.log().rfind(pressed);
            return at != std::string::npos && (before == std::string::npos || at > before);
        })) {
        return -1;
    }
    const std::string log = program.log();
    int items = -1;
    std::sscanf(log.c_str() + log.rfind(pressed) + pressed.size(), "%d", &items);
    return items;
}

TEST(VornikSrcWin, ARealModelsRowsSelectByClickAndRangeAndSetTheStep)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    TempDir home;
    std::filesystem::create_directories(home / ".vornik");
    std::ofstream(home / ".vornik" / "main.cfg") << sourceLayout;
    const std::filesystem::path model = data / "models" / "10174-1-ImperialAT-ST-UCS-packed.mpd";
    TRunningProgram program(home.path(), {model.string()});
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");

    const TShownRows shown = waitForRows(program, "10174 - main.ldr");
    ASSERT_GT(shown.rows, rangeEnd) << program.log();
    ASSERT_GT(shown.height, 0);

    EXPECT_EQ(pressRow(program, shown, secondRef, ""), 1) << program.log();
    // From the selected anchor onto an unselected line: the range replaces
    // the selection (the two references before the STEP line and the two after).
    const int range = pressRow(program, shown, rangeEnd, "shift");
    EXPECT_GT(range, 1) << program.log();
    EXPECT_EQ(pressRow(program, shown, firstRef, ""), 1) << "a plain click selects the one line";
    EXPECT_EQ(pressRow(program, shown, rangeEnd, "shift"), range + 1) << "the range now starts one row earlier";

    // A double click on the first STEP row makes step 1 current.
    ASSERT_TRUE(program.pointer(shown.x + sourceRowTextOffset, shown.rowY(firstStepRow), "click --repeat 2 1"));
    EXPECT_TRUE(waitFor([&] {
        return program.logHas("Source window row " + std::to_string(firstStepRow) + " double clicked, the step is 1.");
    })) << program.log();
    EXPECT_TRUE(waitFor([&] { return program.logHas("Session panel label shows \"Step 1/"); })) << program.log();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    program.screenshot("source_window.png");

    // The node icons are looked for once, not at every paint of the window
    // (each search is a section of the log).
    const std::string log = program.log();
    size_t searches = 0;
    const std::string search = "srcWin_expandedNode.png | Starting";
    for (size_t at = log.find(search); at != std::string::npos; at = log.find(search, at + 1)) searches++;
    EXPECT_LE(searches, 1u) << log;

    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

// A key with the pointer where it is, then a pause for the program to take it.
bool key(const std::string& name)
{
    const bool done = xdotool("key " + name);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return done;
}

// The text of the first row the selection marks, once the log tells of one
// after the earlier mentions.
std::string markedRow(const TRunningProgram& program, size_t after)
{
    std::string text;
    waitFor([&] {
        text = markedRowText(program.log(), after);
        return !text.empty();
    });
    return text;
}

// Ctrl+V over the source window asks for an insertion point; a click in the
// lower half of a row gives it, and the saved file has the pasted line right
// after that row's line.
// A copy of car.mpd in the home, and the program editing it with a tall
// source window, once its rows take clicks.
struct TCarSession {
    // answers: the scripted dialog answers, none when empty.
    explicit TCarSession(const std::filesystem::path& data, const std::string& answers = std::string())
    {
        std::filesystem::create_directories(home / ".vornik");
        std::filesystem::create_directories(home / "models");
        std::ofstream(home / ".vornik" / "main.cfg") << tallSourceLayout;
        std::filesystem::copy_file(data / "models" / "car.mpd", model);
        original = readBytes(model);
        std::filesystem::path answersFile = "/dev/null";
        if (!answers.empty()) {
            answersFile = home / "answers.txt";
            std::ofstream(answersFile) << answers;
        }
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()}, answersFile);
    }
    // The rows shown, once the session has loaded and shows its step; no
    // rows when the program did not get there.
    TShownRows start()
    {
        if (program->waitForWindow() == 0) return {};
        const TShownRows shown = waitForRows(*program, "car.ldr");
        if (!waitFor([&] { return program->logHas("Session panel label shows \"Step "); })) return {};
        return shown;
    }
    // Clicks the text of the copied row; its line as the source window
    // marks it, empty when the click did not go through.
    std::string clickCopiedRow(const TShownRows& shown)
    {
        if (!program->pointer(shown.x + sourceRowTextOffset, shown.rowY(copiedRow), "click 1")) return std::string();
        return markedRow(*program, 0);
    }
    // Starts the program and clicks the copied row; what the row then
    // marks, empty when the window shows too few rows.
    std::string startOnCopiedRow(TShownRows& shown)
    {
        shown = start();
        EXPECT_GT(shown.rows, copiedRow) << program->log() << readBytes(home / "output.txt");
        return shown.rows > copiedRow ? clickCopiedRow(shown) : std::string();
    }
    // Presses the text of the copied row and moves along it until the
    // source window drags the selection; false when no drag started. The
    // button stays down.
    bool dragCopiedRow(const TShownRows& shown)
    {
        const int x = shown.x + sourceRowTextOffset;
        // A press soon after the click that selected the row would make a
        // double click of the two, which starts no drag.
        std::this_thread::sleep_for(doubleClickPause);
        if (!program->pointer(x, shown.rowY(copiedRow), "mousedown 1")) return false;
        for (int step = 1; step <= 3; step++) {
            if (!program->pointer(x + 10 * step, shown.rowY(copiedRow))) return false;
        }
        return waitFor([&] { return program->logHas("Source window drags 1 selected items."); });
    }
    // Saves with Ctrl+S; the file's lines once they changed.
    std::vector<std::string> saved()
    {
        std::string text = original;
        if (key("ctrl+s")) {
            waitFor([&] {
                text = readBytes(model);
                return text != original;
            });
        }
        return linesOf(text);
    }

    TempDir home;
    std::filesystem::path model = home / "models" / "car.mpd";
    std::string original;
    std::unique_ptr<TRunningProgram> program;
};

TEST(VornikSrcWin, APasteLandsAtTheRowClickedInTheSourceWindow)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    // The copy and the paste ask their options, which are taken as they
    // stand.
    TCarSession car(data, "dialog accept\ndialog accept\n");
    TRunningProgram& program = *car.program;
    const TShownRows shown = car.start();
    ASSERT_GT(shown.rows, copiedRow) << program.log() << readBytes(car.home / "output.txt");

    // The copied line: a part of the first step.
    const std::string copied = car.clickCopiedRow(shown);
    ASSERT_EQ(copied.rfind("1 ", 0), 0u) << program.log();
    ASSERT_TRUE(key("ctrl+c"));
    const size_t beforePaste = program.log().size();
    ASSERT_TRUE(key("ctrl+v"));
    ASSERT_TRUE(waitFor([&] { return program.logHas("Source window takes an insertion point for pick mode 10."); }))
        << program.log().substr(beforePaste);

    // The lower half of the row: after its line.
    const int below = shown.rowY(pasteRow) + shown.height / 4;
    ASSERT_TRUE(program.pointer(shown.x + sourceRowTextOffset, below));
    ASSERT_TRUE(program.pointer(shown.x + sourceRowTextOffset, below, "click 1"));
    const std::string picked =
        "Source window insertion point picked at row " + std::to_string(pasteRow) + ", zone 2, lines were inserted.";
    ASSERT_TRUE(waitFor([&] { return program.logHas(picked); })) << program.log().substr(beforePaste);

    // The paste keeps the part and its colour; where it stands the paste
    // options decide.
    std::vector<std::string> lines = car.saved();
    ASSERT_EQ(lines.size(), linesOf(car.original).size() + 1) << program.log().substr(beforePaste);
    const std::string pasted = lines[pasteRow + 1];
    EXPECT_EQ(pasted.substr(0, 4), copied.substr(0, 4)) << pasted;
    EXPECT_EQ(pasted.substr(pasted.rfind(' ')), copied.substr(copied.rfind(' '))) << pasted;
    lines.erase(lines.begin() + pasteRow + 1);
    EXPECT_EQ(lines, linesOf(car.original)) << "the rest of the file is as it was";
    program.screenshot("source_window_paste.png");
    EXPECT_EQ(program.close(), 0) << readBytes(car.home / "output.txt");
}

// Ctrl+D over the source window asks for an insertion point too: the copy
// of the selected line lands after the row clicked, where it stood.
TEST(VornikSrcWin, ADuplicateLandsAtTheRowClickedInTheSourceWindow)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    TCarSession car(data);
    TRunningProgram& program = *car.program;
    TShownRows shown;
    const std::string copied = car.startOnCopiedRow(shown);
    const int x = shown.x + sourceRowTextOffset;
    ASSERT_EQ(copied.rfind("1 ", 0), 0u) << program.log();
    ASSERT_TRUE(key("ctrl+d"));
    ASSERT_TRUE(waitFor([&] { return program.logHas("Source window takes an insertion point for pick mode 8."); }))
        << program.log();
    const int below = shown.rowY(pasteRow) + shown.height / 4;
    ASSERT_TRUE(program.pointer(x, below));
    ASSERT_TRUE(program.pointer(x, below, "click 1"));
    const std::string picked =
        "Source window insertion point picked at row " + std::to_string(pasteRow) + ", zone 2, lines were inserted.";
    ASSERT_TRUE(waitFor([&] { return program.logHas(picked); })) << program.log();

    std::vector<std::string> expected = linesOf(car.original);
    expected.insert(expected.begin() + pasteRow + 1, copied);
    EXPECT_EQ(car.saved(), expected);
    EXPECT_EQ(program.close(), 0) << readBytes(car.home / "output.txt");
}

// A selected row dragged onto the lower half of another row moves its line
// after that row's line.
TEST(VornikSrcWin, ARowDraggedInTheSourceWindowMovesItsLine)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    TCarSession car(data);
    TRunningProgram& program = *car.program;
    TShownRows shown;
    const std::string moved = car.startOnCopiedRow(shown);
    const int x = shown.x + sourceRowTextOffset;
    ASSERT_EQ(moved.rfind("1 ", 0), 0u) << program.log();

    // Pressed on the selected row until the drag starts, moved up in steps,
    // released in the lower half of the row the line goes after.
    ASSERT_TRUE(car.dragCopiedRow(shown)) << program.log();
    for (int row = copiedRow - 1; row >= pasteRow; row--) ASSERT_TRUE(program.pointer(x, shown.rowY(row)));
    const int below = shown.rowY(pasteRow) + shown.height / 4;
    ASSERT_TRUE(program.pointer(x, below));
    ASSERT_TRUE(program.pointer(x, below, "mouseup 1"));
    const std::string dropped = "Source window drop at row " + std::to_string(pasteRow) + ", zone 2, taken.";
    ASSERT_TRUE(waitFor([&] { return program.logHas(dropped); })) << program.log();

    std::vector<std::string> expected = linesOf(car.original);
    expected.erase(expected.begin() + copiedRow);
    expected.insert(expected.begin() + pasteRow + 1, moved);
    EXPECT_EQ(car.saved(), expected);
    EXPECT_EQ(program.close(), 0) << readBytes(car.home / "output.txt");
}

// A selected row pressed and dragged out of the source window into the edit
// view, moved there and released: the line stays in its row and stands
// where the view says the release put it, in the plane it stood in and on
// the move grid; undo gives the file back as it was.
TEST(VornikSrcWin, ARowDraggedIntoTheEditViewLandsWhereReleased)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    TCarSession car(data);
    TRunningProgram& program = *car.program;
    TShownRows shown;
    const std::string moved = car.startOnCopiedRow(shown);
    const int x = shown.x + sourceRowTextOffset;
    ASSERT_EQ(moved.rfind("1 ", 0), 0u) << program.log();
    const TWindowPicture window = program.picture();
    ASSERT_GT(window.width, editAreaLeft + editAreaMargin);
    const int areaRight = window.width - editAreaMargin;
    const int areaBottom = window.height - statusBarHeight;
    // About the middle of the area, where the model is seen.
    const int middleX = (editAreaLeft + areaRight) / 2;
    const int middleY = (editAreaTop + areaBottom) / 2;
    const int reach = (areaRight - editAreaLeft) / 8;

    // Pressed on the selected row, moved along it until the drag starts, on
    // into the edit view and about there; released at the last place.
    ASSERT_TRUE(car.dragCopiedRow(shown)) << program.log();
    const int path[][2] = {{editAreaLeft + reach, middleY - reach},
                           {middleX - reach, middleY},
                           {middleX + reach, middleY + reach / 2}};
    // Out over the source window and back in again on the way: the view
    // takes the lines again.
    for (int pass = 0; pass < 2; pass++) {
        for (const auto& at : path) {
            ASSERT_TRUE(program.pointer(at[0], at[1]));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        if (pass == 0) ASSERT_TRUE(program.pointer(x, shown.rowY(copiedRow)));
    }
    program.screenshot("source_row_dragged_into_edit_view.png");
    const size_t beforeDrop = program.log().size();
    ASSERT_TRUE(program.pointer(path[2][0], path[2][1], "mouseup 1"));
    const std::string places = "Edit view drop places the dragged lines at ";
    std::string where;
    ASSERT_TRUE(waitFor([&] {
        const std::string& log = program.log();
        const size_t at = log.find(places, beforeDrop);
        if (at == std::string::npos) return false;
        where = log.substr(at + places.size(), log.find('\n', at) - at - places.size());
        return true;
    })) << program.log().substr(beforeDrop);
    double released[3] = {0.0, 0.0, 0.0};
    ASSERT_EQ(std::sscanf(where.c_str(), "%lf; %lf; %lf.", &released[0], &released[1], &released[2]), 3) << where;
    ASSERT_EQ(where.find("where they were"), std::string::npos) << "the view says the lines did not move";

    std::vector<std::string> lines = car.saved();
    const std::vector<std::string> original = linesOf(car.original);
    ASSERT_EQ(lines.size(), original.size());
    const std::vector<std::string> before = wordsOf(original[copiedRow]);
    const std::vector<std::string> after = wordsOf(lines[copiedRow]);
    ASSERT_EQ(after.size(), before.size()) << lines[copiedRow];
    // The grid stands at the origin: its coordinates are the model's.
    int onGrid = 0;
    int unchanged = 0;
    // The normal move stepping: 10 along X and Z, 8 along Y.
    const double steps[3] = {10.0, 8.0, 10.0};
    for (int axis = 0; axis < 3; axis++) {
        const double value = std::stod(after[size_t(2 + axis)]);
        EXPECT_NEAR(value, released[axis], 1e-3) << "not where the release put it: " << lines[copiedRow];
        onGrid += std::abs(value / steps[axis] - std::round(value / steps[axis])) < 1e-6;
        unchanged += value == std::stod(before[size_t(2 + axis)]);
    }
    EXPECT_LT(unchanged, 3) << "the line did not move: " << lines[copiedRow];
    EXPECT_EQ(onGrid, 3) << "not on the move grid: " << lines[copiedRow];
    for (size_t word = 0; word < after.size(); word++) {
        if (word >= 2 && word < 5) continue;
        EXPECT_EQ(after[word], before[word]) << "the line changed more than its place: " << lines[copiedRow];
    }
    lines[copiedRow] = original[copiedRow];
    EXPECT_EQ(lines, original) << "the rest of the file is as it was";

    // One step of the history: undo gives the file back byte for byte.
    const std::string movedText = readBytes(car.model);
    ASSERT_TRUE(key("ctrl+z"));
    ASSERT_TRUE(key("ctrl+s"));
    EXPECT_TRUE(waitFor([&] { return readBytes(car.model) == car.original; }))
        << "undo did not give the file back:\n" << readBytes(car.model) << "\nmoved:\n" << movedText;
    EXPECT_EQ(program.close(), 0) << readBytes(car.home / "output.txt");
}

// Escape while a selected row is dragged in the edit view ends the drag: the
// release puts nothing anywhere, the file stays as it was and the history
// holds no step of the drag.
TEST(VornikSrcWin, EscapeEndsARowDragAndLeavesTheModelAsItWas)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    TCarSession car(data);
    TRunningProgram& program = *car.program;
    TShownRows shown;
    ASSERT_EQ(car.startOnCopiedRow(shown).rfind("1 ", 0), 0u) << program.log();
    const TWindowPicture window = program.picture();
    ASSERT_GT(window.width, editAreaLeft + editAreaMargin);
    const int middleX = (editAreaLeft + window.width - editAreaMargin) / 2;
    const int middleY = (editAreaTop + window.height - statusBarHeight) / 2;

    ASSERT_TRUE(car.dragCopiedRow(shown)) << program.log();
    ASSERT_TRUE(program.pointer(middleX - 40, middleY));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(program.pointer(middleX, middleY + 20));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const size_t beforeEscape = program.log().size();
    ASSERT_TRUE(key("Escape"));
    ASSERT_TRUE(program.pointer(middleX + 40, middleY + 30));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(program.pointer(middleX + 40, middleY + 30, "mouseup 1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::string after = program.log().substr(beforeEscape);
    EXPECT_EQ(after.find("Edit view drop places"), std::string::npos) << after;
    ASSERT_TRUE(key("ctrl+s"));
    // Time for a save that would write the file.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(readBytes(car.model), car.original);
    EXPECT_EQ(program.close(), 0) << readBytes(car.home / "output.txt");
}

}  // namespace

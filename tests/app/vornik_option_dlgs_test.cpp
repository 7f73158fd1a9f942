// The editing commands that ask for their options, in the real program: the
// selection mirrored with the mirror dialog's default answer, the selection
// moved into a new MPD sub-model, sub-files detached into the model's own
// folder (a name that would lead out of it is refused, and nothing is
// written outside), a pasted block holding STEP and comment lines inserted
// whole under the standing copy and paste answers, a movement step changed
// in the grid stepping dialog, opened from its menu, moving the selection
// by the new step, a movement preset chosen in the Grid menu, marked there
// and moving the selection by its step, the shadow header options kept as their dialog set them,
// the header dialog opened from the Session menu, whose edit one undo
// takes back, and the same dialog on a path part, whose "Path" page edits
// the path's options and length constraints. Each dialog is answered by the scripted answers, which work
// the real dialog's controls and press its button; each change is checked
// in the saved file, the shadow header options in the settings the program
// writes as it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/byte_files.h"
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

constexpr auto optionsModelWait = std::chrono::minutes(3);
constexpr auto optionsKeyPause = std::chrono::milliseconds(400);
// The edit area right of the source window, and keys for the commands that
// have none of their own (F6: the front view, F9: the shadow header options).
const char* const optionsLayout = "mainLayout=[ver 275 [hor 250 [srcWin] [partBin]] [editArea]]\n";
// The menu bar's "Session" button, and the Session menu's "Edit header .."
// row (separators counted) among the rows the menu window shows at the
// program's first window size.
constexpr int sessionButtonX = 80;
constexpr int sessionButtonY = 17;
constexpr int sessionRowsShown = 21;
constexpr int editHeaderRow = 8;
// F10 opens the Grid menu.
// F04: the file clean-up, F02: the missing files of the current session.
const char* const optionsKeys =
    "[globalHotKeys]\nedit_autoShadowHeaderGenCfg=F09\nfile_clean=F04\n[editSesHotKeys]\neditSes_selMove2Sf=F07\n"
    "editSes_SelDetach=F08\neditSes_missingFilesDlg=F02\n[editWinHotKeys]\neditWin_viewAngleFront=F06\n"
    "[menuOpen]\ngrid=F10\n";

std::string crlf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

class VornikOptionDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* root = std::getenv("VORNIK_TEST_DATA");
        if (root && *root) data = root;
        fs::create_directories(models);
    }
    void TearDown() override
    {
        if (program && !program->ended) EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");
    }

    void writeSettings(const std::string& extra = std::string())
    {
        const fs::path config = home.path() / ".vornik";
        fs::create_directories(config);
        const fs::path library = data / "ldraw" / "complete.zip";
        std::ofstream(config / "main.cfg") << "[envMan]\n" << optionsLayout << extra << "<LDrawPaths>\noff->"
                                           << library.string() << "\n";
        seedPreparedInventory(config, library);
        std::ofstream(config / "main.hkc") << optionsKeys;
    }

    // The program on the model, its dialogs answered as given.
    void start(const fs::path& model, const std::string& answers)
    {
        const fs::path file = home.path() / "answers.txt";
        std::ofstream(file) << answers;
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()}, file);
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        ASSERT_TRUE(waitFor([&] { return program->logHas("LDraw file load | " + model.string() + " | Done"); },
                            optionsModelWait))
            << program->log();
        program->settledPicture([](const TWindowPicture&) { return true; }, optionsModelWait);
        // Keys go to the view under the pointer.
        ASSERT_TRUE(program->pointer(editAreaLeft + 100, editAreaTop + 100));
    }

    static bool key(const std::string& name) { return pressKey(name); }

    bool logHas(const std::string& text) const
    {
        return waitFor([&] { return program->logHas(text); });
    }

    // Saves and waits until the file differs from before; its text then.
    std::string save(const fs::path& model, const std::string& before) { return saveChanged(model, before); }

    void selectAll()
    {
        ASSERT_TRUE(key("ctrl+a"));
        ASSERT_TRUE(logHas("Selection now holds")) << program->log();
    }

    fs::path copyModel(const char* name)
    {
        const fs::path copy = models / name;
        fs::copy_file(data / "models" / name, copy);
        return copy;
    }

    // Clicks the Session menu's "Edit header .." row.
    void openHeaderFromSessionMenu()
    {
        ASSERT_TRUE(program->pointer(sessionButtonX, sessionButtonY, "click 1"));
        const TOpenedMenu menu = waitForMenu(*program, "Session", 1);
        ASSERT_GE(menu.x, 0) << program->log();
        program->settledPicture([](const TWindowPicture&) { return true; });
        ASSERT_TRUE(clickAt(*program, menu.x + rowX, menu.rowY(sessionRowsShown, editHeaderRow)));
    }

    void shot(const char* name)
    {
        program->settledPicture([](const TWindowPicture&) { return true; });
        program->screenshot(name);
    }

    fs::path data;
    TempDir home;
    fs::path models = home.path() / "models";
    std::unique_ptr<TRunningProgram> program;
};

TEST_F(VornikOptionDialogs, MirrorWithTheDefaultAnswerMirrorsTheSelectionAcrossX)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings();
    const fs::path model = copyModel("car.mpd");
    const std::string original = readBytes(model);
    ASSERT_NO_FATAL_FAILURE(start(model, "dialog accept\n"));
    ASSERT_NO_FATAL_FAILURE(selectAll());
    ASSERT_TRUE(key("x"));
    ASSERT_TRUE(logHas("Scripted answer \"accept \" to the dialog dialog \"Mirror options\"")) << program->log();
    const std::string saved = save(model, original);
    ASSERT_NE(saved, original) << program->log();
    const std::vector<std::string> before = linesOf(original);
    const std::vector<std::string> after = linesOf(saved);
    ASSERT_EQ(after.size(), before.size());
    // The car is symmetric about x = 0: every part left or right of the
    // middle now stands at the other side.
    int flipped = 0;
    for (size_t i = 0; i < before.size(); i++) {
        const std::vector<std::string> was = wordsOf(before[i]);
        const std::vector<std::string> now = wordsOf(after[i]);
        if (was.size() != 15 || was[0] != "1" || now.size() != 15) continue;
        const double x = std::stod(was[2]);
        if (x == 0) continue;
        EXPECT_DOUBLE_EQ(std::stod(now[2]), -x) << before[i] << " became " << after[i];
        flipped++;
    }
    EXPECT_GT(flipped, 0);
    shot("opsdlg-mirrored-car.png");
}

TEST_F(VornikOptionDialogs, MoveToSubfileMakesANewMPDSubModelHoldingTheSelection)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings();
    const fs::path model = copyModel("car.mpd");
    const std::string original = readBytes(model);
    ASSERT_NO_FATAL_FAILURE(start(model, "dialog accept\ndialog discard\n"));
    ASSERT_NO_FATAL_FAILURE(selectAll());
    ASSERT_TRUE(key("F7"));
    ASSERT_TRUE(logHas("to the dialog dialog \"Move selection to new submodel\"")) << program->log();
    const std::string saved = save(model, original);
    const std::vector<std::string> lines = linesOf(saved);
    std::vector<std::string> files;
    for (const std::string& line : lines) {
        if (line.rfind("0 FILE ", 0) == 0) files.push_back(line.substr(7));
    }
    ASSERT_EQ(files.size(), 2u) << saved;
    EXPECT_EQ(files[0], "car.ldr");
    // The main model holds one reference to the new sub-model in place of
    // its parts, which the sub-model holds.
    int mainRefs = 0;
    int subParts = 0;
    bool inSub = false;
    for (const std::string& line : lines) {
        if (line == "0 FILE " + files[1]) inSub = true;
        if (line.rfind("1 ", 0) != 0) continue;
        if (inSub) {
            subParts++;
        } else {
            mainRefs++;
            EXPECT_EQ(wordsOf(line).back(), files[1]) << line;
        }
    }
    EXPECT_EQ(mainRefs, 1) << saved;
    EXPECT_EQ(subParts, countOf(original, "\n1 ")) << saved;
}

// A sub-file's name from the document becomes a path: one that would lead
// out of the model's folder is refused and nothing is written outside it; a
// plain one is written beside the model, through a temporary file.
TEST_F(VornikOptionDialogs, DetachWritesOnlyInsideTheModelsFolder)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings();
    const fs::path model = models / "hostile.mpd";
    const std::string original =
        crlf({"0 FILE main.ldr", "0 Main", "0 Name: main.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 ../x.ldr",
              "1 1 40 0 0 1 0 0 0 1 0 0 0 1 good.ldr", "0 NOFILE", "0 FILE ../x.ldr", "0 X", "0 Name: ../x.ldr",
              "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 NOFILE", "0 FILE good.ldr", "0 Good", "0 Name: good.ldr",
              "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3003.dat", "0 NOFILE"});
    writeBytes(model, original);
    // The load tells that it corrected the reference's separators. Refused
    // with the model's folder, asked again, then with a prefix: the name
    // still leads out; the user gives up.
    ASSERT_NO_FATAL_FAILURE(start(model, "message ok\nconfirm yes\ndialog accept\nmessage ok\ndialog accept prefix=p-\n"
                                         "message ok\ndialog discard\n"));
    ASSERT_NO_FATAL_FAILURE(selectAll());
    ASSERT_TRUE(key("F8"));
    ASSERT_TRUE(logHas("Scripted answer \"discard \" to the dialog dialog \"Subfiles detachment options\""))
        << program->log();
    EXPECT_EQ(countOf(program->log(), "can not be used as a file name"), 2u) << program->log();
    EXPECT_FALSE(fs::exists(home.path() / "x.ldr"));
    EXPECT_FALSE(fs::exists(home.path() / "p-x.ldr"));
    EXPECT_FALSE(fs::exists(models / "good.ldr")) << "nothing is written before every name is accepted";
    EXPECT_EQ(program->close(), 0);

    // Without the hostile sub-file the detachment goes through.
    const std::string plain =
        crlf({"0 FILE main.ldr", "0 Main", "0 Name: main.ldr", "1 1 40 0 0 1 0 0 0 1 0 0 0 1 good.ldr", "0 NOFILE",
              "0 FILE good.ldr", "0 Good", "0 Name: good.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3003.dat", "0 NOFILE"});
    writeBytes(model, plain);
    ASSERT_NO_FATAL_FAILURE(start(model, "confirm yes\ndialog accept\n"));
    ASSERT_NO_FATAL_FAILURE(selectAll());
    ASSERT_TRUE(key("F8"));
    ASSERT_TRUE(waitFor([&] { return fs::exists(models / "good.ldr"); })) << program->log();
    const std::string saved = save(model, plain);
    EXPECT_EQ(saved.find("0 FILE good.ldr"), std::string::npos) << saved;
    EXPECT_NE(saved.find("1 1 40 0 0 1 0 0 0 1 0 0 0 1 good.ldr"), std::string::npos) << saved;
    EXPECT_NE(readBytes(models / "good.ldr").find("3003.dat"), std::string::npos);
    for (const fs::directory_entry& entry : fs::directory_iterator(models)) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
}

TEST_F(VornikOptionDialogs, APastedBlockWithStepAndCommentLinesGoesInWhole)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings();
    const fs::path model = models / "box.ldr";
    const std::string original = crlf({"0 Box", "0 Name: box.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    writeBytes(model, original);
    const fs::path block = home.path() / "block.txt";
    writeBytes(block, "0 STEP\n1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3003.dat\n0 a pasted note\n0 STEP\n");
    ASSERT_EQ(std::system(("xclip -selection clipboard -loops 1 " + block.string() + " &").c_str()), 0);
    std::this_thread::sleep_for(optionsKeyPause);
    // Shown the main line's position, dropped unasked, and asked about the
    // STEP lines, with "No" chosen, and the comment line, with "Yes" chosen;
    // the user keeps the comment.
    ASSERT_NO_FATAL_FAILURE(start(model, "dialog accept 10=no\n"));
    ASSERT_TRUE(key("ctrl+v"));
    ASSERT_TRUE(logHas("to the dialog dialog \"Copy paste options\" (), shown with \"7=always 9=no 10=yes\"."))
        << program->log();
    ASSERT_TRUE(program->pointer(editAreaLeft + 150, editAreaTop + 150, "click 1"));
    std::this_thread::sleep_for(optionsKeyPause);
    const std::string saved = save(model, original);
    EXPECT_EQ(countOf(saved, "0 STEP\r\n"), 2u) << saved;
    EXPECT_EQ(countOf(saved, "0 a pasted note\r\n"), 1u) << saved;
    EXPECT_EQ(countOf(saved, "3003.dat\r\n"), 1u) << saved;
    EXPECT_FALSE(program->logHas("Nothing suitable could be added to the current subfile.")) << program->log();
}

TEST_F(VornikOptionDialogs, TheSessionMenusHeaderDialogWritesTheHeaderAndUndoTakesItBack)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings();
    const fs::path model = copyModel("car.mpd");
    const std::string original = readBytes(model);
    // The new description and a history line; then, with no default author
    // set yet, the offer of the header's author as the default is declined.
    ASSERT_NO_FATAL_FAILURE(start(model,
                                  "dialog accept description=\"Car with a new header\" pages=History "
                                  "historyAdd=1 historyText=\"Header edited\"\nnotice no\n"));
    ASSERT_NO_FATAL_FAILURE(openHeaderFromSessionMenu());
    ASSERT_TRUE(logHas("to the dialog dialog \"Edit header\"")) << program->log();
    ASSERT_TRUE(logHas("to the notice dialog")) << program->log();

    // Keys go to the view under the pointer.
    ASSERT_TRUE(program->pointer(editAreaLeft + 300, editAreaTop + 300));
    const std::string saved = save(model, original);
    const std::vector<std::string> lines = linesOf(saved);
    ASSERT_GE(lines.size(), 4u) << program->log();
    EXPECT_EQ(lines[0], "0 FILE car.ldr");
    EXPECT_EQ(lines[1], "0 Car with a new header");
    const auto history = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("0 !HISTORY ", 0) == 0 && line.find("Header edited") != std::string::npos;
    });
    EXPECT_NE(history, lines.end()) << saved;
    shot("opsdlg-header-accepted.png");

    // One undo takes the whole header edit back.
    ASSERT_TRUE(key("ctrl+z"));
    const std::string undone = save(model, saved);
    EXPECT_EQ(linesOf(undone), linesOf(original));
}

// The Preferences menu's "Editing" row and its "Grid stepping .." row.
constexpr int editPrefsRow = 2;
constexpr int gridCfgRow = 1;

TEST_F(VornikOptionDialogs, AMovementStepChangedInTheGridSteppingDialogMovesTheSelectionByIt)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings();
    const fs::path model = models / "box.ldr";
    const std::string original = crlf({"0 Box", "0 Name: box.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    writeBytes(model, original);
    // The session moves with the third movement preset, "Normal" (X step
    // 10); its X step becomes 30.
    ASSERT_NO_FATAL_FAILURE(start(model, "dialog accept move.3.xstep=30\n"));

    const TPrefsSubMenu editing = openPreferencesSubMenu(*program, editPrefsRow, "Editing");
    ASSERT_GT(editing.menu.width, 0) << program->describeScreen() << program->log();
    shot("opsdlg-editing-menu.png");
    ASSERT_TRUE(program->pointer(editing.menu.x + rowX, editing.rowY(gridCfgRow), "click 1"));
    ASSERT_TRUE(logHas("Scripted answer \"accept move.3.xstep=30\" to the dialog dialog \"Grid stepping\"")) << program->log();
    EXPECT_TRUE(program->logHas("3=Normal,10,8,10,4,6,4,10")) << "the dialog opened with the presets";

    // Seen from the front, the right arrow key in move mode moves the
    // selection one step along X.
    ASSERT_TRUE(program->pointer(editAreaLeft + 100, editAreaTop + 100));
    ASSERT_NO_FATAL_FAILURE(selectAll());
    for (const char* name : {"F6", "m", "Right"}) ASSERT_TRUE(key(name));
    shot("opsdlg-moved-by-new-step.png");
    const std::string saved = save(model, original);
    const std::vector<std::string> lines = linesOf(saved);
    ASSERT_EQ(lines.size(), 3u) << saved;
    const std::vector<std::string> part = wordsOf(lines[2]);
    ASSERT_EQ(part.size(), 15u) << lines[2];
    EXPECT_DOUBLE_EQ(std::fabs(std::stod(part[2])), 30.0) << lines[2];
    EXPECT_EQ(part[3], "0") << lines[2];
    EXPECT_EQ(part[4], "0") << lines[2];
}

// The Grid menu's rows: the two snapping switches, the "Position" heading
// and the eight movement presets, the "Rotation" heading and the six
// rotation presets.
constexpr int gridMenuRows = 18;
constexpr int firstMovePresetRow = 3;
constexpr int normalPreset = 2;
constexpr int largePreset = 3;
// Pixels right of the menu window where keys go to the edit view.
constexpr int rightOfMenu = 20;

TEST_F(VornikOptionDialogs, AMovementPresetChosenInTheGridMenuIsMarkedAndMovesTheSelectionByItsStep)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings();
    const fs::path model = models / "box.ldr";
    const std::string original = crlf({"0 Box", "0 Name: box.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    writeBytes(model, original);
    ASSERT_NO_FATAL_FAILURE(start(model, ""));

    // The menu opens at the pointer and marks the session's preset, the
    // third, "Normal" (X step 10).
    ASSERT_TRUE(key("F10"));
    const TOpenedMenu grid = waitForMenu(*program, "Grid", 1);
    ASSERT_GT(grid.width, 0) << program->log();
    const int rowHeight = grid.rowHeight(gridMenuRows);
    const auto presetIsCurrent = [&](int preset) {
        return rowIsCurrent(*program, grid, rowHeight, firstMovePresetRow + preset);
    };
    EXPECT_TRUE(waitFor([&] { return presetIsCurrent(normalPreset); })) << program->log();
    EXPECT_FALSE(presetIsCurrent(largePreset));

    // "Large" (X step 20) chosen: the menu stays and marks it instead.
    ASSERT_TRUE(clickAt(*program, grid.x + rowX, grid.rowMiddle(rowHeight, firstMovePresetRow + largePreset)));
    EXPECT_TRUE(waitFor([&] { return presetIsCurrent(largePreset); })) << program->log();
    EXPECT_FALSE(presetIsCurrent(normalPreset));
    shot("opsdlg-grid-menu.png");

    // Seen from the front, the right arrow key in move mode moves the
    // selection one step of the chosen preset along X.
    ASSERT_TRUE(program->pointer(grid.x + grid.width + rightOfMenu, editAreaTop + 100));
    ASSERT_NO_FATAL_FAILURE(selectAll());
    for (const char* name : {"F6", "m", "Right"}) ASSERT_TRUE(key(name));
    const std::string saved = save(model, original);
    const std::vector<std::string> lines = linesOf(saved);
    ASSERT_EQ(lines.size(), 3u) << saved;
    const std::vector<std::string> part = wordsOf(lines[2]);
    ASSERT_EQ(part.size(), 15u) << lines[2];
    EXPECT_DOUBLE_EQ(std::fabs(std::stod(part[2])), 20.0) << lines[2];
}

// The shadow header options, set in their dialog, are what the program
// keeps in its settings when it ends.
TEST_F(VornikOptionDialogs, ShadowHeaderOptionsAcceptedInTheirDialogAreKeptInTheSettings)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings();
    const fs::path model = models / "box.ldr";
    writeBytes(model, crlf({"0 Box", "0 Name: box.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"}));
    ASSERT_NO_FATAL_FAILURE(start(model, "dialog accept custom=1 user=builder userIsLDraw=1 license=CC0 "
                                         "hisCoolDown=3\n"));
    ASSERT_TRUE(key("F9"));
    ASSERT_TRUE(logHas("to the dialog dialog \"Shadow header generation options\" (), shown with "
                       "\"format=official author= user= license=CC BY-SA 4.0, see LICENSE.md userIsLDraw=0"))
        << program->log();
    EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");
    const std::string settings = readBytes(home.path() / ".vornik" / "main.cfg");
    const size_t group = settings.find("[autoShadowHeader]");
    ASSERT_NE(group, std::string::npos) << settings;
    const std::string keys = settings.substr(group, settings.find("\n[", group + 1) - group);
    for (const char* line : {"format=free", "user=builder", "userIsLDraw=true", "license=CC0", "hisCoolDown=3"}) {
        EXPECT_NE(keys.find(std::string("\n") + line + "\n"), std::string::npos) << line << " in\n" << keys;
    }
}

}  // namespace

namespace {

// A straight hose part of 100 units (40 mm) covered by bricks, with one
// length constraint.
const std::vector<std::string> hosePart = {
    "0 Hose", "0 Name: hose.dat", "0 Author: Tester", "0 !VORNIK CONTENT [type=path]", "",
    "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
    "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]",
    "0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsStat]",
    "0 !VORNIK PATH_LENGTH [lenTarget=40mm] [lenMargin=2] [partName=hose40.dat]"};

}  // namespace

TEST_F(VornikOptionDialogs, TheHeaderDialogOfAPathPartEditsItsOptionsOnThePathPage)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings();
    const fs::path model = models / "hose.dat";
    const std::string original = crlf(hosePart);
    writeBytes(model, original);
    // The curve step, the loop and the display kind, the constraint's part
    // name and a second constraint; the default author offer is declined.
    ASSERT_NO_FATAL_FAILURE(start(model,
                                  "dialog accept pages=Path curveStep=2 looped=1 displayKind=L lengths=0 "
                                  "partName=hose41.dat newLength=1 lenTarget=120 partName=hose120.dat\nnotice no\n"));
    // The session's tab tells the part's length.
    EXPECT_TRUE(logHas("Session tab bar shows \"Hose (hose.dat) (Length=40 mm)\".")) << program->log();
    ASSERT_NO_FATAL_FAILURE(openHeaderFromSessionMenu());
    ASSERT_TRUE(logHas("to the dialog dialog \"Edit header\"")) << program->log();
    EXPECT_FALSE(program->logHas("sets no control")) << program->log();
    // Keys go to the view under the pointer.
    ASSERT_TRUE(program->pointer(editAreaLeft + 300, editAreaTop + 300));
    const std::string saved = save(model, original);
    const std::vector<std::string> lines = linesOf(saved);
    for (const char* line : {"0 !VORNIK CONTENT [type=path] [addFallBack=default] [quality=notSet] [looped=true] "
                             "[displayKind=L] [curveStep=2] [displayLenCor=0]",
                             "0 !VORNIK PATH_LENGTH [lenTarget=40mm] [lenMargin=2] [partName=hose41.dat]",
                             // A new item of the page has no margin.
                             "0 !VORNIK PATH_LENGTH [lenTarget=120] [lenMargin=0] [partName=hose120.dat]"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << saved;
    }
    shot("opsdlg-path-header.png");
}

namespace {

// The lines of a text, each without its line end; crlfEnds counts the lines
// that ended with CR LF.
std::vector<std::string> splitLines(const std::string& text, int* crlfEnds = nullptr)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const bool cr = !line.empty() && line.back() == '\r';
        if (cr) line.pop_back();
        if (crlfEnds) *crlfEnds += cr;
        lines.push_back(line);
    }
    return lines;
}

// The real model made messy as a hand-edited file is: blanks doubled inside
// and left behind lines, line ends mixed, one sub-file without its author,
// one without its licence, one with its name line after the author.
std::string messyCopy(const std::string& text)
{
    std::string messy;
    std::string subFile;
    int number = 0;
    for (std::string line : splitLines(text)) {
        if (line.starts_with("0 FILE ")) subFile = line.substr(7);
        if (subFile == "889 - Truck - Radar dish.ldr" && line.starts_with("0 Author:")) continue;
        if (subFile == "889 - Minifig.ldr" && line.starts_with("0 !LICENSE")) continue;
        if (line.starts_with("1 ")) {
            // Between the fourteen numbers only: the name may hold blanks of its own.
            std::string spaced;
            int fields = 0;
            for (char c : line) {
                const bool between = c == ' ' && fields < 14;
                fields += c == ' ';
                spaced += between ? std::string("   ") : std::string(1, c);
            }
            line = spaced;
        }
        if (number % 3 == 1) line += "  \t ";
        messy += line + (number % 2 ? "\n" : "\r\n");
        number++;
    }
    // The name line of the first sub-file moved behind its author line.
    const std::string name = "0 Name: 889 - Rader Truck.ldr";
    const size_t at = messy.find(name);
    const size_t lineEnd = messy.find('\n', at) + 1;
    const std::string nameLine = messy.substr(at, lineEnd - at);
    messy.erase(at, lineEnd - at);
    const size_t author = messy.find("0 Author:");
    messy.insert(messy.find('\n', author) + 1, nameLine);
    return messy;
}

// The file clean-up, reached by its key, on a messy copy of a real model,
// with the OMR preset whose prefix dialog gets the set number and name:
// every sub-file gets the OMR name, its name line and its description
// follow it, the references follow the new names, the header lines come in
// the official order, a missing author and licence are filled in and the
// ones there kept, the line ends come out alike, and no part line is lost.
// Blanks inside and behind the lines are the user's: the preset leaves them.
TEST_F(VornikOptionDialogs, TheOmrCleanUpOfAMessyRealModelGivesWhatThePresetPromises)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings("[editing]\ndefAuthor=Cleanup Tester\ndefUser=ctester\ndefUserIsLDraw=true\n");
    const std::string original = readBytes(data / "models" / "889-1-RadarTruck.mpd");
    const fs::path model = models / "radar.mpd";
    const std::string messy = messyCopy(original);
    writeBytes(model, messy);
    ASSERT_NO_FATAL_FAILURE(start(model, "dialog accept omrSettings=1\n"
                                         "dialog accept setNumber=889-1 \"setName=Radar Truck\"\nconfirm yes\n"));
    ASSERT_TRUE(key("F4"));
    ASSERT_TRUE(waitFor([&] { return readBytes(model) != messy; }, optionsModelWait)) << program->log();
    ASSERT_TRUE(logHas("Scripted answer \"yes \" to the confirm dialog")) << program->log();
    const std::string& log = program->log();
    // The changes were listed before the run.
    EXPECT_NE(log.find("Rename \"889 - Truck.ldr\" to \"889-1 - Radar Truck - Truck.ldr\""), std::string::npos) << log;
    EXPECT_EQ(program->close(), 0);

    int crlfEnds = 0;
    const std::string cleaned = readBytes(model);
    const std::vector<std::string> lines = splitLines(cleaned, &crlfEnds);
    EXPECT_EQ(crlfEnds, int(lines.size())) << "line ends are mixed";
    const std::string prefix = "889-1 - Radar Truck - ";
    const std::vector<std::string> expectedFiles = {prefix + "Rader Truck.ldr", prefix + "Truck.ldr",
                                                    prefix + "Truck - Radar dish.ldr", prefix + "Minifig.ldr"};
    std::vector<std::string> files;
    size_t partLines = 0;
    for (size_t i = 0; i < lines.size(); i++) {
        const std::string& line = lines[i];
        if (line.starts_with("1 ")) {
            partLines++;
            // A sub-model is referred to by its new name only.
            if (line.find(" - ") != std::string::npos) EXPECT_NE(line.find(prefix), std::string::npos) << line;
        }
        if (!line.starts_with("0 FILE ")) continue;
        const std::string name = line.substr(7);
        files.push_back(name);
        // The official order: description, name, author, then the rest.
        ASSERT_LT(i + 3, lines.size());
        const std::string stem = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        EXPECT_EQ(lines[i + 1], "0 Radar Truck - " + stem) << name;
        EXPECT_EQ(lines[i + 2], "0 Name: " + name);
        EXPECT_TRUE(lines[i + 3].starts_with("0 Author: ")) << name << ": " << lines[i + 3];
    }
    EXPECT_EQ(files, expectedFiles);
    size_t originalParts = 0;
    for (const std::string& line : splitLines(original)) originalParts += line.starts_with("1 ");
    EXPECT_EQ(partLines, originalParts);
    // The missing author and licence filled in, the others kept.
    EXPECT_NE(cleaned.find("0 Author: Cleanup Tester [ctester]"), std::string::npos) << cleaned;
    EXPECT_EQ(countOf(cleaned, "0 Author: Willy Tschager [Holly-Wood]"), 3u);
    EXPECT_EQ(countOf(cleaned, "0 !LICENSE Licenced under CC BY 4.0 : see CAreadme.txt"), 1u) << cleaned;
    EXPECT_EQ(countOf(cleaned, "0 !LICENSE Redistributable under CCAL version 2.0 : see CAreadme.txt"), 3u);
    for (const fs::directory_entry& entry : fs::directory_iterator(models)) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
}

// The missing files of a model whose sub-model uses a part the library
// lacks are listed under the sub-model; choosing the part there switches to
// the sub-model's session and selects its references to it, which Delete
// then removes from that sub-model only.
TEST_F(VornikOptionDialogs, AMissingPartChosenUnderItsSubModelIsSelectedInTheSubModelsSession)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings();
    const fs::path model = models / "gaps.mpd";
    const std::string original =
        crlf({"0 FILE main.ldr", "0 Main", "0 Name: main.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 sub.ldr", "0 NOFILE",
              "0 FILE sub.ldr", "0 Sub", "0 Name: sub.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
              "1 2 0 -24 0 1 0 0 0 1 0 0 0 1 nosuchpart.dat", "1 1 0 -48 0 1 0 0 0 1 0 0 0 1 3003.dat",
              "1 2 0 -72 0 1 0 0 0 1 0 0 0 1 nosuchpart.dat", "0 NOFILE"});
    writeBytes(model, original);
    // Rows from 0: the sub-model's entry, then its missing part.
    ASSERT_NO_FATAL_FAILURE(start(model, "list pick 1\n"));
    ASSERT_NO_FATAL_FAILURE(selectAll());
    // Into the sub-model's session and back, so that it has one of its own;
    // each key once the tab of the one before it shows.
    const auto tabShown = [&](const char* tab, size_t times) {
        return waitFor([&] { return countOf(program->log(), std::string("Session tab bar shows \"") + tab + "\"") >= times; });
    };
    ASSERT_TRUE(key("shift+End"));
    ASSERT_TRUE(tabShown("Sub (gaps.mpd?sub.ldr)", 1)) << program->log();
    ASSERT_TRUE(key("End"));
    ASSERT_TRUE(tabShown("Main (gaps.mpd?main.ldr {M})", 2)) << program->log();
    ASSERT_TRUE(key("F2"));
    ASSERT_TRUE(logHas("Scripted answer \"pick 1\" to the list dialog \"Missing LDraw file dependencies for the current "
                       "model\" (" + models.string() + "/gaps.mpd?sub.ldr |   nosuchpart.dat)"))
        << program->log();
    // The sub-model's tab shows a second time: its session is current again.
    ASSERT_TRUE(tabShown("Sub (gaps.mpd?sub.ldr)", 2)) << program->log();
    ASSERT_TRUE(logHas("Selection now holds 2 items.")) << program->log();
    ASSERT_TRUE(key("Delete"));
    const std::string saved = save(model, original);
    EXPECT_EQ(saved.find("nosuchpart.dat"), std::string::npos) << saved;
    EXPECT_NE(saved.find("1 4 0 0 0 1 0 0 0 1 0 0 0 1 sub.ldr"), std::string::npos) << saved;
    EXPECT_NE(saved.find("3001.dat"), std::string::npos) << saved;
    EXPECT_NE(saved.find("3003.dat"), std::string::npos) << saved;
}

}  // namespace

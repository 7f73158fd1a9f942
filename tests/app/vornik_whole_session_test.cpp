// A whole session of the real program as a new user has it, in one home and
// on one model. The first start without settings is pointed at the folder of
// complete.zip and logs no error; the bins show the groups they were seeded
// with, the File menu's Example menu the four shipped examples and the
// Scripts menu the two shipped global scripts. The new model's header gets a
// history entry, and the model is built as a new user builds it (bricks
// snapped in their colours, a turn, two steps, a sub-model, a hose). A
// source window opened from the View menu shows the history line, whose
// properties a middle click on its row opens and changes. The shipped part
// count macro runs from its script's menu, and again by the key the hot key
// dialog gave it. The view's picture, POV-Ray scene, Collada file and glTF
// file are exported through the Export menu and their dialogs, each passing
// its outside check. Saved, the model is read by LeoCAD with every piece
// it places and with our silhouette from the front. The door example,
// opened from the Example menu and its script agreed to, plays its
// animation and is stopped: the file is as shipped. Quitting and starting
// again: the window and its bins, the menu bar, the recent files and the
// macro's key are as they were. Each run ends cleanly.
#include <gtest/gtest.h>
#include <wx/image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "export_program_run.h"
#include "support/assimp_info.h"
#include "support/byte_files.h"
#include "support/clean_end.h"
#include "support/collada_schema_check.h"
#include "support/gltf_validator_verdict.h"
#include "support/new_user_session.h"
#include "support/povray_render.h"
#include "support/program_menu.h"
#include "support/saved_sub_files.h"
#include "support/snap_shadow_seed.h"
#include "support/source_rows.h"
#include "support/test_data.h"
#include "support/text_count.h"
#include "support/text_lines.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;
using namespace vornik::test::newUser;

// Every menu's rows are 20 pixels high, also in a window too low for all of
// a menu's rows.
constexpr int menuRowHeight = 20;
// The File menu's Example and Recent rows; the Example menu lists the
// shipped models by name: brick_wall, door, staircase, tower.
constexpr int exampleRow = 19;
constexpr int recentRow = 18;
constexpr int exampleRows = 4;
constexpr int doorRow = 1;
// The recent files menu: "Clear", a separator, then the files, newest first.
constexpr int firstRecentFileRow = 2;
// The Scripts menu of a model without a script: the console, "Global" and
// the two shipped global scripts; the part count script's menu: reload,
// open, "Macros" and its macro.
constexpr int globalScriptRows = 4;
constexpr int partCountScriptRow = 3;
constexpr int partCountMacroRow = 3;
const char* const partCountScript = "part_count_by_colour";
const char* const partCounted = "Scripting console: Part count of ";
// The tower's count, of its main model: its four bricks and the hose, one
// part of its own, in the bricks' four colours (the hose is green as one of
// them).
const char* const towerCount = "tower.ldr?main.ldr: 5 parts in 4 colours.";
// The Preferences menu's GUI menu and its "Hotkey config .." row; the key the
// user gives the macro there.
constexpr int hotKeyDialogRow = 9;
const char* const macroKey = "F8";
const char* const macroKeyAnswer =
    "dialog accept group=macros filter=\"parts of each colour\" list=0 key=F08\n";
// The Export menu (Alt+E over the view): the frame's two rows, a separator,
// the picture and its animation, a separator, POV-Ray's two, a separator,
// Collada, a separator and glTF's two.
constexpr int exportRows = 13;
constexpr int pictureRow = 3;
constexpr int povRayRow = 6;
constexpr int colladaRow = 9;
constexpr int glTfRow = 11;
constexpr int pictureWidth = 320;
constexpr int pictureHeight = 240;
constexpr int sceneWidth = 160;
constexpr int sceneHeight = 120;
// The model covers more than 1 / n of an exported picture.
constexpr int modelShare = 20;
// The header's history entry as the new model's dialog adds it, and as the
// line's own dialog then changes it.
const char* const firstHistory = "Started a tower";
const char* const changedHistory = "A tower of four bricks";
const char* const historyUser = "Newcomer";
// The main menu's View row and that menu's "New source window".
constexpr int viewMenuRow = 2;
constexpr int sourceWindowRow = 2;
// The play button of the animation panel, in the middle of the view's
// bottom, is drawn green while the animation plays, and nothing of the door
// example is green.
constexpr int panelReach = 120;
constexpr int panelHalfWidth = 100;
constexpr auto playWait = std::chrono::seconds(20);
const char* const completed = "Export has completed successfully.";

bool isPlayGreen(unsigned long pixel)
{
    constexpr unsigned long strong = 0x90;
    constexpr unsigned long weak = 0x60;
    return ((pixel >> 8) & 0xFF) >= strong && ((pixel >> 16) & 0xFF) <= weak && (pixel & 0xFF) <= weak;
}

// Today's date as the history lines write it.
std::string todayText()
{
    const std::time_t now = std::time(nullptr);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", std::localtime(&now));
    return text;
}

// The error lines of the log, one a line.
std::string errorLines(const std::string& log)
{
    std::istringstream lines(log);
    std::string found;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("| Error") != std::string::npos) found += line + "\n";
    }
    return found;
}

// The pixels of a PNG picture unlike its top left corner's; -1 when it
// cannot be read or has another size.
int modelPixels(const fs::path& file, int width, int height)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    if (!image.LoadFile(file.string(), wxBITMAP_TYPE_PNG)) return -1;
    if (image.GetWidth() != width || image.GetHeight() != height) return -1;
    const unsigned char* rgb = image.GetData();
    int count = 0;
    for (int i = 0; i < width * height; ++i) {
        if (rgb[i * 3] != rgb[0] || rgb[i * 3 + 1] != rgb[1] || rgb[i * 3 + 2] != rgb[2]) count++;
    }
    return count;
}

// The part of a picture in the box, row by row.
std::vector<unsigned long> pixelsIn(const TWindowPicture& shown, int left, int top, int right, int bottom)
{
    std::vector<unsigned long> out;
    for (int y = top; y < std::min(bottom, shown.height); y++) {
        for (int x = left; x < std::min(right, shown.width); x++) out.push_back(shown.at(x, y));
    }
    return out;
}

// The part bin's top level shows the search, favourites, history and
// overview groups first; the overview shows what the current model uses, and
// the cell last opened is outlined as current.
constexpr int searchCell = 0;
constexpr int overviewCell = 3;
// The part pictures of the bin, drawn anew at a start, may differ from
// before in a few pixels of their edges, fewer than 1 / n of the column's.
constexpr size_t redrawnShare = 200;

class VornikWholeSession : public TNewUserSession, public ::testing::Test {
protected:
    // What the bins show that a restart keeps: the left column, without the
    // part bin's cells that follow the session (the current mark, the
    // current model's overview).
    std::vector<unsigned long> binsShown(const TWindowPicture& shown) const
    {
        TWindowPicture kept = shown;
        for (const int cell : {searchCell, overviewCell}) {
            const int x = cellX(cell % 2) - cellSize / 2;
            const int y = cellY(cell / 2) - cellSize / 2;
            for (int row = y; row < y + cellSize; row++) {
                for (int column = x; column < x + cellSize; column++) {
                    kept.pixels[size_t(row) * size_t(kept.width) + size_t(column)] = 0;
                }
            }
        }
        return pixelsIn(kept, 0, menuBarHeight, columnWidth, windowHeight - statusBarHeight);
    }

    // A click on a menu's row: the pointer comes to it first, and the click
    // once the canvas has handed the move over.
    bool clickRow(int x, int y) { return pointer(x, y) && pointer(x, y, "click 1"); }

    // Waits until the log holds the text that many times.
    bool logCount(const std::string& text, size_t times) const
    {
        return waitFor([&] { return countOf(program->log(), text) >= times; }, startWait);
    }

    // The File menu's row clicked; the menu it opens, whose caption is given.
    TOpenedMenu fromFileMenu(int row, const std::string& caption)
    {
        const TOpenedMenu file = openFileMenu(*program);
        if (file.width == 0) return {};
        program->settledPicture();
        const size_t before = menuOpenings(*program, caption);
        if (!clickRow(file.x + rowX, file.rowMiddle(menuRowHeight, row))) return {};
        const TOpenedMenu menu = waitForMenu(*program, caption, before + 1);
        if (menu.width > 0) program->settledPicture();
        return menu;
    }

    // How many rows the menu window shows.
    static int rowsOf(const TOpenedMenu& menu)
    {
        return (menu.height - captionHeight - contentExtra + rowGap) / (menuRowHeight + rowGap);
    }

    // The Example menu lists the shipped examples; Escape closes it.
    void expectExamplesListed()
    {
        const TOpenedMenu examples = fromFileMenu(exampleRow, "Example");
        ASSERT_GT(examples.width, 0) << program->log();
        program->screenshot("whole_session_examples.png");
        EXPECT_EQ(rowsOf(examples), exampleRows);
        ASSERT_TRUE(key("Escape"));
        ASSERT_TRUE(pointer(editX(), editY(), "click 1"));
    }

    // The Scripts menu of the main menu, and there the part count script's
    // own menu.
    TOpenedMenu openPartCountMenu()
    {
        const TPrefsSubMenu scripts = openMainMenuEntry(*program, scriptsRow, "Scripts");
        if (scripts.menu.width == 0) return {};
        program->screenshot("whole_session_scripts.png");
        EXPECT_EQ(rowsOf(scripts.menu), globalScriptRows);
        const int y = scripts.rowY(partCountScriptRow);
        if (!clickRow(scripts.menu.x + rowX, y)) return {};
        const TOpenedMenu script = waitForMenu(*program, partCountScript, menuOpenings(*program, partCountScript));
        if (script.width > 0) program->settledPicture();
        return script;
    }

    // The first start's log holds no error; the Example menu and the
    // Scripts menu show what the program shipped.
    void expectFirstStartSeeded()
    {
        EXPECT_EQ(errorLines(program->log()), "") << program->log();
        ASSERT_NO_FATAL_FAILURE(expectExamplesListed());
        const TOpenedMenu script = openPartCountMenu();
        ASSERT_GT(script.width, 0) << program->log();
        ASSERT_TRUE(key("Escape"));
        ASSERT_TRUE(pointer(editX(), editY(), "click 1"));
    }

    // A source window from the View menu shows the model's rows; a middle
    // click on the history line's row opens its properties, which the
    // scripted answer changes. The window's close cross closes it again.
    void changeHistoryInSourceWindow(const TSavedSubFile& main)
    {
        const TPrefsSubMenu view = openMainMenuEntry(*program, viewMenuRow, "View");
        ASSERT_GT(view.menu.width, 0) << program->log();
        const size_t logAt = program->log().size();
        ASSERT_TRUE(clickRow(view.menu.x + rowX, view.rowY(sourceWindowRow)));
        const TShownRows rows = waitForRows(*program, main.name, logAt);
        ASSERT_GT(rows.rows, 0) << program->log();
        program->settledPicture();
        program->screenshot("whole_session_source_window.png");
        sourceLeft = rows.x - sourceTextLeft;
        const auto history = std::find_if(main.lines.begin(), main.lines.end(),
                                          [](const std::string& line) { return line.starts_with("0 !HISTORY "); });
        ASSERT_NE(history, main.lines.end());
        const int row = findPointRow(*program, rows, int(history - main.lines.begin()), firstHistory, "0 !HISTORY ");
        ASSERT_GE(row, 0) << program->log();
        ASSERT_TRUE(pointer(rows.x + sourceRowTextOffset, rows.rowY(row), "click 2"));
        ASSERT_TRUE(waitFor([&] { return program->logHas("to the dialog dialog \"History line properties\""); }))
            << program->log();
        program->settledPicture();
        closeSourceWindow();
    }

    // The Export menu's row chosen over the view; its dialogs answered in
    // turn, the export ends with the message that it completed.
    void exportFromMenu(int row, size_t exports)
    {
        const size_t before = menuOpenings(*program, "Export");
        ASSERT_TRUE(pointer(editX(), editY()));
        ASSERT_TRUE(key("alt+e"));
        const TOpenedMenu menu = waitForMenu(*program, "Export", before + 1);
        ASSERT_GT(menu.width, 0) << program->log();
        program->settledPicture();
        program->screenshot("whole_session_export_menu.png");
        ASSERT_TRUE(clickRow(menu.x + rowX, menu.rowY(exportRows, row)));
        ASSERT_TRUE(logCount(messageShown(completed), exports)) << program->log();
        ASSERT_TRUE(pointer(editX(), editAreaTop + 20));
    }

    // What the macro told the console after the offset of the log: its
    // line after "Part count of "; empty when it did not come.
    std::string macroSays(size_t after) const
    {
        waitFor([&] { return program->log().find(partCounted, after) != std::string::npos; });
        const std::string log = program->log();
        const size_t at = log.find(partCounted, after);
        if (at == std::string::npos) return std::string();
        const size_t end = log.find('\n', at);
        return log.substr(at + std::string(partCounted).size(), end - at - std::string(partCounted).size());
    }

    // The scripting console, which the macro's print opened over the view,
    // closed as a window manager closes it; the keyboard back with the main
    // window, which a window manager would give it.
    void closeScriptConsole()
    {
        const std::string search = "xdotool search --all --onlyvisible --pid " + std::to_string(program->pid) +
                                    " --name '^Scripting console$' 2>/dev/null | head -1";
        const unsigned long console = std::strtoul(commandOutput(search).c_str(), nullptr, 10);
        ASSERT_NE(console, 0u) << "the macro's print did not show the console";
        ASSERT_TRUE(TRunningProgram::requestCloseOf(console));
        ASSERT_TRUE(waitFor([&] { return commandOutput(search).empty(); })) << "the console stays open";
        ASSERT_TRUE(xdotool("windowfocus --sync " + std::to_string(program->window)));
        ASSERT_TRUE(pointer(editX(), editAreaTop + 20));
        program->settledPicture();
    }

    // Whether the panel under the view shows its play button green.
    bool playShown(const TWindowPicture& shown) const
    {
        for (int y = std::max(0, shown.height - statusBarHeight - panelReach); y < shown.height - statusBarHeight; y++) {
            for (int x = editX() - panelHalfWidth; x < editX() + panelHalfWidth; x++) {
                if (isPlayGreen(shown.at(x, y))) return true;
            }
        }
        return false;
    }

    fs::path data;
};

TEST_F(VornikWholeSession, ANewUsersSessionFromTheFirstStartToTheNextKeepsWhatTheUserMade)
{
    VORNIK_REQUIRE_TEST_DATA(found);
    data = found;
    const fs::path library = data / "ldraw" / "complete.zip";
    model = home / "tower.ldr";
    const fs::path config = home / ".vornik";
    const fs::path out = home / "exports";
    const fs::path picture = out / "tower.png";
    const fs::path scene = out / "tower.pov";
    const fs::path collada = out / "tower.dae";
    const fs::path glTf = out / "tower.gltf";
    const fs::path door = config / "examples" / "door.ldr";
    const std::string header = "dialog accept pages=History historyAdd=1 historyText=\"" + std::string(firstHistory) +
                               "\"";
    const std::string answers =
        buildAnswers(data, header) +
        // the history line's own dialog
        "dialog accept user=\"" + historyUser + "\" comment=\"" + changedHistory + "\"\n" +
        // the macro's key in the hot key dialog
        macroKeyAnswer +
        // the exports: the picture, the POV-Ray scene, Collada (which first
        // says it is incomplete) and glTF
        "dialog accept" + destination(picture) + " width=" + std::to_string(pictureWidth) +
        " height=" + std::to_string(pictureHeight) + "\nprogress run\nmessage ok\n" +
        "dialog accept" + destination(scene) + " doRadiosity=0 doIni=1 imgWidth=" + std::to_string(sceneWidth) +
        " imgHeight=" + std::to_string(sceneHeight) + "\nprogress run\nmessage ok\n" +
        "message ok\ndialog accept" + destination(collada) + "\nprogress run\nmessage ok\n" +
        "dialog accept" + destination(glTf) + "\nprogress run\nmessage ok\n" +
        // the door example's script
        "confirm yes\n";
    ASSERT_NO_FATAL_FAILURE(startFirstTime(library, answers));
    ASSERT_NO_FATAL_FAILURE(expectFirstStartSeeded());

    // Built as a new user builds it; the header's history entry is the one
    // its dialog added.
    ASSERT_NO_FATAL_FAILURE(buildTower());
    const std::string today = todayText();
    const std::vector<TSavedSubFile> built = subFilesOf(readBytes(model));
    ASSERT_FALSE(built.empty());

    // The history line's properties, from its row in a source window.
    ASSERT_NO_FATAL_FAILURE(changeHistoryInSourceWindow(built[0]));
    std::string saved = save(readBytes(model));
    const std::vector<std::string> lines = linesOf(saved);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "0 !HISTORY " + today + " {" + historyUser + "} " + changedHistory),
              lines.end())
        << saved;
    EXPECT_EQ(countOf(saved, firstHistory), 0u) << saved;

    // The shipped macro from its script's menu, then by the key the hot key
    // dialog gave it: both count the tower's parts by colour.
    size_t logAt = program->log().size();
    const TOpenedMenu script = openPartCountMenu();
    ASSERT_GT(script.width, 0) << program->log();
    ASSERT_TRUE(clickRow(script.x + rowX, script.rowY(globalScriptRows, partCountMacroRow)));
    EXPECT_EQ(macroSays(logAt), towerCount) << program->log();
    ASSERT_NO_FATAL_FAILURE(closeScriptConsole());
    const TPrefsSubMenu gui = openPreferencesSubMenu(*program, guiPrefsRow, "GUI");
    ASSERT_GT(gui.menu.width, 0) << program->log();
    ASSERT_TRUE(clickRow(gui.menu.x + rowX, gui.rowY(hotKeyDialogRow)));
    ASSERT_TRUE(waitFor([&] { return program->logHas("to the dialog dialog \"Hotkey management\""); }))
        << program->log();
    ASSERT_TRUE(pointer(editX(), editAreaTop + 20));
    logAt = program->log().size();
    ASSERT_TRUE(key(macroKey));
    EXPECT_EQ(macroSays(logAt), towerCount) << program->log();
    ASSERT_NO_FATAL_FAILURE(closeScriptConsole());

    // The exports through the Export menu, each judged from outside.
    ASSERT_NO_FATAL_FAILURE(exportFromMenu(pictureRow, 1));
    EXPECT_GT(modelPixels(picture, pictureWidth, pictureHeight), pictureWidth * pictureHeight / modelShare);
    ASSERT_NO_FATAL_FAILURE(exportFromMenu(povRayRow, 2));
    if (povrayInstalled()) {
        const fs::path rendered = home / "tower-pov.png";
        const TPovRender render = povrayRender(scene, rendered, sceneWidth, sceneHeight);
        EXPECT_TRUE(render.clean()) << render.output;
        EXPECT_GT(modelPixels(rendered, sceneWidth, sceneHeight), sceneWidth * sceneHeight / modelShare);
    } else if (runningInCI()) {
        ADD_FAILURE() << "POV-Ray is missing under CI";
    }
    ASSERT_NO_FATAL_FAILURE(exportFromMenu(colladaRow, 3));
    for (const TColladaCheck& check : colladaChecks()) {
        if (!check.installed()) {
            if (runningInCI()) ADD_FAILURE() << check.tool << " is missing under CI";
            continue;
        }
        SCOPED_TRACE(check.tool);
        const TColladaVerdict verdict = check.judge(collada);
        EXPECT_TRUE(verdict.valid) << verdict.output;
    }
    int meshes = -1;
    int triangles = -1;
    const std::string log = program->log();
    const size_t holds = log.rfind("The document holds ");
    ASSERT_NE(holds, std::string::npos) << log;
    std::sscanf(log.c_str() + holds, "The document holds %d meshes with %d triangles.", &meshes, &triangles);
    if (assimpInstalled()) {
        const TAssimpInfo info = assimpInfo(collada, true);
        EXPECT_EQ(info.meshes, meshes) << info.output;
        EXPECT_EQ(info.triangles(), triangles) << info.output;
    } else if (runningInCI()) {
        ADD_FAILURE() << "assimp is missing under CI";
    }
    ASSERT_NO_FATAL_FAILURE(exportFromMenu(glTfRow, 4));
    if (glTfValidatorInstalled()) {
        const TGlTfVerdict verdict = glTfVerdict(glTf);
        EXPECT_TRUE(verdict.clean()) << verdict.output;
    } else if (runningInCI()) {
        ADD_FAILURE() << "the glTF validator is missing under CI";
    }

    // Saved; LeoCAD reads what we show.
    ASSERT_TRUE(pointer(editX(), editAreaTop + 20));
    ASSERT_TRUE(key("ctrl+s"));
    ASSERT_NO_FATAL_FAILURE(expectLeoCadReadsItAsWeDrawIt(library));
    const std::string kept = readBytes(model);

    // The door example: its script agreed to, its animation played and
    // stopped; the file is as shipped.
    const std::string shipped = readBytes(door);
    ASSERT_FALSE(shipped.empty());
    const TOpenedMenu examples = fromFileMenu(exampleRow, "Example");
    ASSERT_GT(examples.width, 0) << program->log();
    ASSERT_TRUE(clickRow(examples.x + rowX, examples.rowMiddle(menuRowHeight, doorRow)));
    ASSERT_TRUE(waitFor([&] { return program->logHas("Scripted answer \"yes \" to the confirm dialog \"Run model script\""); }))
        << program->log();
    ASSERT_TRUE(waitFor([&] { return program->logHas("Initializing LUA environment for \"" + (config / "examples" / "door.lua").string()); }))
        << program->log();
    ASSERT_TRUE(pointer(columnWidth + 20, editAreaTop + 20));
    ASSERT_TRUE(key("a"));
    program->settledPicture();
    ASSERT_TRUE(key("p"));
    EXPECT_TRUE(waitFor([&] { return playShown(program->picture()); }, playWait)) << program->log();
    program->screenshot("whole_session_door_playing.png");
    ASSERT_TRUE(key("s"));
    EXPECT_FALSE(playShown(program->settledPicture())) << "the animation plays on";
    ASSERT_TRUE(key("shift+a"));
    ASSERT_TRUE(key("ctrl+s"));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(readBytes(door), shipped);

    // What the next start must show again: the bins with the part bin at
    // its top, the window's layout and the menu bar.
    ASSERT_TRUE(pointer(cellX(upColumn), cellY(upRow), "click 1"));
    ASSERT_TRUE(pointer(editX(), editAreaTop + 20));
    const TWindowPicture before = program->settledPicture();
    program->screenshot("whole_session_before_quit.png");
    EXPECT_EQ(countOf(program->log(), "Scripted answers: no answer left"), 0u) << program->log();
    EXPECT_FALSE(program->logHas(buildingSnapShadowLog)) << "the archive it had was not taken";
    closeCleanly(*program);
    if (HasFatalFailure()) return;
    EXPECT_EQ(readBytes(model), kept);

    // Started again as the README says, without arguments.
    const int firstBinTop = binTop;
    writeBytes(home / "answers.txt", "");
    program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{}, home / "answers.txt");
    ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home / "output.txt");
    ASSERT_TRUE(waitFor([&] { return program->logHas("Partbin background syncing is done."); }, startWait))
        << program->log();
    const std::string geometry = commandOutput("xdotool getwindowgeometry --shell " + std::to_string(program->window));
    int width = 0;
    int height = 0;
    ASSERT_EQ(std::sscanf(geometry.c_str(), "WINDOW=%*u X=%d Y=%d WIDTH=%d HEIGHT=%d", &program->left, &program->top,
                          &width, &height),
              4);
    EXPECT_EQ(width, windowWidth);
    EXPECT_EQ(height, windowHeight);
    ASSERT_TRUE(pointer(editX(), editAreaTop + 20));
    const TWindowPicture again = program->settledPicture();
    program->screenshot("whole_session_after_start.png");
    binTop = -1;
    findPartBin();
    EXPECT_EQ(binTop, firstBinTop) << "the part bin is not where it was";
    EXPECT_EQ(pixelsIn(again, 0, 0, windowWidth, menuBarHeight), pixelsIn(before, 0, 0, windowWidth, menuBarHeight))
        << "the menu bar is not as it was";
    const std::vector<unsigned long> binsBefore = binsShown(before);
    const std::vector<unsigned long> binsAgain = binsShown(again);
    ASSERT_EQ(binsAgain.size(), binsBefore.size());
    size_t changed = 0;
    for (size_t i = 0; i < binsBefore.size(); i++) changed += binsAgain[i] != binsBefore[i] ? 1 : 0;
    EXPECT_LT(changed, binsBefore.size() / redrawnShare) << "the bins are not as they were";

    // The recent files, newest first: the door, then the tower, which opens
    // from there; the macro's key counts the tower's parts again.
    const TOpenedMenu recent = fromFileMenu(recentRow, "Recent");
    ASSERT_GT(recent.width, 0) << program->log();
    EXPECT_EQ(rowsOf(recent), firstRecentFileRow + 2);
    ASSERT_TRUE(clickRow(recent.x + rowX, recent.rowMiddle(menuRowHeight, firstRecentFileRow + 1)));
    ASSERT_TRUE(waitFor([&] { return program->logHas("LDraw file load | " + model.string() + " | Done"); }, startWait))
        << program->log();
    program->settledPicture();
    ASSERT_TRUE(pointer(editX(), editAreaTop + 20));
    logAt = program->log().size();
    ASSERT_TRUE(key(macroKey));
    // Read back from the file, the hose is still one part: its part type is
    // written into its generated lines, whose GENERATED line leaves it
    // without the part flag, and the macro counts generated content as one.
    EXPECT_EQ(macroSays(logAt), towerCount) << program->log();
    program->screenshot("whole_session_end.png");
    EXPECT_EQ(errorLines(program->log()), "") << program->log();
    closeCleanly(*program);
    EXPECT_EQ(countOf(program->log(), "Scripted answers: no answer left"), 0u) << program->log();
    EXPECT_EQ(readBytes(model), kept);
}

}  // namespace


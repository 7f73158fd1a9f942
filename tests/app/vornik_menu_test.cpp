// The menus of the real program under real pointer input from the X server,
// followed through the program's log: a menu bar button opens its menu at
// the button, the caption bar's home button steps to the main menu
// in place, sub menu rows open in place, a state row steps forward on a left
// click and back on a right click with its menu left open, the up button
// steps back, a press elsewhere closes unpinned menus and leaves pinned ones
// open; the start menu is shown while no model is open, its examples entry
// opening the shipped examples; the interaction mode rows
// mark the session's mode; a command that cannot do its work says why; Undo
// and Redo are greyed while there is nothing to take back or forward.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/other_window.h"
#include "support/program_keys.h"
#include "support/program_menu.h"
#include "support/running_program.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

using namespace vornik::test;

// Canvas points of the default layout: the menu bar's free right end, and a
// point of the edit area right of the left column, where no menu opened at
// the left reaches (rows that read caption and state make them wide).
constexpr int freeBarX = 780;
constexpr int freeBarY = 17;
constexpr int editAreaX = 600;
constexpr int editAreaY = 400;
// Caption bar buttons, from the menu window's top-left corner, besides the
// home button: up, and the pin's centre 45 pixels in from the right edge.
constexpr int upButtonX = 45;
constexpr int pinFromRight = 45;

// The number of rows of the menus walked besides the main menu, and the
// Preferences menu's "LDraw" row.
constexpr int prefsRows = 6;
constexpr int guiRows = 16;
constexpr int ldrawRow = 0;

// A press on the menu bar released over the edit area: its log line says
// that every earlier input has been taken.
bool pressOutsideMenus(TRunningProgram& program, size_t times)
{
    const std::string captured = "the release went to \"window of layer 1\" where it was pressed.";
    return program.pointer(freeBarX, freeBarY, "mousedown 1") &&
           program.pointer(editAreaX, editAreaY, "mouseup 1") &&
           waitFor([&] { return countOf(program.log(), captured) >= times; });
}

TEST(VornikMenu, MenuBarMenusOpenAtTheButtonStepAndCloseUnlessPinned)
{
    TempDir home;
    TRunningProgram program(home.path());
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    EXPECT_TRUE(waitFor([&] { return program.logHas("Start menu shown."); })) << program.log();

    // Opened at the button that was pressed (moved up when the canvas is too
    // low for it below the bar).
    const TOpenedMenu file = openFileMenu(program);
    ASSERT_GT(file.width, 0) << program.describeScreen() << program.log();
    EXPECT_LE(file.x, fileButtonX + menuBarHeight);

    // Home replaces the window by the main menu at the same corner.
    ASSERT_TRUE(program.pointer(file.x + homeButtonX, file.y + captionButtonY, "click 1"));
    const TOpenedMenu mainMenu = waitForMenu(program, "Main menu", 1);
    ASSERT_GT(mainMenu.width, 0) << program.log();
    // The old window closes as the new one opens, in events of their own.
    EXPECT_TRUE(waitFor([&] { return program.logHas("Menu \"File\" closed."); })) << program.log();
    EXPECT_EQ(mainMenu.x, file.x);
    EXPECT_EQ(mainMenu.y, file.y);

    // Sub menu rows open in place: Preferences, then GUI.
    ASSERT_TRUE(program.pointer(mainMenu.x + rowX, mainMenu.rowY(mainMenuRows, prefsRow), "click 1"));
    const TOpenedMenu prefs = waitForMenu(program, "Preferences", 1);
    ASSERT_GT(prefs.width, 0) << program.log();
    ASSERT_TRUE(program.pointer(prefs.x + rowX, prefs.rowY(prefsRows, guiPrefsRow), "click 1"));
    const TOpenedMenu gui = waitForMenu(program, "GUI", 1);
    ASSERT_GT(gui.width, 0) << program.log();

    // A state row steps forward on a left click and back on a right click,
    // and the menu stays open through both.
    const std::string stepped = "Menu entry now reads ";
    const int titleBarY = gui.rowY(guiRows, absFileNameRow);
    ASSERT_TRUE(program.pointer(gui.x + rowX, titleBarY, "click 1"));
    ASSERT_TRUE(waitFor([&] { return countOf(program.log(), stepped) == 1; })) << program.log();
    const std::string log = program.log();
    const std::string forward = log.substr(log.find(stepped), log.find('\n', log.find(stepped)) - log.find(stepped));
    ASSERT_TRUE(program.pointer(gui.x + rowX, titleBarY, "click 3"));
    ASSERT_TRUE(waitFor([&] { return countOf(program.log(), stepped) == 2; })) << program.log();
    const std::string back = program.log().substr(program.log().rfind(stepped));
    EXPECT_NE(back.substr(0, back.find('\n')), forward);
    EXPECT_FALSE(program.logHas("Menu \"GUI\" closed."));

    // Up steps back to Preferences, whose first row opens the LDraw menu.
    ASSERT_TRUE(program.pointer(gui.x + upButtonX, gui.y + captionButtonY, "click 1"));
    const TOpenedMenu prefsAgain = waitForMenu(program, "Preferences", 2);
    ASSERT_GT(prefsAgain.width, 0) << program.log();
    EXPECT_EQ(prefsAgain.x, gui.x);
    EXPECT_EQ(prefsAgain.y, gui.y);
    ASSERT_TRUE(program.pointer(prefsAgain.x + rowX, prefsAgain.rowY(prefsRows, ldrawRow), "click 1"));
    const TOpenedMenu ldraw = waitForMenu(program, "LDraw", 1);
    ASSERT_GT(ldraw.width, 0) << program.log();

    // A press elsewhere closes the unpinned menu.
    ASSERT_TRUE(pressOutsideMenus(program, 1));
    EXPECT_TRUE(waitFor([&] { return program.logHas("Menu \"LDraw\" closed."); })) << program.log();

    // A pinned menu stays open through the same press. The File menu's
    // closes are counted from here: opening it at the start may have taken
    // a second click on a busy machine.
    const size_t fileClosesBefore = countOf(program.log(), "Menu \"File\" closed.");
    ASSERT_TRUE(program.pointer(fileButtonX, fileButtonY, "click 1"));
    const TOpenedMenu pinned = waitForMenu(program, "File", 2);
    ASSERT_GT(pinned.width, 0) << program.log();
    // The log tells of the menu before its window is on the screen; a click
    // that comes earlier goes to the window below.
    program.settledPicture();
    ASSERT_TRUE(program.pointer(pinned.x + pinned.width - pinFromRight, pinned.y + captionButtonY, "click 1"));
    ASSERT_TRUE(pressOutsideMenus(program, 2));
    EXPECT_EQ(countOf(program.log(), "Menu \"File\" closed."), fileClosesBefore) << program.log();

    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

// Further flows: a menu taller than the canvas, the start menu with a model
// given on the command line, and the step menu of a model whose file changes.

// Rows of the menus walked below: the main menu's "Edit" row, and that menu's
// "Stepping" row; the Stepping menu's fixed entries before its steps and how
// many steps it shows before it scrolls.
constexpr int editRow = 3;
constexpr int editRows = 15;
constexpr int steppingRow = 11;
constexpr int steppingFixed = 14;
constexpr int steppingExtraRows = 3;
// The LDraw menu shows all its 25 entries when the canvas is tall enough.
constexpr int ldrawEntries = 25;
// A press on the menu bar's far right and its release over the lower part
// bin, both clear of the menus opened at the left.
constexpr int barFreeX = 780;
constexpr int lowPartBinX = 100;
constexpr int lowPartBinY = 540;

// The canvas y of the middle of the row at index, for rows of the given height.
int rowMiddle(const TOpenedMenu& menu, int rowHeight, int index)
{
    return menu.y + captionHeight + rowsMargin + index * (rowHeight + rowGap) + rowHeight / 2;
}

// The row height of every menu, from a menu whose rows all show.
int rowHeightOf(const TOpenedMenu& menu, int rows)
{
    return (menu.height - captionHeight - contentExtra + rowGap) / rows - rowGap;
}

// The rows a menu window shows, from its height.
int shownRows(const TOpenedMenu& menu, int rowHeight)
{
    return (menu.height - captionHeight - contentExtra + rowGap) / (rowHeight + rowGap);
}

// A press and release whose log line says that every earlier input has been
// taken; the times-th such line.
bool inputTaken(TRunningProgram& program, size_t times)
{
    const std::string captured =
        "Pointer released over \"partBin\", the release went to \"window of layer 1\" where it was pressed.";
    return program.pointer(barFreeX, fileButtonY, "mousedown 1") &&
           program.pointer(lowPartBinX, lowPartBinY, "mouseup 1") &&
           waitFor([&] { return countOf(program.log(), captured) >= times; });
}

// One wheel notch toward the user over the point, and its log line.
bool wheelDown(TRunningProgram& program, int x, int y, const std::string& menu, int firstRow)
{
    const std::string line = "Menu \"" + menu + "\" shows its rows from row " + std::to_string(firstRow) + ".";
    const size_t before = countOf(program.log(), line);
    return program.pointer(x, y, "click 5") && waitFor([&] { return countOf(program.log(), line) > before; });
}

// Waits at most the given time until the condition holds.
// The menu bar's File menu, then the main menu in its place; the main menu.
TOpenedMenu openMainMenu(TRunningProgram& program)
{
    const size_t mainMenus = countOf(program.log(), "Menu \"Main menu\" opened at ");
    const TOpenedMenu file = openFileMenu(program);
    if (file.width <= 0 || !program.pointer(file.x + homeButtonX, file.y + captionButtonY, "click 1")) return {};
    return waitForMenu(program, "Main menu", mainMenus + 1);
}

TEST(VornikMenu, AMenuTallerThanTheCanvasKeepsInsideItAndTheWheelScrollsIt)
{
    TempDir home;
    TRunningProgram program(home.path());
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    EXPECT_TRUE(waitFor([&] { return program.logHas("Start menu shown."); })) << program.log();

    const TOpenedMenu mainMenu = openMainMenu(program);
    ASSERT_GT(mainMenu.width, 0) << program.log();
    const int rowHeight = rowHeightOf(mainMenu, mainMenuRows);
    ASSERT_TRUE(program.pointer(mainMenu.x + rowX, rowMiddle(mainMenu, rowHeight, prefsRow), "click 1"));
    const TOpenedMenu prefs = waitForMenu(program, "Preferences", 1);
    ASSERT_GT(prefs.width, 0) << program.log();
    ASSERT_TRUE(program.pointer(prefs.x + rowX, rowMiddle(prefs, rowHeight, ldrawRow), "click 1"));
    const TOpenedMenu ldraw = waitForMenu(program, "LDraw", 1);
    ASSERT_GT(ldraw.width, 0) << program.log();

    // The default window is too low for all 25 entries: the window starts at
    // the canvas's top and shows fewer rows, and the rest scroll.
    EXPECT_GE(ldraw.y, 0);
    EXPECT_LT(shownRows(ldraw, rowHeight), ldrawEntries);
    const int middle = ldraw.y + ldraw.height / 2;
    EXPECT_TRUE(wheelDown(program, ldraw.x + rowX, middle, "LDraw", 2)) << program.log();
    // Again, where the pointer already is.
    EXPECT_TRUE(wheelDown(program, ldraw.x + rowX, middle, "LDraw", 3)) << program.log();

    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

// A model of five building steps, one brick each.
std::string fiveStepModel()
{
    std::string model = "0 Five steps\n0 Name: five.ldr\n0 Author: Test\n";
    for (int step = 0; step < 5; step++) {
        if (step > 0) model += "0 STEP\n";
        model += "1 4 0 " + std::to_string(-24 * step) + " 0 1 0 0 0 1 0 0 0 1 3001.dat\n";
    }
    return model;
}

void writeText(const std::filesystem::path& path, const std::string& text, bool append = false)
{
    std::ofstream out(path, append ? std::ios::app : std::ios::trunc);
    out << text;
}

// The five-step model written into the home, with the dialog answers the run
// takes beside it; the model's path.
std::filesystem::path writeFiveStepModel(const TempDir& home, const std::string& answers)
{
    const std::filesystem::path model = home.path() / "five.ldr";
    writeText(model, fiveStepModel());
    writeText(home.path() / "answers.txt", answers);
    return model;
}

// The program's window is shown with the model opened, so the start menu is hidden.
::testing::AssertionResult showsTheModel(TRunningProgram& program, const TempDir& home)
{
    if (program.waitForWindow() == 0u) return ::testing::AssertionFailure() << readBytes(home.path() / "output.txt");
    if (!waitFor([&] { return program.logHas("Start menu hidden."); }))
        return ::testing::AssertionFailure() << program.log();
    return ::testing::AssertionSuccess();
}

// The start menu's item rows in the default 800 x 600 canvas, and the Prefs
// button of the menu bar.
constexpr int startItemsLeft = 280;
constexpr int startItemsTop = 262;
constexpr int startItemsRight = 520;
constexpr int startItemsBottom = 342;
constexpr int prefsButtonX = 342;

// The start menu's item text pixels: near white, as the theme draws them.
size_t startMenuTextPixels(const TWindowPicture& shown)
{
    size_t lit = 0;
    for (int y = startItemsTop; y < std::min(startItemsBottom, shown.height); y++) {
        for (int x = startItemsLeft; x < std::min(startItemsRight, shown.width); x++) {
            const unsigned long p = shown.at(x, y);
            if ((p >> 16 & 0xFF) > 0xC0 && (p >> 8 & 0xFF) > 0xC0 && (p & 0xFF) > 0xC0) lit++;
        }
    }
    return lit;
}

// The Preferences menu opens over the start menu; once it has closed the
// start menu shows every letter of its items as before.
TEST(VornikMenu, TheStartMenuKeepsItsLettersAfterThePreferencesMenuOpened)
{
    TempDir home;
    TRunningProgram program(home.path());
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    ASSERT_TRUE(waitFor([&] { return program.logHas("Start menu shown."); })) << program.log();
    ASSERT_TRUE(program.pointer(editAreaX + 150, editAreaY + 150));
    const TWindowPicture before = program.settledPicture(
        [](const TWindowPicture& shown) { return startMenuTextPixels(shown) > 0; });
    const size_t lit = startMenuTextPixels(before);
    ASSERT_GT(lit, 200u) << "no start menu text where it is looked for";

    ASSERT_TRUE(program.pointer(prefsButtonX, fileButtonY, "click 1"));
    const TOpenedMenu prefs = waitForMenu(program, "Preferences", 1);
    ASSERT_GT(prefs.width, 0) << program.log();
    program.settledPicture();
    program.screenshot("start_menu_under_prefs.png");
    ASSERT_TRUE(program.pointer(editAreaX + 150, editAreaY + 150, "click 1"));
    ASSERT_TRUE(waitFor([&] { return program.logHas("Menu \"Preferences\" closed."); })) << program.log();

    const TWindowPicture after = program.settledPicture();
    program.screenshot("start_menu_after_prefs.png");
    EXPECT_EQ(startMenuTextPixels(after), lit);
    size_t differing = 0;
    for (int y = startItemsTop; y < startItemsBottom; y++) {
        for (int x = startItemsLeft; x < startItemsRight; x++) differing += before.at(x, y) != after.at(x, y);
    }
    EXPECT_EQ(differing, 0u) << "the start menu's items look different";
    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

// The program comes with example models: the start menu's third entry,
// "Open an example model", opens the Example menu, which lists them. The
// window was made larger first: the start menu is centred in it again.
TEST(VornikMenu, TheStartMenusExampleEntryOpensTheShippedExamples)
{
    TempDir home;
    TRunningProgram program(home.path());
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    ASSERT_TRUE(waitFor([&] { return program.logHas("Start menu shown."); })) << program.log();
    program.settledPicture([](const TWindowPicture& shown) { return startMenuTextPixels(shown) > 0; });
    constexpr int defaultWidth = 800;
    constexpr int defaultHeight = 600;
    constexpr int grownBy = 200;
    ASSERT_TRUE(xdotool("windowsize --sync " + std::to_string(program.window) + " " +
                        std::to_string(defaultWidth + grownBy) + " " + std::to_string(defaultHeight + grownBy)));
    program.settledPicture();

    // The middle of the third of the three entries, moved with the centre.
    constexpr int entries = 3;
    const int entryHeight = (startItemsBottom - startItemsTop) / entries;
    ASSERT_TRUE(clickAt(program, (startItemsLeft + startItemsRight) / 2 + grownBy / 2,
                        startItemsTop + (entries - 1) * entryHeight + entryHeight / 2 + grownBy / 2));
    EXPECT_TRUE(waitFor([&] { return program.logHas("Menu \"Example\" opened"); })) << program.log();
    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

TEST(VornikMenu, TheStartMenuHidesWhenAModelOpensOnTheCommandLine)
{
    TempDir home;
    writeText(home.path() / "five.ldr", fiveStepModel());
    TRunningProgram program(home.path(), {(home.path() / "five.ldr").string()});
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    EXPECT_TRUE(waitFor([&] { return program.logHas("Start menu hidden."); })) << program.log();
    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

TEST(VornikMenu, ThePinnedStepMenuOfAFiveStepModelFollowsTheCurrentStepAndAnAppendedStep)
{
    TempDir home;
    // No LDraw library is asked for; the changed model is reloaded.
    const std::filesystem::path model = writeFiveStepModel(home, "folder cancel\nreload accept\n");
    TRunningProgram program(home.path(), {model.string()}, home.path() / "answers.txt");
    ASSERT_TRUE(showsTheModel(program, home));

    const TOpenedMenu mainMenu = openMainMenu(program);
    ASSERT_GT(mainMenu.width, 0) << program.log();
    const int rowHeight = rowHeightOf(mainMenu, mainMenuRows);
    ASSERT_TRUE(program.pointer(mainMenu.x + rowX, rowMiddle(mainMenu, rowHeight, editRow), "click 1"));
    const TOpenedMenu edit = waitForMenu(program, "Edit", 1);
    ASSERT_GT(edit.width, 0) << program.log();
    EXPECT_EQ(shownRows(edit, rowHeight), editRows);
    ASSERT_TRUE(program.pointer(edit.x + rowX, rowMiddle(edit, rowHeight, steppingRow), "click 1"));
    const TOpenedMenu stepping = waitForMenu(program, "Stepping", 1);
    ASSERT_GT(stepping.width, 0) << program.log();
    ASSERT_TRUE(program.pointer(stepping.x + stepping.width - pinFromRight, stepping.y + captionButtonY, "click 1"));

    // The fixed entries and three steps show; the wheel reaches the end of
    // the five steps after two rows, and the last step is the current one.
    const int shown = steppingFixed + steppingExtraRows;
    EXPECT_EQ(shownRows(stepping, rowHeight), shown);
    const int wheelX = stepping.x + rowX;
    const int wheelY = rowMiddle(stepping, rowHeight, 0);
    ASSERT_TRUE(wheelDown(program, wheelX, wheelY, "Stepping", 2)) << program.log();
    ASSERT_TRUE(wheelDown(program, wheelX, wheelY, "Stepping", 3)) << program.log();
    ASSERT_TRUE(program.pointer(wheelX, wheelY, "click 5"));
    ASSERT_TRUE(inputTaken(program, 1)) << program.log();
    EXPECT_FALSE(program.logHas("Menu \"Stepping\" shows its rows from row 4.")) << program.log();
    // Step n shows at row fixed + n - 1 less the two rows scrolled.
    const int scrolled = 2;
    auto stepRow = [&](int step, int firstRow) { return steppingFixed + step - 1 - firstRow; };
    EXPECT_TRUE(waitFor([&] { return rowIsCurrent(program, stepping, rowHeight, stepRow(5, scrolled)); }));
    EXPECT_FALSE(rowIsCurrent(program, stepping, rowHeight, stepRow(2, scrolled)));

    // Step 2 chosen: the window stays and draws step 2 as the current one.
    ASSERT_TRUE(program.pointer(wheelX, rowMiddle(stepping, rowHeight, stepRow(2, scrolled)), "click 1"));
    EXPECT_TRUE(waitFor([&] { return rowIsCurrent(program, stepping, rowHeight, stepRow(2, scrolled)); }));
    EXPECT_FALSE(rowIsCurrent(program, stepping, rowHeight, stepRow(5, scrolled)));

    // A step appended to the file on disk: coming back to the program reloads
    // the model, and the pinned window lists six steps.
    TOtherWindow other;
    ASSERT_TRUE(other.isOpen());
    const std::string left = "The application lost the focus.";
    const size_t leaves = countOf(program.log(), left);
    ASSERT_TRUE(other.takeFocus());
    // The user is away once the program noticed.
    ASSERT_TRUE(waitFor([&] { return countOf(program.log(), left) == leaves + 1; })) << program.log();
    const std::string noticed = "Event is needed by a client, schedule for batch processing.";
    writeText(model, "0 STEP\n1 4 0 -120 0 1 0 0 0 1 0 0 0 1 3001.dat\n", true);
    ASSERT_TRUE(waitFor([&] { return program.logHas(noticed); })) << program.log();
    ASSERT_TRUE(xdotool("windowfocus --sync " + std::to_string(program.window)));
    ASSERT_TRUE(waitFor([&] { return program.logHas("Processing \"" + model.string() + "\"."); })) << program.log();
    // The session closes and comes back with the reloaded model: the window
    // lists the fixed entries, then six steps.
    const std::string sixSteps = "Menu \"Stepping\" now lists " + std::to_string(steppingFixed + 6) + " entries.";
    ASSERT_TRUE(waitFor([&] { return program.logHas(sixSteps); })) << program.log();
    EXPECT_FALSE(program.logHas("Menu \"Stepping\" closed."));
    for (int firstRow = 2; firstRow <= 4; firstRow++) {
        ASSERT_TRUE(wheelDown(program, wheelX, wheelY, "Stepping", firstRow)) << program.log();
    }
    // The reloaded model starts at its last step, the new sixth.
    EXPECT_TRUE(waitFor([&] { return rowIsCurrent(program, stepping, rowHeight, stepRow(6, 3)); }));

    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

// The Interaction menu, opened by the key the hot key file gives it: its
// first four rows are the interaction modes, view, normal editing, nested
// editing and animation.
constexpr int interactionRows = 10;
constexpr int viewModeRow = 0;
constexpr int normalModeRow = 1;

TEST(VornikMenu, TheInteractionMenuMarksTheSessionsModeAndAChosenModeTakesTheMark)
{
    TempDir home;
    const std::filesystem::path model = writeFiveStepModel(home, "folder cancel\n");
    std::filesystem::create_directories(home.path() / ".vornik");
    writeText(home.path() / ".vornik" / "main.hkc", "[menuOpen]\nmodelInteraction=F04\n");
    TRunningProgram program(home.path(), {model.string()}, home.path() / "answers.txt");
    ASSERT_TRUE(showsTheModel(program, home));

    ASSERT_TRUE(program.pointer(editAreaX, editAreaY));
    ASSERT_TRUE(pressKey("F4"));
    const TOpenedMenu menu = waitForMenu(program, "Interaction", 1);
    ASSERT_GT(menu.width, 0) << program.log();
    const int rowHeight = menu.rowHeight(interactionRows);
    // A model opened from disk is edited in the normal editing mode.
    EXPECT_TRUE(waitFor([&] { return rowIsCurrent(program, menu, rowHeight, normalModeRow); }));
    EXPECT_FALSE(rowIsCurrent(program, menu, rowHeight, viewModeRow));

    // The view mode chosen: the menu stays open and marks it instead.
    ASSERT_TRUE(clickAt(program, menu.x + rowX, menu.rowMiddle(rowHeight, viewModeRow)));
    EXPECT_TRUE(waitFor([&] { return rowIsCurrent(program, menu, rowHeight, viewModeRow); }));
    EXPECT_FALSE(rowIsCurrent(program, menu, rowHeight, normalModeRow));
    EXPECT_FALSE(program.logHas("Menu \"Interaction\" closed."));

    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

// Rows of the View menu and of its Editing views menu walked below.
constexpr int viewRow = 2;
constexpr int editViewsRow = 4;
constexpr int rotationControlRow = 1;

TEST(VornikMenu, TheViewMenuOpensTheBinWindowsAndStateRowsReadCaptionAndState)
{
    TempDir home;
    const std::filesystem::path model = writeFiveStepModel(home, "folder cancel\n");
    TRunningProgram program(home.path(), {model.string()}, home.path() / "answers.txt");
    ASSERT_TRUE(showsTheModel(program, home));

    // The view menu's rows are the windows' commands: each opens its window
    // floating under the pointer.
    const struct {
        int row;
        const char* window;
    } windows[] = {{0, "colBin"}, {1, "partBin"}};
    size_t viewMenus = 0;
    int rowHeight = 0;
    TOpenedMenu view;
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        const TOpenedMenu mainMenu = openMainMenu(program);
        ASSERT_GT(mainMenu.width, 0) << program.log();
        rowHeight = rowHeightOf(mainMenu, mainMenuRows);
        ASSERT_TRUE(program.pointer(mainMenu.x + rowX, rowMiddle(mainMenu, rowHeight, viewRow), "click 1"));
        view = waitForMenu(program, "View", ++viewMenus);
        ASSERT_GT(view.width, 0) << program.log();
        ASSERT_TRUE(program.pointer(view.x + rowX, rowMiddle(view, rowHeight, w.row), "click 1"));
        const std::string opened = "New floating \"" + std::string(w.window) + "\" window opened at ";
        EXPECT_TRUE(waitFor([&] { return program.logHas(opened); })) << program.log();
    }

    // A state row reads its caption, then its state in brackets.
    const TOpenedMenu mainMenu = openMainMenu(program);
    ASSERT_GT(mainMenu.width, 0) << program.log();
    ASSERT_TRUE(program.pointer(mainMenu.x + rowX, rowMiddle(mainMenu, rowHeight, viewRow), "click 1"));
    view = waitForMenu(program, "View", ++viewMenus);
    ASSERT_GT(view.width, 0) << program.log();
    ASSERT_TRUE(program.pointer(view.x + rowX, rowMiddle(view, rowHeight, editViewsRow), "click 1"));
    const TOpenedMenu editViews = waitForMenu(program, "Editing views", 1);
    ASSERT_GT(editViews.width, 0) << program.log();
    ASSERT_TRUE(program.pointer(editViews.x + rowX, rowMiddle(editViews, rowHeight, rotationControlRow), "click 1"));
    EXPECT_TRUE(waitFor([&] { return program.logHas("Menu entry now reads \"Rotation control (Spin)\"."); }))
        << program.log();

    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

// The main menu's "Session" row, and that menu's "Open file location" row.
constexpr int sessionRow = 1;
constexpr int fileLocationRow = 11;

TEST(VornikMenu, TheSessionMenusFileLocationSaysWhyTheFolderCouldNotBeOpened)
{
    TempDir home;
    // No LDraw library is asked for; the message is seen.
    const std::filesystem::path model = writeFiveStepModel(home, "folder cancel\nmessage ok\n");
    // The program's search path holds no opener of folders.
    const std::filesystem::path noPrograms = home.path() / "bin";
    std::filesystem::create_directories(noPrograms);
    const char* searchPath = std::getenv("PATH");
    const std::string before = searchPath ? searchPath : "";
    setenv("PATH", noPrograms.c_str(), 1);
    TRunningProgram program(home.path(), {model.string()}, home.path() / "answers.txt");
    setenv("PATH", before.c_str(), 1);
    ASSERT_TRUE(showsTheModel(program, home));

    const TOpenedMenu mainMenu = openMainMenu(program);
    ASSERT_GT(mainMenu.width, 0) << program.log();
    const int rowHeight = rowHeightOf(mainMenu, mainMenuRows);
    ASSERT_TRUE(program.pointer(mainMenu.x + rowX, rowMiddle(mainMenu, rowHeight, sessionRow), "click 1"));
    const TOpenedMenu session = waitForMenu(program, "Session", 1);
    ASSERT_GT(session.width, 0) << program.log();
    ASSERT_TRUE(program.pointer(session.x + rowX, rowMiddle(session, rowHeight, fileLocationRow), "click 1"));
    const std::string told = "Scripted answer \"ok \" to the message dialog \"Message\" (Could not open the folder \"" +
                             home.path().string() + "/\": \"xdg-open\" was not found on the search path (PATH).)";
    EXPECT_TRUE(waitFor([&] { return program.logHas(told); })) << program.log();

    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

}  // namespace

namespace {

// The grey of a floating window's title bar, within the rounding of its
// fraction.
bool isTitleBarGrey(unsigned long p)
{
    for (int shift : {0, 8, 16}) {
        const int channel = int((p >> shift) & 0xFF);
        if (channel < 126 || channel > 129) return false;
    }
    return true;
}

// Where a floating window's title bar is drawn: the first row of its grey
// down the column, and the first column of that grey left of the column;
// -1 for both when the column holds none.
struct TTitleBarSpot {
    int left = -1;
    int top = -1;
};

TTitleBarSpot titleBarThrough(const TWindowPicture& picture, int column)
{
    TTitleBarSpot spot;
    for (int y = 0; y < picture.height && spot.top < 0; y++) {
        if (isTitleBarGrey(picture.at(column, y))) spot.top = y;
    }
    if (spot.top < 0) return spot;
    // Below the frame's top line and above the first grip line.
    const int row = spot.top + 1;
    spot.left = column;
    while (spot.left > 0 && isTitleBarGrey(picture.at(spot.left - 1, row))) spot.left--;
    return spot;
}

// A bin window opened from the View menu hangs from the pointer on its row,
// below the menu bar, which stays as it was drawn; the next start draws it
// in the same place.
TEST(VornikMenu, ABinWindowFromTheViewMenuOpensBelowTheMenuBarAndComesBackThere)
{
    const struct {
        int row;
        const char* window;
    } windows[] = {{0, "colBin"}, {1, "partBin"}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        TempDir home;
        const std::filesystem::path model = writeFiveStepModel(home, "folder cancel\n");
        TTitleBarSpot opened;
        int menuBarWidth = 0;
        std::vector<unsigned long> menuBar;
        {
            TRunningProgram program(home.path(), {model.string()}, home.path() / "answers.txt");
            ASSERT_TRUE(showsTheModel(program, home));
            const TWindowPicture before = program.settledPicture();
            menuBarWidth = before.width;
            menuBar.assign(before.pixels.begin(), before.pixels.begin() + menuBarHeight * before.width);

            const TOpenedMenu mainMenu = openMainMenu(program);
            ASSERT_GT(mainMenu.width, 0) << program.log();
            const int rowHeight = rowHeightOf(mainMenu, mainMenuRows);
            ASSERT_TRUE(program.pointer(mainMenu.x + rowX, rowMiddle(mainMenu, rowHeight, viewRow), "click 1"));
            const TOpenedMenu view = waitForMenu(program, "View", 1);
            ASSERT_GT(view.width, 0) << program.log();
            const int clickX = view.x + rowX;
            const int clickY = rowMiddle(view, rowHeight, w.row);
            ASSERT_TRUE(program.pointer(clickX, clickY, "click 1"));
            const std::string log = "New floating \"" + std::string(w.window) + "\" window opened at ";
            ASSERT_TRUE(waitFor([&] { return program.logHas(log); })) << program.log();
            const TWindowPicture shown = program.settledPicture();
            program.screenshot(std::string("view_menu_new_") + w.window + ".png");

            // its top left corner at the pointer, the menu bar untouched
            opened = titleBarThrough(shown, clickX + rowX);
            // (inside the white frame line)
            EXPECT_NEAR(opened.left, clickX + 1, 1) << program.log();
            EXPECT_NEAR(opened.top, clickY + 1, 1) << program.log();
            EXPECT_GE(opened.top, menuBarHeight);
            EXPECT_TRUE(std::equal(menuBar.begin(), menuBar.end(), shown.pixels.begin()))
                << "the new window covers the menu bar";
            EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
        }
        TRunningProgram again(home.path(), {model.string()}, home.path() / "answers.txt");
        ASSERT_TRUE(showsTheModel(again, home));
        const TWindowPicture restored = again.settledPicture();
        again.screenshot(std::string("view_menu_restored_") + w.window + ".png");
        const TTitleBarSpot back = titleBarThrough(restored, opened.left + 2 * rowX);
        EXPECT_EQ(back.left, opened.left);
        EXPECT_EQ(back.top, opened.top);
        ASSERT_EQ(restored.width, menuBarWidth);
        EXPECT_TRUE(std::equal(menuBar.begin(), menuBar.end(), restored.pixels.begin()))
            << "the restored window covers the menu bar";
        EXPECT_EQ(again.close(), 0) << readBytes(home.path() / "output.txt");
    }
}

// A bin window whose command comes by its hot key while the pointer is over
// the menu bar opens below the bar, not over it.
TEST(VornikMenu, ABinWindowOpenedByItsKeyOverTheMenuBarOpensBelowIt)
{
    TempDir home;
    const std::filesystem::path model = writeFiveStepModel(home, "folder cancel\n");
    const std::filesystem::path keys = home.path() / ".vornik" / "main.hkc";
    {
        // the first run writes the hot key file, in which the command has no key
        TRunningProgram program(home.path(), {model.string()}, home.path() / "answers.txt");
        ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
    }
    std::string text = readBytes(keys);
    const std::string unset = "partBinWin_new=\n";
    const size_t at = text.find(unset);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, unset.size(), "partBinWin_new=F07\n");
    writeText(keys, text);

    TRunningProgram program(home.path(), {model.string()}, home.path() / "answers.txt");
    ASSERT_TRUE(showsTheModel(program, home));
    ASSERT_TRUE(program.pointer(fileButtonX, fileButtonY));
    const TWindowPicture before = program.settledPicture();
    ASSERT_TRUE(xdotool("key F7"));
    ASSERT_TRUE(waitFor([&] { return program.logHas("New floating \"partBin\" window opened at "); })) << program.log();
    const TWindowPicture shown = program.settledPicture();
    program.screenshot("hot_key_new_partBin.png");
    const TTitleBarSpot opened = titleBarThrough(shown, fileButtonX + rowX);
    EXPECT_NEAR(opened.left, fileButtonX + 1, 1);
    EXPECT_NEAR(opened.top, menuBarHeight + 1, 1);
    EXPECT_TRUE(std::equal(before.pixels.begin(), before.pixels.begin() + menuBarHeight * before.width,
                           shown.pixels.begin()))
        << "the new window covers the menu bar";
    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

// The Edit menu's Undo and Redo rows, read from a fresh Edit menu that is
// closed again: whether each is greyed.
struct TUndoRows {
    bool undoGreyed = false;
    bool redoGreyed = false;
};

::testing::AssertionResult readUndoRows(TRunningProgram& program, TUndoRows& rows, size_t menusClosed)
{
    const TPrefsSubMenu edit = openMainMenuEntry(program, editMenuRow, "Edit");
    if (edit.menu.width == 0) return ::testing::AssertionFailure() << "the Edit menu did not open\n" << program.log();
    // Away from the rows, which draw the one under the pointer as current.
    program.pointer(editAreaX, editAreaY);
    const TWindowPicture shown = program.settledPicture();
    rows.undoGreyed = rowText(shown, edit, undoRow).isGreyed();
    rows.redoGreyed = rowText(shown, edit, redoRow).isGreyed();
    if (!pressOutsideMenus(program, menusClosed)) return ::testing::AssertionFailure() << program.log();
    return ::testing::AssertionSuccess();
}

// A user undoing a run of changes sees where it ends: Undo is greyed with
// nothing to take back, Redo with nothing to take forward.
TEST(VornikMenu, UndoAndRedoAreGreyedWhileThereIsNothingToTakeBackOrForward)
{
    TempDir home;
    // The redone step is left unsaved at the end.
    const std::filesystem::path model = writeFiveStepModel(home, "folder cancel\nconfirm no\n");
    TRunningProgram program(home.path(), {model.string()}, home.path() / "answers.txt");
    ASSERT_TRUE(showsTheModel(program, home));
    const struct {
        const char* done;
        const char* key;   // pressed over the edit area before the rows are read
        bool undoGreyed;
        bool redoGreyed;
    } rounds[] = {
        {"nothing done yet", nullptr, true, true},
        {"a building step appended", "ctrl+Insert", false, true},
        {"the step undone", "ctrl+z", true, false},
        {"the step redone", "ctrl+shift+z", false, true},
    };
    size_t closed = 0;
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.done);
        if (round.key) {
            ASSERT_TRUE(program.pointer(editAreaX, editAreaY));
            ASSERT_TRUE(pressKey(round.key));
        }
        TUndoRows rows;
        ASSERT_TRUE(readUndoRows(program, rows, ++closed));
        EXPECT_EQ(rows.undoGreyed, round.undoGreyed);
        EXPECT_EQ(rows.redoGreyed, round.redoGreyed);
    }
    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

}  // namespace

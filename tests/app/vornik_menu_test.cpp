// The menus of the real program under real pointer input from the X server,
// followed through the program's log: a menu bar button opens its menu at
// the button, the caption bar's home button steps to the main menu
// in place, sub menu rows open in place, a state row steps forward on a left
// click and back on a right click with its menu left open, the up button
// steps back, a press elsewhere closes unpinned menus and leaves pinned ones
// open; the start menu is shown while no model is open.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/running_program.h"
#include "support/test_data.h"

namespace {

using namespace vornik::test;

// Canvas points of the default layout: the menu bar's first text button ("File") starts at the left edge; the colour bin takes the
// left column from y 34 to 284, the part bin the rest.
constexpr int menuBarHeight = 34;
constexpr int fileButtonX = 15;
constexpr int fileButtonY = 17;
// The press is taken right of the widest menu that is open then.
constexpr int colourBinX = 250;
constexpr int colourBinY = 100;
constexpr int partBinY = 400;
// Caption bar buttons, from the menu window's top-left corner: home at the
// left, the pin's centre 45 pixels in from the right edge.
constexpr int captionButtonY = 16;
constexpr int homeButtonX = 17;
constexpr int upButtonX = 45;
constexpr int pinFromRight = 45;

// Rows of a menu window: below the 32-pixel caption bar and a 5-pixel
// margin, all of one height with 4 pixels between them; the content is 10
// pixels taller than the rows.
constexpr int captionHeight = 32;
constexpr int rowsMargin = 5;
constexpr int rowGap = 4;
constexpr int contentExtra = 10;
constexpr int rowX = 40;

// Rows of the menus walked: the main menu's "Preferences" row, that menu's
// "GUI" row, and its second row, a yes/no setting of the title bar.
constexpr int mainMenuRows = 12;
constexpr int prefsRow = 10;
constexpr int prefsRows = 6;
constexpr int guiRow = 5;
constexpr int guiRows = 16;
constexpr int titleBarRow = 1;
constexpr int ldrawRow = 0;

// Where and how large a menu window opened, as its log line says.
struct TOpenedMenu {
    int x = -1;
    int y = -1;
    int width = 0;
    int height = 0;

    // The canvas y of the middle of the row at index, of rows shown.
    int rowY(int rows, int index) const
    {
        const int rowHeight = (height - captionHeight - contentExtra + rowGap) / rows - rowGap;
        return y + captionHeight + rowsMargin + index * (rowHeight + rowGap) + rowHeight / 2;
    }
};

bool logHas(const TRunningProgram& program, const std::string& text)
{
    return program.log().find(text) != std::string::npos;
}

size_t countOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) count++;
    return count;
}

// The last window of the menu that opened, once its line is in the log.
TOpenedMenu waitForMenu(const TRunningProgram& program, const std::string& caption, size_t times)
{
    const std::string opened = "Menu \"" + caption + "\" opened at ";
    TOpenedMenu menu;
    if (!waitFor([&] { return countOf(program.log(), opened) >= times; })) return menu;
    const std::string log = program.log();
    std::sscanf(log.c_str() + log.rfind(opened) + opened.size(), "%d, %d, %d x %d", &menu.x, &menu.y, &menu.width,
                &menu.height);
    return menu;
}

// A press over the colour bin released over the part bin: its log line says
// that every earlier input has been taken.
bool pressOutsideMenus(TRunningProgram& program, size_t times)
{
    const std::string captured =
        "Pointer released over \"partBin\", the release went to \"colBin\" where it was pressed.";
    return program.pointer(colourBinX, colourBinY, "mousedown 1") &&
           program.pointer(colourBinX, partBinY, "mouseup 1") &&
           waitFor([&] { return countOf(program.log(), captured) >= times; });
}

TEST(VornikMenu, MenuBarMenusOpenAtTheButtonStepAndCloseUnlessPinned)
{
    TempDir home;
    TRunningProgram program(home.path());
    ASSERT_NE(program.waitForWindow(), 0u) << readText(home.path() / "output.txt");
    EXPECT_TRUE(waitFor([&] { return logHas(program, "Start menu shown."); })) << program.log();

    // Opened at the button that was pressed (moved up when the canvas is too
    // low for it below the bar).
    ASSERT_TRUE(program.pointer(fileButtonX, fileButtonY, "click 1"));
    const TOpenedMenu file = waitForMenu(program, "File", 1);
    ASSERT_GT(file.width, 0) << program.describeScreen() << program.log();
    EXPECT_LE(file.x, fileButtonX + menuBarHeight);

    // Home replaces the window by the main menu at the same corner.
    ASSERT_TRUE(program.pointer(file.x + homeButtonX, file.y + captionButtonY, "click 1"));
    const TOpenedMenu mainMenu = waitForMenu(program, "Main menu", 1);
    ASSERT_GT(mainMenu.width, 0) << program.log();
    EXPECT_TRUE(logHas(program, "Menu \"File\" closed."));
    EXPECT_EQ(mainMenu.x, file.x);
    EXPECT_EQ(mainMenu.y, file.y);

    // Sub menu rows open in place: Preferences, then GUI.
    ASSERT_TRUE(program.pointer(mainMenu.x + rowX, mainMenu.rowY(mainMenuRows, prefsRow), "click 1"));
    const TOpenedMenu prefs = waitForMenu(program, "Preferences", 1);
    ASSERT_GT(prefs.width, 0) << program.log();
    ASSERT_TRUE(program.pointer(prefs.x + rowX, prefs.rowY(prefsRows, guiRow), "click 1"));
    const TOpenedMenu gui = waitForMenu(program, "GUI", 1);
    ASSERT_GT(gui.width, 0) << program.log();

    // A state row steps forward on a left click and back on a right click,
    // and the menu stays open through both.
    const std::string stepped = "Menu entry now reads ";
    const int titleBarY = gui.rowY(guiRows, titleBarRow);
    ASSERT_TRUE(program.pointer(gui.x + rowX, titleBarY, "click 1"));
    ASSERT_TRUE(waitFor([&] { return countOf(program.log(), stepped) == 1; })) << program.log();
    const std::string log = program.log();
    const std::string forward = log.substr(log.find(stepped), log.find('\n', log.find(stepped)) - log.find(stepped));
    ASSERT_TRUE(program.pointer(gui.x + rowX, titleBarY, "click 3"));
    ASSERT_TRUE(waitFor([&] { return countOf(program.log(), stepped) == 2; })) << program.log();
    const std::string back = program.log().substr(program.log().rfind(stepped));
    EXPECT_NE(back.substr(0, back.find('\n')), forward);
    EXPECT_FALSE(logHas(program, "Menu \"GUI\" closed."));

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
    EXPECT_TRUE(waitFor([&] { return logHas(program, "Menu \"LDraw\" closed."); })) << program.log();

    // A pinned menu stays open through the same press.
    ASSERT_TRUE(program.pointer(fileButtonX, fileButtonY, "click 1"));
    const TOpenedMenu pinned = waitForMenu(program, "File", 2);
    ASSERT_GT(pinned.width, 0) << program.log();
    ASSERT_TRUE(program.pointer(pinned.x + pinned.width - pinFromRight, pinned.y + captionButtonY, "click 1"));
    ASSERT_TRUE(pressOutsideMenus(program, 2));
    EXPECT_EQ(countOf(program.log(), "Menu \"File\" closed."), 1u) << program.log();

    EXPECT_EQ(program.close(), 0) << readText(home.path() / "output.txt");
}

}  // namespace

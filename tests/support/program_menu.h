#pragma once
// The menus of the running program as its log tells them: where a menu
// window opened, its rows, and the menu bar's File menu opened by a click;
// and which of its rows the window draws as the current one.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "support/running_program.h"
#include "support/text_count.h"

namespace vornik::test {

// The default layout's menu bar: its first text button ("File") starts at
// the canvas's left edge.
constexpr int menuBarHeight = 34;
constexpr int fileButtonX = 15;
constexpr int fileButtonY = 17;

// Rows of a menu window: below the 32-pixel caption bar and a 5-pixel
// margin, all of one height with 4 pixels between them; the content is 10
// pixels taller than the rows.
constexpr int captionHeight = 32;
constexpr int rowsMargin = 5;
constexpr int rowGap = 4;
constexpr int contentExtra = 10;
// A point on a row's text, from the window's left edge.
constexpr int rowX = 40;

// Where and how large a menu window opened, as its log line says.
struct TOpenedMenu {
    int x = -1;
    int y = -1;
    int width = 0;
    int height = 0;

    // The height of every row when the window shows that many.
    int rowHeight(int rows) const { return (height - captionHeight - contentExtra + rowGap) / rows - rowGap; }
    // The canvas y of the middle of the row at index, rows of that height.
    int rowMiddle(int rowHeight, int index) const
    {
        return y + captionHeight + rowsMargin + index * (rowHeight + rowGap) + rowHeight / 2;
    }
    // The canvas y of the middle of the row at index, of rows shown.
    int rowY(int rows, int index) const { return rowMiddle(rowHeight(rows), index); }
};

// How many times the menu has opened so far.
inline size_t menuOpenings(const TRunningProgram& program, const std::string& caption)
{
    return countOf(program.log(), "Menu \"" + caption + "\" opened at ");
}

// The last window of the menu that opened, once its line is in the log.
inline TOpenedMenu waitForMenu(const TRunningProgram& program, const std::string& caption, size_t times)
{
    const std::string opened = "Menu \"" + caption + "\" opened at ";
    TOpenedMenu menu;
    if (!waitFor([&] { return countOf(program.log(), opened) >= times; })) return menu;
    const std::string log = program.log();
    std::sscanf(log.c_str() + log.rfind(opened) + opened.size(), "%d, %d, %d x %d", &menu.x, &menu.y, &menu.width,
                &menu.height);
    return menu;
}

// How many pixels of the canvas rectangle are drawn in the colour of a
// menu's current entry (yellow: red and green high, blue low).
inline int currentEntryPixels(const TRunningProgram& program, int x, int y, int width, int height)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return -1;
    XImage* image = XGetImage(display, DefaultRootWindow(display), program.left + x, program.top + y,
                              static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    int count = 0;
    if (image) {
        constexpr unsigned long high = 200;
        constexpr unsigned long low = 100;
        for (int row = 0; row < height; row++) {
            for (int column = 0; column < width; column++) {
                const unsigned long pixel = XGetPixel(image, column, row);
                const unsigned long red = (pixel & image->red_mask) >> 16;
                const unsigned long green = (pixel & image->green_mask) >> 8;
                const unsigned long blue = pixel & image->blue_mask;
                if (red > high && green > high && blue < low) count++;
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return count;
}

// Whether the visible row at index, of rows of that height, is drawn as the
// menu's current entry.
inline bool rowIsCurrent(const TRunningProgram& program, const TOpenedMenu& menu, int rowHeight, int index)
{
    const int top = menu.rowMiddle(rowHeight, index) - rowHeight / 2;
    return currentEntryPixels(program, menu.x + rowsMargin, top, rowX, rowHeight) > 0;
}

// The File menu, clicked on the menu bar until it opens: a click that comes
// while the starting program has not yet given its canvas a size finds no
// window to take it.
inline TOpenedMenu openFileMenu(TRunningProgram& program)
{
    constexpr int attempts = 12;
    constexpr std::chrono::seconds perAttempt{5};
    const std::string opened = "Menu \"File\" opened at ";
    const size_t before = countOf(program.log(), opened);
    for (int attempt = 0; attempt < attempts; attempt++) {
        if (!program.pointer(fileButtonX, fileButtonY, "click 1")) return {};
        if (waitFor([&] { return countOf(program.log(), opened) > before; }, perAttempt)) {
            return waitForMenu(program, "File", before + 1);
        }
    }
    return {};
}

// The File menu's home button opens the main menu, whose "Preferences" row
// opens the Preferences menu. Every menu's rows are as high as the main
// menu's, whose rows all show; a menu too tall for the window shows fewer.
constexpr int homeButtonX = 17;
constexpr int captionButtonY = 16;
constexpr int mainMenuRows = 12;
constexpr int prefsRow = 10;
constexpr int partBinMenuRow = 7;
// The Preferences menu's "GUI" row, and that menu's "Show abs filename" row,
// a yes/no setting of the title bar.
constexpr int guiPrefsRow = 5;
constexpr int absFileNameRow = 1;

// A menu opened from the main menu and the height of its rows.
struct TPrefsSubMenu {
    TOpenedMenu menu;
    int rowHeight = 0;
    int rowY(int index) const { return menu.rowMiddle(rowHeight, index); }
};

// Walks from the File menu to the main menu's row at mainRow, whose menu has
// the caption; a menu that did not open leaves the width 0.
inline TPrefsSubMenu openMainMenuEntry(TRunningProgram& program, int mainRow, const std::string& caption)
{
    TPrefsSubMenu entry;
    const TOpenedMenu file = openFileMenu(program);
    if (file.width == 0) return entry;
    program.settledPicture();
    const size_t mainMenus = menuOpenings(program, "Main menu");
    if (!program.pointer(file.x + homeButtonX, file.y + captionButtonY, "click 1")) return entry;
    const TOpenedMenu mainMenu = waitForMenu(program, "Main menu", mainMenus + 1);
    if (mainMenu.width == 0) return entry;
    entry.rowHeight = mainMenu.rowHeight(mainMenuRows);
    program.settledPicture();
    const size_t entries = menuOpenings(program, caption);
    if (!program.pointer(mainMenu.x + rowX, mainMenu.rowMiddle(entry.rowHeight, mainRow), "click 1")) return entry;
    entry.menu = waitForMenu(program, caption, entries + 1);
    program.settledPicture();
    return entry;
}

// Walks from the File menu to the Preferences menu's row at index, whose sub
// menu has the caption; a menu that did not open leaves the width 0.
inline TPrefsSubMenu openPreferencesSubMenu(TRunningProgram& program, int row, const std::string& caption)
{
    const TPrefsSubMenu prefs = openMainMenuEntry(program, prefsRow, "Preferences");
    TPrefsSubMenu sub;
    sub.rowHeight = prefs.rowHeight;
    if (prefs.menu.width == 0 || !program.pointer(prefs.menu.x + rowX, prefs.rowY(row), "click 1")) return sub;
    sub.menu = waitForMenu(program, caption, 1);
    program.settledPicture();
    return sub;
}

// The main menu's "Edit" row, and that menu's Undo and Redo rows.
constexpr int editMenuRow = 3;
constexpr int undoRow = 2;
constexpr int redoRow = 3;

// How many pixels of a row's text the picture draws in the colour of
// entries that can run (white) and in that of greyed ones (the theme's
// light grey, three quarters of white), one channel tolerance either side.
struct TRowText {
    int runnable = 0;
    int greyed = 0;
    // Greyed: the text is there, and none of it in the colour of a runnable entry.
    bool isGreyed() const { return greyed > 0 && runnable == 0; }
};

inline TRowText rowText(const TWindowPicture& shown, const TPrefsSubMenu& menu, int index)
{
    constexpr unsigned long white = 0xFF;
    constexpr unsigned long grey = 0xBF;
    constexpr unsigned long tolerance = 1;
    const auto near = [](unsigned long channel, unsigned long value) {
        return channel + tolerance >= value && channel <= value + tolerance;
    };
    TRowText text;
    const int top = menu.rowY(index) - menu.rowHeight / 2;
    const int left = std::max(menu.menu.x + rowsMargin, 0);
    const int right = std::min(menu.menu.x + menu.menu.width - rowsMargin, shown.width);
    for (int y = std::max(top, 0); y < std::min(top + menu.rowHeight, shown.height); y++) {
        for (int x = left; x < right; x++) {
            const unsigned long pixel = shown.at(x, y);
            const unsigned long red = pixel >> 16 & 0xFF;
            const bool plain = red == (pixel >> 8 & 0xFF) && red == (pixel & 0xFF);
            if (plain && near(red, white)) text.runnable++;
            if (plain && near(red, grey)) text.greyed++;
        }
    }
    return text;
}

// The main menu's "Scripts" row. In the Scripts menu of a model with a
// script the console, "Global" and its two scripts come first, then "Local"
// and the model's script.
constexpr int scriptsRow = 4;
constexpr int localScriptRow = 5;

// Walks from the File menu through the Scripts menu to the menu of the
// model's own script, whose caption is the script's name, and waits for its
// picture to settle; a menu that did not open leaves the width 0. Its rows
// are as high as the Scripts menu's.
inline TPrefsSubMenu openLocalScriptMenu(TRunningProgram& program, const std::string& caption)
{
    TPrefsSubMenu script;
    const TPrefsSubMenu scripts = openMainMenuEntry(program, scriptsRow, "Scripts");
    script.rowHeight = scripts.rowHeight;
    if (scripts.menu.width == 0) return script;
    const bool moved = program.pointerThenPause(scripts.menu.x + rowX, scripts.rowY(localScriptRow));
    if (!moved || !program.pointer(scripts.menu.x + rowX, scripts.rowY(localScriptRow), "click 1")) return script;
    script.menu = waitForMenu(program, caption, 1);
    if (script.menu.width > 0) program.settledPicture();
    return script;
}

}  // namespace vornik::test

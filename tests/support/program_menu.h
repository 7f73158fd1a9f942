#pragma once
// The menus of the running program as its log tells them: where a menu
// window opened, its rows, and the menu bar's File menu opened by a click.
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

    // The canvas y of the middle of the row at index, of rows shown.
    int rowY(int rows, int index) const
    {
        const int rowHeight = (height - captionHeight - contentExtra + rowGap) / rows - rowGap;
        return y + captionHeight + rowsMargin + index * (rowHeight + rowGap) + rowHeight / 2;
    }
};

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

}  // namespace vornik::test

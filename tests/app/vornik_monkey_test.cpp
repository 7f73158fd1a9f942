// The real program on a real model, worked for minutes by a monkey: random
// clicks, double clicks, wheel turns and drags in the edit view and the two
// bins, keys among them the program's shortcuts, commands from the menu bar's
// menus and buttons, and random answers (OK, Cancel, Escape ...) to every
// dialog that comes up. The program never crashes, answers within 2 s after
// every action, and no sanitizer speaks; the program's own Undo, taken until
// the Edit menu shows it greyed, gives back the file as it was opened, and
// the run ends cleanly.
//
// The monkey takes its actions from a generator seeded by VORNIK_MONKEY_SEED
// (a fixed seed unless set) and runs for VORNIK_MONKEY_SECONDS (a few minutes
// unless set; the benchmark run gives it ten). Every action is printed as it
// is taken, and a failure names the seed: the same seed takes the same
// actions again. The monkey keeps away from what would end the program,
// leave the file (close, new, open, reload, save as, a part opened for
// editing, a session of its own for a sub-model) or start other programs
// (exports, the file manager, an editor for scripts, the scripts' menu).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/byte_files.h"
#include "support/clean_end.h"
#include "support/edit_area_picture.h"
#include "support/prepared_inventory.h"
#include "support/program_keys.h"
#include "support/program_menu.h"
#include "support/program_ping.h"
#include "support/running_program.h"
#include "support/test_data.h"
#include "support/text_count.h"
#include "support/text_lines.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

// How long the monkey plays, and the seed of its actions, unless the
// environment says otherwise.
constexpr std::chrono::seconds defaultMonkeyTime{150};
constexpr std::uint32_t defaultMonkeySeed = 20261230;
const char* const monkeyTimeVariable = "VORNIK_MONKEY_SECONDS";
const char* const monkeySeedVariable = "VORNIK_MONKEY_SEED";
// The longest the program may keep its input waiting.
constexpr std::chrono::milliseconds answerLimit{2000};

const char* const monkeyModel = "car.mpd";
constexpr auto modelWait = std::chrono::minutes(3);

// The default layout, written out so that the areas below stay where they
// are: a column of the colour bin over the part bin left of the edit area.
const char* const monkeyLayout = "\n\n[envMan]\nmainLayout=[ver 275 [hor 250 [colBin] [partBin]] [editArea]]\n";
struct TArea {
    int left;
    int top;
    int right;
    int bottom;
};
constexpr TArea colourBinArea{5, 40, 270, 280};
constexpr TArea partBinArea{5, 290, 270, 560};
// The edit view (below the session panel's tab bar and labels) is the
// window's right part down to the status bar; its right and lower edges
// follow the window's size.
constexpr int editViewLeft = editAreaLeft;
constexpr int editViewTop = editAreaTop;

// The menu bar at the program's first window size: its menus' buttons, and
// its command buttons, of which Open is left out.
constexpr int menuBarY = fileButtonY;
constexpr int sessionButtonX = 80;
constexpr int viewButtonX = 148;
constexpr int selectButtonX = 210;
constexpr int prefsButtonX = 343;
struct TBarButton {
    const char* name;
    int x;
};
constexpr TBarButton barButtons[] = {
    {"Save", 428},        {"Save all", 458},      {"Undo", 496},       {"Redo", 528},
    {"Copy", 568},        {"Cut", 598},           {"Paste", 628},      {"Copy and paste options", 658},
    {"First step", 698},  {"Previous step", 728}, {"Next step", 758},  {"Last step", 788},
};

// A menu as the monkey may use it: the caption of its window, how many rows
// it shows, the rows of commands it may choose and the rows that open a
// sub-menu it may go on in. Rows are counted from the top, separators and
// labels included. A menu of more rows than the program's first window
// holds shows that many and scrolls the rest, which the monkey leaves.
constexpr int tallMenuRows = 21;
struct TMenuWay {
    const char* caption;
    int rows;
    std::vector<int> commands;
    std::vector<std::pair<int, const TMenuWay*>> subMenus;
};

// Edit > Selection's sub-menus; Reorganize without moving the selection
// into a new sub-model or detaching sub-files, which make files and sessions
// of their own.
const TMenuWay placementMenu{"Placement", 6, {0, 1, 2, 3, 4, 5}, {}};
const TMenuWay selectionCentreMenu{"Selection centre", 8, {0, 1, 2, 4, 5, 6, 7}, {}};
const TMenuWay reorganizeMenu{"Reorganize", 7, {0, 1, 2, 4, 5}, {}};
const TMenuWay groupingMenu{"Grouping", 16, {2, 3, 4, 5, 7, 8, 10, 11, 13, 14, 15}, {}};
const TMenuWay ghostingMenu{"Ghosting", 4, {0, 1, 2, 3}, {}};
const TMenuWay nestingMenu{"Nesting exclusions", 4, {0, 1, 2, 3}, {}};
const TMenuWay selectionMenu{"Selection",
                             19,
                             {0, 1, 2, 3, 5, 6, 7, 8, 9},
                             {{11, &placementMenu}, {12, &selectionCentreMenu}, {14, &reorganizeMenu},
                              {15, &groupingMenu}, {16, &ghostingMenu}, {17, &nestingMenu}}};
const TMenuWay editMenu{"Edit", 15, {0, 2, 3, 5, 6, 7}, {{10, &selectionMenu}, {12, &groupingMenu}}};
// The main menu, reached by the File menu's home button: its Edit menu.
const TMenuWay mainMenu{"Main menu", mainMenuRows, {}, {{3, &editMenu}}};
// File: Save and Save all only.
const TMenuWay fileMenu{"File", tallMenuRows, {7, 9}, {}};
// Session: saving, the header, missing files, the shadow header and the
// default state; not the session list, new sub-files or the sub-file's
// deletion, copies and detaching, nor the file's folder.
const TMenuWay sessionMenu{"Session", tallMenuRows, {4, 8, 10, 12, 19, 20}, {}};
const TMenuWay selectMenu{"Select", tallMenuRows, {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 17, 18, 19, 20}, {}};
// View > Editing views, without its Export sub-menu.
const TMenuWay editPlaneMenu{"Editing plane", 8, {0, 1, 2, 3, 5, 6, 7}, {}};
const TMenuWay viewAngleMenu{"View angle", 10, {1, 2, 3, 4, 5, 6, 8, 9}, {}};
const TMenuWay splitMenu{"Split", 6, {0, 1, 2, 3, 4, 5}, {}};
const TMenuWay editViewsMenu{"Editing views",
                             15,
                             {0, 1, 2, 3, 4, 5, 7, 8, 9},
                             {{11, &editPlaneMenu}, {12, &viewAngleMenu}, {13, &splitMenu}}};
const TMenuWay viewMenu{"View", 5, {}, {{4, &editViewsMenu}}};
// Preferences: LDraw, OpenGL, Editing and Animation; not the GUI's, which
// reshape the window the monkey's places are measured on.
const TMenuWay ldrawPrefsMenu{"LDraw", tallMenuRows, {1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 20}, {}};
const TMenuWay openGLPrefsMenu{"OpenGL", 4, {0, 1, 2, 3}, {}};
const TMenuWay editPrefsMenu{"Editing", tallMenuRows, {0, 1, 3, 5, 6, 8, 9, 10, 11, 12, 13, 15, 16, 18, 19, 20}, {}};
const TMenuWay aniPrefsMenu{"Animation", 1, {0}, {}};
const TMenuWay prefsMenu{
    "Preferences", 6, {}, {{0, &ldrawPrefsMenu}, {1, &openGLPrefsMenu}, {2, &editPrefsMenu}, {3, &aniPrefsMenu}}};

// The menus of the menu bar the monkey opens, by their buttons; File leads
// on to the main menu as well.
struct TBarMenu {
    int x;
    const TMenuWay* menu;
};
const TBarMenu barMenus[] = {{fileButtonX, &fileMenu},      {sessionButtonX, &sessionMenu},
                             {viewButtonX, &viewMenu},      {selectButtonX, &selectMenu},
                             {prefsButtonX, &prefsMenu}};

// Keys the monkey presses where the pointer is: plain keys, the program's
// shortcuts, among them the edit area's zoom (Ctrl+Space), and the keys that
// open menus. Zoomed, the edit area covers the bins, and the monkey's
// actions in their places go to the edit view; the session panel's tab bar,
// whose "Close" shows only while the pointer is on the bar, stays right of
// them and above the edit view's place. Left out: New (Ctrl+N), Open (Ctrl+O), Close (Ctrl+W),
// Reload (F5), the benchmark (F12), the part bin's Edit (E), which opens the
// part for editing, and the Export menu (Alt+E).
const char* const monkeyKeys[] = {
    "a", "b", "c", "f", "g", "h", "i", "l", "m", "n", "o", "p", "r", "s", "t", "v", "x", "z", "1", "2", "3",
    "shift+a", "shift+c", "shift+f", "shift+h", "shift+n", "shift+p", "shift+v", "shift+Home", "shift+Insert",
    "shift+Tab", "shift+asterisk", "ctrl+a", "ctrl+shift+a", "ctrl+b", "ctrl+c", "ctrl+d", "ctrl+e",
    "ctrl+shift+e", "ctrl+g", "ctrl+shift+g", "ctrl+h", "ctrl+shift+h", "ctrl+Home", "ctrl+End", "ctrl+i",
    "ctrl+Insert", "ctrl+m", "ctrl+p", "ctrl+r", "ctrl+s", "ctrl+shift+s", "ctrl+v", "ctrl+x", "ctrl+z",
    "ctrl+shift+z", "ctrl+Tab", "ctrl+shift+Tab", "ctrl+Up", "ctrl+Down", "ctrl+Left", "ctrl+Right",
    "ctrl+Prior", "ctrl+Next", "ctrl+plus", "ctrl+minus", "ctrl+space", "Tab", "Delete", "Insert", "Return",
    "Escape", "Home", "End", "Prior", "Next", "Up", "Down", "Left", "Right", "space", "plus", "minus", "asterisk",
    "F1", "F3", "F11", "alt+s", "alt+v", "alt+p",
};
// Keys that answer a dialog: its default button, its OK, Cancel, Yes or No
// button by their mnemonics, and Escape.
const char* const answerKeys[] = {"Return", "Escape", "alt+o", "alt+c", "alt+y", "alt+n"};
// Random answers to the dialogs up before the monkey closes what is left as a
// window manager does, and the most dialogs it closes so: an answer may have
// opened a dialog over another (a file picker over a list's dialog), and
// closing one may bring up a question.
constexpr int answerRounds = 6;
constexpr size_t maxClosedDialogs = 8;
constexpr auto answerPause = std::chrono::milliseconds(400);
constexpr std::chrono::seconds focusWait{5};

// A drag's steps, and the buttons and keys held by drags and clicks.
constexpr int maxDragSteps = 5;
const char* const dragModifiers[] = {"", "", "shift", "ctrl"};
constexpr int clickButtons[] = {1, 1, 1, 3, 2};
constexpr int maxWheelNotches = 3;
// The undo keys pressed between two looks at the Edit menu, at most, and how
// far from the window's right edge and the edit view's lower edge the pointer
// waits and presses to close menus, clear of the menus opened at the left.
constexpr size_t maxUndoKeys = 16;
constexpr int awayFromMenus = 20;

class VornikMonkey : public ::testing::Test {
protected:
    void SetUp() override
    {
        seed = environmentNumber(monkeySeedVariable, defaultMonkeySeed);
        playTime = std::chrono::seconds(environmentNumber(monkeyTimeVariable, defaultMonkeyTime.count()));
        actions.seed(seed);
        // Dialog answers come from a generator of their own, so that the
        // actions of a seed stay the same whether or not a dialog came up.
        answers.seed(seed + 1);
        std::printf("Monkey seed %u (%s replays it), %lld s (%s).\n", seed, monkeySeedVariable,
                    static_cast<long long>(playTime.count()), monkeyTimeVariable);
        // The program's start copies this process's unwritten output.
        std::fflush(stdout);
    }

    void TearDown() override
    {
        if (!HasFailure()) return;
        if (program) {
            const std::string& log = program->log();
            const size_t tail = TRunningProgram::stallLogTail;
            const size_t from = log.size() > tail ? log.size() - tail : 0;
            std::printf("The end of the program's log:\n%s\n", log.substr(from).c_str());
        }
        std::printf("The failure came with seed %u; replay with %s=%u.\n", seed, monkeySeedVariable, seed);
    }

    static long long environmentNumber(const char* name, long long fallback)
    {
        const char* value = std::getenv(name);
        return value && *value ? std::atoll(value) : fallback;
    }

    int uniform(int below) { return std::uniform_int_distribution<int>(0, below - 1)(actions); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(actions); }
    template <class T, size_t n>
    const T& anyOf(const T (&items)[n])
    {
        return items[uniform(int(n))];
    }

    // Writes the action into the log of the run and the test's output.
    void note(const std::string& action)
    {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, " (%.1f s)", double(elapsed.count()) / 1000.0);
        taken.push_back(std::to_string(taken.size() + 1) + ": " + action + stamp);
        std::printf("Monkey %s\n", taken.back().c_str());
        std::fflush(stdout);
    }

    std::string actionLog() const
    {
        std::string text;
        for (const std::string& line : taken) text += line + "\n";
        return text;
    }

    // A point of the area, as the monkey picks one.
    void pointIn(const TArea& area, int& x, int& y)
    {
        x = between(area.left, area.right);
        y = between(area.top, area.bottom);
    }

    TArea editView() const { return {editViewLeft, editViewTop, width - editAreaMargin, height - statusBarHeight}; }

    // One of the places the monkey plays in, the edit view as likely as the
    // two bins together, and a point of it.
    struct TPlace {
        const char* name;
        TArea area;
    };
    TPlace anyPlace()
    {
        switch (uniform(4)) {
        case 0: return {"colour bin", colourBinArea};
        case 1: return {"part bin", partBinArea};
        default: return {"edit view", editView()};
        }
    }
    struct TSpot {
        const char* name;
        int x;
        int y;
    };
    TSpot anySpot()
    {
        const TPlace place = anyPlace();
        TSpot spot{place.name, 0, 0};
        pointIn(place.area, spot.x, spot.y);
        return spot;
    }

    static std::string at(int x, int y) { return " at " + std::to_string(x) + ", " + std::to_string(y); }

    // One random action, of a kind drawn by its weight.
    void act()
    {
        int total = 0;
        for (const TActionKind& kind : actionKinds) total += kind.weight;
        int pick = uniform(total);
        const TActionKind* kind = actionKinds;
        while (pick >= kind->weight) pick -= (kind++)->weight;
        (this->*kind->take)();
    }

    void click()
    {
        const TSpot spot = anySpot();
        const int button = anyOf(clickButtons);
        note("click " + std::to_string(button) + " in the " + spot.name + at(spot.x, spot.y));
        pressAt(spot.x, spot.y, "click " + std::to_string(button));
    }

    void doubleClick()
    {
        const TSpot spot = anySpot();
        note(std::string("double click in the ") + spot.name + at(spot.x, spot.y));
        pressAt(spot.x, spot.y, "click --repeat 2 1");
    }

    void wheel()
    {
        const TSpot spot = anySpot();
        const int notches = between(1, maxWheelNotches);
        const bool up = uniform(2) == 0;
        note(std::string("wheel ") + (up ? "up " : "down ") + std::to_string(notches) + " in the " + spot.name +
             at(spot.x, spot.y));
        pressAt(spot.x, spot.y, "click --repeat " + std::to_string(notches) + (up ? " 4" : " 5"));
    }

    void dragInArea()
    {
        const TPlace place = anyPlace();
        int x = 0;
        int y = 0;
        int toX = 0;
        int toY = 0;
        pointIn(place.area, x, y);
        pointIn(place.area, toX, toY);
        drag(place.name, x, y, toX, toY);
    }

    void dragFromBin()
    {
        const bool parts = uniform(2) == 0;
        int x = 0;
        int y = 0;
        int toX = 0;
        int toY = 0;
        pointIn(parts ? partBinArea : colourBinArea, x, y);
        pointIn(editView(), toX, toY);
        drag(parts ? "part bin to the edit view" : "colour bin to the edit view", x, y, toX, toY);
    }

    void key()
    {
        const char* key = anyOf(monkeyKeys);
        note(std::string("key ") + key);
        pressKey(key);
    }

    void barButton()
    {
        const TBarButton& button = anyOf(barButtons);
        note(std::string("menu bar button ") + button.name);
        pressAt(button.x, menuBarY, "click 1");
    }

    // The pointer moved to the point, then, once the canvas's input timer has
    // handed the move over, the button and key actions there, and a pause
    // for the program to take them: a press sent with the move would come
    // before it, at the pointer's last place.
    void pressAt(int x, int y, const std::string& actions)
    {
        program->pointerThenPause(x, y);
        program->pointerThenPause(x, y, actions);
    }

    // A drag with a random button and held key, in a few steps.
    void drag(const char* where, int fromX, int fromY, int toX, int toY)
    {
        const int button = anyOf(clickButtons);
        const std::string held = anyOf(dragModifiers);
        const int steps = between(1, maxDragSteps);
        note("drag " + std::to_string(button) + (held.empty() ? "" : " with " + held) + " in the " + where + " from" +
             at(fromX, fromY).substr(3) + " to " + std::to_string(toX) + ", " + std::to_string(toY) + " in " +
             std::to_string(steps) + " steps");
        const std::string down = held.empty() ? "" : "keydown " + held + " ";
        const std::string up = held.empty() ? "" : " keyup " + held;
        pressAt(fromX, fromY, down + "mousedown " + std::to_string(button));
        for (int step = 1; step <= steps; step++) {
            program->pointerThenPause(fromX + (toX - fromX) * step / steps, fromY + (toY - fromY) * step / steps);
        }
        pressAt(toX, toY, "mouseup " + std::to_string(button) + up);
    }

    // A command from a menu of the menu bar, through its sub-menus: each
    // menu's window is waited for, and the walk ends where one does not come
    // (a dialog is up, or a disabled row opened nothing).
    void chooseFromMenu()
    {
        const TBarMenu& bar = anyOf(barMenus);
        const bool toMainMenu = bar.menu == &fileMenu && uniform(2) == 0;
        std::string way = std::string("menu ") + bar.menu->caption;
        const TMenuWay* menu = bar.menu;
        std::vector<std::pair<const TMenuWay*, int>> rows;
        if (toMainMenu) {
            way += " > home";
            menu = &mainMenu;
        }
        // The way is drawn whole before it is walked, so that the actions
        // after it are the seed's whatever the program shows.
        for (;;) {
            const int choices = int(menu->commands.size() + menu->subMenus.size());
            const int choice = uniform(choices);
            if (choice < int(menu->commands.size())) {
                rows.emplace_back(menu, menu->commands[size_t(choice)]);
                way += " > row " + std::to_string(menu->commands[size_t(choice)]);
                break;
            }
            const auto& sub = menu->subMenus[size_t(choice) - menu->commands.size()];
            rows.emplace_back(menu, sub.first);
            way += std::string(" > ") + sub.second->caption;
            menu = sub.second;
        }
        note(way);
        TOpenedMenu opened = clickOpening(bar.x, menuBarY, bar.menu->caption);
        if (opened.width == 0) return;
        if (toMainMenu) {
            opened = clickOpening(opened.x + homeButtonX, opened.y + captionButtonY, mainMenu.caption);
            if (opened.width == 0) return;
        }
        for (size_t step = 0; step < rows.size(); step++) {
            const auto& [shown, row] = rows[step];
            const int rowY = opened.rowY(shown->rows, row);
            if (step + 1 == rows.size()) {
                clickAt(*program, opened.x + rowX, rowY);
                return;
            }
            opened = clickOpening(opened.x + rowX, rowY, rows[step + 1].first->caption);
            if (opened.width == 0) return;
        }
    }

    // A click that opens the menu with the caption; the menu's window, or
    // none (width 0) when it did not open.
    TOpenedMenu clickOpening(int x, int y, const char* caption)
    {
        constexpr auto menuWait = std::chrono::seconds(5);
        const std::string opened = std::string("Menu \"") + caption + "\" opened at ";
        const size_t before = countOf(program->log(), opened);
        clickAt(*program, x, y);
        if (!waitFor([&] { return countOf(program->log(), opened) > before; }, menuWait)) return {};
        return waitForMenu(*program, caption, before + 1);
    }

    // The program's windows on screen other than its main window: its
    // dialogs.
    std::vector<unsigned long> dialogs() const
    {
        std::vector<unsigned long> found;
        const std::string listed =
            commandOutput("xdotool search --onlyvisible --pid " + std::to_string(program->pid) + " 2>/dev/null");
        for (const std::string& line : linesOf(listed)) {
            const unsigned long window = std::strtoul(line.c_str(), nullptr, 10);
            if (window != 0 && window != program->window) found.push_back(window);
        }
        return found;
    }

    static std::string windowName(unsigned long window)
    {
        std::string name = commandOutput("xdotool getwindowname " + std::to_string(window) + " 2>/dev/null");
        while (!name.empty() && name.back() == '\n') name.pop_back();
        return name;
    }

    // Gives the window the keyboard focus, as a window manager does on a
    // click; a window that will not take it does not hold the monkey up.
    static void focus(unsigned long window)
    {
        std::system(("timeout " + std::to_string(focusWait.count()) + " xdotool windowfocus --sync " +
                     std::to_string(window) + " 2>/dev/null")
                        .c_str());
    }

    // Answers every dialog that is up with random keys, then closes what is
    // left as a window manager does, the topmost first, each answer and
    // close followed by the hang check; false when a dialog stays after its
    // close request or the program stops answering.
    bool answerDialogs()
    {
        for (int round = 0; round < answerRounds; round++) {
            const std::vector<unsigned long> up = dialogs();
            if (up.empty()) break;
            const unsigned long dialog = up.back();
            std::uniform_int_distribution<size_t> anyAnswer(0, std::size(answerKeys) - 1);
            const char* key = answerKeys[anyAnswer(answers)];
            note("dialog \"" + windowName(dialog) + "\" answered " + key);
            focus(dialog);
            xdotool(std::string("key ") + key);
            std::this_thread::sleep_for(answerPause);
            if (!answersInTime()) return false;
        }
        std::vector<unsigned long> closed;
        for (std::vector<unsigned long> up = dialogs(); !up.empty(); up = dialogs()) {
            // A dialog under a modal one does not go before it; one asked
            // once already and still up stays.
            const auto notAsked = std::find_if(up.rbegin(), up.rend(), [&](unsigned long window) {
                return std::find(closed.begin(), closed.end(), window) == closed.end();
            });
            if (notAsked == up.rend() || closed.size() == maxClosedDialogs) {
                ADD_FAILURE() << "the dialog \"" << windowName(up.back()) << "\" did not go\n" << actionLog();
                return false;
            }
            closed.push_back(*notAsked);
            note("dialog \"" + windowName(*notAsked) + "\" closed by its window's close button");
            TRunningProgram::requestCloseOf(*notAsked);
            std::this_thread::sleep_for(answerPause);
            if (!answersInTime()) return false;
        }
        // Without a window manager the focus is given back by hand.
        focus(program->window);
        return true;
    }

    // The hang check: the program answers a ping within the limit; a
    // program that does not is described with its threads for the failure.
    bool answersInTime()
    {
        if (ping->answers(answerLimit)) return true;
        program->reportStall("the program did not answer within 2 s");
        ADD_FAILURE() << "the program hung after action " << taken.size() << "\n" << actionLog();
        return false;
    }

    // Whether the program still runs with no sanitizer report in its output.
    bool stillHealthy()
    {
        const std::string output = readBytes(home.path() / "output.txt");
        for (const char* report : {"Sanitizer", "runtime error:"}) {
            if (output.find(report) != std::string::npos) {
                ADD_FAILURE() << "a sanitizer reported after action " << taken.size() << ":\n" << output << "\n"
                              << actionLog();
                return false;
            }
        }
        const std::string state = TRunningProgram::fieldsAfterName("/proc/" + std::to_string(program->pid) + "/stat");
        if (state.empty() || state.starts_with(" Z")) {
            ADD_FAILURE() << "the program ended after action " << taken.size() << ":\n" << output << "\n"
                          << actionLog();
            return false;
        }
        return true;
    }

    // The menus whose windows are open, as the log counts them, are closed
    // by a press on the canvas away from them, on the menu bar's right end,
    // released over the edit view's lower right corner, so that neither
    // place takes a click: a row of a menu the monkey did not mean to open is
    // not clicked by its next click. (The status bar below the canvas is
    // another window, whose clicks the canvas does not see.)
    void closeMenus()
    {
        const std::string log = program->log();
        if (countOf(log, "\" opened at ") <= countOf(log, "\" closed.")) return;
        note("press on the menu bar's right end to close the open menus");
        pressAt(width - awayFromMenus, menuBarY, "mousedown 1");
        pressAt(width - awayFromMenus, height - statusBarHeight - awayFromMenus, "mouseup 1");
    }

    // Whether the Edit menu, opened from the main menu, shows Undo greyed.
    // Not greyed, its Undo row is clicked, and the menu closes; greyed, the
    // menus are closed.
    bool undoIsGreyedElseClicked()
    {
        const TPrefsSubMenu edit = openMainMenuEntry(*program, editMenuRow, "Edit");
        EXPECT_GT(edit.menu.width, 0) << "the Edit menu did not open\n" << actionLog();
        if (edit.menu.width == 0) return true;
        // Away from the rows, which draw the one under the pointer as current.
        program->pointer(width - awayFromMenus, height - statusBarHeight - awayFromMenus);
        if (rowText(program->settledPicture(), edit, undoRow).isGreyed()) {
            closeMenus();
            return true;
        }
        clickAt(*program, edit.menu.x + rowX, edit.rowY(undoRow));
        return false;
    }

    // The kinds of action with their weights.
    struct TActionKind {
        int weight;
        void (VornikMonkey::*take)();
    };
    static constexpr TActionKind actionKinds[] = {
        {20, &VornikMonkey::click},      {6, &VornikMonkey::doubleClick},    {6, &VornikMonkey::wheel},
        {14, &VornikMonkey::dragInArea}, {6, &VornikMonkey::dragFromBin},    {28, &VornikMonkey::key},
        {14, &VornikMonkey::chooseFromMenu}, {6, &VornikMonkey::barButton},
    };

    fs::path model;
    std::string original;
    TempDir home;
    std::unique_ptr<TRunningProgram> program;
    std::unique_ptr<TProgramPing> ping;
    std::uint32_t seed = defaultMonkeySeed;
    std::chrono::seconds playTime = defaultMonkeyTime;
    std::mt19937 actions;
    std::mt19937 answers;
    std::vector<std::string> taken;
    std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
    int width = 0;
    int height = 0;
};

TEST_F(VornikMonkey, RandomInputNeitherCrashesNorHangsAndUndoGivesBackTheFileAsOpened)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    writeLibraryHome(home.path() / ".vornik", data, monkeyLayout);
    fs::create_directories(home.path() / "models");
    model = home.path() / "models" / monkeyModel;
    fs::copy_file(data / "models" / monkeyModel, model);
    original = readBytes(model);
    // Real dialogs: no scripted answers.
    program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()}, "");
    ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    ASSERT_TRUE(waitFor([&] { return program->logHas("LDraw file load | " + model.string() + " | Done"); }, modelWait))
        << program->log();
    program->settledPicture([](const TWindowPicture&) { return true; }, modelWait);
    const TWindowPicture first = program->picture();
    width = first.width;
    height = first.height;
    ping = std::make_unique<TProgramPing>(program->window);
    ASSERT_TRUE(ping->answers(answerLimit));

    const auto end = std::chrono::steady_clock::now() + playTime;
    while (std::chrono::steady_clock::now() < end) {
        act();
        if (!stillHealthy() || !answersInTime() || !answerDialogs()) return;
        closeMenus();
    }

    // The edit saved, then undone until Undo is greyed, then saved again.
    // Undo is taken from the Edit menu while it is not greyed, and by its
    // key as many times again in between, twice as many each round: undoing
    // with nothing left does nothing.
    program->pointerThenPause(width / 2, height / 2);
    note("the end: key ctrl+s, then Edit > Undo and ctrl+z until Undo is greyed, then ctrl+s");
    pressKey("ctrl+s");
    ASSERT_TRUE(answerDialogs());
    program->screenshot("monkey_played.png");
    size_t undone = 0;
    for (size_t keys = 1; !undoIsGreyedElseClicked(); keys = std::min(2 * keys, maxUndoKeys)) {
        ASSERT_LT(undone, taken.size()) << "Undo was still not greyed after " << undone << " steps\n" << actionLog();
        undone++;
        ASSERT_TRUE(stillHealthy() && answersInTime() && answerDialogs());
        program->pointerThenPause(width / 2, height / 2);
        for (size_t key = 0; key < keys; key++, undone++) pressKey("ctrl+z");
        ASSERT_TRUE(stillHealthy() && answersInTime() && answerDialogs());
    }
    ASSERT_FALSE(HasFailure());
    std::printf("Monkey: %zu actions, then Undo taken %zu times.\n", taken.size() - 1, undone);
    program->screenshot("monkey_undone.png");
    pressKey("ctrl+s");
    ASSERT_TRUE(answerDialogs());
    std::string saved;
    EXPECT_TRUE(waitFor([&] {
        saved = readBytes(model);
        return saved == original;
    })) << "the file undone and saved differs from the file as opened:\n" << saved << "\n" << actionLog();
    closeCleanly(*program);
}

}  // namespace

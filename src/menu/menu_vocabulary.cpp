/*
 * Answers every question about a menu's texts, category and default key from one constant table
 * indexed by menu id. The accessors go through rowOf, which sends an id outside the table to row
 * 0, so they need no range test of their own. menuIdOfText goes the other way, from the id text
 * back to the number. The names of the navigation commands are kept in two parallel arrays with
 * the same command order.
 */
#include "menu/menu_vocabulary.h"

#include <iterator>

#include "app/shell/input_event.h"
#include "app/shell/nav_action.h"
#include "base/wide_string.h"

namespace {

// The categories of the menus' open actions, in index order.
const char* const categoryNames[menuCategoryCount] = {"Files",  "Grid",    "Session",  "Editing",
                                                      "Views",  "Color bin", "Part bin", "Config",
                                                      "Animation", "Source", "Scripting"};
// The values index categoryNames, so both lists must change together: mcConfig is 7 and
// categoryNames[7] is "Config".
enum TMenuCategory : int {
    mcFiles = 0,
    mcGrid,
    mcSession,
    mcEditing,
    mcViews,
    mcColorBin,
    mcPartBin,
    mcConfig,
    mcAnimation,
    mcSource,
    mcScripting,
};

// The four menus with a default key, all with ALT: key index times 8 plus 2.
constexpr int keyAltE = 34;
// S is letter 18 counted from A = 0: 18 * 8 + 2 = 146.
constexpr int keyAltS = 146;
// V is letter 21: 21 * 8 + 2 = 170.
constexpr int keyAltV = 170;
// P is letter 15: 15 * 8 + 2 = 122.
constexpr int keyAltP = 122;

// One menu's vocabulary. An empty barCaption means that the menu bar uses the caption; the strings
// must not be null, as menuBarCaption reads the first character without a test.
struct TMenuRow {
    const char* id;
    const char* caption;
    const char* barCaption;
    const char* hint;
    int category;
    int defKey;
};

// The position of a row is its menu id, so "grid" in row 4 belongs to id 4. A row inserted in the
// middle would shift the texts and keys of all later ids. A missing row still compiles, but leaves
// a last row with null strings.
const TMenuRow menuRows[menuIdCount] = {
    {"none", "", "", "", mcFiles, noHotKey},
    {"file", "File", "", "Open, save, new etc.", mcFiles, noHotKey},
    {"fileRecent", "Recent", "", "Reopen a recently used file.", mcFiles, noHotKey},
    {"fileExample", "Example", "", "Open one of the example models supplied with Vornik.", mcFiles, noHotKey},
    {"grid", "Grid", "", "Modify the grid behaviour for the current session.", mcGrid, noHotKey},
    {"modelSettings", "Session settings", "Ses pref", "Manage settings of the current session.", mcSession,
     noHotKey},
    {"modelInteraction", "Interaction", "", "Manage the way you interact with the current session content.",
     mcSession, noHotKey},
    {"modelScripting", "Scripting", "", "Manage scripting for this session.", mcSession, noHotKey},
    {"modelAnimation", "Animation", "", "Manage animation of this session.", mcSession, noHotKey},
    {"model", "Session", "", "Manage the current session.", mcSession, noHotKey},
    {"editPlane", "Editing plane", "", "Editing plane.", mcEditing, noHotKey},
    {"viewSplit", "Split", "", "Add or remove editing views.", mcViews, noHotKey},
    {"viewExport", "Export", "", "Export the current view into a 3rd party format.", mcViews, keyAltE},
    {"view", "View", "", "Manage (sub)windows.", mcViews, noHotKey},
    {"editSelect", "Select", "", "Add or remove items to / from the current selection.", mcEditing, keyAltS},
    {"editSelection", "Selection", "", "Mutate the selection.", mcEditing, noHotKey},
    {"editGrouping", "Grouping", "", "Grouping options.", mcEditing, noHotKey},
    {"editGhosting", "Ghosting", "", "Part hiding (ghosting) options.", mcEditing, noHotKey},
    {"editNestExcl", "Nesting exclusions", "", "Nesting exclusion (depth) options.", mcEditing, noHotKey},
    {"editSelInfo", "Selection info", "", "Selection information display options.", mcEditing, noHotKey},
    {"editSelPlacement", "Placement", "", "Selection placement control.", mcEditing, noHotKey},
    {"editSelReorg", "Reorganize", "", "Selection reorganizing tools.", mcEditing, noHotKey},
    {"editSelCenter", "Selection centre", "", "Selection centre control.", mcEditing, noHotKey},
    {"editViews", "Editing views", "", "Control the layout and options of the editing views.", mcEditing, keyAltV},
    {"edit", "Edit", "", "Editing tools.", mcEditing, noHotKey},
    {"colorBin", "Colour bin", "", "Colour bin management and options.", mcColorBin, noHotKey},
    {"partBin", "Part bin", "", "Part bin management and options.", mcPartBin, noHotKey},
    {"LDraw", "LDraw", "", "LDraw specific options.", mcConfig, noHotKey},
    {"OpenGL", "OpenGL", "", "OpenGL related options.", mcConfig, noHotKey},
    {"GUI", "GUI", "", "GUI / misc options.", mcConfig, noHotKey},
    {"editPrefs", "Editing", "Editing prefs", "Editing related options.", mcConfig, noHotKey},
    {"partEditPrefs", "Part editing", "Part edit prefs", "Part editing related options.", mcConfig, keyAltP},
    {"sysPrefs", "System", "System pref", "Global options and tools.", mcConfig, noHotKey},
    {"aniPrefs", "Animation", "Animation pref", "Animation related options.", mcConfig, noHotKey},
    {"prefs", "Preferences", "Prefs", "Preferences.", mcConfig, noHotKey},
    {"stepping", "Stepping", "", "Manage building steps.", mcEditing, noHotKey},
    {"grpLayers", "Grouping layer", "", "Select the current grouping layer.", mcEditing, noHotKey},
    {"viewAngle", "View angle", "", "View angle short cuts.", mcViews, noHotKey},
    {"animation", "Select animation", "", "Select the active/current animation.", mcAnimation, noHotKey},
    {"srcWin", "Source", "", "Source window management and options.", mcSource, noHotKey},
    {"scripts", "Scripts", "", "Currently loaded scripts options and overview.", mcScripting, noHotKey},
    {"guiTemplate", "GUI Template", "", "Select GUI template.", mcConfig, noHotKey},
    {"curLDConfig", "LDConfig files", "", "Overview of used LDraw configuration files.", mcConfig, noHotKey},
};

// Indexed by navigation command. A menu window is a vertical list, so the slots for left and right
// stay empty; they must remain, or the later names would move to the wrong commands.
const char* const menuWinNavNames[navCommandCount] = {"menuWin_up", "menuWin_down", "", "",
                                                      "menuWin_pgUp", "menuWin_pgDown", "menuWin_home",
                                                      "menuWin_end"};
// The same command order as above, for a horizontal bar: here up, down and the page commands are
// the empty slots.
const char* const menuBarNavNames[navCommandCount] = {"", "", "menuBar_left", "menuBar_right",
                                                      "", "", "menuBar_home", "menuBar_end"};

// Row 0 stands in for any id out of range, so the result always refers to a real row.
const TMenuRow& rowOf(int id) { return menuRows[isMenuId(id) ? id : miNone]; }

}  // namespace

bool isMenuId(int id) { return id >= 0 && id < menuIdCount; }

const char* menuIdText(int id) { return rowOf(id).id; }

const char* menuCaption(int id) { return rowOf(id).caption; }

// For the bar, miPrefs gives the shorter "Prefs", while miFile has no bar text and gives "File".
const char* menuBarCaption(int id)
{
    const TMenuRow& row = rowOf(id);
    return row.barCaption[0] != '\0' ? row.barCaption : row.caption;
}

const char* menuHint(int id) { return rowOf(id).hint; }

// miNone needs its own test, because its row carries mcFiles and would otherwise read "Files".
const char* menuCategory(int id) { return id == miNone ? "" : categoryNames[rowOf(id).category]; }

int menuDefHotKey(int id) { return rowOf(id).defKey; }

// Gives miNone for null as well as for an unknown text, so a caller cannot tell the two apart.
// "grid" gives 4.
int menuIdOfText(const char* text)
{
    if (!text) return miNone;
    // Converted once, ahead of the loop, and not again for every row.
    const TWideString wanted(text);
    // Reads menuRows directly, as the loop bounds already keep the index in range.
    for (int id = firstOpenableMenuId; id < menuIdCount; id++) {
        if (wanted.compare(menuRows[id].id, true) == 0) return id;
    }
    return miNone;
}

// Takes a category index, not a menu id: 1 gives "Grid". An index out of range gives an empty
// text.
const char* menuCategoryName(int index)
{
    return index >= 0 && index < menuCategoryCount ? categoryNames[index] : "";
}

// An empty text has two meanings: the command is out of range, or menu windows do not offer it.
const char* menuWinNavName(int command)
{
    return command >= 0 && command < navCommandCount ? menuWinNavNames[command] : "";
}

// Command 2 gives "menuBar_left", while command 0 is in range but gives an empty text.
const char* menuBarNavName(int command)
{
    return command >= 0 && command < navCommandCount ? menuBarNavNames[command] : "";
}

// The fixed table of menu ids: lookups by text, the captions the menu bar
// shows, hints, categories and default keys of the open actions.
#include <gtest/gtest.h>

#include <string>

#include "app/shell/hot_key.h"
#include "app/shell/input_event.h"
#include "menu/menu_vocabulary.h"

namespace {

// Tables of expected values are run through the free lookup functions, with no fixture to set up,
// so no test relies on another. Input without an entry must give miNone or an empty string.
TEST(MenuVocabulary, MenuIdTextsAreFoundIgnoringCaseAndUnknownTextsGiveNone)
{
    // Matching ignores case but not spaces: "file " with its trailing blank gives miNone. A null
    // pointer is valid input too.
    const struct {
        const char* text;
        int id;
    } cases[] = {
        {"file", miFile},       {"FILE", miFile},        {"curLDConfig", miCurLDConfig},
        {"opengl", miOpenGL},   {"none", miNone},        {"", miNone},
        {"bogus", miNone},      {"file ", miNone},       {nullptr, miNone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(menuIdOfText(c.text), c.id) << (c.text ? c.text : "(null)");
    }
    // Every id text leads back to its own number.
    for (int id = firstOpenableMenuId; id < menuIdCount; id++) EXPECT_EQ(menuIdOfText(menuIdText(id)), id);
}

TEST(MenuVocabulary, RowsGiveCaptionsBarCaptionsHintsCategoriesAndKeys)
{
    // The bar caption may be shorter than the caption, as "Ses pref" for "Session settings", or
    // the same text.
    const struct {
        int id;
        const char* caption;
        const char* barCaption;
        const char* category;
        const char* key;   // the text of the default key, empty for none
    } cases[] = {
        {miFile, "File", "File", "Files", ""},
        {miModelSettings, "Session settings", "Ses pref", "Session", ""},
        {miPrefs, "Preferences", "Prefs", "Config", ""},
        {miViewExport, "Export", "Export", "Views", "ALT+E"},
        {miEditSelect, "Select", "Select", "Editing", "ALT+S"},
        {miEditViews, "Editing views", "Editing views", "Editing", "ALT+V"},
        {miPartEditPrefs, "Part editing", "Part edit prefs", "Config", "ALT+P"},
        {miColorBin, "Colour bin", "Colour bin", "Color bin", ""},
        {miScripts, "Scripts", "Scripts", "Scripting", ""},
    };
    for (const auto& c : cases) {
        // Names the menu id in a failure message, since the checks below would not tell which row
        // they were on.
        SCOPED_TRACE(menuIdText(c.id));
        EXPECT_STREQ(menuCaption(c.id), c.caption);
        EXPECT_STREQ(menuBarCaption(c.id), c.barCaption);
        EXPECT_STREQ(menuCategory(c.id), c.category);
        EXPECT_EQ(hotKey2Str(menuDefHotKey(c.id), false, false).toUTF8(), c.key);
    }
    EXPECT_STREQ(menuHint(miFileExample), "Open one of the example models supplied with Vornik.");
    // The same key as "ALT+E" in the table, here as its raw number, so a new default key changes
    // both places.
    EXPECT_EQ(menuDefHotKey(miViewExport), 34);
    EXPECT_EQ(menuDefHotKey(miFile), noHotKey);
    // Numbers outside the table read as the empty row of "none".
    EXPECT_STREQ(menuCaption(menuIdCount), "");
    EXPECT_STREQ(menuCaption(-1), "");
}

TEST(MenuVocabulary, NavigationNamesExistOnlyForTheWindowsCommands)
{
    // The index is the command number, and an empty string marks a command the window lacks:
    // command 2 gives "" here and "menuBar_left" below.
    const char* const menuWin[] = {"menuWin_up", "menuWin_down", "", "", "menuWin_pgUp", "menuWin_pgDown",
                                   "menuWin_home", "menuWin_end"};
    const char* const menuBar[] = {"", "", "menuBar_left", "menuBar_right", "", "", "menuBar_home", "menuBar_end"};
    // The bound is the length of both arrays, so another command needs an entry in each.
    for (int command = 0; command < 8; command++) {
        EXPECT_STREQ(menuWinNavName(command), menuWin[command]);
        EXPECT_STREQ(menuBarNavName(command), menuBar[command]);
    }
    EXPECT_STREQ(menuWinNavName(8), "");
    // Categories are looked up by position: 10 is the last one with a name, and 11 reads as empty.
    EXPECT_STREQ(menuCategoryName(10), "Scripting");
    EXPECT_STREQ(menuCategoryName(11), "");
}

}  // namespace

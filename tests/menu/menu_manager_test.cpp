// The menu manager: the "menu" settings with the menu bar lists and the
// question about changed defaults, its option actions and what they change
// through the hub, and the search of the tree by menu id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/action.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_line_group.h"
#include "menu/menu_bar_win.h"
#include "menu/menu_fixture.h"
#include "menu/menu_vocabulary.h"
#include "menu/sub_menu_item.h"
#include "support/byte_files.h"
#include "support/scoped_log.h"
#include "support/test_data.h"
#include "support/wide_path.h"

namespace {

using vornik::test::MenuFixture;
using vornik::test::TTestAction;
using vornik::test::readBytes;
using vornik::test::TempDir;
using vornik::test::TScopedLog;
using vornik::test::widePath;

// Reads a line group back as UTF-8 strings. The group is only looked up, not created, and a
// missing one gives an empty list, so the result can't tell a missing group from an empty one.
std::vector<std::string> lineGroup(TIniFile& ini, const char* name)
{
    std::vector<std::string> lines;
    auto* group = static_cast<TIniLineGroup*>(ini.findGroup(TWideString(name), TIniGroup::lineGroup));
    if (!group) return lines;
    for (int i = 0; i < group->lines.count(); i++) lines.push_back(group->lines[i].toUTF8());
    return lines;
}

// Writes the lines into the named group, creating the group when the file has none. Lines are
// appended, so a second call for the same group would add to the first.
void setLines(TIniFile& ini, const char* name, const std::vector<const char*>& lines)
{
    auto* group = static_cast<TIniLineGroup*>(ini.getGroup(TWideString(name), TIniGroup::lineGroup));
    for (const char* line : lines) group->lines.add(TWideString(line));
}

// Settings are loaded from and saved to ini files held in memory. The fixture's scripted
// environment answers the question about changed defaults and records its text.
class MenuSettingsTest : public MenuFixture {
protected:
    // file_open is registered before a test loads settings, so the button lists resolve that name
    // to this action.
    MenuSettingsTest() { fileOpen = addAction("file_open"); }

    // The names of the bar's buttons in order. A null entry is a separator and appears as "sep",
    // the same word the settings use for it.
    std::vector<std::string> buttonNames() const
    {
        std::vector<std::string> names;
        for (TAction* action : menus->menuBarBtns->actions) {
            TWideString name("sep");
            if (action) action->getName(name);
            names.push_back(name.toUTF8());
        }
        return names;
    }
    // Owned by the fixture's action list, not by this class.
    TTestAction* fileOpen;
};

TEST_F(MenuSettingsTest, AFileWithoutMenuSettingsGivesTheDefaults)
{
    TIniFile ini;
    // The second argument chooses the direction: true loads from the file, false saves into it.
    menus->settingsIO(ini, true);
    EXPECT_TRUE(menus->useHotTracking);
    EXPECT_FALSE(menus->useSmallFont);
    EXPECT_TRUE(menus->showMenuBar);
    EXPECT_EQ(menus->menuBarMenus, (std::vector<int>{miFile, miModel, miView, miEditSelect, miScripts, miPrefs}));
    const std::vector<std::string> buttons = buttonNames();
    ASSERT_EQ(buttons.size(), 38u);
    // Eight separators split the 30 buttons into nine groups.
    EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "sep"), 8);
    EXPECT_EQ(buttons.front(), "file_open");
    EXPECT_EQ(buttons.back(), "partBin_favAdd");
    // The registered action itself, not a stand-in.
    EXPECT_EQ(menus->menuBarBtns->actions[0], fileOpen);
    // With no stored version there is nothing outdated to ask about.
    EXPECT_TRUE(env.questions.empty());
}

TEST_F(MenuSettingsTest, StoredListsKeepKnownNamesOnly)
{
    TIniFile ini;
    // Menu names match whatever their case, so "FILE" is taken. "none" and "bogus" are dropped
    // without disturbing the order of the rest.
    setLines(ini, "menuBarMenus", {"FILE", "none", "bogus", "view"});
    // Only "sep" and "file_open" survive the load; neither the capital "SEP" nor the unregistered
    // name leaves an entry behind.
    setLines(ini, "menuBarBtns", {"sep", "file_open", "SEP", "no_suchAction"});
    menus->settingsIO(ini, true);
    EXPECT_EQ(menus->menuBarMenus, (std::vector<int>{miFile, miView}));
    EXPECT_EQ(buttonNames(), (std::vector<std::string>{"sep", "file_open"}));

    // Saving writes the id texts and names, every flag and both versions.
    TIniFile out;
    // Changed from its default of false, so that the "true" read back below can only come from
    // this value.
    menus->useSmallFont = true;
    menus->settingsIO(out, false);
    EXPECT_EQ(lineGroup(out, "menuBarMenus"), (std::vector<std::string>{"file", "view"}));
    EXPECT_EQ(lineGroup(out, "menuBarBtns"), (std::vector<std::string>{"sep", "file_open"}));
    TIniKeyList& keys = out.getKeyGroup(TWideString("menu"))->keys;
    EXPECT_EQ(keys.getValue(TWideString("useSmallFont"), TWideString()).toUTF8(), "true");
    EXPECT_EQ(keys.getValue(TWideString("menuBarMenusVersion"), TWideString()).toUTF8(), "1");
}

// Answering no keeps the stored list of two menus; answering yes replaces it with the six default
// ones. Both cases run on the same manager, so the state that matters is set again at the start of
// a round.
TEST_F(MenuSettingsTest, OldDefaultsAreQuestionedOnceAndTheAnswerDecides)
{
    const struct {
        int answer;
        std::vector<int> menusAfter;
    } cases[] = {
        {TEnvManager::answerNo, {miFile, miView}},
        {TEnvManager::answerYes, {miFile, miModel, miView, miEditSelect, miScripts, miPrefs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        env.questions.clear();
        // Exactly one answer is provided. A second question would get answerCancel and also show
        // up in the count of questions.
        env.answers = {c.answer};
        TIniFile ini;
        // Version 0 is older than the current defaults, which is what raises the question. The
        // version of the button list is not stored, so the buttons ask nothing and the count stays
        // at one.
        ini.getKeyGroup(TWideString("menu"))->keys.setValue(TWideString("menuBarMenusVersion"), TWideString("0"));
        setLines(ini, "menuBarMenus", {"file", "view"});
        // The member starts at the current version, so the outdated number can only come from the
        // file.
        menus->menuBarMenusVersion = menuBarDefaultsVersion;
        menus->settingsIO(ini, true);
        ASSERT_EQ(env.questions.size(), 1u);
        EXPECT_EQ(env.questions[0],
                  "The default menu items of the menu bar have been changed, would you like to use them?");
        EXPECT_EQ(menus->menuBarMenus, c.menusAfter);

        // The save writes the current version, so the next start asks nothing.
        TIniFile saved;
        menus->settingsIO(saved, false);
        menus->settingsIO(saved, true);
        EXPECT_EQ(env.questions.size(), 1u);
        EXPECT_EQ(menus->menuBarMenusVersion, menuBarDefaultsVersion);
    }
}

// The stored version is outdated as in the test above, but the group has no lines, so there is no
// choice of the user's to keep and the defaults are taken straight away.
TEST_F(MenuSettingsTest, AnEmptyButtonGroupTakesTheDefaultsWithoutAQuestion)
{
    TIniFile ini;
    ini.getKeyGroup(TWideString("menu"))->keys.setValue(TWideString("defBarBtnsVersion"), TWideString("0"));
    // Asking for the group creates it, which leaves it present but empty.
    ini.getGroup(TWideString("menuBarBtns"), TIniGroup::lineGroup);
    menus->settingsIO(ini, true);
    EXPECT_TRUE(env.questions.empty());
    EXPECT_EQ(menus->menuBarBtns->count(), 38);
}

class MenuManagerTest : public MenuFixture {};

// A command the menus name that nothing has registered is told in the log,
// once, and its row runs nothing; a registered command is not told.
TEST_F(MenuManagerTest, ACommandNothingRegisteredIsToldOnceAndRunsNothing)
{
    TempDir dir;
    TScopedLog log;
    // The log has to be open before the first lookup, because the command is told only once.
    ASSERT_TRUE(log.open(widePath(dir.path() / "log.txt")));
    TAction* missing = menus->resolveAction("no_suchCommand");
    EXPECT_EQ(menus->resolveAction("no_suchCommand"), missing);
    EXPECT_FALSE(missing->isEnabled());
    EXPECT_FALSE(missing->execute(1));
    TTestAction* open = addAction("file_open");
    EXPECT_EQ(menus->resolveAction("file_open"), open);

    // The log is still open while the file is read, so this also relies on the line having reached
    // the file by then.
    const std::string text = readBytes(dir.path() / "log.txt");
    const std::string told = "The menus name the command \"no_suchCommand\", which nothing has registered.";
    const size_t at = text.find(told);
    // This has to stop the test on failure: npos + 1 wraps to 0, and the next search would start
    // over from the beginning.
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.find(told, at + 1), std::string::npos) << text;
    // The quoted name is searched for, as the message would print it.
    EXPECT_EQ(text.find("\"file_open\""), std::string::npos) << text;
}

// Every option is checked the same way: its action is found by name, its caption and state are
// joined as a menu row shows them, and running it must flip the manager's flag. The pointer to
// member lets one loop cover three different flags.
TEST_F(MenuManagerTest, OptionActionsFlipTheirSettingAndShowItInTheirState)
{
    const struct {
        const char* name;
        bool TMenuManager::*flag;
        const char* before;
        const char* after;
    } cases[] = {
        {"menuMan_flipHotTracking", &TMenuManager::useHotTracking, "In menus (Enabled)", "In menus (Disabled)"},
        {"menuMan_toggleFontSize", &TMenuManager::useSmallFont, "Small menu font (No)", "Small menu font (Yes)"},
        {"menuMan_flipShowMenuBar", &TMenuManager::showMenuBar, "Show menu bar (Yes)", "Show menu bar (No)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAction* action = env.findAction(TWideString(c.name));
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->hasState());
        // Remembered before running, so the check holds whatever value the option starts with.
        const bool was = (*menus).*c.flag;
        TWideString caption;
        action->getCaption(caption);
        caption += TWideString(" (");
        // The state text is added to what the string already holds, which is why the caption and
        // the opening bracket go in first.
        action->getStateText(caption);
        caption += L')';
        EXPECT_EQ(caption.toUTF8(), c.before);
        EXPECT_TRUE(action->execute(1));
        EXPECT_NE((*menus).*c.flag, was);
    }
    // The two dialogs' commands are enabled and say only what they do.
    const std::pair<const char*, const char*> dialogs[] = {
        {"menuMan_menuBarCfgDlg", "Manage the contents of the menu bar."},
        {"menuMan_hotKeyManDlg", "Manage the hotkey assignments."}};
    for (const auto& [name, expected] : dialogs) {
        SCOPED_TRACE(name);
        TAction* dialog = env.findAction(TWideString(name));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isEnabled());
        TWideString hint;
        dialog->getHint(hint);
        EXPECT_EQ(hint.toUTF8(), expected);
    }
}

// Switching the bar off destroys the window and leaves menuBarWin null; switching it on creates a
// new one. The pointer is therefore read from the manager again after each switch and not kept.
// The environment's menuBarShown flag follows along.
TEST_F(MenuManagerTest, MenuBarSwitchRemovesAndRecreatesTheBarWindow)
{
    menus->updateMenuBar();
    ASSERT_NE(menus->menuBarWin, nullptr);
    EXPECT_TRUE(env.menuBarShown);
    // The bar spans the full canvas width and sits at its bottom edge.
    EXPECT_EQ(menus->menuBarWin->rect, TRect(0, canvasHeight - menuBarWinHeight, canvasWidth, menuBarWinHeight));
    TAction* flip = env.findAction(TWideString("menuMan_flipShowMenuBar"));
    flip->execute(1);
    EXPECT_EQ(menus->menuBarWin, nullptr);
    EXPECT_FALSE(env.menuBarShown);
    flip->execute(1);
    EXPECT_NE(menus->menuBarWin, nullptr);
    EXPECT_TRUE(env.menuBarShown);
}

// The export menu appears under File and again under the edit views. The search returns the one
// under File because File comes first in the tree; a caller who wants the other has to pass the
// menu to search in.
TEST_F(MenuManagerTest, FindingAMenuByIdTakesTheFirstInTreeOrder)
{
    TMenuItem* exportMenu = menus->findMenuById(miViewExport);
    ASSERT_NE(exportMenu, nullptr);
    EXPECT_EQ(static_cast<TSubMenuItem*>(exportMenu->parent)->menuId, miFile);
    EXPECT_EQ(menus->findMenuById(miAnimation)->parent, menus->findMenuById(miModelInteraction));
    // menuIdCount is one past the last id, so no menu has it: the search gives null, and opening
    // it fails without leaving a window.
    EXPECT_EQ(menus->findMenuById(menuIdCount), nullptr);
    EXPECT_FALSE(menus->openMenuById(menuIdCount));
    EXPECT_TRUE(menus->menuWins.empty());
}

// A menu's open action has the id menuOpenActionBase plus the menu id, so an action can be found
// from its menu by plain addition.
TEST_F(MenuManagerTest, OpenActionsCarryTheVocabularyAndOpenTheirMenu)
{
    TAction* open = env.findAction(TWideString("viewExport"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getId(), menuOpenActionBase + miViewExport);
    EXPECT_EQ(open->getDefHotKey(), 34);
    TWideString category;
    open->getCategory(category);
    EXPECT_EQ(category.toUTF8(), "Views");
    // The menu opens beside the last known pointer position, so that is set before the action
    // runs.
    env.lastMouseX = 100;
    env.lastMouseY = 500;
    EXPECT_TRUE(open->execute(1));
    ASSERT_EQ(menus->menuWins.size(), 1u);
    TMenuWin* win = menus->menuWins[0];
    EXPECT_EQ(win->item, menus->findMenuById(miViewExport));
    // Offset placement: 10 pixels right of and below the pointer.
    EXPECT_EQ(win->rect.x, 110);
    // The bottom edge is what gets placed: 500 - 10 = 490, whatever the height of the menu.
    EXPECT_EQ(win->rect.y + win->rect.height, 490);
}

}  // namespace

namespace {

// The key is assigned at run time and sent through the environment's dispatch, so this covers the
// way from the key to the opened menu.
TEST_F(MenuManagerTest, MenuKeysOpenTheirMenusInTheMenusTurn)
{
    menus->menuOpenActions->findById(menuOpenActionBase + miEditSelect)->setHotKey(146);
    env.lastMouseX = 50;
    env.lastMouseY = 600;
    TInputEvent key;
    key.kind = iekKeyDown;
    key.hotKey = 146;
    env.dispatchHotKey(key);
    EXPECT_TRUE(key.handled);
    ASSERT_EQ(menus->menuWins.size(), 1u);
    EXPECT_EQ(menus->menuWins[0]->item, menus->findMenuById(miEditSelect));
    // The manager's turn ends with it.
    env.destroyAllWins();
    useMenus.reset();
    menus.reset();
    // A fresh event is needed because the first one is already marked as handled.
    TInputEvent later;
    later.kind = iekKeyDown;
    later.hotKey = 146;
    env.dispatchHotKey(later);
    EXPECT_FALSE(later.handled);
}

}  // namespace

namespace {

TEST_F(MenuManagerTest, BarConfigurationListsOfferEverythingOrTheDefaults)
{
    std::vector<int> barMenus;
    TActionList buttons(false, false);
    menus->fillAllBarItems(barMenus, buttons);
    ASSERT_EQ(barMenus.size(), 42u);
    EXPECT_EQ(barMenus.front(), miFile);
    EXPECT_EQ(barMenus.back(), miCurLDConfig);
    // Every registered action is offered as a button, so the count follows the registry and needs
    // no fixed number.
    EXPECT_EQ(buttons.count(), env.actionRegistry.count());
    EXPECT_NE(buttons.indexOf(env.findAction(TWideString("menuMan_flipShowMenuBar")), 0), -1);

    // The buttons are emptied by hand first. barMenus goes in still holding its 42 entries and
    // comes back with exactly six, so the menus are replaced, not added to.
    buttons.clear();
    menus->fillDefaultBarItems(barMenus, buttons);
    EXPECT_EQ(barMenus, (std::vector<int>{miFile, miModel, miView, miEditSelect, miScripts, miPrefs}));
    EXPECT_EQ(buttons.count(), 38);
    // Applied, the lists are copies: the dialog's list may go.
    menus->setMenuBarContent({miView}, buttons);
    // Emptying the caller's list must not touch the bar, which still has its 38 buttons.
    buttons.clear();
    EXPECT_EQ(menus->menuBarMenus, std::vector<int>{miView});
    EXPECT_EQ(menus->menuBarBtns->count(), 38);
}

}  // namespace

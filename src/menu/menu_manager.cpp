/*
 * Owns the menu tree, the menu-related actions and the menu bar's configuration, and keeps track
 * of the open menu windows. The constructor builds these and hooks the manager into the hub, the
 * environment and the edit manager; the destructor takes the environment and edit hooks out again.
 * Menus are opened through openMenuWin, which builds an item's rows before making its window.
 * Setting changes come back as hub events, and onEvent turns them into redraws, relayouts or a
 * change of the bar.
 */
#include "menu/menu_manager.h"

#include <algorithm>

#include "app/gl/gl_win.h"
#include "app/shell/action.h"
#include "app/shell/action_list.h"
#include "app/shell/env_manager.h"
#include "app/shell/hot_key.h"
#include "app/shell/input_state.h"
#include "app/shell/nav_action.h"
#include "app/theme/gui_theme.h"
#include "base/event_hub.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_line_group.h"
#include "base/logger.h"
#include "base/option_event.h"
#include "edit/edit_manager.h"
#include "edit/edit_menu_kind.h"
#include "menu/grouped_action_list.h"
#include "menu/menu_bar_nav_action.h"
#include "menu/menu_bar_win.h"
#include "menu/menu_item.h"
#include "menu/menu_man_action.h"
#include "menu/menu_open_action.h"
#include "menu/menu_option_event.h"
#include "menu/menu_tree.h"
#include "menu/menu_vocabulary.h"
#include "menu/menu_win.h"
#include "menu/menu_win_nav_action.h"
#include "menu/pending_action.h"
#include "menu/sub_menu_item.h"
#include "render/hot_tracking_switches.h"
#include "render/render_manager.h"

// Not set by the constructor. Hooks that can run while no manager is in place test it first.
TMenuManager* menuMan = nullptr;

namespace {

// Offset placement: the window's corner lies this far right of and below the point.
constexpr int menuOffset = 10;
// Size of the placeholder of a missing menu bar image.
constexpr int missingImageSize = 24;

// The menus of the editing sessions' context menu kinds: the selection
// centre's menu over the pin or rectangle (which move and turn about that
// centre), the selection menu elsewhere.
constexpr int editMenuIds[editMenuKindCount] = {miEditSelCenter, miEditSelection};

// Also used when the settings hold no menu lines, or when the user accepts changed defaults.
const std::vector<int> defaultBarMenus = {miFile, miModel, miView, miEditSelect, miScripts, miPrefs};

// The default menu bar buttons by action name; null is a separator. Names
// whose owners have not registered them yet show as disabled buttons.
const char* const defaultBarButtons[] = {
    "file_open", "file_save", "file_saveAll", nullptr,
    "editSes_editUndo", "editSes_editRedo", nullptr,
    "editSes_editCopy", "editSes_editCut", "editSes_editPaste", "edit_copyPasteCfgDlg", nullptr,
    "editSes_stepFirst", "editSes_stepPrev", "editSes_stepNext", "editSes_stepLast", "editSes_stepGoto",
    "editSes_stepAppend", nullptr,
    "editSes_sesMain", "editSes_newSubModel", nullptr,
    "editSes_grpNewFromSel", "editSes_grpUseSelCen", "editSes_grpEndIntoSel", nullptr,
    "editSes_hideSel", "editSes_hideUndo", "editSes_hideUndoAll", nullptr,
    "editSes_selResetCustSelCen", "editSes_selMoveDlg", "editSes_selRotateDlg", "editSes_selCenDlg",
    "edit_gridCfgDlg", nullptr,
    "colBin_favAdd", "partBin_favAdd",
};

// The navigation commands that have an action, per window kind.
const int menuWinNavCommands[] = {navUp, navDown, navPageUp, navPageDown, navHome, navEnd};
const int menuBarNavCommands[] = {navLeft, navRight, navHome, navEnd};

// Names of the settings groups; renaming one would cut users off from what they saved under it.
const char* const menuGroupName = "menu";
const char* const menuBarMenusGroup = "menuBarMenus";
const char* const menuBarBtnsGroup = "menuBarBtns";

TWideString actionName(const TAction& action)
{
    TWideString name;
    action.getName(name);
    return name;
}

}  // namespace

TMenuManager::TMenuManager()
{
    // This hook and the next stay installed after the destructor, so they ask menuMan instead of
    // capturing this.
    hotTrackingSwitches[htfMenu] = [] { return menuMan && menuMan->useHotTracking; };
    TGLWin::contextMenuOpener = [](TMenuItem* menu, int x, int y) {
        if (!menuMan) return false;
        menuMan->openMenuWin(menu, x, y, false);
        return true;
    };
    menuBarBtns = std::make_unique<TActionList>(false, false);
    menuManActions = std::make_unique<TGroupedActionList>(hkgGlobal);
    for (int index = 0; index < mmaCount; index++) menuManActions->add(new TMenuManAction(index));
    mainMenu = createMainMenu();
    hubSubscribe(this, hubChannelMenuOption);
    hubSubscribe(this, hubChannelCommonOption);
    menuWinNavActions = std::make_unique<TGroupedActionList>(hkgMenuWin);
    for (int command : menuWinNavCommands) menuWinNavActions->add(new TMenuWinNavAction(command));
    menuBarNavActions = std::make_unique<TGroupedActionList>(hkgMenuBarWin);
    for (int command : menuBarNavCommands) menuBarNavActions->add(new TMenuBarNavAction(command));
    menuOpenActions = std::make_unique<TGroupedActionList>(hkgMenuOpen);
    // One action per menu id from firstOpenableMenuId up to, but not including, menuIdCount; a new
    // id in that range gets its action by itself.
    for (int id = firstOpenableMenuId; id < menuIdCount; id++) menuOpenActions->add(new TMenuOpenAction(id));
    pendingActions = std::make_unique<TGroupedActionList>(hkgNone);
    if (envMan) {
        // These hooks capture this, so the destructor must remove them before the manager is gone.
        envMan->setHotKeyHandler(TEnvManager::hkpMenu, [this](TInputEvent& event) { handleHotKey(event); });
        envMan->menuOpener = [this](int id) { return openMenuById(id); };
        // A press anywhere closes the unpinned menus, except the window that was pressed.
        envMan->menuPressHook = [this](TGLWin* pressed) { closeUnpinnedMenus(pressed); };
    }
    // The sessions below offer these menus without knowing them. The finder
    // asks whichever menu manager is in place, so one left behind is harmless.
    if (editMan) {
        editMan->editMenuFinder = [](int kind) {
            // The kind is used directly as an index, so it must lie from 0 to editMenuKindCount -
            // 1, and the table must keep the order of the kinds.
            return menuMan ? menuMan->findPreparedMenu(editMenuIds[kind]) : nullptr;
        };
    }
}

TMenuManager::~TMenuManager()
{
    if (envMan) {
        envMan->setHotKeyHandler(TEnvManager::hkpMenu, {});
        envMan->menuOpener = nullptr;
        envMan->menuPressHook = nullptr;
    }
    if (editMan) editMan->editMenuFinder = nullptr;
    // Windows still open lose their items with the tree.
    menuManActions.reset();
    mainMenu.reset();
    menuWinNavActions.reset();
    menuBarNavActions.reset();
    menuOpenActions.reset();
    menuBarBtns.reset();
    // Released after the bar's button list, which may point to placeholders kept here.
    pendingActions.reset();
}

// Channel and group are both checked before the cast, because static_cast would not notice an
// event of another type. A font change alters row widths and needs a relayout; hot tracking only
// needs a redraw.
void TMenuManager::onEvent(TEvent* event)
{
    if (event->channel == hubChannelMenuOption && event->getGroup() == TMenuOptionEvent::group) {
        const int option = static_cast<TMenuOptionEvent*>(event)->option;
        if (option == moFontSize) redrawMenus(true);
        if (option == moMenuBarShown) updateMenuBar();
    } else if (event->channel == hubChannelCommonOption && event->getGroup() == TOptionEvent::group) {
        const int option = static_cast<TOptionEvent*>(event)->option;
        if (option == optionMenusHotTracking || option == optionAllHotTracking) redrawMenus(false);
    }
}

// Loads or saves the switches and the bar's two lists through the same calls. The version numbers
// must be handled before the lists, because loading compares them with menuBarDefaultsVersion to
// decide whether to offer new defaults.
void TMenuManager::settingsIO(TIniFile& ini, bool load)
{
    TIniKeyList& keys = ini.getKeyGroup(TWideString(menuGroupName))->keys;
    keys.boolIO(load, TWideString("useSmallFont"), useSmallFont, useSmallFont);
    keys.boolIO(load, TWideString("showMenuBar"), showMenuBar, showMenuBar);
    keys.boolIO(load, TWideString("useHotTracking"), useHotTracking, useHotTracking);
    if (!load) {
        // Saving marks the current defaults as seen, so a user who declined them is not asked
        // again after the next save. The maximum keeps a higher number from being lowered.
        menuBarMenusVersion = std::max(menuBarMenusVersion, menuBarDefaultsVersion);
        defBarBtnsVersion = std::max(defBarBtnsVersion, menuBarDefaultsVersion);
    }
    keys.intIO(load, TWideString("menuBarMenusVersion"), menuBarMenusVersion, menuBarMenusVersion);
    keys.intIO(load, TWideString("defBarBtnsVersion"), defBarBtnsVersion, defBarBtnsVersion);

    auto* menusGroup = static_cast<TIniLineGroup*>(ini.getGroup(TWideString(menuBarMenusGroup), TIniGroup::lineGroup));
    TWideStringList& menuLines = menusGroup->lines;
    if (load) {
        // An empty list takes the defaults without a question, as the first test ends the
        // condition. Otherwise the saved list stays unless its version is older and the user
        // agrees.
        if (menuLines.count() == 0 || (menuBarMenusVersion < menuBarDefaultsVersion && askUseDefaultBar(false))) {
            menuBarMenus = defaultBarMenus;
        } else {
            menuBarMenus.clear();
            for (int i = 0; i < menuLines.count(); i++) {
                const int id = menuIdOfText(menuLines[i].toUTF8().c_str());
                // A line that names no known menu is skipped, and the next save no longer contains
                // it.
                if (id != miNone) menuBarMenus.push_back(id);
            }
        }
    } else {
        menuLines.clear();
        for (int id : menuBarMenus) menuLines.add(TWideString(menuIdText(id)));
    }

    auto* btnsGroup = static_cast<TIniLineGroup*>(ini.getGroup(TWideString(menuBarBtnsGroup), TIniGroup::lineGroup));
    TWideStringList& btnLines = btnsGroup->lines;
    if (load) {
        if (btnLines.count() == 0 || (defBarBtnsVersion < menuBarDefaultsVersion && askUseDefaultBar(true))) {
            getDefaultBarButtons(*menuBarBtns);
        } else {
            menuBarBtns->clear();
            for (int i = 0; i < btnLines.count(); i++) {
                if (btnLines[i].compare(menuBarSepLine) == 0) {
                    // A null entry stands for a separator; saving turns it back into the separator
                    // line.
                    menuBarBtns->actions.add(nullptr);
                } else if (TAction* action = envMan ? envMan->findAction(btnLines[i]) : nullptr) {
                    menuBarBtns->actions.add(action);
                }
            }
        }
    } else {
        btnLines.clear();
        for (TAction* action : menuBarBtns->actions) {
            btnLines.add(action ? actionName(*action) : TWideString(menuBarSepLine));
        }
    }
}

// Answers true only when the user accepts the new defaults. Without an environment there is nobody
// to ask, so the saved list is kept.
bool TMenuManager::askUseDefaultBar(bool buttons)
{
    // A reference, so that accepting raises the member itself. On a refusal it stays old until
    // settingsIO saves: if the defaults were at 3 and the stored version at 2, it would remain 2
    // until then.
    int& version = buttons ? defBarBtnsVersion : menuBarMenusVersion;
    if (version >= menuBarDefaultsVersion || !envMan) return false;
    const char* question = buttons
        ? "The default button items of the menu bar have been changed, would you like to use them?"
        : "The default menu items of the menu bar have been changed, would you like to use them?";
    if (envMan->runConfirm(TWideString("Confirm"), TWideString(question)) != TEnvManager::answerYes) return false;
    version = menuBarDefaultsVersion;
    return true;
}

// Answers the opened window, which the environment owns after addGLWin, or null without an item or
// environment. With exact, the point is the window's top-left corner; otherwise the corner is
// offset from it.
TMenuWin* TMenuManager::openMenuWin(TMenuItem* item, int x, int y, bool exact)
{
    if (!item || !envMan) return nullptr;
    // The window shows the item's children, so they must exist before it is created and placed.
    item->buildIfDirty();
    std::unique_ptr<TMenuWin> win = item->createWin();
    if (exact) {
        win->setPos(x, y, true, true);
    } else {
        // Window y grows upward, so below means subtracting: a point at 100, 500 puts the corner
        // at 110, 490.
        win->setPos(x + menuOffset, y - menuOffset, true, true);
    }
    auto* opened = static_cast<TMenuWin*>(envMan->addGLWin(std::move(win)));
    if (opened && logAdmits(logLevelInfo)) {
        // The top-left corner, counted from the canvas's top-left as users see it.
        const int top = envMan->canvasHeight - opened->rect.y - opened->rect.height;
        logMsg(nullptr, logLevelInfo, "Menu \"%s\" opened at %d, %d, %d x %d pixels.",
               item->getCaption().toUTF8().c_str(), opened->rect.x, top, opened->rect.width, opened->rect.height);
    }
    return opened;
}

TMenuWin* TMenuManager::openMenuAtEvent(TMenuItem* item, const TInputState& event)
{
    return openMenuWin(item, event.x, event.y, false);
}

// Replaces a window by one for another item, with the same top-left corner and pin state. Without
// an item the old window stays open and the answer is false.
bool TMenuManager::openMenuInPlace(TMenuWin* win, TMenuItem* item)
{
    if (!item) return false;
    // Position and pin state are read before close, after which the window must not be touched.
    // The top edge is y plus height, so the corner holds even if the new menu has another height.
    const int left = win->rect.x;
    const int top = win->rect.y + win->rect.height;
    const bool pinned = win->pinned;
    win->close();
    if (TMenuWin* opened = openMenuWin(item, left, top, true)) opened->pinned = pinned;
    return true;
}

void TMenuManager::closeUnpinnedMenus(const TGLWin* except)
{
    // Closing can take a window off menuWins through unregisterWin, so the loop runs over a copy.
    for (TMenuWin* win : std::vector<TMenuWin*>(menuWins)) {
        if (win != except && !win->pinned) win->close();
    }
}

void TMenuManager::registerWin(TMenuWin* win) { menuWins.push_back(win); }

void TMenuManager::unregisterWin(TMenuWin* win)
{
    auto at = std::find(menuWins.begin(), menuWins.end(), win);
    if (at != menuWins.end()) menuWins.erase(at);
    // Otherwise activeMenuWin would keep pointing to a window that has gone.
    if (activeMenuWin == win) activeMenuWin = nullptr;
}

// Relayout is for changes that can alter texts or widths, such as the font or hot keys; without it
// the windows keep their layout and are only drawn again.
void TMenuManager::redrawMenus(bool relayout)
{
    for (TMenuWin* win : std::vector<TMenuWin*>(menuWins)) {
        win->requestRedraw();
        if (relayout) win->relayout();
    }
}

// Offers the key to the configuration commands and the menu opening actions; the two navigation
// lists are not asked here.
void TMenuManager::handleHotKey(TInputEvent& event)
{
    menuManActions->dispatchHotKey(event);
    menuOpenActions->dispatchHotKey(event);
}

// Does not redraw by itself: the event comes back to onEvent, which does. Without a hub the value
// changes but no redraw follows.
void TMenuManager::setHotTracking(bool on)
{
    useHotTracking = on;
    if (!eventHub) return;
    TOptionEvent event(optionMenusHotTracking);
    eventHub->post(&event);
}

void TMenuManager::updateMenuBar()
{
    if (!envMan) return;
    // Nothing to do when the bar's presence already matches the setting, so repeated calls neither
    // add a second bar nor remove one twice.
    if (showMenuBar == (menuBarWin != nullptr)) return;
    if (showMenuBar) {
        menuBarWin = static_cast<TMenuBarWin*>(envMan->addGLWin(std::make_unique<TMenuBarWin>()));
    } else {
        TMenuBarWin* bar = menuBarWin;
        // Cleared before the removal, so that code running during it does not find the departing
        // bar through menuBarWin.
        menuBarWin = nullptr;
        envMan->removeGLWin(bar);
    }
    envMan->menuBarShown = showMenuBar;
    // The other windows are laid out only after menuBarShown is updated, with the canvas size
    // unchanged.
    envMan->layoutWindows(envMan->canvasWidth, envMan->canvasHeight, false);
}

// Searches depth first below the start item, which is not compared itself. Null as start means the
// main menu.
TMenuItem* TMenuManager::findMenuById(int id, TMenuItem* from)
{
    TMenuItem* start = from ? from : mainMenu.get();
    if (!start) return nullptr;
    // Children exist only once built, so the search builds each menu it enters. The menu it finds
    // is returned without being built.
    start->buildIfDirty();
    for (int i = 0; i < start->childCount(); i++) {
        TMenuItem* child = start->child(i);
        if (child->kind != mkSubMenu) continue;
        // The cast relies on items of kind mkSubMenu being TSubMenuItem objects; giving another
        // class that kind would break it.
        if (static_cast<TSubMenuItem*>(child)->menuId == id) return child;
        if (TMenuItem* found = findMenuById(id, child)) return found;
    }
    return nullptr;
}

// For callers that need the rows at once, as findMenuById may answer a menu that is still dirty.
TMenuItem* TMenuManager::findPreparedMenu(int id)
{
    TMenuItem* menu = findMenuById(id);
    if (menu) menu->buildIfDirty();
    return menu;
}

// Opens at the last known mouse position, since a call by id brings no point of its own. True
// means the menu was found and an environment exists.
bool TMenuManager::openMenuById(int id)
{
    TMenuItem* menu = findMenuById(id);
    if (!menu || !envMan) return false;
    openMenuWin(menu, envMan->lastMouseX, envMan->lastMouseY, false);
    return true;
}

// Builds the main menu's own rows only; deeper menus wait until they are opened or searched.
void TMenuManager::buildFirstLevel()
{
    if (mainMenu) mainMenu->buildIfDirty();
}

// Finds the action for a name and never answers null: registered actions come first, then earlier
// placeholders, and finally a new placeholder is made.
TAction* TMenuManager::resolveAction(const char* name)
{
    const TWideString wanted(name);
    if (envMan) {
        if (TAction* action = envMan->findAction(wanted)) return action;
    }
    // Reusing the placeholder means that naming a command twice gives one object and one warning.
    for (TAction* action : pendingActions->actions) {
        if (actionName(*action).compare(wanted, true) == 0) return action;
    }
    // Every command the menus name is registered before they are built: one
    // that is not is the program's fault. It is told once; its row is greyed.
    logMsg(nullptr, logLevelWarning, "The menus name the command \"%s\", which nothing has registered.", name);
    auto* placeholder = new TPendingAction(wanted);
    pendingActions->add(placeholder);
    return placeholder;
}

// Replaces both lists with everything that can be put on the bar. Without an environment the menus
// are still filled, but the buttons stay empty.
void TMenuManager::fillAllBarItems(std::vector<int>& menus, TActionList& buttons)
{
    menus.clear();
    for (int id = firstOpenableMenuId; id < menuIdCount; id++) menus.push_back(id);
    buttons.clear();
    if (!envMan) return;
    for (int i = 0; i < envMan->actionRegistry.count(); i++) {
        buttons.actions.add(static_cast<TAction*>(envMan->actionRegistry.getObject(i)));
    }
}

void TMenuManager::fillDefaultBarItems(std::vector<int>& menus, TActionList& buttons)
{
    menus = defaultBarMenus;
    getDefaultBarButtons(buttons);
}

void TMenuManager::getDefaultBarButtons(TActionList& buttons)
{
    // Names go through resolveAction, so an unregistered command still gets an entry; a null name
    // becomes a separator.
    for (const char* name : defaultBarButtons) buttons.actions.add(name ? resolveAction(name) : nullptr);
}

void TMenuManager::setMenuBarContent(const std::vector<int>& menus, const TActionList& buttons)
{
    menuBarMenus = menus;
    if (menuBarBtns->ownsItems) {
        // Taking over pointers of an owning list would delete them twice.
        menuBarBtns->actions.count = 0;
        menuBarBtns->ownsItems = false;
    }
    // The given list must not be the manager's own menuBarBtns, which is emptied here before the
    // copy.
    menuBarBtns->clear();
    menuBarBtns->appendAll(buttons);
    // The bar is only notified and rebuilds at its next drawing; when hidden, there is nothing to
    // tell.
    if (menuBarWin) menuBarWin->configChanged();
}

// Loaded on first use and then kept. While the render manager or theme is missing, or if loading
// gives null, the answer is null and the next call tries again.
TGLTexture* TMenuManager::getMissingImage()
{
    if (!missingImage && renMan && guiTheme) {
        missingImage = renMan->getResourceTexture(guiTheme->getMissingMenuBarIconFile(), false, true, missingImageSize);
    }
    return missingImage;
}

// Without a menu manager the request is dropped silently.
void popupMenu(TMenuItem* item, int x, int y)
{
    if (menuMan) menuMan->openMenuWin(item, x, y, false);
}

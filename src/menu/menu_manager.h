#pragma once
// TMenuManager: the one owner of the OpenGL-drawn menus. It owns the main
// menu tree, keeps the open menu windows and the menu bar window (both owned
// by envMan's window list), holds the "menu" settings of main.cfg and
// provides the menu actions: its own configuration actions, the navigation
// of menu windows and of the menu bar, and one action per menu id that opens
// that menu. Option changes reach it through the hub.
#include <memory>
#include <vector>

#include "base/event_listener.h"
#include "base/wide_string.h"

class TAction;
class TActionList;
class TGLTexture;
class TGLWin;
class TIniFile;
class TMenuBarWin;
class TMenuItem;
class TMenuWin;
struct TInputEvent;
struct TInputState;

// The options of the menu option notification.
enum TMenuOption : int { moFontSize = 0, moMenuBarShown = 1 };
// The common options (channel 35) the menus follow.
constexpr int optionMenusHotTracking = 4;
constexpr int optionAllHotTracking = 5;

// The id bases of the menu actions.
constexpr int menuManActionBase = 30000;
constexpr int menuWinNavActionBase = 31000;
constexpr int menuBarNavActionBase = 32000;
constexpr int menuOpenActionBase = 33000;

// The version of the default menu bar lists.
constexpr int menuBarDefaultsVersion = 1;

class TMenuManager : public TEventListener {
public:
    // The actions, the settings defaults, the (unbuilt) main menu, the hub
    // subscriptions and envMan's hooks for hot keys and the start menu.
    TMenuManager();
    TMenuManager(const TMenuManager&) = delete;
    TMenuManager& operator=(const TMenuManager&) = delete;
    // Open windows belong to envMan and are not deleted here.
    ~TMenuManager() override;

    // Channel 36: the font size re-lays out the open menus, the menu bar flag
    // shows or hides the bar; channel 35: hot tracking redraws them.
    void onEvent(TEvent* event) override;

    // The "menu" group of main.cfg.
    void settingsIO(TIniFile& ini, bool load);
    // Asks once whether changed default bar lists should replace the stored
    // ones (buttons or menus); true when they should.
    bool askUseDefaultBar(bool buttons);

    // ---- Windows ----
    // Opens a window for the item (built first when dirty) at (x, y), the top
    // edge at y; offset by 10 pixels right and down unless exact. Answers the
    // window, owned by envMan's window list (null without envMan or item).
    virtual TMenuWin* openMenuWin(TMenuItem* item, int x, int y, bool exact);
    TMenuWin* openMenuAtEvent(TMenuItem* item, const TInputState& event);
    // Replaces the window by one for the item at the same top-left corner
    // with the same pinned state; false, nothing done, for a null item.
    bool openMenuInPlace(TMenuWin* win, TMenuItem* item);
    // Closes every open menu window that is neither except nor pinned; the
    // shell calls it on every button press with the window pressed in.
    void closeUnpinnedMenus(const TGLWin* except);
    void registerWin(TMenuWin* win);
    void unregisterWin(TMenuWin* win);
    // Requests a redraw of every open menu window, with relayout also a new
    // layout with the current fonts.
    void redrawMenus(bool relayout);
    // The key event to the own actions, then to the menu-open actions.
    void handleHotKey(TInputEvent& event);

    // ---- Settings and the tree ----
    void setHotTracking(bool on);
    // Creates or removes the menu bar window to match showMenuBar.
    void updateMenuBar();
    // Depth-first search for the submenu with the id from the item (the main
    // menu by default), building dirty items on the way.
    TMenuItem* findMenuById(int id, TMenuItem* from = nullptr);
    // findMenuById, with the menu found built when it is dirty.
    TMenuItem* findPreparedMenu(int id);
    // Opens the menu at the last pointer position; false when no such menu.
    bool openMenuById(int id);
    // The main menu's first level, built once after start-up.
    void buildFirstLevel();
    // The registered action of the name; a name no subsystem has registered
    // yet gets a placeholder that is registered under it and never enabled.
    TAction* resolveAction(const char* name);

    // ---- Menu bar lists ----
    void fillAllBarItems(std::vector<int>& menus, TActionList& buttons);
    void fillDefaultBarItems(std::vector<int>& menus, TActionList& buttons);
    void getDefaultBarButtons(TActionList& buttons);
    void setMenuBarContent(const std::vector<int>& menus, const TActionList& buttons);
    // The "Missing" menu bar image, made on first need.
    TGLTexture* getMissingImage();

    std::unique_ptr<TMenuItem> mainMenu;
    std::vector<TMenuWin*> menuWins;      // open windows in opening order; not owned
    TMenuBarWin* menuBarWin = nullptr;    // not owned
    TMenuWin* activeMenuWin = nullptr;
    TGLTexture* missingImage = nullptr;   // not owned
    std::unique_ptr<TActionList> menuManActions;
    std::unique_ptr<TActionList> menuWinNavActions;
    std::unique_ptr<TActionList> menuBarNavActions;
    std::unique_ptr<TActionList> menuOpenActions;
    // Placeholders for the actions menus name before their owners exist.
    std::unique_ptr<TActionList> pendingActions;
    bool useHotTracking = true;
    bool useSmallFont = false;
    bool showMenuBar = true;
    int menuBarMenusVersion = menuBarDefaultsVersion;
    int defBarBtnsVersion = menuBarDefaultsVersion;
    std::vector<int> menuBarMenus;
    std::unique_ptr<TActionList> menuBarBtns;   // not owning; null entries are separators
};

// The process-wide menu manager; null while none exists.
extern TMenuManager* menuMan;

// Opens the item's window at (x, y), offset; the editor views' context menus.
void popupMenu(TMenuItem* item, int x, int y);

#pragma once
// TMenuManager: owner of the OpenGL-drawn menus, the start menu and the menu
// bar. For now it holds only what the window bases call: the menus' hot
// tracking switch and the opening of a window's context menu. Menu windows
// are not built yet, so opening a menu shows nothing.

class TMenu;

class TMenuManager {
public:
    TMenuManager() = default;
    TMenuManager(const TMenuManager&) = delete;
    TMenuManager& operator=(const TMenuManager&) = delete;
    virtual ~TMenuManager() = default;

    // Opens a window for the menu at (x, y) in canvas pixels; with
    // exactPlacement the menu is not moved to fit the canvas. Until menu
    // windows exist this does nothing.
    virtual void openMenuWin(TMenu* menu, int x, int y, bool exactPlacement);

    // Whether menus highlight the item under the pointer.
    bool useHotTracking = true;
};

// The process-wide menu manager; null while none exists.
extern TMenuManager* menuMan;

#pragma once
// TSubMenuItem: a menu of the tree (a row that opens a submenu). Its caption
// and hint come from the vocabulary by menu id, its row shows the key of the
// menu's open action and the submenu arrow, and choosing it replaces the
// window that shows it by the submenu's window.
#include "menu/menu_item.h"

class TSubMenuItem : public TMenuItem {
public:
    TSubMenuItem(int menuId, TMenuItem* parent) : TMenuItem(mkSubMenu, parent), menuId(menuId) {}

    int getHotKey() const override;
    TWideString getCaption() const override;
    bool choose(TMenuWin* win) override;
    TWideString getHint() const override;

    int menuId;   // a TMenuId; 0 for the main menu and menus without an id
};

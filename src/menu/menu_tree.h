#pragma once
// The main menu tree: what every menu contains, in which order. Menus are made
// by id: the dynamic lists by their own classes, every other menu from its
// static table.
#include <memory>

class TMenuItem;
struct TStaticMenuDef;

// The root "Main menu", unbuilt.
std::unique_ptr<TMenuItem> createMainMenu();
// The menu of an id 1 to 42 below the parent; null for other ids.
std::unique_ptr<TMenuItem> createMenu(int menuId, TMenuItem* parent);
// The static table of an id (0 for the main menu); null for the dynamic lists.
const TStaticMenuDef* staticMenuDef(int menuId);

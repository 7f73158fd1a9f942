#pragma once
// The menus an editing session offers as context menus. The menus belong to
// the menu system above this folder, which registers the finder that turns a
// kind into its menu with the edit manager (TEditManager::editMenuFinder).
enum TEditMenuKind : int {
    emkWidget = 0,      // over the editing pin or the edit rectangle
    emkSelection = 1,   // anywhere else while something is selected
};
constexpr int editMenuKindCount = 2;

#pragma once
// TMenuBarCfgTarget: the menu bar's content as the menu bar configuration
// dialog edits it: the submenus (menu ids) and the tool buttons (actions,
// null for a separator) in their order on the bar. The menu system, which
// owns the bar, fills it in.
#include <vector>

#include "base/wide_string.h"

class TAction;

class TMenuBarCfgTarget {
public:
    virtual ~TMenuBarCfgTarget() = default;
    // The text a submenu shows on the bar.
    virtual TWideString menuLabel(int id) const = 0;
    // Every submenu the bar can show, in id order, and every registered
    // action in name order.
    virtual void getCandidates(std::vector<int>& menus, std::vector<TAction*>& actions) const = 0;
    // What the bar shows now, or what it shows by default.
    virtual void getBar(std::vector<int>& menus, std::vector<TAction*>& buttons, bool defaults) const = 0;
    // The bar shows the lists from now on.
    virtual void setBar(const std::vector<int>& menus, const std::vector<TAction*>& buttons) = 0;
};

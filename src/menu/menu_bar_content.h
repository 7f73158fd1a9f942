#pragma once
// TMenuBarContent: the menu manager's bar lists as the menu bar
// configuration dialog edits them.
#include "app/dialogs/prefs/menu_bar_cfg_target.h"

class TMenuManager;

class TMenuBarContent : public TMenuBarCfgTarget {
public:
    explicit TMenuBarContent(TMenuManager& menus) : menus(menus) {}

    TWideString menuLabel(int id) const override;
    void getCandidates(std::vector<int>& menuIds, std::vector<TAction*>& actions) const override;
    void getBar(std::vector<int>& menuIds, std::vector<TAction*>& buttons, bool defaults) const override;
    // The bar is rebuilt and redrawn at once; the lists reach main.cfg with
    // the other settings.
    void setBar(const std::vector<int>& menuIds, const std::vector<TAction*>& buttons) override;

private:
    TMenuManager& menus;
};

/*
 * Passes the bar's menus and buttons between the menu manager and the configuration dialog, as
 * menu ids and action pointers. Reading copies the manager's lists, so the dialog can edit them
 * freely; only setBar() changes the bar.
 */
#include "menu/menu_bar_content.h"

#include "app/shell/action_list.h"
#include "menu/menu_manager.h"
#include "menu/menu_vocabulary.h"

namespace {

std::vector<TAction*> actionsOf(const TActionList& list)
{
    // Copies the pointers, null separators included, so the result outlives a local list.
    return std::vector<TAction*>(list.actions.begin(), list.actions.end());
}

}  // namespace

TWideString TMenuBarContent::menuLabel(int id) const { return TWideString(menuBarCaption(id)); }

void TMenuBarContent::getCandidates(std::vector<int>& menuIds, std::vector<TAction*>& actions) const
{
    TActionList all(false, false);
    menus.fillAllBarItems(menuIds, all);
    actions = actionsOf(all);
}

void TMenuBarContent::getBar(std::vector<int>& menuIds, std::vector<TAction*>& buttons, bool defaults) const
{
    if (!defaults) {
        menuIds = menus.menuBarMenus;
        buttons = actionsOf(*menus.menuBarBtns);
        return;
    }
    TActionList defaultButtons(false, false);
    menuIds.clear();
    menus.fillDefaultBarItems(menuIds, defaultButtons);
    buttons = actionsOf(defaultButtons);
}

void TMenuBarContent::setBar(const std::vector<int>& menuIds, const std::vector<TAction*>& buttons)
{
    TActionList bar(false, false);
    // Null entries are added too, since the bar window turns them into separators.
    for (TAction* action : buttons) bar.actions.add(action);
    menus.setMenuBarContent(menuIds, bar);
}

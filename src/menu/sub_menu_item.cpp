/*
 * Serves rows that open a submenu: texts are looked up by menu id, and the hot key comes from the
 * action that opens the same menu.
 */
#include "menu/sub_menu_item.h"

#include "app/shell/action.h"
#include "app/shell/action_list.h"
#include "menu/menu_manager.h"
#include "menu/menu_vocabulary.h"

namespace {

// Null without a manager or action list, or for an id outside the openable range; callers then
// show no key.
TAction* openActionOf(int menuId)
{
    if (!menuMan || !menuMan->menuOpenActions || menuId < firstOpenableMenuId || menuId >= menuIdCount) {
        return nullptr;
    }
    return menuMan->menuOpenActions->findById(menuOpenActionBase + menuId);
}

}  // namespace

int TSubMenuItem::getHotKey() const
{
    const TAction* action = openActionOf(menuId);
    return action ? action->hotKey : noHotKey;
}

TWideString TSubMenuItem::getCaption() const
{
    // An id of miNone alone is not enough: only the root, which has no parent, is the main menu.
    return TWideString(menuId == miNone && !parent ? "Main menu" : menuCaption(menuId));
}

bool TSubMenuItem::choose(TMenuWin* win)
{
    if (menuMan) menuMan->openMenuInPlace(win, this);
    return true;
}

TWideString TSubMenuItem::getHint() const
{
    TWideString hint(menuHint(menuId));
    if (const TAction* action = openActionOf(menuId)) action->addHotKeyStr(hint, true);
    return hint;
}

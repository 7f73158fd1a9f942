#include "menu/menu_win_nav_action.h"

#include "menu/menu_manager.h"
#include "menu/menu_vocabulary.h"
#include "menu/menu_win.h"

bool TMenuWinNavAction::execute(int)
{
    // The scroll action numbers of the bar are the navigation commands.
    return target && target->scrollAction(index);
}

int TMenuWinNavAction::getId() const { return menuWinNavActionBase + index; }
void TMenuWinNavAction::getName(TWideString& out) const { out = TWideString(menuWinNavName(index)); }

bool TMenuWinNavAction::isEnabled() const
{
    target = menuMan ? menuMan->activeMenuWin : nullptr;
    return target != nullptr;
}

/*
 * Forwards navigation commands to the bar window, which picks the strip; the command number is
 * both the scroll action and the offset of the id.
 */
#include "menu/menu_bar_nav_action.h"

#include "menu/menu_bar_win.h"
#include "menu/menu_manager.h"
#include "menu/menu_vocabulary.h"

bool TMenuBarNavAction::execute(int)
{
    return menuMan && menuMan->menuBarWin && menuMan->menuBarWin->scrollStripUnderPointer(index);
}

int TMenuBarNavAction::getId() const { return menuBarNavActionBase + index; }
void TMenuBarNavAction::getName(TWideString& out) const { out = TWideString(menuBarNavName(index)); }
bool TMenuBarNavAction::isEnabled() const { return menuMan && menuMan->menuBarWin; }

/*
 * Looks up menus by id and opens them at the event's position. The openers all end in
 * openSesPanelMenu, which answers false for a null menu, so a failed lookup can be passed on
 * unchecked.
 */
#include "view/ses_panel_menu.h"

#include "app/shell/input_state.h"
#include "menu/menu_item.h"
#include "menu/menu_manager.h"
#include "menu/menu_vocabulary.h"
#include "menu/session_list_menu.h"

namespace {

bool openMenuById(int menuId, const TInputState& event)
{
    // The manager is tested here as well, because the lookup uses it before openSesPanelMenu gets
    // to check it.
    return menuMan && openSesPanelMenu(menuMan->findMenuById(menuId), event);
}

}  // namespace

bool openSesPanelMenu(TMenuItem* menu, const TInputState& event)
{
    if (!menu || !menuMan) return false;
    // Has to precede opening, so that the window shows up-to-date entries.
    menu->buildIfDirty();
    menuMan->openMenuWin(menu, event.x, event.y, true);
    return true;
}

TMenuItem* findStepListMenu() { return menuMan ? menuMan->findMenuById(miStepping) : nullptr; }

bool openStepListMenu(const TInputState& event) { return openSesPanelMenu(findStepListMenu(), event); }

bool openGroupingLayerMenu(const TInputState& event) { return openMenuById(miGrpLayers, event); }

bool openAnimationSelectMenu(const TInputState& event) { return openMenuById(miAnimation, event); }

bool openSessionBarMenu(const TInputState& event) { return openMenuById(miModel, event); }

std::unique_ptr<TMenuItem> makeSessionListMenu() { return std::make_unique<TSessionListMenu>(nullptr); }

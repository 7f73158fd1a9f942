/*
 * Turns a table of entries into menu rows. The constructor subscribes the menu to the table's
 * channels, build replaces all rows by walking the entries in order, and an event refreshes the
 * windows without building the rows again. The function that adds one entry is shared with the
 * step list, which uses it for its fixed rows.
 */
#include "menu/static_menu.h"

#include "base/event_hub.h"
#include "edit/edit_action_list.h"
#include "edit/edit_manager.h"
#include "edit/edit_mode_action.h"
#include "menu/action_menu_item.h"
#include "menu/edit_action_menu_item.h"
#include "menu/menu_manager.h"
#include "menu/menu_tree.h"
#include "menu/separator_menu_item.h"
#include "menu/session_list_menu.h"
#include "menu/step_list_menu.h"
#include "render/render_manager.h"

namespace {

// Adds no row when there is no edit manager, no action list or no action for the mode.
void addIntModeEntry(TMenuItem& menu, int mode)
{
    TEditModeAction* action = editMan && editMan->sesActions ? editMan->sesActions->getModeAction(mode) : nullptr;
    if (!action) return;
    menu.addChild(std::make_unique<TEditActionMenuItem>(action, &menu));
}

// A name that resolves to no action leaves its row out.
void addValueEntry(TMenuItem& menu, const char* name)
{
    TAction* action = menuMan ? menuMan->resolveAction(name) : nullptr;
    if (!action) return;
    menu.addChild(std::make_unique<TEditActionMenuItem>(action, &menu));
}

}  // namespace

// One entry adds at most one row and may add none, so callers must count the children, not the
// entries.
void addMenuEntry(TMenuItem& menu, const TMenuEntry& entry)
{
    switch (entry.type) {
    case metAction:
        if (menuMan) menu.addChild(std::make_unique<TActionMenuItem>(menuMan->resolveAction(entry.text), &menu));
        break;
    case metMenu:
        // createMenu may return null; the submenu's row is then left out.
        if (auto submenu = createMenu(entry.menuId, &menu)) menu.addChild(std::move(submenu));
        break;
    case metDash:
        menu.addChild(std::make_unique<TSeparatorMenuItem>(TWideString(), true, &menu));
        break;
    case metLabel:
        menu.addChild(std::make_unique<TSeparatorMenuItem>(TWideString(entry.text), true, &menu));
        break;
    case metSessionList:
        menu.addChild(std::make_unique<TSessionListMenu>(&menu));
        break;
    case metMoveToStep:
        menu.addChild(std::make_unique<TStepListMenu>(false, &menu));
        break;
    case metIntMode:
        addIntModeEntry(menu, entry.menuId);
        break;
    case metValueAction:
        addValueEntry(menu, entry.text);
        break;
    default:
        break;
    }
}

// def is kept as a reference, so the table must outlive the menu.
TStaticMenu::TStaticMenu(const TStaticMenuDef& def, TMenuItem* parent)
    : TSubMenuItem(def.menuId, parent), def(def)
{
    for (int channel : def.channels) hubSubscribe(this, channel);
}

void TStaticMenu::build()
{
    clearChildren(0);
    for (const TMenuEntry& entry : def.entries) addMenuEntry(*this, entry);
}

int TStaticMenu::getMaxRows()
{
    if (!def.allRows) return defaultMenuMaxRows;
    // The rows must exist before they are counted, or the limit would come from an unbuilt menu.
    buildIfDirty();
    return childCount();
}

void TStaticMenu::onEvent(TEvent*)
{
    // Events are ignored until the render manager exists and reports its platform usable.
    if (renMan && renMan->platformUsable) invalidateAndRelayout(false);
}

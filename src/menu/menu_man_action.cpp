/*
 * Carries out the menu manager's configuration commands and reports the state of its switches. A
 * switch flips its flag on the manager and posts an event; the manager's own listener then redraws
 * the menus or shows or hides the bar. The same events tell subscribers of an action that its
 * state text has changed.
 */
#include "menu/menu_man_action.h"

#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "base/option_event.h"
#include "menu/menu_bar_content.h"
#include "menu/menu_manager.h"
#include "menu/menu_option_event.h"

namespace {

// Rows are picked by action index, so their order must follow TMenuManActionIndex.
const TActionText menuActionTexts[mmaCount] = {
    {"menuMan_menuBarCfgDlg", "Menu bar config ..", "", "Config", "Manage the contents of the menu bar."},
    {"menuMan_hotKeyManDlg", "Hotkey config ..", "", "Config", "Manage the hotkey assignments."},
    {"menuMan_flipHotTracking", "In menus", "", "Config",
     "Enable/disable hot tracking in the menus (The OpenGL option will override this)."},
    {"menuMan_toggleFontSize", "Small menu font", "", "Config", "Toggle the font size used for menu windows."},
    {"menuMan_flipShowMenuBar", "Show menu bar", "", "Config", "Show/hide the menu bar."},
};

// The menus show the keys of their actions: accepted keys change their rows'
// texts and widths.
bool runHotKeyDialog()
{
    // A cancelled dialog leaves the menus alone. menuMan is used unchecked here, since execute has
    // already tested it.
    if (!envMan || !envMan->runHotKeyManDlg()) return false;
    menuMan->redrawMenus(true);
    return true;
}

bool runMenuBarDialog()
{
    if (!envMan) return false;
    TMenuBarContent bar(*menuMan);
    return envMan->runMenuBarCfgDlg(bar);
}

void postMenuOption(int option)
{
    // Without a hub the flag stays flipped, but nothing is told to apply it.
    if (!eventHub) return;
    TMenuOptionEvent event(option);
    eventHub->post(&event);
}

}  // namespace

bool TMenuManAction::execute(int)
{
    if (!menuMan) return false;
    switch (index) {
    case mmaMenuBarCfgDlg: return runMenuBarDialog();
    case mmaHotKeyManDlg: return runHotKeyDialog();
    case mmaFlipHotTracking:
        // Posts its own event, so no postMenuOption is needed.
        menuMan->setHotTracking(!menuMan->useHotTracking);
        return true;
    case mmaToggleFontSize:
        menuMan->useSmallFont = !menuMan->useSmallFont;
        postMenuOption(moFontSize);
        return true;
    case mmaFlipShowMenuBar:
        menuMan->showMenuBar = !menuMan->showMenuBar;
        postMenuOption(moMenuBarShown);
        return true;
    default:
        return false;
    }
}

TMenuManAction::TMenuManAction(int index) : TTextTableAction(index, menuManActionBase, menuActionTexts) {}

// Relies on the switches being numbered after the dialogs; a new command without state must go
// before mmaFlipHotTracking.
bool TMenuManAction::hasState() const { return index >= mmaFlipHotTracking; }

void TMenuManAction::getStateText(TWideString& out) const
{
    if (!menuMan) return;
    switch (index) {
    case mmaFlipHotTracking: out += bool2EnabledStr(menuMan->useHotTracking); break;
    case mmaToggleFontSize: out += bool2YesNoStr(menuMan->useSmallFont); break;
    case mmaFlipShowMenuBar: out += bool2YesNoStr(menuMan->showMenuBar); break;
    default: TAction::getStateText(out); break;
    }
}

void TMenuManAction::subscribeStateEvents(TEventListener* listener)
{
    // Hot tracking is announced on the common option channel, the other two switches on the menu
    // channel.
    if (index == mmaFlipHotTracking) {
        hubSubscribe(listener, hubChannelCommonOption);
    } else if (hasState()) {
        hubSubscribe(listener, hubChannelMenuOption);
    }
}

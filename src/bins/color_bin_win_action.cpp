/*
 * Runs the colour bin window commands: the action index selects one, isEnabled decides whether it
 * can be used now, and execute applies it to the active colour bin view or to the manager's
 * favourites and history. Both methods look the view up afresh at each call instead of keeping a
 * pointer between calls.
 */
#include "bins/color_bin_win_action.h"

#include "app/shell/env_manager.h"
#include "app/shell/hot_key.h"
#include "base/event_hub.h"
#include "bins/color_bin_event.h"
#include "bins/color_bin_manager.h"
#include "bins/color_bin_view.h"
#include "edit/edit_manager.h"
#include "library/ldraw_color.h"

namespace {

// The rows follow the order of TColorBinWinActionIndex, because the index selects the row:
// cbwaGroupUp is 5 and so belongs to the ESC row, with id 41005.
const TActionText colorBinWinTexts[cbwaCount] = {
    {"colBinWin_close", "Close window", "", "Windows", "Close last used colour bin window"},
    {"colBin_favAdd", "Add current", "F", "Favorites", "Add the current working colour to your favourites."},
    {"colBin_favRemove", "Remove current", "SHIFT+F", "Favorites",
     "Remove the current working colour from your favourites."},
    {"colBin_favClear", "Clear", "", "Favorites", "Clear all colours in the favourites group."},
    {"colBin_hisClear", "Clear", "", "History", "Clear colour usage history."},
    {"colBinWin_grpNavUp", "?", "ESC", "Navigation", "Navigate to the parent group."},
    {"colBinWin_dirColNr", "?", "C", "Windows", "Enter a colour number."},
};

}  // namespace

TColorBinWinAction::TColorBinWinAction(int actionIndex) : TTextTableAction(actionIndex, colorBinWinActionBase, colorBinWinTexts) {}

bool TColorBinWinAction::isEnabled() const
{
    TColorBinView* view = activeColorBinView();
    switch (index) {
    case cbwaClose:
        // A floating window can be closed whatever the lock says; a docked one needs an
        // environment manager whose docking is not locked.
        return view && (!view->docked || (envMan && !envMan->dockingLocked));
    case cbwaColorNumber:
        return view != nullptr;
    default:
        return true;
    }
}

bool TColorBinWinAction::execute(int)
{
    if (!colorBinMan) return false;
    // May be null: the favourites and history cases work without a view, the others test it first.
    TColorBinView* view = activeColorBinView();
    switch (index) {
    case cbwaClose:
        if (view) view->close();
        return view != nullptr;
    case cbwaFavAdd:
        if (editMan && editMan->workColor) {
            // A null result means nothing was added, so no event is posted, yet the command still
            // returns true.
            if (TColorBinUseRec* added = colorBinMan->addFavorite(static_cast<int>(editMan->workColor->code))) {
                TColorBinEvent changed(hubChannelColorFavorites, cbeaAdded, added);
                if (eventHub) eventHub->post(&changed);
            }
        }
        return true;
    case cbwaFavRemove:
        colorBinMan->removeFavorite();
        return true;
    case cbwaFavClear:
        return colorBinMan->clearFavorites();
    case cbwaHisClear:
        return colorBinMan->clearHistory();
    case cbwaGroupUp:
        if (view) view->currentState().goBack();
        return true;
    case cbwaColorNumber:
        return view && view->enterNumber(true);
    default:
        return false;
    }
}

int TColorBinWinActionList::getHotKeyGroup() const { return hkgColBinWin; }

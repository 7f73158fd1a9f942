/*
 * Runs the part bin commands, which share one class and are told apart by their index. execute
 * first deals with the commands that need no window, then hands the others to executeOnView with
 * the active one. A switch command flips a flag of that window through switchOf, which the state
 * text reads too, and then tells the window which indication changed. isEnabled and
 * subscribeStateEvents choose by the same index, so a new command has to be thought of in each of
 * these places.
 */
#include "bins/part_bin_win_action.h"

#include "app/shell/env_manager.h"
#include "app/shell/hot_key.h"
#include "base/event_hub.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_event.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_nav_action.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_sel_action.h"
#include "bins/part_bin_view_state.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"

namespace {

// The rows follow the order of TPartBinWinActionIndex, so index 4, pbwaFilterOpen, meets the
// filterOpen row. A row added on one side only would shift the later texts and keys against their
// commands.
const TActionText partBinWinTexts[pbwaCount] = {
    {"partBinWin_close", "Close window", "", "Windows", "Close last used part bin window."},
    {"partBinWin_selFind", "Locate selection", "", "Selection",
     "Locate (and navigate to) the main part of the current selection in the partbin."},
    {"partBinWin_cellsInc", "Increase cells", "+", "Grid", "Increase the number of cells used in the partbin."},
    {"partBinWin_cellsDec", "Decrease cells", "-", "Grid", "Decrease the number of cells used in the partbin."},
    {"partBinWin_filterOpen", "Conditions", "F03", "Filter", "Open the filter dialog for the current partbin view."},
    {"partBinWin_filterClearCur", "Clear current", "", "Filter", "Clear the filter text for the current view."},
    {"partBinWin_filterClearAll", "Clear all", "", "Filter", "Clear the filter text for all views."},
    {"partBinWin_filterUse4All", "Use for all", "", "Filter",
     "Use the filter options of the current view for all views."},
    {"partBin_favAdd", "Add current", "F", "Favorites", "Add the current working part to your favourites."},
    {"partBin_favAddInclCol", "Add current (incl col)", "", "Favorites",
     "Add the current coloured working part to your favourites."},
    {"partBin_favDel", "Remove current", "SHIFT+F", "Favorites",
     "Remove the current working part from your favourites."},
    {"partBin_favClear", "Clear", "", "Favorites", "Clear all parts in the favourites group."},
    {"partBin_hisClear", "Clear", "", "History", "Clear part usage history."},
    {"partBinWin_rotateResetCur", "Reset", "R", "Rotation",
     "Reset part rotation if the current partbin view to the default."},
    {"partBinWin_rotateResetAll", "Reset all", "CTRL+R", "Rotation",
     "Reset part rotation in all partbin views to the default."},
    {"partBinWin_rotateUseForAll", "Use for all", "", "Rotation",
     "Use the current partbin view rotation for all partbin views."},
    {"partBinWin_rotateSetAsDef", "Set as default", "", "Rotation",
     "Make the current partbin view rotation the default."},
    {"partBinWin_groupUp", "?", "ESC", "Navigation", "Navigate to parent group."},
    {"partBinWin_partIns", "?", "INS", "Useage", "Insert part below the mouse into the current subfile."},
    {"partBinWin_export", "Export ..", "", "Windows",
     "Export the current group's items to an tab separated values (TSV) file."},
    {"partBinWin_edit", "Edit ..", "E", "Windows", "Edit the current group."},
    {"partBinWin_flipUnOffLbl", "Unofficial indication", "", "Config",
     "Enable/disable unofficial part indication for this part bin window."},
    {"partBinWin_flipTemplLbl", "Template indication", "", "Config",
     "Enable/disable template indication for this part bin window."},
    {"partBinWin_flipShowHelp", "Help indication", "", "Config",
     "Enable/disable help text indication for this part bin window."},
    {"partBinWin_flipCountDown", "Part usage countdown", "", "Config",
     "Enable/disable part countdown indication (if supported) for this part bin window."},
    {"partBinWin_flipCountDownHideZero", "Hide countdown zero", "", "Config",
     "Hide items with a zero count during part countdown display."},
};
// Works as a range test because the five switches stand together at the end of the enumeration, 21
// to 25. A command placed between them would be taken for a switch.
bool isSwitch(int index) { return index >= pbwaFlipUnOffLbl && index <= pbwaFlipCountDownHideZero; }

// Both countdown switches report pbiCountdown, through the default branch. An index that is no
// switch would end there too, so isSwitch has to be asked first.
int indicationOf(int index)
{
    switch (index) {
    case pbwaFlipUnOffLbl:
        return pbiUnofficial;
    case pbwaFlipTemplLbl:
        return pbiTemplate;
    case pbwaFlipShowHelp:
        return pbiHelp;
    default:
        return pbiCountdown;
    }
}

// Either a sub-file or a line is enough to count as a work part.
bool hasWorkPart() { return editMan && (editMan->workPart.subFile || editMan->workPart.line); }

// Null without a window, a level or a group. shownLevel cuts the tab back at a level whose group
// is gone, so even asking whether the edit command is enabled can shorten the tab's levels.
TPartBinGroup* shownGroup(TPartBinView* view)
{
    TPartBinCellList* level = view ? view->currentView().shownLevel() : nullptr;
    return level ? level->group() : nullptr;
}

}  // namespace

TPartBinWinAction::TPartBinWinAction(int actionIndex) : TTextTableAction(actionIndex, partBinWinActionBase, partBinWinTexts) {}

bool TPartBinWinAction::hasState() const { return isSwitch(index); }

// Returns a reference into the window, so that execute can flip the very flag that getStateText
// reads. Any index not listed yields countDownHideZero, so this is only meaningful for the
// switches.
bool& TPartBinWinAction::switchOf(TPartBinView& view) const
{
    switch (index) {
    case pbwaFlipUnOffLbl:
        return view.showUnOffLbl;
    case pbwaFlipTemplLbl:
        return view.showTemplLbl;
    case pbwaFlipShowHelp:
        return view.showHelp;
    case pbwaFlipCountDown:
        return view.countDownActive;
    default:
        return view.countDownHideZero;
    }
}

void TPartBinWinAction::getStateText(TWideString& out) const
{
    TPartBinView* view = activePartBinView();
    if (!view) {
        // Without a window there is no flag to read, and switchOf needs one.
        out = TWideString("none");
    } else if (index == pbwaFlipCountDownHideZero) {
        out = bool2YesNoStr(switchOf(*view));
    } else {
        out = bool2EnabledStr(switchOf(*view));
    }
}

void TPartBinWinAction::subscribeStateEvents(TEventListener* listener)
{
    switch (index) {
    case pbwaClose:
        hubSubscribe(listener, hubChannelPartBinActiveWin);
        return;
    case pbwaSelFind:
    case pbwaFavAdd:
    case pbwaFavAddInclCol:
    case pbwaFavDel:
    case pbwaFavClear:
    case pbwaHisClear:
    case pbwaGroupUp:
    case pbwaExport:
        return;
    case pbwaEdit:
        // Whether editing is enabled depends on the group shown, which can change with the tab
        // while the window stays the same.
        hubSubscribe(listener, hubChannelPartBinActiveWin);
        hubSubscribe(listener, hubChannelPartBinWinViewTab);
        return;
    default:
        hubSubscribe(listener, hubChannelPartBinActiveWin);
        // Flipping a flag changes the state text without a change of window, so the switches
        // listen for that as well.
        if (isSwitch(index)) hubSubscribe(listener, hubChannelPartBinWinIndication);
        return;
    }
}

bool TPartBinWinAction::isEnabled() const
{
    TPartBinView* view = activePartBinView();
    switch (index) {
    case pbwaClose:
        // A floating window can be closed at any time, a docked one only while docking is not
        // locked; without an environment manager a docked window counts as locked.
        return view && (!view->docked || (envMan && !envMan->dockingLocked));
    case pbwaSelFind:
        return editMan && editMan->curSession;
    case pbwaFavAdd:
    case pbwaFavAddInclCol:
    case pbwaFavDel:
        return hasWorkPart();
    case pbwaFavClear:
    case pbwaHisClear:
    case pbwaGroupUp:
    case pbwaExport:
        // Enabled even without a window. Going up a level and exporting then simply fail in
        // execute, which finds no window to act on.
        return true;
    case pbwaEdit: {
        TPartBinGroup* group = shownGroup(view);
        return group && group->isEditable();
    }
    default:
        return view != nullptr;
    }
}

bool TPartBinWinAction::execute(int)
{
    // Also covers executeOnView, which uses the manager without testing it again.
    if (!partBinMan) return false;
    switch (index) {
    case pbwaSelFind:
        return editMan && editMan->curSession && editMan->curSession->locateMainPartInBin();
    case pbwaFavAdd:
    case pbwaFavAddInclCol:
        return partBinMan->addWorkPartToFavorites(index == pbwaFavAddInclCol);
    case pbwaFavDel:
        return partBinMan->removeFavorite();
    case pbwaFavClear:
        return partBinMan->clearFavorites();
    case pbwaHisClear:
        return partBinMan->clearHistory();
    default:
        break;
    }
    // What is left needs a window; without one the command answers false.
    TPartBinView* view = activePartBinView();
    return view && executeOnView(*view);
}

bool TPartBinWinAction::executeOnView(TPartBinView& view)
{
    if (isSwitch(index)) {
        // Has to be a reference: a copy would leave the window's flag as it was. The window is
        // told after the flip, so it finds the new value.
        bool& flag = switchOf(view);
        flag = !flag;
        view.indicationChanged(indicationOf(index));
        return true;
    }
    switch (index) {
    case pbwaClose:
        return view.close();
    case pbwaCellsInc:
        // No limit is applied here; setZoom's own answer becomes the result of the command.
        return view.setZoom(view.zoom + 1);
    case pbwaCellsDec:
        return view.setZoom(view.zoom - 1);
    case pbwaFilterOpen:
        return view.runFilterDialog();
    case pbwaFilterClearCur:
    case pbwaFilterClearAll:
        view.clearFilters(index == pbwaFilterClearAll);
        return true;
    case pbwaFilterUseForAll:
        return view.useFilterForAll();
    case pbwaRotateResetCur:
    case pbwaRotateResetAll:
        view.resetRotation(index == pbwaRotateResetAll);
        return true;
    case pbwaRotateUseForAll:
        view.rotationForAll();
        return true;
    case pbwaRotateSetAsDef:
        // A tab reads this default in its constructor, so tabs created later start with it, while
        // this line turns none of those that exist.
        partBinMan->defCellOri = view.currentView().orientation();
        return true;
    case pbwaGroupUp:
        // Drops the last level: of three levels two stay. On the first level setDepth does
        // nothing, yet the command still answers true.
        view.currentView().setDepth(-1);
        return true;
    case pbwaPartIns:
        return view.insertHotPart();
    case pbwaExport:
        return view.exportGroup();
    case pbwaEdit: {
        TPartBinGroup* group = shownGroup(&view);
        // Tested again because execute does not ask isEnabled itself.
        return group && group->isEditable() && group->edit();
    }
    default:
        return false;
    }
}

// Each loop counter becomes the index of its action and so decides what that action does. For the
// tabs it also sets the id: counter 5, the sixth tab, gives 52005.
TPartBinWinActionList::TPartBinWinActionList() : TActionList(true, true)
{
    for (int i = 0; i < pbwaCount; i++) add(new TPartBinWinAction(i));
    for (int i = 0; i < partBinViewCount; i++) add(new TPartBinViewSelAction(i));
    for (int command = 0; command < navCommandCount; command++) add(new TPartBinNavAction(command));
}

int TPartBinWinActionList::getHotKeyGroup() const { return hkgPartBinWin; }

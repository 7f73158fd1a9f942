/*
 * Builds the command lists and hands their ownership to the caller. Each list is filled by index,
 * from 0 up to the count of its action kind, so an action learns which command it is from its
 * index alone, or from mode and index for the pin keys. The lists are pushed in the order of
 * TViewActionListKind; a list added here needs its enumerator at the same position.
 */
#include "view/view_action_lists.h"

#include "app/shell/hot_key.h"
#include "menu/grouped_action_list.h"
#include "view/edit_pin_key_action.h"
#include "view/edit_pin_mode_action.h"
#include "view/edit_place_action.h"
#include "view/edit_plane_action.h"
#include "view/edit_view_action.h"

namespace {

// Indexed by keyboard edit mode, in the order of valPinRotate to valPinCentre.
constexpr int pinKeyGroups[editPinKeyModeCount] = {hkgEditWinPinRotMode, hkgEditWinPinMovMode, hkgEditWinPinCenMode};

}  // namespace

std::vector<std::unique_ptr<TActionList>> createViewActionLists()
{
    std::vector<std::unique_ptr<TActionList>> lists;
    auto view = std::make_unique<TGroupedActionList>(hkgEditWin);
    for (int i = 0; i < editViewActionCount; i++) view->add(new TEditViewAction(i));
    for (int i = 0; i < editPlaneActionCount; i++) view->add(new TEditPlaneAction(i));
    for (int i = 0; i < editPinModeActionCount; i++) view->add(new TEditPinModeAction(i));
    lists.push_back(std::move(view));
    auto placement = std::make_unique<TGroupedActionList>(hkgEditWinPlacement);
    for (int i = 0; i < editPlaceActionCount; i++) placement->add(new TEditPlaceAction(i));
    lists.push_back(std::move(placement));
    for (int mode = 0; mode < editPinKeyModeCount; mode++) {
        auto pinKeys = std::make_unique<TGroupedActionList>(pinKeyGroups[mode]);
        for (int i = 0; i < editPinKeyActionCount; i++) pinKeys->add(new TEditPinKeyAction(mode, i));
        lists.push_back(std::move(pinKeys));
    }
    return lists;
}

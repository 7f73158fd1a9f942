/*
 * Fills the grid menu in three runs: snapping switches, position presets, rotation presets. The
 * switches come from a fixed table, the presets from the edit manager's stepping sets, so the rows
 * hold only until the session or its stepping changes and build() runs again.
 */
#include "menu/grid_menu.h"

#include "base/hub_channel.h"
#include "edit/edit_action_list.h"
#include "edit/edit_manager.h"
#include "edit/edit_step_action.h"
#include "menu/edit_action_menu_item.h"
#include "menu/menu_vocabulary.h"
#include "menu/static_menu.h"

namespace {

// Another session, other stepping chosen, or other presets.
const std::vector<int> gridRebuildOn = {hubChannelEditSetting, hubChannelCurSessionChanged,
                                       hubChannelSteppingSelected};

const std::vector<TMenuEntry> gridSwitches = {
    {metAction, "editSes_toggleGridSnapMode", 0},
    {metAction, "editSes_toggleSnapToRotateGrid", 0},
};

}  // namespace

TGridMenu::TGridMenu(TMenuItem* parent) : TDynamicMenu(miGrid, parent, gridRebuildOn, {}, allMenuRows) {}

void TGridMenu::build()
{
    clearChildren(0);
    for (const TMenuEntry& entry : gridSwitches) addMenuEntry(*this, entry);
    addPresets("Position", true);
    addPresets("Rotation", false);
}

void TGridMenu::addPresets(const char* label, bool move)
{
    addMenuEntry(*this, {metLabel, label, 0});
    // The label is already in place, so without an edit manager or session actions the menu still
    // shows both headings, with no rows below them.
    if (!editMan || !editMan->sesActions) return;
    const int count = move ? editMan->moveSteppingSets.count : editMan->rotateSteppingSets.count;
    for (int n = 0; n < count; n++) {
        TEditStepAction* action = editMan->sesActions->getStepAction(n, move);
        addChild(std::make_unique<TEditActionMenuItem>(action, this));
    }
}

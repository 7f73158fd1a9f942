#include "menu/grid_menu.h"

#include "menu/menu_vocabulary.h"
#include "menu/static_menu.h"

namespace {

const std::vector<int> gridRebuildOn = {65, 68, 77};

const std::vector<TMenuEntry> gridEntries = {
    {metAction, "editSes_toggleGridSnapMode", 0},
    {metAction, "editSes_toggleSnapToRotateGrid", 0},
    {metLabel, "Position", 0},
    {metLabel, "Rotation", 0},
};

}  // namespace

TGridMenu::TGridMenu(TMenuItem* parent) : TDynamicMenu(miGrid, parent, gridRebuildOn, {}, allMenuRows) {}

void TGridMenu::build()
{
    clearChildren(0);
    for (const TMenuEntry& entry : gridEntries) addMenuEntry(*this, entry);
}

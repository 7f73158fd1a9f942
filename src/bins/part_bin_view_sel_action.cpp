/*
 * Switches the active part bin window to the tab of the action's index and builds a hint naming
 * the group on that tab. Both look the window up at each call, so no window pointer is kept
 * between calls.
 */
#include "bins/part_bin_view_sel_action.h"

#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_state.h"

bool TPartBinViewSelAction::execute(int)
{
    TPartBinView* view = activePartBinView();
    return view && view->selectView(index);
}

void TPartBinViewSelAction::getLongHint(TWideString& out) const
{
    TPartBinView* view = activePartBinView();
    TPartBinViewState* tab = view && index < int(view->views.size()) ? view->views[size_t(index)].get() : nullptr;
    TPartBinCellList* level = tab ? tab->shownLevel() : nullptr;
    const TPartBinGroup* group = level ? level->group() : nullptr;
    TWideString text;
    // The description goes before the caption, and the name stands in when the chosen text is
    // empty.
    if (group) text = !group->description.isEmpty() ? group->description : group->caption;
    if (group && text.isEmpty()) text = group->name;
    out = hintNaming(text);
}

bool TPartBinViewSelAction::isEnabled() const { return activePartBinView() != nullptr; }

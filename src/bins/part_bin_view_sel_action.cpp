#include "bins/part_bin_view_sel_action.h"

#include <string>

#include "app/hot_key.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_state.h"

namespace {

TWideString numbered(const char* prefix, int n) { return TWideString((prefix + std::to_string(n)).c_str()); }

}  // namespace

bool TPartBinViewSelAction::execute(int)
{
    TPartBinView* view = activePartBinView();
    return view && view->selectView(index);
}

void TPartBinViewSelAction::getName(TWideString& out) const { out = numbered("partBinWin_viewSel", index + 1); }

int TPartBinViewSelAction::getDefHotKey() const { return str2HotKey(numbered("", index + 1)); }

void TPartBinViewSelAction::getCaption(TWideString& out) const { out = numbered("View ", index + 1); }

void TPartBinViewSelAction::getHint(TWideString& out) const
{
    out = numbered("Change current view to #", index + 1) + TWideString(".");
}

void TPartBinViewSelAction::getLongHint(TWideString& out) const
{
    TPartBinView* view = activePartBinView();
    TPartBinViewState* tab = view && index < int(view->views.size()) ? view->views[size_t(index)].get() : nullptr;
    TPartBinCellList* level = tab ? tab->shownLevel() : nullptr;
    TPartBinGroup* group = level ? level->group() : nullptr;
    if (!group) {
        getHint(out);
        return;
    }
    const TWideString& text =
        !group->description.isEmpty() ? group->description : (!group->caption.isEmpty() ? group->caption : group->name);
    out = numbered("Change current view to #", index + 1) + TWideString(" (") + text + TWideString(").");
}

bool TPartBinViewSelAction::isEnabled() const { return activePartBinView() != nullptr; }

// The part usage countdown of a part cell: its count minus the uses of the
// part in the item's colour in the current model.
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_edit_usage.h"
#include "bins/part_bin_part_cell.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_state.h"

bool TPartBinPartCell::countdownVisible()
{
    if (partItem->count <= 0) return true;
    usedCount = TPartBinEditUsage::sessionUseCount(partItem->resolveSubFile(false), partItem->colorCode);
    return !cellList->viewState->view->countDownHideZero || usedCount != partItem->count;
}

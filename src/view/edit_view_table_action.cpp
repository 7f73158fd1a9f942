/*
 * Looks up the current view afresh on each isEnabled call, so null replaces an old pointer.
 */
#include "view/edit_view_table_action.h"

#include "view/view_action_target.h"

bool TEditViewTableAction::isEnabled() const
{
    view = currentEditView();
    return view != nullptr;
}

/*
 * Follows the chain from the edit manager to the view that commands act on, checking each link
 * first, and tests a view's session for a placement pick.
 */
#include "view/view_action_target.h"

#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "view/drag_target.h"
#include "view/edit_view.h"
#include "view/edit_win.h"

TEditView* currentEditView()
{
    if (!editMan || !editMan->activeEditWin || !editMan->curSession) return nullptr;
    TEditView* view = editMan->activeEditWin->currentView;
    // A view of another session counts as none.
    return view && view->session == editMan->curSession ? view : nullptr;
}

bool floatsPlacement(const TEditView* view)
{
    return view && view->session && TDragTargetFinder::isPlacingPick(view->session->pickMode);
}

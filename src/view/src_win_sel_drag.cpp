/*
 * Ties a drag object to the session whose selection it carries, and cancels the session's drag
 * when the object's drag ends without a target having finished it.
 */
#include "view/src_win_sel_drag.h"

#include "app/shell/env_manager.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"

TEditManagerSession* TSrcWinSelDrag::runningSession()
{
    if (!envMan || envMan->dragState != TEnvManager::dsObjectDrag || !envMan->dragObject) return nullptr;
    if (envMan->dragObject->getKind() != dkContent) return nullptr;
    const auto* drag = dynamic_cast<const TSrcWinSelDrag*>(envMan->dragObject.get());
    return drag ? drag->session : nullptr;
}

void TSrcWinSelDrag::onEnd(TGLWin*) { cancelRunningDrag(); }

void TSrcWinSelDrag::onDropped(TGLWin*, int) { cancelRunningDrag(); }

// Runs after a drop as well as after a plain end. The session pointer is looked up in the edit
// manager's list before it is followed, since it may have become stale during the drag.
void TSrcWinSelDrag::cancelRunningDrag()
{
    // A session closed during the drag is no longer the edit manager's.
    if (!editMan || editMan->sessions.indexOf(session) < 0) return;
    if (session->pickMode == pmDragSel) session->finishSelDrag(true, nullptr);
}

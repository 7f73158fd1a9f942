#include "view/src_win_sel_drag.h"

#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"

void TSrcWinSelDrag::onEnd(TGLWin*) { cancelRunningDrag(); }

void TSrcWinSelDrag::onDropped(TGLWin*, int) { cancelRunningDrag(); }

void TSrcWinSelDrag::cancelRunningDrag()
{
    // A session closed during the drag is no longer the edit manager's.
    if (!editMan || editMan->sessions.indexOf(session) < 0) return;
    if (session->pickMode == pmDragSel) session->finishSelDrag(true, nullptr);
}

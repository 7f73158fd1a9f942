#include "edit/sel_centre_mutation.h"

#include "edit/edit_manager_session.h"

TSelCentreMutation::TSelCentreMutation(TEditManagerSession* session, const TVec3d& newCentre)
    : session(session), newCentre(newCentre), centreStamp(session->selection.centreChangeCounter)
{
    session->selection.getCenterOrMainPos(oldCentre);
}

bool TSelCentreMutation::write(const TVec3d& centre)
{
    TItemGroup& selection = session->selection;
    if (selection.centreChangeCounter != centreStamp) return false;
    selection.setCenterChecked(centre);
    return true;
}

void TSelCentreMutation::apply() { write(newCentre); }

bool TSelCentreMutation::undo() { return write(oldCentre); }

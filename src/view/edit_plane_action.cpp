/*
 * Offers three edit planes as actions whose index is the plane number, checked against and passed
 * to the current view.
 */
#include "view/edit_plane_action.h"

#include "edit/edit_manager_session.h"
#include "view/edit_view.h"

namespace {

const TActionText planeTexts[editPlaneActionCount] = {
    {"editWin_planeSetSides", "Sides", "S", "Plane state", "Change the editing view to 'sides' (YZ plane)"},
    {"editWin_planeSetTop", "Top and bottom", "T", "Plane state", "Change the editing view to 'top/bottom' (XZ plane)"},
    {"editWin_planeSetFront", "Front and back", "F", "Plane state",
     "Change the editing view to 'front/back' (XY plane)"},
};

}  // namespace

TEditPlaneAction::TEditPlaneAction(int plane) : TEditViewTableAction(plane, editPlaneActionBase, planeTexts) {}

bool TEditPlaneAction::isCurrentValue() const { return isEnabled() && view->editPlane == index; }

bool TEditPlaneAction::execute(int)
{
    // A view without a session has no pick running, so its plane can still be changed; a missing
    // view or an active pick mode refuses the command.
    if (!view || (view->session && view->session->pickMode != pmNone)) return false;
    return view->setEditPlane(index, true);
}

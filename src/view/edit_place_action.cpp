/*
 * Decodes a command index into a turn, a reset or a camera move, using the text table's order.
 * Turns and the reset change the session's work orientation, then post a placement event, update
 * the grid and ask for a redraw. The camera move takes a separate path that leaves the orientation
 * alone and posts nothing.
 */
#include "view/edit_place_action.h"

#include "base/event_hub.h"
#include "edit/edit_manager_session.h"
#include "edit/session_event.h"
#include "view/edit_view.h"
#include "view/view_action_target.h"

namespace {

// A row's position is the index that execute() decodes, so moving a row changes what its command
// does.
const TActionText placeTexts[editPlaceActionCount] = {
    {"editWin_placeRot1XNeg", "?", "DOWN", "Rotation", "Negative 90 degree rotation around X-axis."},
    {"editWin_placeRot1XPos", "?", "UP", "Rotation", "Positive 90 degree rotation around X-axis."},
    {"editWin_placeRot1YNeg", "?", "LEFT", "Rotation", "Negative 90 degree rotation around Y-axis."},
    {"editWin_placeRot1YPos", "?", "RIGHT", "Rotation", "Positive 90 degree rotation around Y-axis."},
    {"editWin_placeRot1ZNeg", "?", "PGDN", "Rotation", "Negative 90 degree rotation around Z-axis."},
    {"editWin_placeRot1ZPos", "?", "PGUP", "Rotation", "Positive 90 degree rotation around Z-axis."},
    {"editWin_placeRot2XNeg", "?", "CTRL+DOWN", "Rotation", "Negative 45 degree rotation around X-axis."},
    {"editWin_placeRot2XPos", "?", "CTRL+UP", "Rotation", "Positive 45 degree rotation around X-axis."},
    {"editWin_placeRot2YNeg", "?", "CTRL+LEFT", "Rotation", "Negative 45 degree rotation around Y-axis."},
    {"editWin_placeRot2YPos", "?", "CTRL+RIGHT", "Rotation", "Positive 45 degree rotation around Y-axis."},
    {"editWin_placeRot2ZNeg", "?", "CTRL+PGDN", "Rotation", "Negative 45 degree rotation around Z-axis."},
    {"editWin_placeRot2ZPos", "?", "CTRL+PGUP", "Rotation", "Positive 45 degree rotation around Z-axis."},
    {"editWin_placeRotReset", "?", "HOME", "Rotation", "Reset rotation/orientation."},
    {"editWin_placeLookAt", "?", "C", "Lookat", "Centre view on the mouse grid position."},
};

// The six rotations of each size: X, Y, Z, each negative first.
constexpr int rotationsPerSize = 6;
constexpr int rotationCount = 2 * rotationsPerSize;
constexpr int resetCommand = 12;
constexpr int lookAtCommand = 13;
constexpr double bigTurn = 90.0;
constexpr double smallTurn = 45.0;

}  // namespace

TEditPlaceAction::TEditPlaceAction(int command) : TEditViewTableAction(command, editPlaceActionBase, placeTexts) {}

bool TEditPlaceAction::execute(int)
{
    if (!view || !view->session) return false;
    TEditManagerSession* session = view->session;
    // Handled before the placement test below, so the view can be centred when no part is
    // floating.
    if (index == lookAtCommand) {
        TVec3d point;
        if (!view->getGridPoint(point, false, false, true)) return false;
        view->setPosition(point, false);
        view->requestRedraw();
        return true;
    }
    // From here on the command changes the floating placement, so there must be one.
    if (!floatsPlacement(view)) return false;
    if (index == resetCommand) {
        session->workOri.setIdentity();
    } else if (index < rotationCount) {
        // Index 9 gives turn 3 and, being 6 or more, the small angle; 3 is odd, so it is +45, and
        // 3 / 2 = 1 selects Y, which matches the tenth row of the table.
        const int turn = index % rotationsPerSize;
        const double angle = (index < rotationsPerSize ? bigTurn : smallTurn) * (turn % 2 == 0 ? -1.0 : 1.0);
        TVec3d axis;
        double signedAngle = 0.0;
        // The view supplies both the axis and the angle to apply, so the rotation is built from
        // signedAngle and not from angle.
        view->keyRotateAxis(turn / 2, false, angle, axis, signedAngle);
        TMatrix rotation;
        rotation.setRotate(true, signedAngle, axis.x, axis.y, axis.z);
        session->workOri.setMul(session->workOri, rotation);
    }
    // The floating part follows its placement.
    TSessionEvent event(hubChannelWorkPlacement, session);
    if (eventHub) eventHub->post(&event);
    view->updateGridFromDrag();
    view->requestRedraw();
    return true;
}

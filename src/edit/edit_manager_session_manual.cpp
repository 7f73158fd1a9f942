// The manual transform dialogs of the selection: the session loads what each
// dialog shows, runs it through envMan and commits what was accepted as one
// undoable step.
#include "app/dialogs/items/manual_move_input.h"
#include "app/dialogs/items/manual_rotation_input.h"
#include "app/dialogs/items/sel_centre_input.h"
#include "app/shell/env_manager.h"
#include "base/bounding_box.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/editor_views.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

namespace {

// Halfway between the corners: from min x -10 to max x 30 gives 10. The callers pass boxes they
// have checked with valid.
TVec3d boxCentre(const TBoundingBox& box) { return (box.min + box.max) * 0.5; }

// The unit normal of the edit plane in grid coordinates.
TVec3d planeNormal(int plane) { return TVec3d(plane == epYZ ? 1 : 0, plane == epXZ ? 1 : 0, plane == epXY ? 1 : 0); }

}  // namespace

// Applies the main item's matrix to a point given in that item's own coordinates, or the inverse
// when toSession is false. With an unturned main item at x 100, x 1 becomes 101 on the way out and
// 101 becomes 1 on the way back. gridLocal puts the outer side in grid instead of session
// coordinates. Without a main matrix the point comes back unchanged.
TVec3d TEditManagerSession::convertMainItemPoint(const TVec3d& point, bool toSession, bool gridLocal)
{
    TMatrix main;
    if (!selection.getMainMatrix(main)) return point;
    if (gridLocal) main = grid.world2LocalMatrix(main);
    if (!toSession) main.invert();
    TVec3d out = point;
    out.transform(main);
    return out;
}

int TEditManagerSession::dialogDecimals() const { return subFile ? subFile->getDecimalCount(true) : 0; }

// Gives a view only if it shows this session. An active window that displays another session
// yields null, so its edit plane can't leak into this session's dialogs.
TEditView* TEditManagerSession::getActiveView() const
{
    const TEditWin* win = editMan ? editMan->activeEditWin : nullptr;
    const TEditorViews* views = TEditorViews::current();
    TEditView* view = win && views ? views->currentView(win) : nullptr;
    return view && views->sessionOf(view) == this ? view : nullptr;
}

int TEditManagerSession::activeEditPlane() const
{
    const TEditView* view = getActiveView();
    // current() needs no check of its own here: getActiveView returns a view only after finding it
    // through that object. Without a view the XZ plane stands in.
    return view ? TEditorViews::current()->editPlaneOf(view) : epXZ;
}

bool TEditManagerSession::runManualMoveDlg()
{
    if (!checkCanEdit(true, true, true) || !envMan) return false;
    TVec3d position;
    // Dialogs show positions in grid coordinates, while getSelPos answers in session coordinates.
    // If there is no position, the vector keeps its initial value.
    if (getSelPos(position)) position = grid.world2LocalPos(position);
    TManualMoveInput input;
    input.load(position, dialogDecimals());
    if (!envMan->runManualMoveDlg(input)) return false;
    // A movement: the grid's orientation turns it, its origin plays no part.
    TVec3d vector = input.movement();
    vector.rotate(grid.getOri());
    TMatrix translation;
    translation[12] = vector.x;
    translation[13] = vector.y;
    translation[14] = vector.z;
    return transformSelection(translation, true);
}

// The "Use ..." offers: the box of the selected parts, the main item's origin
// and the centre of the main line's own box added to that origin.
void TEditManagerSession::loadCentreOffers(TSelCentreInput& input)
{
    TOwningArray<TGroupItem> items;
    selection.flattenItems(items);
    TBoundingBox selBox;
    for (const TGroupItem* item : items) {
        TLDSubFile* used = item->path.count > 0 ? item->path[item->path.count - 1]->getRefSubFile() : nullptr;
        TMatrix placement;
        TBoundingBox box;
        // Items that aren't placed parts, and parts that give no box, are passed over; they
        // neither shift the selection's centre nor stop the loop.
        if (!used || !item->path.getPosOri(placement, nullptr) || !used->calcBoundingBox(box, placement)) continue;
        if (box.valid) selBox.addBox(box);
    }
    input.hasSelectionCentre = selBox.valid;
    if (selBox.valid) input.selectionCentre = boxCentre(selBox);
    TVec3d origin;
    input.hasMain = selection.getMainPos(origin);
    input.mainOrigin = grid.world2LocalPos(origin);
    input.mainCentre = origin;
    const TLDLine* mainLine = getMainItemLine();
    TLDSubFile* used = mainLine ? mainLine->getRefSubFile() : nullptr;
    TBoundingBox own;
    if (used && used->calcBoundingBox(own, TMatrix()) && own.valid) input.mainCentre = origin + boxCentre(own);
}

bool TEditManagerSession::runSelCenterDlg()
{
    if (!checkCanEdit(true, true, true) || !envMan) return false;
    TSelCentreInput input;
    input.useCustom = selection.hasCustomCenter;
    input.isStatic = selection.staticCentre;
    input.convertMainItemPoint = [this](const TVec3d& p, bool fromMain, bool gridLocal) {
        return convertMainItemPoint(p, fromMain, gridLocal);
    };
    input.worldToGrid = [this](const TVec3d& p) { return grid.world2LocalPos(p); };
    loadCentreOffers(input);
    TVec3d position;
    if (getSelPos(position)) position = grid.world2LocalPos(position);
    input.load(position, dialogDecimals());
    if (!envMan->runSelCenterDlg(input)) return false;
    TVec3d centre;
    // Without a custom centre the typed fields are ignored and the main item's position is used.
    // Otherwise the fields are read in the space chosen in the dialog, and each branch ends in
    // session coordinates, which moveSelCentre is given below.
    if (!input.useCustom) {
        selection.getMainPos(centre);
    } else if (input.mainPartSpace) {
        // gridLocal is false because the result must be in session coordinates, unlike in
        // manualRotationPlacement, which calculates in the grid.
        centre = convertMainItemPoint(readVectorFields(input.fields), true, false);
    } else {
        centre = grid.local2WorldPos(readVectorFields(input.fields));
    }
    // The flag lives outside the undo history; only the centre is a step.
    if (selection.staticCentre != input.isStatic) {
        selection.staticCentre = input.isStatic;
        postOptionChanged(soStaticCentre);
    }
    moveSelCentre(centre, false);
    return true;
}

bool TEditManagerSession::runManualRotationDlg()
{
    if (!checkCanEdit(true, true) || !envMan) return false;
    selection.update();
    TVec3d centre;
    if (getSelPos(centre)) centre = grid.world2LocalPos(centre);
    TManualRotationInput input;
    input.convertMainItemPoint = [this](const TVec3d& p, bool fromMain, bool gridLocal) {
        return convertMainItemPoint(p, fromMain, gridLocal);
    };
    input.load(centre, dialogDecimals(), !selection.hasCustomCenter);
    if (!envMan->runManualRotationDlg(input)) return false;
    TMatrix placement;
    // The new placement is worked out completely before the selection is touched, so a failure
    // here leaves everything as it was.
    if (!manualRotationPlacement(input, placement)) return false;
    placeSelection(placement, false);
    return true;
}

// Computes where the main item ends up, working in grid coordinates throughout and converting back
// to session coordinates only at the end. Returns false, with out untouched, if the input gives no
// rotation or there is no main matrix.
bool TEditManagerSession::manualRotationPlacement(const TManualRotationInput& input, TMatrix& out)
{
    TMatrix rotation;
    if (!input.rotation(planeNormal(activeEditPlane()), rotation)) return false;
    TVec3d centre;
    if (input.overrideCentre) {
        centre = readVectorFields(input.centre);
        if (input.mainPartSpace) centre = convertMainItemPoint(centre, true, true);
    } else if (getSelPos(centre)) {
        centre = grid.world2LocalPos(centre);
    }
    // Turning about the centre: there to the origin, the rotation, back.
    TMatrix about;
    // A half turn about z with the centre at x 10 takes a point at x 12 first to 2, then to -2,
    // and finally to 8. Changing the order of the three parts would turn about the grid's origin
    // instead.
    about[12] = -centre.x;
    about[13] = -centre.y;
    about[14] = -centre.z;
    about.setMul(about, rotation);
    about.mulTranslateAB(centre.x, centre.y, centre.z);
    TMatrix main;
    if (!selection.getMainMatrix(main)) return false;
    // An absolute rotation discards the item's present orientation first, so the same input gives
    // the same orientation however the item was turned before. This must precede the
    // multiplication by about.
    if (input.absolute) main.setOriABC(1, 0, 0, 0, 1, 0, 0, 0, 1);
    main = grid.world2LocalMatrix(main);
    main.setMul(main, about);
    out = grid.local2WorldMatrix(main);
    return true;
}

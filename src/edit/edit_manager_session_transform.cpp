// Transforming the selection: the general transform every placement change
// goes through, stepping moves and rotations on the grid, snapping to the
// grid, the custom centre, colour assignment and mirroring of the selection.
// Every change is one undoable step.
#include <cmath>
#include <vector>

#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/line_color_mutation.h"
#include "edit/placement_mutation.h"
#include "edit/sel_centre_mutation.h"
#include "edit/work_part_event.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/placed_line_list.h"
#include "ldraw/lines/ld_line.h"

namespace {

// Changes the placement, centre and colour of the selection. Moves and rotations are reduced to
// one world matrix that transformSelection applies to every flattened item with a placement, while
// per-item snapping and mirroring build their own mutations. Matrices act on row vectors: the
// translation sits in elements 12 to 14, and in a product the left factor applies first. Centre
// changes asked for on their own run through moveSelCentre, which jumpSelCentre also uses to step
// along the snap points of the selected references.
TVec3d positionRow(const TMatrix& m) { return TVec3d(m[12], m[13], m[14]); }

TVec3d unitAxisOf(int axis) { return TVec3d(axis == 0 ? 1 : 0, axis == 1 ? 1 : 0, axis == 2 ? 1 : 0); }

}  // namespace

// Returns false without registering a step when no mutation results. moveCentre belongs to plain
// moves: a rotation about a point has a translation row too, for example (20, 0, 0) for half a
// turn about a vertical axis through (10, 0, 0), although that point stays where it is.
bool TEditManagerSession::transformSelection(const TMatrix& transform, bool moveCentre)
{
    TOwningArray<TGroupItem> items;
    selection.flattenItems(items);
    if (items.count == 0) return false;
    auto step = std::make_unique<TMutationList>(this, hubChannelChangePlacement);
    for (const TGroupItem* item : items) {
        if (item->path.count == 0 || !item->path[item->path.count - 1]->getPosOri()) continue;
        step->add(std::make_unique<TPlacementMutation>(item->path, transform, true, false));
    }
    const TVec3d shift = positionRow(transform);
    if (moveCentre && selection.hasCustomCenter && (shift.x != 0 || shift.y != 0 || shift.z != 0)) {
        TVec3d centre;
        selection.getCenterOrMainPos(centre);
        step->add(std::make_unique<TSelCentreMutation>(this, centre + shift));
    }
    if (step->isEmpty()) return false;
    registerStep(std::move(step));
    followSelection(false);
    setPickMode(pmNone);
    return true;
}

void TEditManagerSession::moveSel(const TVec3d& vector)
{
    if (!checkCanEdit(true, true)) return;
    transformSelection(TMatrix::translation(vector), true);
}

bool TEditManagerSession::moveSelToZero(bool gridOrigin)
{
    TVec3d position;
    if (!checkCanEdit(true, true) || !getSelPos(position)) return false;
    // Being exactly at the goal already counts as nothing to do. Otherwise, with the position at
    // (30, 0, 20) and the grid origin at (10, 0, 0), the move is (-20, 0, -20).
    const TVec3d tested = gridOrigin ? grid.world2LocalPos(position) : position;
    if (tested.x == 0 && tested.y == 0 && tested.z == 0) return false;
    moveSel(gridOrigin ? grid.getOrigin() - position : TVec3d() - position);
    return true;
}

bool TEditManagerSession::rotateSelStep(int axis, int direction)
{
    TVec3d centre;
    if (!checkCanEdit(true, true) || !getSelPos(centre)) return false;
    TVec3d turned = unitAxisOf(axis);
    // The axis number refers to the grid, so the unit axis is turned by the grid's orientation
    // before it serves as a world axis.
    turned.transform(grid.getOri());
    TMatrix m = TMatrix::translation(TVec3d() - centre);
    m.mulRotateAB(true, direction * getRotateStep(), turned.x, turned.y, turned.z);
    m.mulTranslateAB(centre.x, centre.y, centre.z);
    transformSelection(m, false);
    return true;
}

bool TEditManagerSession::moveSelStep(int axis, int direction)
{
    if (!checkCanEdit(true, true)) return false;
    transformSelection(TMatrix::translation(grid.axisStepVector(axis, direction, true)), true);
    return true;
}

bool TEditManagerSession::snapSelToGrid(int planeKind, bool perItem)
{
    if (!checkCanEdit(true, false)) return false;
    if (!perItem) {
        TVec3d position;
        if (!getSelPos(position)) return false;
        // One offset for the whole selection keeps the items' spacing: if snapping takes the
        // position from 27 to 20 along an axis, everything moves by -7.
        const TVec3d snapped = grid.local2WorldPos(grid.snapPosToStep(grid.world2LocalPos(position), planeKind));
        transformSelection(TMatrix::translation(snapped - position), true);
        return true;
    }
    // Created on the first item with a placement, so a selection without any registers no empty
    // step.
    std::unique_ptr<TMutationList> step;
    TOwningArray<TGroupItem> items;
    selection.flattenItems(items);
    for (const TGroupItem* item : items) {
        TMatrix placement;
        if (!item->path.getPosOri(placement, nullptr)) continue;
        const TVec3d local = grid.world2LocalPos(positionRow(placement));
        const TVec3d snapped = grid.local2WorldPos(grid.snapPosToStep(local, planeKind));
        placement[12] = snapped.x;
        placement[13] = snapped.y;
        placement[14] = snapped.z;
        if (!step) step = std::make_unique<TMutationList>(this, hubChannelChangePlacement);
        step->add(std::make_unique<TPlacementMutation>(item->path, placement, false, false));
    }
    if (step) registerStep(std::move(step));
    return true;
}

bool TEditManagerSession::resetSelRotation()
{
    if (selection.hasCustomCenter || !checkCanEdit(true, true)) return false;
    TMatrix main;
    if (!selection.getMainMatrix(main)) return false;
    const TVec3d position = positionRow(main);
    TMatrix inverseOri;
    main.getOri(inverseOri);
    inverseOri.invert();
    TMatrix m = TMatrix::translation(TVec3d() - position);
    // Undoing the main item's orientation and then applying the grid's gives the main item the
    // grid orientation. The other items get the same matrix, so they swing round the main item's
    // position and the arrangement holds together.
    m.setMul(m, inverseOri);
    m.setMul(m, grid.getOri());
    m.mulTranslateAB(position.x, position.y, position.z);
    transformSelection(m, false);
    return true;
}

void TEditManagerSession::moveSelCentre(const TVec3d& position, bool relative)
{
    TVec3d centre = position;
    if (relative) {
        TVec3d current;
        getSelPos(current);
        centre = current + position;
    }
    auto step = std::make_unique<TMutationList>(this, hubChannelChangeSelCentre);
    step->add(std::make_unique<TSelCentreMutation>(this, centre));
    registerStep(std::move(step));
    followSelection(false);
    setPickMode(pmNone);
}

void TEditManagerSession::setSelCentreToGridPoint() { moveSelCentre(grid.local2WorldPos(planePos), false); }

bool TEditManagerSession::stepSelCentre(int axis, int direction)
{
    if (!checkCanEdit(true, true)) return false;
    moveSelCentre(grid.axisStepVector(axis, direction, true), true);
    return true;
}

bool TEditManagerSession::resetSelCentre()
{
    // The centre is read while staticCentre is still set and is set again after the flag is
    // cleared. The second part moves it to the main item only if a custom centre is present by
    // then.
    if (selection.staticCentre) {
        TVec3d centre;
        selection.getCenterOrMainPos(centre);
        selection.staticCentre = false;
        selection.setCenterChecked(centre);
        postOptionChanged(soStaticCentre);
    }
    TVec3d mainPos;
    if (selection.hasCustomCenter && selection.getMainPos(mainPos)) moveSelCentre(mainPos, false);
    return true;
}

void TEditManagerSession::setSelColor(TLDrawColor* colour)
{
    if (!colour || !checkCanEdit(false, true) || selection.itemCount() == 0) return;
    TGrowArray<TLDLine*> lines;
    selection.collectLines(lines);
    auto step = std::make_unique<TMutationList>(this, hubChannelChangeColour);
    for (TLDLine* line : lines) {
        // Lines without a colour are passed over; if that leaves nothing, neither a step nor the
        // colour event follows.
        if (line->hasColour()) step->add(std::make_unique<TLineColorMutation>(line, colour));
    }
    if (step->isEmpty()) return;
    registerStep(std::move(step));
    setPickMode(pmNone);
    if (!eventHub) return;
    TWorkPartEvent used(hubChannelColorUsed, nullptr, colour, false);
    eventHub->post(&used);
}

// Also returns true when it refuses or the dialog is cancelled, and each way out leaves the pick
// mode at pmNone.
bool TEditManagerSession::mirrorSel()
{
    if (selection.itemCount() == 0 || !checkCanEdit(false, true)) {
        setPickMode(pmNone);
        return true;
    }
    if (!envMan || !envMan->runMirrorOptionsDlg(mirrorOptions)) {
        setPickMode(pmNone);
        return true;
    }
    TVec3d centre;
    const bool custom = selection.getMirrorCentre(centre);
    centre = grid.world2LocalPos(centre);
    TMirrorSteps steps;
    TOwningArray<TGroupItem> items;
    selection.flattenItems(items);
    bool first = true;
    for (const TGroupItem* item : items) {
        TMatrix placement;
        if (!item->path.getPosOri(placement, nullptr)) continue;
        // Without a custom centre the first placed item is mirrored with a null centre, and later
        // ones get the common centre in grid coordinates. first changes only after an item with a
        // placement, so skipped items do not use up that role.
        mirrorItem(mirrorOptions, nullptr, &item->path, &placement, steps, first && !custom ? nullptr : &centre);
        first = false;
    }
    registerMirrorSteps(steps);
    followSelection(false);
    setPickMode(pmNone);
    return true;
}

bool TEditManagerSession::jumpSelCentre(int direction, bool withOrientation)
{
    if (direction == 0 || !inEditingMode() || selection.itemCount() == 0 || !mainItemHasPosInfo(false)) return false;
    TPlacedLineList placed;
    collectSelPlacedLines(placed, true);
    std::vector<TSelSnapPointList::TPlacedRef> refs;
    for (const TPlacedLine& row : placed.rows) {
        TLDSubFile* used = row.line->hasColour() ? row.line->getRefSubFile() : nullptr;
        if (used) refs.emplace_back(used, row.matrix);
    }
    snapPoints.update(refs);
    if (snapPoints.count() == 0) return false;
    // A list that still has a current entry goes on from there; otherwise a starting entry is
    // looked up from the selection first.
    if (!snapPoints.hasCurrent()) aimSnapPoints(withOrientation);
    snapPoints.step(direction, withOrientation);
    moveSelCentre(snapPoints.currentPosition(), false);
    // The grid follows the point only with withOrientation, so later grid steps run along the
    // point's own axes.
    if (withOrientation) setGrid(snapPoints.currentPosition(), snapPoints.currentOrientation());
    return true;
}

// A list without a current entry starts from where the selection is.
void TEditManagerSession::aimSnapPoints(bool withOrientation)
{
    TVec3d position;
    TMatrix orientation;
    // If no main item placement can be had, the search falls back to the position alone.
    if (withOrientation && getMainItemPlacement(position, orientation, false)) {
        snapPoints.locateWithOri(position, orientation);
        return;
    }
    getSelPos(position);
    snapPoints.locate(position);
}

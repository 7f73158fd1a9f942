// The grid and stepping of a session, the selection grid, the work placement
// that follows the selection, and where new lines go.
#include <algorithm>
#include <iterator>

#include "app/gl/gl_win.h"
#include "app/shell/drag_object.h"
#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_item.h"
#include "edit/item_group.h"
#include "edit/rotate_stepping_set.h"
#include "edit/session_event.h"
#include "edit/work_part_event.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

namespace {

// The placement of the main selected item in the session sub-file.
bool mainItemPlacement(const TEditManagerSession& session, TMatrix& out)
{
    // A missing main item and a path that yields no placement both end in false, so callers must
    // test the result before they read out.
    const TGroupItem* mainGroupItem = session.selection.getMainItem();
    const TLinePath* main = mainGroupItem ? &mainGroupItem->path : nullptr;
    return main && main->getPosOri(out, session.subFile);
}

}  // namespace

// ---- grid and stepping ----

void TEditManagerSession::selectMoveStepping(int index)
{
    // The index is clamped rather than refused: with 4 sets, 9 selects 3 and -2 selects 0. Without
    // an edit manager or sets, 0 is stored, and getMoveSet still answers null for it because 0 is
    // not below a count of 0.
    const int count = editMan ? editMan->moveSteppingSets.count : 0;
    stepMoveIndex = count > 0 ? std::clamp(index, 0, count - 1) : 0;
    settingsOrigin = soUser;
    postEvent(hubChannelSteppingSelected);
}

// Clamps as selectMoveStepping does and posts the same channel, so a listener cannot tell from the
// channel which of the two indices changed.
void TEditManagerSession::selectRotateStepping(int index)
{
    const int count = editMan ? editMan->rotateSteppingSets.count : 0;
    stepRotateIndex = count > 0 ? std::clamp(index, 0, count - 1) : 0;
    settingsOrigin = soUser;
    postEvent(hubChannelSteppingSelected);
}

// The index is checked again on each call, because the list may have become shorter since it was
// stored. The set stays the edit manager's; null tells the step getters to use their fallbacks.
const TMoveSteppingSet* TEditManagerSession::getMoveSet() const
{
    if (!editMan || stepMoveIndex < 0 || stepMoveIndex >= editMan->moveSteppingSets.count) return nullptr;
    return editMan->moveSteppingSets[stepMoveIndex];
}

const TRotateSteppingSet* TEditManagerSession::getRotateSet() const
{
    if (!editMan || stepRotateIndex < 0 || stepRotateIndex >= editMan->rotateSteppingSets.count) return nullptr;
    return editMan->rotateSteppingSets[stepRotateIndex];
}

// Without a set the step is 1.0 for each axis. getMoveStepText formats this same value, so the
// shown text and the step in use agree.
double TEditManagerSession::getMoveStep(int axis) const
{
    const TMoveSteppingSet* set = getMoveSet();
    return set ? set->getStep(axis) : 1.0;
}

TWideString TEditManagerSession::getMoveStepText(int axis, bool useDot) const
{
    return steppingNumber(getMoveStep(axis), useDot);
}

int TEditManagerSession::getMoveFreq(int axis) const
{
    const TMoveSteppingSet* set = getMoveSet();
    return set ? set->getFreq(axis) : TMoveSteppingSet::defFreq;
}

double TEditManagerSession::getSlideStep() const
{
    const TMoveSteppingSet* set = getMoveSet();
    return set ? set->slide : 1.0;
}

// The fallback angle comes from the set class, while getRotateFreq falls back to a plain 1, so
// both give a usable value without a set.
double TEditManagerSession::getRotateStep() const
{
    const TRotateSteppingSet* set = getRotateSet();
    return set ? set->angle : TRotateSteppingSet::fallbackAngle;
}

TWideString TEditManagerSession::getRotateStepText(bool useDot) const
{
    return steppingNumber(getRotateStep(), useDot);
}

int TEditManagerSession::getRotateFreq() const
{
    const TRotateSteppingSet* set = getRotateSet();
    return set ? set->freq : 1;
}

void TEditManagerSession::gridToSelection()
{
    TVec3d pos;
    TMatrix ori;
    // The placement is asked for in world coordinates, because the grid is itself the frame that
    // local values are measured in. If the main item has none, the grid is reset instead of
    // keeping its old frame.
    if (getMainItemPlacement(pos, ori, false)) {
        grid.set(pos, ori);
    } else {
        grid.reset();
    }
    grid.postChanged();
    // This has to come after the grid has its new frame: gridFollowSelection, called from there,
    // computes planePos through the grid.
    resetWorkPlacement();
}

bool TEditManagerSession::gridCommand(bool reset, bool toggle)
{
    // toggle overrides reset. From an identity grid a toggle aligns to the selection; the next one
    // finds the grid moved and resets it. With nothing selected, each request ends in the reset
    // below, whatever the flags say.
    const bool toSelection = toggle ? grid.isAtIdentity() : !reset;
    if (toSelection && selection.itemCount() > 0) {
        if (!checkCanEdit(true, true, false)) return false;
        gridToSelection();
        return true;
    }
    if (!checkEditMode(true)) return false;
    resetGrid();
    return true;
}

// The work placement is stored relative to the grid, so a new grid also sends it back to the
// grid's origin.
void TEditManagerSession::setGrid(const TVec3d& position, const TMatrix& orientation)
{
    grid.set(position, orientation);
    grid.postChanged();
    resetWorkPlacement();
}

void TEditManagerSession::resetGrid() { setGrid(TVec3d(), TMatrix()); }

// A null pointer leaves its value as it was. Only a changed placement or plane position counts as
// a change worth posting, and quiet suppresses even that; a new dragPos alone is stored silently.
void TEditManagerSession::setGridPosOri(const TMatrix* placement, const TVec3d* newDragPos,
                                        const TVec3d* newPlanePos, bool quiet)
{
    bool changed = false;
    if (placement) {
        // The comparison must run before the assignment below. It is exact, so a difference in the
        // last digit of one element already counts as a change.
        changed = !std::equal(std::begin(placement->m), std::end(placement->m), std::begin(selGridPlacement.m));
        selGridPlacement = *placement;
    }
    if (newPlanePos) {
        changed = changed || !(newPlanePos->x == planePos.x && newPlanePos->y == planePos.y &&
                               newPlanePos->z == planePos.z);
        planePos = *newPlanePos;
    }
    if (newDragPos) dragPos = *newDragPos;
    if (changed && !quiet) postEvent(hubChannelSelGridPlacement);
}

void TEditManagerSession::resetGridPosOri(TGLWin* window)
{
    if (envMan && envMan->dragObject) envMan->dragObject->setTarget(window);
    const TMatrix identity;
    // Only a window of the source class brings savedPos back, into both the drag and the plane
    // position. For another window, or none, the null pointers leave both alone and just the
    // placement becomes identity.
    const bool fromSource = window && window->getWinClass() == wcSourceWin;
    setGridPosOri(&identity, fromSource ? &savedPos : nullptr, fromSource ? &savedPos : nullptr, false);
}

void TEditManagerSession::gridToWorkPlacement()
{
    // The matrix is converted to world coordinates, while workPos is passed on unconverted because
    // planePos and dragPos are kept in grid coordinates.
    const TMatrix placement = grid.local2WorldMatrix(getWorkPosOri());
    setGridPosOri(&placement, &workPos, &workPos, false);
}

void TEditManagerSession::gridFollowSelection()
{
    // The identity is set before the main item is looked up, so it applies even with no placement
    // to follow; planePos then keeps its old value. Nothing is posted here, and the callers post
    // after this has run.
    selGridPlacement.setIdentity();
    TMatrix placement;
    if (!mainItemPlacement(*this, placement)) return;
    planePos = grid.world2LocalPos(TVec3d(placement.m[12], placement.m[13], placement.m[14]));
}

// ---- a generated part shaped while its lines are dragged ----

void TEditManagerSession::showDragInGeneratedPart(const TMatrix* move)
{
    TContentHandler* handler = subFile ? subFile->contentHandler.get() : nullptr;
    if (!handler || !handler->hasGeneratedGeometry()) return;
    TDraggedLines dragged;
    // With a null move, or in manual mode, dragged stays empty, but the empty set still goes to
    // the preview below, so the preview also learns that there is nothing to shape.
    if (move && contentHandlerRegenMode != rgManualBG) {
        TOwningArray<TGroupItem> items;
        selection.flattenItems(items);
        // Only the part's own lines shape it.
        for (const TGroupItem* item : items) {
            if (item->path.count == 1) dragged.lines.push_back(item->path[0]);
        }
        dragged.move = *move;
    }
    handler->dragPreview.show(dragged);
    // A part being prepared takes the latest state when it is ready.
    if (subFile->state == sfReady && handler->dragPreview.outdated()) subFile->dropRenderData();
}

// ---- work placement ----

void TEditManagerSession::setWorkOri(const TMatrix& matrix, bool follow, bool hold)
{
    // The flag is only ever raised here: passing false leaves an earlier hold in force.
    if (hold) workPlacementHeld = true;
    matrix.getOri(workOri);
    if (follow) gridFollowSelection();
    postEvent(hubChannelWorkPlacement);
}

void TEditManagerSession::setWorkPlacement(const TVec3d& worldPos, const TMatrix& worldOri)
{
    // Position and orientation arrive in world coordinates and are converted separately. Copying
    // through getOri first keeps a translation in worldOri out of the stored orientation.
    workPos = grid.world2LocalPos(worldPos);
    TMatrix ori;
    worldOri.getOri(ori);
    workOri = grid.applyInvOri(ori);
    gridFollowSelection();
    postEvent(hubChannelWorkPlacement);
}

void TEditManagerSession::setWorkPlacementFromMatrix(const TMatrix& matrix, bool oriOnly)
{
    // With oriOnly the orientation is not converted through the grid, workPos stays as it is, and
    // the placement is marked as held. The full variant below converts the whole matrix and does
    // not touch the hold.
    if (oriOnly) {
        TMatrix proper = matrix;
        proper.makeProperOri();
        setWorkOri(proper, false, true);
        return;
    }
    const TMatrix local = grid.world2LocalMatrix(matrix);
    workPos = TVec3d(local.m[12], local.m[13], local.m[14]);
    local.getOri(workOri);
    gridFollowSelection();
    postEvent(hubChannelWorkPlacement);
}

void TEditManagerSession::resetWorkPlacement()
{
    workOri.setIdentity();
    workPos = TVec3d();
    gridFollowSelection();
    postEvent(hubChannelWorkPlacement);
}

// On false, pos and ori are untouched. workPlacementFromSel relies on this when it passes workPos
// and workOri themselves as outputs.
bool TEditManagerSession::getMainItemPlacement(TVec3d& pos, TMatrix& ori, bool gridLocal) const
{
    TMatrix placement;
    if (!mainItemHasPosInfo(false) || !mainItemPlacement(*this, placement)) return false;
    // An item that passes only the looser check gets its orientation made proper before the grid
    // conversion, so that the conversion works on a usable frame.
    if (!mainItemHasPosInfo(true)) placement.makeProperOri();
    if (gridLocal) placement = grid.world2LocalMatrix(placement);
    pos = TVec3d(placement.m[12], placement.m[13], placement.m[14]);
    placement.getOri(ori);
    return true;
}

void TEditManagerSession::workPlacementFromSel(const TVec3d* pos, const TMatrix* ori)
{
    // One override is enough to get here, and the main item supplies the other half. Both are
    // world values, hence the detour through setWorkPlacement; without overrides, grid values are
    // read straight into the members below.
    if (pos || ori) {
        TVec3d mainPos;
        TMatrix mainOri;
        getMainItemPlacement(mainPos, mainOri, false);
        setWorkPlacement(pos ? *pos : mainPos, ori ? *ori : mainOri);
        return;
    }
    if (!getMainItemPlacement(workPos, workOri, true)) return;
    gridFollowSelection();
    postEvent(hubChannelWorkPlacement);
}

// Answers a line only when the selection is exactly one flexible end group that is not empty and
// holds no nested groups. followSelection asks this first, since such a group stands for the
// handler's end line and not for its own items.
TLDLine* TEditManagerSession::selectedEndGroupLine()
{
    if (selection.itemCount() != 1) return nullptr;
    const TItemGroup* group = selection.getItem(0)->nested;
    if (!group || group->kind != gkFlexEnd || group->itemCount() == 0) return nullptr;
    for (int i = 0; i < group->itemCount(); i++) {
        if (group->getItem(i)->isGroup()) return nullptr;
    }
    TLDSubFile* owner = group->getSessionSubfile();
    const TContentHandler* handler = owner ? owner->contentHandler.get() : nullptr;
    if (!handler || handler->getEndGroupBase() == egNone) return nullptr;
    // flexEnd is an absolute number and the handler's base makes it relative: with a base of 10, a
    // flexEnd of 11 gives end 1. The range check rejects a group that belongs to another base.
    const int end = group->flexEnd - handler->getEndGroupBase();
    return end >= 0 && end < endGroupsPerHandler ? handler->getEndGroupLine(end) : nullptr;
}

void TEditManagerSession::workOriForInsert()
{
    TMatrix ori;
    mainItemPath.getPosOri(ori, nullptr);
    TLDLine* line = editMan ? editMan->workPart.line : nullptr;
    // The line's own matrix stands on the left, so it is applied first and the nesting path's
    // placement after it.
    if (const TMatrix* own = line ? line->getPosOri() : nullptr) ori.setMul(*own, ori);
    // Only the turn is taken: the work orientation holds no position.
    setWorkOri(grid.world2LocalMatrix(ori), false, false);
}

// Brings the session's parent path, parent sub-file and work placement in line with the selection.
// With adopt the work part, and outside part level its colour, are taken over too. An empty
// selection leaves all of it unchanged.
void TEditManagerSession::followSelection(bool adopt)
{
    if (selection.itemCount() <= 0) return;
    if (TLDLine* endLine = selectedEndGroupLine()) {
        followEndGroup(endLine, adopt);
        return;
    }
    const TGroupItem* mainGroupItem = selection.getMainItem();
    const TLinePath* main = mainGroupItem ? &mainGroupItem->path : nullptr;
    if (!main || main->count <= 0) return;
    TWorkPart descriptor;
    if (selection.itemCount() == 1) {
        TLDLine* line = (*main)[main->count - 1];
        mainItemPath.clear();
        mainItemPath.copyUntilSubFile(*main, line->subFile, true);
        selParentSubFile = line->subFile;
        descriptor.setLine(line);
    } else {
        // Several items have no common parent here, so the parent is cleared. The descriptor keeps
        // kind 0, which skips the adoption below, and only the work placement follows.
        selParentSubFile = nullptr;
    }
    if (descriptor.kind != 0 && adopt && editMan) {
        if (getEditLevel() != slPart) {
            TLDrawColor* colour = main->getEffectiveColour(nullptr);
            if (colour && colour != editMan->workColor) editMan->adoptWorkColor(colour);
        }
        editMan->setWorkPart(descriptor, false);
    }
    workPlacementFromSel(nullptr, nullptr);
}

void TEditManagerSession::followEndGroup(TLDLine* endLine, bool adopt)
{
    // Item 0 can be read unchecked because selectedEndGroupLine has already required exactly one
    // selected item.
    mainItemPath = selection.getItem(0)->path;
    selParentSubFile = endLine->subFile;
    selNewerThanWorkColor = false;
    TWorkPart descriptor;
    descriptor.setLine(endLine);
    if (descriptor.kind != 0) {
        descriptor.option = true;
        if (adopt && editMan) editMan->setWorkPart(descriptor, false);
    }
    workPlacementFromSel(nullptr, nullptr);
}

// Posts a part event for each usable line but a colour event only once per colour: two red lines
// and a blue one give three part events and two colour events. A line whose descriptor has kind 0
// reports neither.
void TEditManagerSession::reportPlacedLines(const TGrowArray<TLDLine*>& lines)
{
    if (!eventHub) return;
    TGrowArray<TLDrawColor*> posted;
    for (TLDLine* line : lines) {
        TWorkPart descriptor;
        descriptor.setLine(line);
        if (descriptor.kind == 0) continue;
        TLDrawColor* colour = line->hasColour() ? line->getColour() : nullptr;
        TWorkPartEvent used(hubChannelPartUsed, &descriptor, colour, false);
        eventHub->post(&used);
        if (!colour || posted.indexOf(colour) >= 0) continue;
        posted.add(colour);
        TWorkPartEvent colourUsed(hubChannelColorUsed, nullptr, colour, false);
        eventHub->post(&colourUsed);
    }
}

TMatrix TEditManagerSession::getWorkPosOri() const
{
    TMatrix out = workOri;
    out.m[12] = workPos.x;
    out.m[13] = workPos.y;
    out.m[14] = workPos.z;
    return out;
}

bool TEditManagerSession::workPartHasPosition() const { return editMan && editMan->workPart.isPlaceable(); }

void TEditManagerSession::setFloatInsertPos(const TInsertPos* position)
{
    insertPos = position ? std::make_unique<TInsertPos>(*position) : nullptr;
}

void TEditManagerSession::getInsertTarget(int& index, bool atEnd, int& step, const TInsertPos* position)
{
    // Without a position the index is -1 unless atEnd is set. In a nested target, step and end
    // index are both 0; otherwise atEnd uses the current step number for both, so in step 3 index
    // and step are 3.
    const int positionIndex = position ? position->lineIndex : -1;
    if (interactionMode == imEditNest && insertSubFile && insertSubFile != subFile) {
        step = 0;
        index = atEnd ? 0 : positionIndex;
        return;
    }
    step = getCurStepNr();
    index = atEnd ? step : positionIndex;
}

TLDSubFile* TEditManagerSession::getEditTargetSubFile() const
{
    // This test comes first, so a multiple selection newer than the work colour uses insertSubFile
    // even if the work part is a flexible shape item.
    if (selection.itemCount() > 1 && selNewerThanWorkColor) return insertSubFile;
    const TLDLine* template_ = editMan ? editMan->workPart.line : nullptr;
    if (template_ && template_->isFlexShapeItem()) return selParentSubFile;
    return insertSubFile;
}

bool TEditManagerSession::chooseInsertTarget(const TLinePath*& path, TLDSubFile*& target, bool refuseOwn) const
{
    const bool parentAllowed = pickMode == pmNone || pickMode == pmPlacePartClick ||
                               (pickMode == pmFloatCopies && selection.itemCount() <= 1);
    // The parent is used only when it is set, is the edit target and differs from insertSubFile.
    // Path and target are then picked by the same flag, so that they describe the same place.
    const bool useParent = parentAllowed && getEditTargetSubFile() == selParentSubFile && selParentSubFile &&
                           selParentSubFile != insertSubFile;
    path = useParent ? &mainItemPath : &nestingPath;
    target = useParent ? selParentSubFile : insertSubFile;
    if (refuseOwn && target == subFile) {
        // On refusal only the path is cleared; target still names the session's own sub-file, so
        // callers must go by the result.
        path = nullptr;
        return false;
    }
    return true;
}

void TEditManagerSession::setTempInsertTarget(const TLinePath& path, TLDSubFile* target)
{
    // Both old values are saved before either is replaced. There is room for one pair, so a second
    // call overwrites the first. Without a target, path must hold at least one line, because its
    // last line supplies the sub-file.
    savedInsertSubFile = insertSubFile;
    savedNestingPath = std::make_unique<TLinePath>(nestingPath);
    const bool given = target != nullptr;
    insertSubFile = given ? target : path[path.count - 1]->subFile;
    nestingPath.clear();
    nestingPath.copyUntilSubFile(path, insertSubFile, given);
}

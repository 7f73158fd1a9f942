#include "view/drag_target.h"

#include "edit/edit_grid.h"
#include "edit/edit_manager_session.h"
#include "view/edit_plane_axes.h"

bool TDragTargetFinder::isPlacingPick(int pickMode)
{
    switch (pickMode) {
    case pmPlacePartDrag:
    case pmPlacePartClick:
    case pmDragSel:
    case pmFloatCopies:
    case pmFloatPaste:
        return true;
    default:
        return false;
    }
}

bool TDragTargetFinder::snapsInPick(int pickMode) { return isPlacingPick(pickMode); }

void TDragTargetFinder::gridTarget(const TEditGrid& grid, const TDragTargetInput& input, TDragTarget& out)
{
    switch (input.pickMode) {
    case pmPlacePartDrag:
    case pmPlacePartClick:
    case pmFloatCopies:
    case pmFloatPaste: {
        // The work part, the copies and the pasted lines stand about the
        // origin: they take the work orientation at the pointer (a paste
        // that ignores the work orientation has reset it).
        TMatrix local = input.workOri;
        local.setPosOri(input.pointer, local);
        out.placement = grid.local2WorldMatrix(local);
        out.position = input.pointer;
        break;
    }
    case pmDragSel: {
        // The selection keeps its offset to the grabbed point and its place
        // along the plane normal.
        TVec3d target = input.pointer + input.dragOffset;
        setComponent(target, input.normalAxis, component(input.selPos, input.normalAxis));
        out.placement = TMatrix::translation(grid.local2WorldPos(target) - grid.local2WorldPos(input.selPos));
        out.position = target;
        break;
    }
    default:
        break;
    }
}

bool TDragTargetFinder::find(const TEditGrid& grid, const TDragTargetInput& input, TDragTarget& out) const
{
    out = TDragTarget();
    if (!isPlacingPick(input.pickMode)) return false;
    gridTarget(grid, input, out);
    if (!snapStep || !input.partSnapping || !snapsInPick(input.pickMode)) return true;
    // The snap step sees where the object itself would stand; its answer is
    // turned back into what the object's lines are multiplied by.
    TMatrix standing;
    standing.setMul(input.objectPlacement, out.placement);
    TMatrix snapped;
    if (!snapStep->snap(input.pickMode, input.objectPlacement, standing, snapped)) return true;
    TMatrix undo = input.objectPlacement;
    undo.invert();
    out.placement.setMul(undo, snapped);
    out.position = grid.world2LocalPos(TVec3d(snapped[12], snapped[13], snapped[14]));
    out.snapped = true;
    return true;
}

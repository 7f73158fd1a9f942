#pragma once
// TDragTargetFinder: where an object that floats with the pointer goes while
// the session places it: the work part being inserted, copies of the
// selection, pasted lines, the dragged selection. The grid gives the place:
// the edit plane point under the pointer, already in whole move steps when
// the session snaps to them, with the work orientation. A snap step, when one
// is installed, may put the object somewhere else near the pointer instead;
// the target then says so.
#include <memory>

#include "base/matrix.h"
#include "base/vec3d.h"

class TEditGrid;

// What the finder is told about the pointer and the moved object. Positions
// and orientations in grid coordinates.
struct TDragTargetInput {
    int pickMode = 0;
    // The edit plane point under the pointer.
    TVec3d pointer;
    // The work orientation (no translation).
    TMatrix workOri;
    // The moved object's own placement (world) before it moves: the dragged
    // selection's and the pasted lines' main line; the work part and floating
    // copies stand at the origin.
    TMatrix objectPlacement;
    // The dragged selection's position and the offset from the point it was
    // grabbed at to it; the offset has no component along the plane normal.
    TVec3d selPos;
    TVec3d dragOffset;
    int normalAxis = 1;
    bool partSnapping = false;
};

struct TDragTarget {
    // World: the floating object's placement (the work part, floating and
    // pasted lines: what their lines are multiplied by) or the move of the
    // dragged selection.
    TMatrix placement;
    // Grid coordinates: where the object's origin goes.
    TVec3d position;
    bool snapped = false;
};

// A step that may snap an object near the pointer onto the parts around it.
class TPlacementSnap {
public:
    virtual ~TPlacementSnap() = default;
    // The object, whose own placement (world) is objectPlacement before it
    // moves, would stand at the placement (world); true with the snapped
    // placement in out, false leaving it to the grid.
    virtual bool snap(int pickMode, const TMatrix& objectPlacement, const TMatrix& placement, TMatrix& out) = 0;
};

class TDragTargetFinder {
public:
    // The pick modes in which an object floats with the pointer.
    static bool isPlacingPick(int pickMode);
    // Those of them whose object may snap onto other parts.
    static bool snapsInPick(int pickMode);
    // The target for the input; false outside the placing picks.
    bool find(const TEditGrid& grid, const TDragTargetInput& input, TDragTarget& out) const;
    // Installs the snap step (null: the grid alone).
    void setSnap(std::unique_ptr<TPlacementSnap> step) { snapStep = std::move(step); }

private:
    // The grid's placement of the object, before any snap.
    static void gridTarget(const TEditGrid& grid, const TDragTargetInput& input, TDragTarget& out);
    std::unique_ptr<TPlacementSnap> snapStep;
};

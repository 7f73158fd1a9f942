#pragma once
// TEditGrid: the editing grid of a session: an origin and an orientation in
// model (world) coordinates. Positions shown to the user and stepping work in
// the grid's local coordinates.
#include "base/matrix.h"
#include "base/vec3d.h"

class TEditGrid {
public:
    // Subtracts the origin, then rotates by the inverse orientation.
    TVec3d world2LocalPos(const TVec3d& pos) const;
    // Rotates by the orientation, then adds the origin.
    TVec3d local2WorldPos(const TVec3d& pos) const;

    TVec3d origin;
    TMatrix ori;   // orientation only; the position row is ignored
};

#pragma once
// TMovingSnapPoint: one snap item of the parts that move with the pointer,
// with the matrix it was gathered under (its sub-file's placement in the
// moving set's reference frame) and its placement in that frame.
#include "base/matrix.h"
#include "snap/snap_info.h"

struct TMovingSnapPoint {
    TMovingSnapPoint(const TSnapInfo* item, const TMatrix& parent) : item(item), parent(parent)
    {
        absolute.setMul(item->placement, parent);
    }

    const TSnapInfo* item;   // owned by its sub-file's snap info list
    TMatrix parent;
    TMatrix absolute;        // item placement x parent
};

#pragma once
// TPickRegion: the region (box or lasso frustum) of a region selection, with its
// transform stack.
#include "base/grow_array.h"
#include "base/matrix.h"

class TPickRegion {
public:
    void pushTransform(const TMatrix& posOri);
    void popTransform(bool all);
    int transformCount() const { return transforms.count; }

    TGrowArray<TMatrix> transforms;
    bool snapInfoOnly = false;   // restricts the selection to snap metas
};

#pragma once
// TRenderBucket: the instances of one mesh in one of a render helper's
// bucket lists, so that a pass binds the mesh's buffers once for all of them.
#include "base/grow_array.h"

class TRenderData;
class TRenderItem;

class TRenderBucket {
public:
    // Empties the bucket for the mesh.
    void reuse(TRenderData* mesh)
    {
        renderData = mesh;
        items.clear();
    }

    TRenderData* renderData = nullptr;
    TGrowArray<TRenderItem*> items;   // not owned: the helper's pool holds them
};

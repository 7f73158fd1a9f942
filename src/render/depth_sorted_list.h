#pragma once
// TDepthSortedList: items ordered by a float key, ascending; among equal keys
// the item inserted later comes first. Used to draw transparent instances
// from the farthest to the nearest.
#include "base/grow_array.h"

class TRenderItem;

class TDepthSortedList {
public:
    void clear()
    {
        keys.clear();
        items.clear();
    }
    void setCapacity(int n)
    {
        keys.setCapacity(n);
        items.setCapacity(n);
    }
    // Inserts before the first entry whose key is not lower.
    void insert(float key, TRenderItem* item);
    int count() const { return items.count; }
    float key(int i) const { return keys[i]; }
    TRenderItem* item(int i) const { return items[i]; }

private:
    TGrowArray<float> keys;
    TGrowArray<TRenderItem*> items;
};

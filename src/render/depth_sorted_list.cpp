#include "render/depth_sorted_list.h"

#include <algorithm>

void TDepthSortedList::insert(float key, TRenderItem* item)
{
    // lower_bound puts the new entry in front of its equals.
    const int at = static_cast<int>(std::lower_bound(keys.begin(), keys.end(), key) - keys.begin());
    keys.insert(at, key);
    items.insert(at, item);
}

#pragma once
// TSnapCandidate: a part the moving parts may snap onto: one instance the
// view's render helper queued, and the snap info list of its mesh's sub-file,
// with which of the list's items another part of the model already takes.
#include <vector>

class TRenderItem;
class TSnapInfoList;

struct TSnapCandidate {
    // Whether the item at the index of the list is taken (snap_occupancy.h).
    bool isOccupied(int item) const { return item < int(occupied.size()) && occupied[size_t(item)]; }

    TRenderItem* renderItem = nullptr;   // the render helper's
    const TSnapInfoList* list = nullptr; // the sub-file's
    std::vector<bool> occupied;          // one per item of the list
};

#pragma once
// TSnapCandidate: a part the moving parts may snap onto: one instance the
// view's render helper queued, and the snap info list of its mesh's sub-file,
// with which of the list's items another part of the model already takes,
// and where along them other parts' places already sit.
#include <span>
#include <vector>

class TRenderItem;
class TSnapInfoList;

// The stretch of a candidate's item that another part's place covers (a
// bush on an axle), in hundredths of a unit from the item's start along it.
struct TCoveredStretch {
    int item = 0;   // in the candidate's list
    int low = 0;
    int high = 0;
};

struct TSnapCandidate {
    // Whether the item at the index of the list is taken (snap_occupancy.h).
    bool isOccupied(int item) const { return item < int(occupied.size()) && occupied[size_t(item)]; }
    // The stretches other parts cover along the item.
    std::span<const TCoveredStretch> coveredAlong(int item) const;

    TRenderItem* renderItem = nullptr;   // the render helper's
    const TSnapInfoList* list = nullptr; // the sub-file's
    std::vector<bool> occupied;          // one per item of the list
    std::vector<TCoveredStretch> covered;   // by item
};

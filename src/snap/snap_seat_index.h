#pragma once
// TSnapSeatIndex: the free cylinder and clip places of the candidates, kept
// by the cells they lie in, to tell how many of the moving parts' items a
// snapped placement seats at once. A part put back into the gap it was
// taken from, or a brick set squarely on another, seats many; a place that
// only one item reaches by chance, somewhere along the pointer's ray, seats
// one. Built with the candidates; every pointer move only reads it.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/owning_array.h"
#include "snap/moving_snap_point.h"
#include "snap/snap_candidate.h"
#include "snap/snap_placed_item.h"

class TSnapSeatIndex {
public:
    // The free places of the first used candidates.
    void build(const std::vector<std::unique_ptr<TSnapCandidate>>& candidates, int used);
    // How many of the moving points stand seated in a free place, or a free
    // place in them, when the moving set goes to the placement.
    int seatedCount(const TOwningArray<TMovingSnapPoint>& points, const TMatrix& placement) const;

private:
    bool seats(const TPlacedSnapItem& moving) const;

    std::vector<TPlacedSnapItem> places;
    std::vector<std::pair<std::uint64_t, int>> cells;   // sorted
};

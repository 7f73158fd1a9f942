#pragma once
// TSnapSeatIndex: the cylinder and clip places of the candidates, kept by
// the cells they lie in, to tell how many of the moving parts' items a
// snapped placement seats at once. A part put back into the gap it was
// taken from, or a brick set squarely on another, seats many; a place that
// only one item reaches by chance, somewhere along the pointer's ray, seats
// one. An item that would stand in a place another part already takes, or
// a stud or axle where another part's stands, tells that the placement puts
// the moving parts into that part. Built with the candidates; every pointer
// move only reads it.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/owning_array.h"
#include "snap/moving_snap_point.h"
#include "snap/snap_candidate.h"
#include "snap/snap_placed_item.h"

// What a placement of the moving set meets: how many of its items stand
// seated in a free place (or a free place in them), and how many in a place
// another part takes or where another part's stud or axle stands.
struct TSnapSeating {
    int seated = 0;
    int blocked = 0;
    int seatedMale = 0;   // of the seated, the studs, pins and axles
};

class TSnapSeatIndex {
public:
    // The places of the first used candidates, free and taken.
    void build(const std::vector<std::unique_ptr<TSnapCandidate>>& candidates, int used);
    TSnapSeating seating(const TOwningArray<TMovingSnapPoint>& points, const TMatrix& placement) const;

private:
    // Where the moving item stands seated.
    enum TSeat : int { stNone, stFree, stTaken };
    TSeat seatOf(const TPlacedSnapItem& moving) const;

    std::vector<TPlacedSnapItem> places;
    std::vector<bool> taken;                            // one per place
    std::vector<std::pair<std::uint64_t, int>> cells;   // sorted
};

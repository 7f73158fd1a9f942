/*
 * Answers how well a placement of the moving parts fits the parts around them. build places the
 * candidates' items in the model and files them under the grid cells they touch; seating then
 * places the moving items and asks seatOf, which looks only at the places filed under the same
 * cells. build must run before seating and again when the candidates change, as the index keeps
 * copies of the placed items and of their taken flags.
 */
#include "snap/snap_seat_index.h"

#include <algorithm>

#include "ldraw/documents/render_item.h"
#include "snap/snap_info.h"
#include "snap/snap_info_list.h"

void TSnapSeatIndex::build(const std::vector<std::unique_ptr<TSnapCandidate>>& candidates, int used)
{
    places.clear();
    taken.clear();
    cells.clear();
    for (int c = 0; c < used; c++) {
        const TSnapCandidate& candidate = *candidates[size_t(c)];
        const int count = candidate.list ? candidate.list->items.count : 0;
        for (int i = 0; i < count; i++) {
            const TSnapInfo* info = candidate.list->items[i];
            TMatrix absolute;
            absolute.setMul(info->placement, candidate.renderItem->localMatrix);
            TPlacedSnapItem placed;
            // Skipped items get no place, so a place's index differs from its item number i;
            // isOccupied below still needs i.
            if (!placed.place(info, absolute)) continue;
            const TSnapCellRange range(placed);
            if (range.tooLarge()) continue;
            const int index = int(places.size());
            places.push_back(placed);
            taken.push_back(candidate.isOccupied(i));
            // A place is filed under several cells: a ball at the origin, widened by 0.5 either
            // way, spans cells -1 and 0 on three axes, which gives eight entries with one index.
            range.forEach([&](std::uint64_t key) { cells.emplace_back(key, index); });
        }
    }
    std::sort(cells.begin(), cells.end());
}

TSnapSeating TSnapSeatIndex::seating(const TOwningArray<TMovingSnapPoint>& points, const TMatrix& placement) const
{
    TSnapSeating out;
    for (const TMovingSnapPoint* point : points) {
        TMatrix absolute;
        absolute.setMul(point->absolute, placement);
        TPlacedSnapItem moving;
        if (!moving.place(point->item, absolute)) continue;
        const TSeat seat = seatOf(moving);
        out.seated += seat == stFree;
        out.seatedMale += seat == stFree && point->item->isMale();
        out.blocked += seat == stTaken;
    }
    return out;
}

// Meeting one place again in another cell is harmless, because the result is a state and not a
// count. A free seat outranks a taken one, and a clash outranks both.
TSnapSeatIndex::TSeat TSnapSeatIndex::seatOf(const TPlacedSnapItem& moving) const
{
    const TSnapCellRange range(moving);
    if (range.tooLarge()) return stNone;
    const bool male = moving.info->isMale();
    TSeat seat = stNone;
    bool clashes = false;
    range.forEach([&](std::uint64_t key) {
        // Indices start at 0, so the pair with 0 sorts before or equal to the first entry of this
        // key.
        auto at = std::lower_bound(cells.begin(), cells.end(), std::make_pair(key, 0));
        // A female item can stop at its first free seat; a male one must look on, since a later
        // place may still clash.
        for (; !clashes && (male || seat != stFree) && at != cells.end() && at->first == key; ++at) {
            const TPlacedSnapItem& place = places[size_t(at->second)];
            if (place.info->isMale() == male) {
                // A stud or an axle where another part's stands puts the
                // moving part into that part. Places of the other gender
                // nest without that: a hollow stud's hole in a receptacle.
                clashes = male && sameSpace(moving, place);
                continue;
            }
            // Clips hold bars, not each other.
            if (seat == stFree || (place.info->kind == sikClp && moving.info->kind == sikClp)) continue;
            // joinOf expects the male item first, whichever of the two is moving.
            if (!(male ? joinOf(moving, place) : joinOf(place, moving)).seated) continue;
            seat = taken[size_t(at->second)] ? stTaken : stFree;
        }
    });
    return clashes ? stTaken : seat;
}

#include "snap/snap_seat_index.h"

#include <algorithm>

#include "ldraw/documents/render_item.h"
#include "snap/snap_info.h"
#include "snap/snap_info_list.h"

void TSnapSeatIndex::build(const std::vector<std::unique_ptr<TSnapCandidate>>& candidates, int used)
{
    places.clear();
    cells.clear();
    for (int c = 0; c < used; c++) {
        const TSnapCandidate& candidate = *candidates[size_t(c)];
        const int count = candidate.list ? candidate.list->items.count : 0;
        for (int i = 0; i < count; i++) {
            if (candidate.isOccupied(i)) continue;
            const TSnapInfo* info = candidate.list->items[i];
            TMatrix absolute;
            absolute.setMul(info->placement, candidate.renderItem->localMatrix);
            TPlacedSnapItem placed;
            if (!placed.place(info, absolute)) continue;
            const TSnapCellRange range(placed);
            if (range.tooLarge()) continue;
            const int index = int(places.size());
            places.push_back(placed);
            range.forEach([&](std::uint64_t key) { cells.emplace_back(key, index); });
        }
    }
    std::sort(cells.begin(), cells.end());
}

int TSnapSeatIndex::seatedCount(const TOwningArray<TMovingSnapPoint>& points, const TMatrix& placement) const
{
    int seated = 0;
    for (const TMovingSnapPoint* point : points) {
        TMatrix absolute;
        absolute.setMul(point->absolute, placement);
        TPlacedSnapItem moving;
        if (moving.place(point->item, absolute) && seats(moving)) seated++;
    }
    return seated;
}

bool TSnapSeatIndex::seats(const TPlacedSnapItem& moving) const
{
    const TSnapCellRange range(moving);
    if (range.tooLarge()) return false;
    const bool male = moving.info->isMale();
    bool found = false;
    range.forEach([&](std::uint64_t key) {
        auto at = std::lower_bound(cells.begin(), cells.end(), std::make_pair(key, 0));
        for (; !found && at != cells.end() && at->first == key; ++at) {
            const TPlacedSnapItem& place = places[size_t(at->second)];
            // Clips hold bars, not each other.
            if (place.info->isMale() == male || (place.info->kind == sikClp && moving.info->kind == sikClp)) continue;
            found = (male ? joinOf(moving, place) : joinOf(place, moving)).seated;
        }
    });
    return found;
}

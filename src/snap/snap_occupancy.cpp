/*
 * Places the items of the used candidates in the model, parts them by gender and joins each male
 * with the females that share a grid cell with it. The female cells form one sorted list that is
 * read by binary search, so not every pair has to be compared. The results go only into the
 * candidates' occupied flags.
 */
#include "snap/snap_occupancy.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/matrix.h"
#include "ldraw/documents/render_item.h"
#include "snap/snap_info.h"
#include "snap/snap_info_list.h"
#include "snap/snap_placed_item.h"

namespace {

// A cylinder, clip or generic item of a candidate, placed in the model.
struct TCandidatePlace {
    TSnapCandidate* owner = nullptr;
    int index = 0;   // in the owner's list
    TPlacedSnapItem item;

    void markTaken() const { owner->occupied[size_t(index)] = true; }
};

// What the two items of two instances take of each other.
void markJoined(const TCandidatePlace& male, const TCandidatePlace& female)
{
    if (male.owner == female.owner) return;
    const TSnapItemsJoin join = joinOf(male.item, female.item);
    if (join.maleTaken) male.markTaken();
    if (join.femaleTaken) female.markTaken();
}

}  // namespace

void markOccupiedItems(const std::vector<std::unique_ptr<TSnapCandidate>>& candidates, int used)
{
    std::vector<TCandidatePlace> males;
    std::vector<TCandidatePlace> females;
    for (int c = 0; c < used; c++) {
        TSnapCandidate& candidate = *candidates[size_t(c)];
        const int count = candidate.list ? candidate.list->items.count : 0;
        // Clears the flags of an earlier run before the early return below, and keeps them
        // parallel to the list: an item that cannot be placed holds its index and stays free.
        candidate.occupied.assign(size_t(count), false);
        for (int i = 0; i < count; i++) {
            const TSnapInfo* info = candidate.list->items[i];
            TMatrix absolute;
            absolute.setMul(info->placement, candidate.renderItem->localMatrix);
            TCandidatePlace placed{&candidate, i, {}};
            if (!placed.item.place(info, absolute)) continue;
            (info->isMale() ? males : females).push_back(placed);
        }
    }
    if (males.empty() || females.empty()) return;
    std::vector<std::pair<std::uint64_t, int>> femaleCells;
    for (int f = 0; f < int(females.size()); f++) {
        const TSnapCellRange range(females[size_t(f)].item);
        if (range.tooLarge()) continue;
        range.forEach([&](std::uint64_t key) { femaleCells.emplace_back(key, f); });
    }
    std::sort(femaleCells.begin(), femaleCells.end());
    for (const TCandidatePlace& male : males) {
        const TSnapCellRange range(male.item);
        if (range.tooLarge()) continue;
        range.forEach([&](std::uint64_t key) {
            // Index 0 is the lowest, so the search lands on the key's first entry. A pair that
            // shares several cells is joined again in each, which does no harm because flags are
            // only ever set.
            auto at = std::lower_bound(femaleCells.begin(), femaleCells.end(), std::make_pair(key, 0));
            for (; at != femaleCells.end() && at->first == key; ++at) {
                markJoined(male, females[size_t(at->second)]);
            }
        });
    }
}

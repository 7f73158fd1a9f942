#include "snap/snap_occupancy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "ldraw/documents/render_item.h"
#include "snap/snap_info.h"
#include "snap/snap_info_list.h"

namespace {

// How far apart two places may lie, along or across their axis, and still
// count as one (LDraw units): the rounding of turned parts in real models,
// well below a plate's height or a stud's.
constexpr double placeTolerance = 0.5;
// Axes closer than about two degrees are parallel.
constexpr double parallelCosine = 0.9994;
// The side of the cells that bring the items near each other together
// (LDraw units): one stud pitch.
constexpr double cellSide = 20.0;
// A shape crossing more cells than this (a very long slanted axle) is not
// looked at; it would cost more than it is worth.
constexpr long maxCellsOfOne = 4096;
// Cell numbers kept in a key: this many bits each, taken from the middle of
// their range.
constexpr int cellKeyBits = 21;
constexpr long cellKeyBias = 1L << (cellKeyBits - 1);

// A cylinder or clip item of a candidate, placed in the model: its axis from
// where the shape starts (a stud's base, a hole's mouth) to where it ends.
struct TPlacedItem {
    TSnapCandidate* owner = nullptr;
    int index = 0;   // in the owner's list
    const TSnapInfo* info = nullptr;
    TVec3d start;
    TVec3d end;
    TVec3d axis;     // unit, start to end
    double length = 0.0;

    void markTaken() const { owner->occupied[size_t(index)] = true; }
};

// Only cylinders and clips hold each other along an axis.
bool isAxialPlace(const TSnapInfo& item) { return item.kind == sikCyl || item.kind == sikClp; }

bool placeItem(TSnapCandidate& candidate, int index, TPlacedItem& out)
{
    const TSnapInfo* info = candidate.list->items[index];
    if (!isAxialPlace(*info)) return false;
    TMatrix placement;
    placement.setMul(info->placement, candidate.renderItem->localMatrix);
    out.owner = &candidate;
    out.index = index;
    out.info = info;
    out.start = TVec3d(0.0, info->getStartOffsetF(), 0.0);
    out.end = TVec3d(0.0, info->getEndOffsetF(), 0.0);
    out.start.transform(placement);
    out.end.transform(placement);
    out.length = (out.end - out.start).length();
    if (!std::isfinite(out.length) || out.length <= placeTolerance) return false;
    out.axis = (out.end - out.start) * (1.0 / out.length);
    return true;
}

// The cells of the box round the item's axis, the tolerance added.
struct TCellRange {
    long low[3];
    long high[3];

    explicit TCellRange(const TPlacedItem& item)
    {
        const double a[3] = {item.start.x, item.start.y, item.start.z};
        const double b[3] = {item.end.x, item.end.y, item.end.z};
        for (int i = 0; i < 3; i++) {
            low[i] = cellOf(std::min(a[i], b[i]) - placeTolerance);
            high[i] = cellOf(std::max(a[i], b[i]) + placeTolerance);
        }
    }
    long count() const { return (high[0] - low[0] + 1) * (high[1] - low[1] + 1) * (high[2] - low[2] + 1); }
    template <class F>
    void forEach(F&& visit) const
    {
        for (long x = low[0]; x <= high[0]; x++) {
            for (long y = low[1]; y <= high[1]; y++) {
                for (long z = low[2]; z <= high[2]; z++) visit(cellKey(x, y, z));
            }
        }
    }
    // Far out places share the outermost cells.
    static long cellOf(double at)
    {
        return long(std::floor(std::clamp(at / cellSide, -double(cellKeyBias), double(cellKeyBias - 1))));
    }
    static std::uint64_t cellField(long v) { return std::uint64_t(v + cellKeyBias); }
    static std::uint64_t cellKey(long x, long y, long z)
    {
        return (cellField(x) << (2 * cellKeyBits)) | (cellField(y) << cellKeyBits) | cellField(z);
    }
};

// What a male and a female item of two instances take of each other when
// they are of one group and of sizes that fit, lie on one axis and overlap
// along it: the male when it stands wholly in the female, the female when
// the male reaches one of its ends.
void markJoined(const TPlacedItem& male, const TPlacedItem& female)
{
    if (male.owner == female.owner) return;
    const TSnapInfo& m = *male.info;
    const TSnapInfo& f = *female.info;
    if (m.groupIndex != f.groupIndex) return;
    if (m.getMaxRadius() < f.getMinRadius() || f.getMaxRadius() < m.getMinRadius()) return;
    if (std::fabs(male.axis.dot(female.axis)) < parallelCosine) return;
    // Along the male's axis from its start; across it.
    const auto along = [&](const TVec3d& p) { return (p - male.start).dot(male.axis); };
    const auto across = [&](const TVec3d& p) {
        const TVec3d w = p - male.start;
        return (w - male.axis * w.dot(male.axis)).length();
    };
    if (across(female.start) > placeTolerance || across(female.end) > placeTolerance) return;
    const double a = along(female.start);
    const double b = along(female.end);
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    // Shapes that only touch end to end (a receptacle over a stud's top) are
    // not joined.
    if (std::min(male.length, high) - std::max(0.0, low) <= placeTolerance) return;
    const auto withinMale = [&](double at) { return at >= -placeTolerance && at <= male.length + placeTolerance; };
    // A stud stands wholly in the receptacle; a pin or an axle that passes
    // one end of the hole may still reach out of it on the other side.
    if (low <= placeTolerance && high >= male.length - placeTolerance) male.markTaken();
    if (withinMale(a) || withinMale(b)) female.markTaken();
}

}  // namespace

void markOccupiedItems(const std::vector<std::unique_ptr<TSnapCandidate>>& candidates, int used)
{
    std::vector<TPlacedItem> males;
    std::vector<TPlacedItem> females;
    for (int c = 0; c < used; c++) {
        TSnapCandidate& candidate = *candidates[size_t(c)];
        const int count = candidate.list ? candidate.list->items.count : 0;
        candidate.occupied.assign(size_t(count), false);
        for (int i = 0; i < count; i++) {
            TPlacedItem placed;
            if (!placeItem(candidate, i, placed)) continue;
            (placed.info->isMale() ? males : females).push_back(placed);
        }
    }
    if (males.empty() || females.empty()) return;
    std::vector<std::pair<std::uint64_t, int>> femaleCells;
    for (int f = 0; f < int(females.size()); f++) {
        const TCellRange range(females[size_t(f)]);
        if (range.count() > maxCellsOfOne) continue;
        range.forEach([&](std::uint64_t key) { femaleCells.emplace_back(key, f); });
    }
    std::sort(femaleCells.begin(), femaleCells.end());
    for (const TPlacedItem& male : males) {
        const TCellRange range(male);
        if (range.count() > maxCellsOfOne) continue;
        range.forEach([&](std::uint64_t key) {
            auto at = std::lower_bound(femaleCells.begin(), femaleCells.end(), std::make_pair(key, 0));
            for (; at != femaleCells.end() && at->first == key; ++at) {
                markJoined(male, females[size_t(at->second)]);
            }
        });
    }
}

#include "snap/snap_placed_item.h"

#include <algorithm>
#include <cmath>

#include "library/snap_name_registry.h"
#include "snap/snap_info.h"

namespace {

// How far apart two places may lie, along or across their axis, and still
// count as one (LDraw units): the rounding of turned parts in real models,
// well below a plate's height or a stud's.
constexpr double placeTolerance = 0.5;
// A cylinder at most two thirds as wide as another fits in its hollow: a
// bar (radius 4) in a hollow stud (radius 6).
constexpr double hollowShare = 1.5;
// Axes closer than about two degrees are parallel.
constexpr double parallelCosine = 0.9994;
// The side of the cells that bring the items near each other together
// (LDraw units): one stud pitch.
constexpr double cellSide = 20.0;
constexpr long maxCellsOfOne = 4096;
// Cell numbers kept in a key: this many bits each, taken from the middle of
// their range.
constexpr int cellKeyBits = 21;
constexpr long cellKeyBias = 1L << (cellKeyBits - 1);

// Far out places share the outermost cells.
long cellOf(double at)
{
    return long(std::floor(std::clamp(at / cellSide, -double(cellKeyBias), double(cellKeyBias - 1))));
}

std::uint64_t cellField(long v) { return std::uint64_t(v + cellKeyBias); }

// Whether the other item lies on the item's axis, parallel to it, and
// overlaps it along the axis by more than touching end to end (a receptacle
// over a stud's top); where its start and end lie along the axis, from the
// item's start.
bool overlapsAlong(const TPlacedSnapItem& item, const TPlacedSnapItem& other, double& startAt, double& endAt)
{
    if (std::fabs(item.axis.dot(other.axis)) < parallelCosine) return false;
    const auto across = [&](const TVec3d& p) {
        const TVec3d w = p - item.start;
        return (w - item.axis * w.dot(item.axis)).length();
    };
    if (across(other.start) > placeTolerance || across(other.end) > placeTolerance) return false;
    startAt = (other.start - item.start).dot(item.axis);
    endAt = (other.end - item.start).dot(item.axis);
    return std::min(item.length, std::max(startAt, endAt)) - std::max(0.0, std::min(startAt, endAt)) > placeTolerance;
}

}  // namespace

bool TPlacedSnapItem::place(const TSnapInfo* item, const TMatrix& absolute)
{
    if (item->kind == sikGen) {
        // A generic shape (a ball, a socket) holds its partner at its centre.
        info = item;
        start = TVec3d(0.0, 0.0, 0.0);
        start.transform(absolute);
        end = start;
        axis = TVec3d(absolute[4], absolute[5], absolute[6]).normalized();
        length = 0.0;
        return std::isfinite(start.x) && std::isfinite(start.y) && std::isfinite(start.z);
    }
    if (item->kind != sikCyl && item->kind != sikClp) return false;
    info = item;
    start = TVec3d(0.0, item->getStartOffsetF(), 0.0);
    end = TVec3d(0.0, item->getEndOffsetF(), 0.0);
    start.transform(absolute);
    end.transform(absolute);
    length = (end - start).length();
    if (!std::isfinite(length) || length <= placeTolerance) return false;
    axis = (end - start) * (1.0 / length);
    return true;
}

TSnapItemsJoin joinOf(const TPlacedSnapItem& male, const TPlacedSnapItem& female)
{
    TSnapItemsJoin out;
    const TSnapInfo& m = *male.info;
    const TSnapInfo& f = *female.info;
    if (!snapGroupRegistry.sameName(m.groupIndex, f.groupIndex)) return out;
    if (m.getMaxRadius() < f.getMinRadius() || f.getMaxRadius() < m.getMinRadius()) return out;
    if (m.kind == sikGen || f.kind == sikGen) {
        // A ball in a socket of its size: the two centres meet.
        const bool home = m.kind == f.kind && (male.start - female.start).length() <= placeTolerance;
        out.joined = out.maleTaken = out.femaleTaken = out.seated = home;
        return out;
    }
    double a = 0.0;
    double b = 0.0;
    if (!overlapsAlong(male, female, a, b)) return out;
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    const auto withinMale = [&](double at) { return at >= -placeTolerance && at <= male.length + placeTolerance; };
    out.joined = true;
    // A stud stands wholly in the receptacle; a pin or an axle that passes
    // one end of the hole may still reach out of it on the other side.
    out.maleTaken = low <= placeTolerance && high >= male.length - placeTolerance;
    out.femaleTaken = withinMale(a) || withinMale(b);
    out.seated = out.maleTaken || (withinMale(a) && withinMale(b));
    return out;
}

bool sameSpace(const TPlacedSnapItem& a, const TPlacedSnapItem& b)
{
    if (a.info->kind != sikCyl || b.info->kind != sikCyl) return false;
    // One as thin as a bar passes through the other's hollow, as through a
    // hollow stud.
    const auto passesThrough = [](const TSnapInfo& thin, const TSnapInfo& thick) {
        return thin.getMaxRadius() * hollowShare <= thick.getMinRadius();
    };
    if (passesThrough(*a.info, *b.info) || passesThrough(*b.info, *a.info)) return false;
    double startAt = 0.0;
    double endAt = 0.0;
    return overlapsAlong(a, b, startAt, endAt);
}

TSnapCellRange::TSnapCellRange(const TPlacedSnapItem& item)
{
    const double a[3] = {item.start.x, item.start.y, item.start.z};
    const double b[3] = {item.end.x, item.end.y, item.end.z};
    for (int i = 0; i < 3; i++) {
        low[i] = cellOf(std::min(a[i], b[i]) - placeTolerance);
        high[i] = cellOf(std::max(a[i], b[i]) + placeTolerance);
    }
}

bool TSnapCellRange::tooLarge() const
{
    return (high[0] - low[0] + 1) * (high[1] - low[1] + 1) * (high[2] - low[2] + 1) > maxCellsOfOne;
}

std::uint64_t TSnapCellRange::key(long x, long y, long z)
{
    return (cellField(x) << (2 * cellKeyBits)) | (cellField(y) << cellKeyBits) | cellField(z);
}

/*
 * Collects the snap points of placed parts into a sorted ring and moves a cursor through it. When
 * its input differs from the last build, update clears everything and feeds each part's list
 * through addListPoints to addPoint, which pools positions and orientations and inserts an index
 * pair in sort order. locate and locateWithOri search those pools to set the cursor, and step
 * moves it. The cursor is a plain index that an insertion does not shift, so points go in before
 * it is set.
 */
#include "snap/sel_snap_point_list.h"

#include "snap/snap_info.h"
#include "snap/snap_info_list.h"

namespace {

// Positions and orientations are told apart after rounding to this many decimals.
constexpr int compareDecimals = 3;

// The sort order of the entries: Y, then X, then Z.
bool positionBefore(const TVec3d& a, const TVec3d& b)
{
    if (a.y != b.y) return a.y < b.y;
    if (a.x != b.x) return a.x < b.x;
    return a.z < b.z;
}

// Order counts: the same references in another order compare as different and cause a rebuild.
bool sameRefs(const std::vector<TSelSnapPointList::TPlacedRef>& a,
              const std::vector<TSelSnapPointList::TPlacedRef>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++) {
        if (a[i].first != b[i].first || !a[i].second.sameAs(b[i].second, 0)) return false;
    }
    return true;
}

}  // namespace

void TSelSnapPointList::update(const std::vector<TPlacedRef>& refs)
{
    // A part prepared again since the last build brings a new list.
    std::vector<const TSnapInfoList*> lists;
    // One pointer per reference, null included, so lists stays parallel to refs and a part that
    // gains its list later shows up as a difference.
    for (const TPlacedRef& ref : refs) lists.push_back(TSnapInfoList::of(ref.first));
    if (!builtFor.empty() && sameRefs(refs, builtFor) && lists == builtLists) return;
    // clear also empties builtFor and builtLists, so it has to run before they are filled.
    clear();
    builtFor = refs;
    builtLists = lists;
    for (size_t i = 0; i < refs.size(); i++) {
        if (lists[i]) addListPoints(*lists[i], refs[i].second);
    }
}

void TSelSnapPointList::clear()
{
    builtFor.clear();
    builtLists.clear();
    positions.clear();
    orientations.clear();
    entries.clear();
    current = -1;
}

void TSelSnapPointList::addPoint(const TMatrix& placement)
{
    const TVec3d position(placement[12], placement[13], placement[14]);
    TMatrix orientation;
    placement.getOri(orientation);
    int pos = positionIndex(position, compareDecimals);
    if (pos < 0) {
        pos = static_cast<int>(positions.size());
        positions.push_back(position);
    }
    int ori = orientationIndex(orientation);
    if (ori < 0) {
        ori = static_cast<int>(orientations.size());
        orientations.push_back(orientation);
    }
    // Stops at the first entry not sorted before the new one, so a point at an equal position goes
    // in front of the earlier ones. A repeated position and orientation still gets its own entry;
    // only the pools drop duplicates.
    auto at = entries.begin();
    while (at != entries.end() && positionBefore(positions[at->position], position)) ++at;
    entries.insert(at, TEntry{pos, ori});
}

int TSelSnapPointList::addListPoints(const TSnapInfoList& list, const TMatrix& matrix)
{
    for (const TSnapInfo* item : list.items) {
        TMatrix placed;
        placed.setMul(item->placement, matrix);
        addPoint(placed);
    }
    return list.items.count;
}

void TSelSnapPointList::locate(const TVec3d& position)
{
    current = entries.empty() ? -1 : 0;
    const int pos = positionIndex(position, compareDecimals);
    for (size_t i = 0; i < entries.size(); i++) {
        if (entries[i].position != pos) continue;
        current = static_cast<int>(i);
        return;
    }
}

// When locate finds no match, current is 0 and the search covers the entries sharing the first
// entry's position. The loop ends at the first other position, relying on the sort to keep one
// position's entries together.
void TSelSnapPointList::locateWithOri(const TVec3d& position, const TMatrix& orientation)
{
    locate(position);
    const int ori = orientationIndex(orientation);
    if (current < 0 || ori < 0) return;
    const int pos = entries[current].position;
    for (size_t i = current; i < entries.size() && entries[i].position == pos; i++) {
        if (entries[i].orientation != ori) continue;
        current = static_cast<int>(i);
        return;
    }
}

bool TSelSnapPointList::step(int direction, bool withOrientation)
{
    if (direction == 0 || entries.empty()) return false;
    if (current < 0) {
        current = 0;
        return true;
    }
    const int n = static_cast<int>(entries.size());
    const int delta = direction < 0 ? -1 : 1;
    const int start = current;
    int next = start;
    // With positions A, A, B and the cursor on the first A, a forward step passes the second A and
    // lands on B. If all entries match, the loop ends back at start and the result is still true.
    do {
        // Adding n keeps a backward step in range: with 5 entries, from 0 by -1, -1 % 5 is -1 and
        // (-1 + 5) % 5 is 4.
        next = ((next + delta) % n + n) % n;
    } while (next != start && samePlace(entries[next], entries[start], withOrientation));
    current = next;
    return true;
}

TVec3d TSelSnapPointList::currentPosition() const
{
    return current >= 0 ? positions[entries[current].position] : TVec3d();
}

TMatrix TSelSnapPointList::currentOrientation() const
{
    return current >= 0 ? orientations[entries[current].orientation] : TMatrix();
}

int TSelSnapPointList::positionIndex(const TVec3d& position, int decimals) const
{
    for (size_t i = 0; i < positions.size(); i++) {
        if (positions[i].sameAsRounded(position, decimals)) return static_cast<int>(i);
    }
    return -1;
}

int TSelSnapPointList::orientationIndex(const TMatrix& orientation) const
{
    for (size_t i = 0; i < orientations.size(); i++) {
        if (orientations[i].sameAs(orientation, compareDecimals)) return static_cast<int>(i);
    }
    return -1;
}

bool TSelSnapPointList::samePlace(const TEntry& a, const TEntry& b, bool withOrientation) const
{
    return a.position == b.position && (!withOrientation || a.orientation == b.orientation);
}

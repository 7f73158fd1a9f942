/*
 * Keeps boxes under the nine orientation values of a matrix, compared exactly, so even a tiny
 * rounding difference is a miss. Lookups skip outdated entries, which stay in the list until the
 * next store or clear.
 */
#include "ldraw/documents/rotated_box_cache.h"

#include <algorithm>

#include "base/matrix.h"

TRotatedBoxCache::TRotation TRotatedBoxCache::rotationOf(const TMatrix& matrix)
{
    TRotation rotation{};
    for (size_t i = 0; i < rotationSize; i++) rotation[i] = matrix[TMatrix::oriIndices[i]];
    return rotation;
}

bool TRotatedBoxCache::find(const TMatrix& rotation, const TExtentStamp& now, TBoundingBox& box) const
{
    const TRotation wanted = rotationOf(rotation);
    for (const TEntry& entry : entries) {
        if (entry.rotation != wanted || !entry.holdsAt(now)) continue;
        box = entry.box;
        return true;
    }
    return false;
}

void TRotatedBoxCache::store(const TMatrix& rotation, const TExtentStamp& taken, bool settled,
                             const TBoundingBox& box)
{
    const TRotation kept = rotationOf(rotation);
    const size_t before = entries.size();
    std::erase_if(entries, [&](const TEntry& entry) { return entry.rotation == kept || !entry.holdsAt(taken); });
    // Removal shifts the entries and frees room, so the replacement position starts over; it
    // matters again only once the cache is full.
    if (entries.size() != before) nextSlot = 0;
    // A settled box taken at changes 9 and edits 4 gets stamp 4 and still holds at changes 12,
    // edits 4.
    TEntry entry{kept, box, settled ? taken.edits : taken.changes, settled};
    if (entries.size() < capacity) {
        entries.push_back(entry);
        return;
    }
    entries[nextSlot] = entry;
    nextSlot = (nextSlot + 1) % capacity;
}

void TRotatedBoxCache::clear()
{
    entries.clear();
    nextSlot = 0;
}

#pragma once
// TRotatedBoxCache: the extent of one sub-file's content under the rotations
// it was last asked for. A model places a part in a few orientations only, so
// the walk over the part's lines runs once per orientation instead of once
// per reference. A box holds while the library's change count stays at the
// value it was taken at: a change of a sub-file's content or of anything it
// uses, and every batch of finished loads, raises that count. A settled box,
// taken from a tree of which nothing was still loading, outlives the batches
// that only move loads and preparations on: those cannot change what it saw.
#include <array>
#include <cstddef>
#include <vector>

#include "base/bounding_box.h"

class TMatrix;

// The library's counts a kept box is checked against.
struct TExtentStamp {
    int changes = 0;   // every change, batches of results included
    int edits = 0;     // every change but the batches that changed no walked extent
};

class TRotatedBoxCache {
public:
    // The box kept for the rotation part of the matrix (its translation is
    // not looked at); false when none holds at these counts.
    bool find(const TMatrix& rotation, const TExtentStamp& now, TBoundingBox& box) const;
    // Keeps the box walked at the counts taken; boxes that no longer hold
    // are dropped first, and once the cache is full the oldest box gives way.
    void store(const TMatrix& rotation, const TExtentStamp& taken, bool settled, const TBoundingBox& box);
    void clear();

private:
    // Orientations kept per sub-file: most parts take a few, but a part that
    // is bent into shape segment by segment, as a hose is, takes a hundred
    // or more in one model, and a cache that holds fewer walks it again at
    // every orientation.
    static constexpr size_t capacity = 256;
    static constexpr size_t rotationSize = 9;
    using TRotation = std::array<double, rotationSize>;
    struct TEntry {
        TRotation rotation;
        TBoundingBox box;
        int stamp;      // the count the box holds at: edits when settled, changes otherwise
        bool settled;

        bool holdsAt(const TExtentStamp& now) const { return stamp == (settled ? now.edits : now.changes); }
    };
    static TRotation rotationOf(const TMatrix& matrix);

    std::vector<TEntry> entries;
    size_t nextSlot = 0;
};

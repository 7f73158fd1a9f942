#pragma once
// TRotatedBoxCache: the extent of one sub-file's content under the rotations
// it was last asked for. A model places a part in a few orientations only, so
// the walk over the part's lines runs once per orientation instead of once
// per reference. The boxes hold while the library's change count stays at the
// value they were taken at: a change of a sub-file's content or of anything it
// uses, and every batch of finished loads, raises that count.
#include <array>
#include <cstddef>
#include <vector>

#include "base/bounding_box.h"

class TMatrix;

class TRotatedBoxCache {
public:
    // The box kept for the rotation part of the matrix (its translation is
    // not looked at); false when none is kept at this change count.
    bool find(const TMatrix& rotation, int changeCount, TBoundingBox& box) const;
    // Keeps the box; boxes of another change count are dropped first, and
    // once the cache is full the oldest box gives way.
    void store(const TMatrix& rotation, int changeCount, const TBoundingBox& box);
    void clear();

private:
    // Orientations kept per sub-file: the few a model uses most.
    static constexpr size_t capacity = 8;
    static constexpr size_t rotationSize = 9;
    using TRotation = std::array<double, rotationSize>;
    struct TEntry {
        TRotation rotation;
        TBoundingBox box;
    };
    static TRotation rotationOf(const TMatrix& matrix);

    std::vector<TEntry> entries;
    size_t nextSlot = 0;
    int stamp = 0;
};

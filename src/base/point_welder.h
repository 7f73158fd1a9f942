#pragma once

#include <vector>

#include "base/cell_index.h"
#include "base/vec3f.h"

// Gives nearly equal points one shared index, so that a mesh becomes a list of
// unique points plus index lists. A point is compared only with the stored
// points of its own grid cell (a cell is 1/scale wide): points closer than the
// tolerance but rounded into neighbouring cells stay apart.
class TPointWelder {
public:
    // exact: tolerance 0 and scale 1000 (nothing merges, the test is strict);
    // otherwise squared distance 0.005625 (a distance of 0.075) and scale 10.
    explicit TPointWelder(bool exact = false);
    virtual ~TPointWelder() = default;

    // True when the point was stored as a new point; index gets the welded
    // index either way.
    bool add(const TVec3f& point, int& index);

    int count() const { return static_cast<int>(points_.size()); }
    const TVec3f& point(int index) const { return points_[index]; }
    const std::vector<TVec3f>& points() const { return points_; }
    float tolerance() const { return tolerance_; }
    int scale() const { return scale_; }

private:
    float tolerance_;
    int scale_;
    TCellIndex cells_;
    std::vector<TVec3f> points_;
};

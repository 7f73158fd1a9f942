#pragma once

#include <vector>

#include "base/cell_index.h"

// The two-dimensional welder for texture coordinates: two pairs are the same
// when both components differ by less than the tolerance and they fall into
// the same grid cell.
class TPointWelder2f {
public:
    struct TPoint {
        float u;
        float v;
    };

    TPointWelder2f(int scale, double tolerance) : scale_(scale), tolerance_(tolerance) {}
    virtual ~TPointWelder2f() = default;

    bool add(const TPoint& point, int& index);

    int count() const { return static_cast<int>(points_.size()); }
    const TPoint& point(int index) const { return points_[index]; }
    const std::vector<TPoint>& points() const { return points_; }
    int scale() const { return scale_; }
    double tolerance() const { return tolerance_; }

private:
    int scale_;
    double tolerance_;
    TCellIndex cells_;
    std::vector<TPoint> points_;
};

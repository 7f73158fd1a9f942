/*
 * Welds pairs through the same keyed lookup as the three-dimensional welder, but compares each
 * component on its own. The first stored match wins and keeps its values.
 */
#include "base/point_welder_2f.h"

#include <cmath>

bool TPointWelder2f::add(const TPoint& p, int& index)
{
    const float s = static_cast<float>(scale_);
    const uint32_t key = TCellIndex::cellCoord(s * p.u) * 65536u + TCellIndex::cellCoord(s * p.v);
    for (int i = cells_.first(key); i >= 0; i = cells_.next(i)) {
        const TPoint& q = points_[i];
        if (std::fabs(double(p.u) - q.u) < tolerance_ && std::fabs(double(p.v) - q.v) < tolerance_) {
            index = i;
            return false;
        }
    }
    index = count();
    points_.push_back(p);
    cells_.add(key, index);
    return true;
}

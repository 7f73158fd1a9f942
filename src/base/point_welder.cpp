/*
 * Looks a point up among those stored under the same cell key and appends it only when none is
 * near enough. Distant cells may share a wrapped key, which is harmless because the distance
 * decides.
 */
#include "base/point_welder.h"

#include <cmath>

TPointWelder::TPointWelder(bool exact)
    : tolerance_(exact ? 0.0f : 0.005625f), scale_(exact ? 1000 : 10)
{
}

bool TPointWelder::add(const TVec3f& p, int& index)
{
    const float s = static_cast<float>(scale_);
    // y in the top bits, then x shifted by 11 and z; the sum wraps around.
    const uint32_t key = TCellIndex::cellCoord(s * p.y) * 4194304u +
                         TCellIndex::cellCoord(s * p.x) * 2048u + TCellIndex::cellCoord(s * p.z);
    const double tol = tolerance_;
    for (int i = cells_.first(key); i >= 0; i = cells_.next(i)) {
        const TVec3f& q = points_[i];
        const double dx = double(p.x) - q.x, dy = double(p.y) - q.y, dz = double(p.z) - q.z;
        // The tolerance is a squared distance: points 0.07 apart (0.0049) merge, points 0.08 apart
        // (0.0064) do not. At tolerance 0 even identical points stay separate.
        if (tol > dx * dx + dy * dy + dz * dz) {
            index = i;
            return false;
        }
    }
    index = count();
    points_.push_back(p);
    cells_.add(key, index);
    return true;
}

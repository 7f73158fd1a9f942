#include "snap/snap_info_generator_extent.h"

#include <algorithm>

namespace {

void place(const double r[3][3], const double t[3], const double in[3], double out[3])
{
    for (int i = 0; i < 3; i++) out[i] = r[i][0] * in[0] + r[i][1] * in[1] + r[i][2] * in[2] + t[i];
}

}  // namespace

void TGenExtent::addPoint(const double point[3])
{
    for (int i = 0; i < 3; i++) {
        if (!has || point[i] < low[i]) low[i] = point[i];
        if (!has || point[i] > high[i]) high[i] = point[i];
    }
    has = true;
    keep(point);
}

void TGenExtent::addPlaced(const TGenExtent& child, const double r[3][3], const double t[3])
{
    if (!child.has) return;
    double placed[3];
    if (child.keepingPoints) {
        for (const TPoint& point : child.points) {
            place(r, t, point.data(), placed);
            addPoint(placed);
        }
        return;
    }
    for (int corner = 0; corner < 8; corner++) {
        const double local[3] = {(corner & 1) ? child.high[0] : child.low[0], (corner & 2) ? child.high[1] : child.low[1],
                                 (corner & 4) ? child.high[2] : child.low[2]};
        place(r, t, local, placed);
        addPoint(placed);
    }
}

void TGenExtent::keep(const double point[3])
{
    if (!keepingPoints) return;
    const TPoint kept = {point[0], point[1], point[2]};
    if (std::find(points.begin(), points.end(), kept) != points.end()) return;
    if (points.size() >= maxKeptPoints) {
        keepingPoints = false;
        points.clear();
        points.shrink_to_fit();
        return;
    }
    points.push_back(kept);
}

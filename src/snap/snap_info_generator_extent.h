#pragma once
// TGenExtent: the box a file's geometry fills, in the file's own frame, as
// the snap info generator works it out. The small files, the primitives,
// keep their corner points, and a file placing one widens its box by them:
// the corners of the primitive's box, turned with it (a curve's segment
// turned about its axis), stand off the curve it holds and would put a round
// part's bottom below where it is. A larger file widens it by the corners of
// its own box.
#include <array>
#include <vector>

class TGenExtent {
public:
    // keepPoints: the file keeps its corner points for the files that place
    // it turned.
    explicit TGenExtent(bool keepPoints) : keepingPoints(keepPoints) {}

    void addPoint(const double point[3]);
    // The child's geometry under the placement x' = r x + t (r row by row).
    void addPlaced(const TGenExtent& child, const double r[3][3], const double t[3]);

    bool has = false;
    double low[3] = {0, 0, 0};
    double high[3] = {0, 0, 0};

private:
    using TPoint = std::array<double, 3>;
    // Past this many corner points a file keeps none: its box stands for it.
    static constexpr size_t maxKeptPoints = 512;
    void keep(const double point[3]);

    bool keepingPoints;
    std::vector<TPoint> points;
};

#include "snap/snap_info_generator_bores.h"

#include <cmath>

namespace {

constexpr double tubeDepth = 4;
constexpr double tolerance = 1e-3;

bool near(double a, double b) { return std::fabs(a - b) < tolerance; }

bool isStudTube(const TGenShape& shape)
{
    return shape.kind == gskCylinder && shape.gender == sgFemale && shape.caps == scOne && !shape.slide &&
           shape.sections.size() == 1 && shape.sections[0].shape == ssRound &&
           near(shape.sections[0].radius, studTubeRadius) && near(shape.sections[0].length, tubeDepth);
}

// Whether point lies depth along -axis from origin.
bool isAlong(const double origin[3], const double axis[3], double depth, const double point[3])
{
    for (int i = 0; i < 3; i++) {
        if (!near(origin[i] - depth * axis[i], point[i])) return false;
    }
    return true;
}

// How far the bore carries the tube on beyond its inner end; 0 when it does
// not start there or runs another way.
double boreBeyond(const TGenShape& tube, const TGenBore& bore)
{
    const double* axis = tube.axis[1];
    const double depth = tube.sections[0].length;
    double length = 0;
    for (int i = 0; i < 3; i++) length += (bore.to[i] - bore.from[i]) * (bore.to[i] - bore.from[i]);
    length = std::sqrt(length);
    if (length < tolerance) return 0;
    // Either end may be the one at the tube.
    const bool fromAtTube = isAlong(tube.origin, axis, depth, bore.from) &&
                            isAlong(tube.origin, axis, depth + length, bore.to);
    const bool toAtTube = isAlong(tube.origin, axis, depth, bore.to) &&
                          isAlong(tube.origin, axis, depth + length, bore.from);
    return fromAtTube || toAtTube ? length : 0;
}

}  // namespace

void addThroughHoles(const std::vector<TGenBore>& bores, std::vector<TGenShape>& shapes)
{
    const size_t count = shapes.size();
    for (size_t i = 0; i < count; i++) {
        if (!isStudTube(shapes[i])) continue;
        for (const TGenBore& bore : bores) {
            const double beyond = boreBeyond(shapes[i], bore);
            if (beyond <= 0) continue;
            // Open at both ends, from the tube's open end to the far face.
            TGenShape hole = shapes[i];
            hole.caps = scNone;
            hole.tube = false;
            hole.sections[0].length += beyond;
            shapes.push_back(hole);
            break;
        }
    }
}

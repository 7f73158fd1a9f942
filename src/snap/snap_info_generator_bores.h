#pragma once
// Stud tubes that go right through their part. A Technic plate draws each of
// its holes as a stud tube from below and a plain cylinder wall of the same
// radius carrying on from the tube's inner end up to the top face: the tube
// takes a stud from below, and the whole hole a pin through the plate.
#include <vector>

#include "snap/snap_info_generator_primitives.h"

// The radius of a stud tube's inside, and of the wall that carries it on.
inline constexpr double studTubeRadius = 6;

// A plain cylinder wall of a stud's radius, from one end's centre to the
// other's, in the frame of the file that draws it.
struct TGenBore {
    double from[3] = {0, 0, 0};
    double to[3] = {0, 0, 0};
};

// Adds, for each stud tube among shapes that one of the bores carries on
// from its inner end, an open hole over the tube and the bore together.
void addThroughHoles(const std::vector<TGenBore>& bores, std::vector<TGenShape>& shapes);

#pragma once
// The two kinds of curve piece a path is made of, sampled into points: arcs
// of a circle point (every half degree) and Bezier spans between points.
#include <vector>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "flex/path_curve.h"

// Steps of a Bezier span between two path points.
constexpr int pathBezierSteps = 100;

// The arc from angle a0 to a1 on the circle of the radius, turning the way
// the terms wind (equal angles make a full turn), every half degree with both
// ends; each point is taken into the model through toModel. An arc below half
// a degree gives only its start.
void samplePathArc(double a0, double a1, const TPathCircleTerms& terms, double radius,
                   const TMatrix& toModel, std::vector<TVec3d>& out);

// The Bezier curve of the control polygon (count points) at steps + 1
// parameters, its first and last control points exactly.
void samplePathBezier(const TVec3d* control, int count, int steps, std::vector<TVec3d>& out);

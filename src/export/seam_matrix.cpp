#include "export/seam_matrix.h"

#include <algorithm>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "ldraw/documents/render_data.h"

namespace {

constexpr int seamAxes = 3;

double seamComponent(const TVec3f& point, int axis) { return axis == 0 ? point.x : axis == 1 ? point.y : point.z; }

// Per axis, the factor that takes the seam off the extent (1 for an axis not
// longer than the seam); false when no axis is shrunk.
bool seamFactors(const TRenderData* mesh, double seamSize, double factors[seamAxes], double centre[seamAxes])
{
    if (!mesh || seamSize <= 0.0 || mesh->positions.count == 0) return false;
    double low[seamAxes], high[seamAxes];
    for (int axis = 0; axis < seamAxes; ++axis) {
        low[axis] = high[axis] = seamComponent(mesh->positions[0], axis);
    }
    for (int i = 0; i < mesh->positions.count; ++i) {
        for (int axis = 0; axis < seamAxes; ++axis) {
            low[axis] = std::min(low[axis], seamComponent(mesh->positions[i], axis));
            high[axis] = std::max(high[axis], seamComponent(mesh->positions[i], axis));
        }
    }
    bool shrunk = false;
    for (int axis = 0; axis < seamAxes; ++axis) {
        const double extent = high[axis] - low[axis];
        centre[axis] = (low[axis] + high[axis]) / 2.0;
        factors[axis] = extent > seamSize ? (extent - seamSize) / extent : 1.0;
        shrunk = shrunk || extent > seamSize;
    }
    return shrunk;
}

}  // namespace

bool calcSeamMatrix(const TRenderData* mesh, TMatrix& matrix, double seamSize)
{
    double factors[seamAxes], centre[seamAxes];
    if (!seamFactors(mesh, seamSize, factors, centre)) return false;
    matrix.setIdentity();
    // Row-vector form: p' = (p - c) * S + c, the translation in elements 12 to 14.
    constexpr int diagonalStep = 5;
    constexpr int translationAt = 12;
    for (int axis = 0; axis < seamAxes; ++axis) {
        matrix.m[axis * diagonalStep] = factors[axis];
        matrix.m[translationAt + axis] = centre[axis] * (1.0 - factors[axis]);
    }
    return true;
}

bool calcSeamScale(const TRenderData* mesh, TVec3d& scale, double seamSize)
{
    double factors[seamAxes], centre[seamAxes];
    if (!seamFactors(mesh, seamSize, factors, centre)) return false;
    scale = TVec3d(factors[0], factors[1], factors[2]);
    return true;
}

/*
 * Measures the box of a mesh and derives from it the scaling that makes the part one seam width
 * shorter. Both public functions rest on the same factors: one builds a full matrix about the box
 * centre, the other hands out the bare factors without the centre.
 */
#include "export/seam_matrix.h"

#include <algorithm>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "ldraw/documents/render_data.h"

namespace {

constexpr int seamMatrixAxes = 3;

double seamMatrixComponent(const TVec3f& point, int axis) { return axis == 0 ? point.x : axis == 1 ? point.y : point.z; }

// Per axis, the factor that takes the seam off the extent (1 for an axis not
// longer than the seam); false when no axis is shrunk.
bool seamMatrixFactors(const TRenderData* mesh, double seamSize, double factors[seamMatrixAxes], double centre[seamMatrixAxes])
{
    if (!mesh || seamSize <= 0.0 || mesh->positions.count == 0) return false;
    double low[seamMatrixAxes], high[seamMatrixAxes];
    for (int axis = 0; axis < seamMatrixAxes; ++axis) {
        // The first point seeds both limits, which is why an empty mesh has to be turned away
        // before this.
        low[axis] = high[axis] = seamMatrixComponent(mesh->positions[0], axis);
    }
    for (int i = 0; i < mesh->positions.count; ++i) {
        for (int axis = 0; axis < seamMatrixAxes; ++axis) {
            low[axis] = std::min(low[axis], seamMatrixComponent(mesh->positions[i], axis));
            high[axis] = std::max(high[axis], seamMatrixComponent(mesh->positions[i], axis));
        }
    }
    bool shrunk = false;
    for (int axis = 0; axis < seamMatrixAxes; ++axis) {
        const double extent = high[axis] - low[axis];
        centre[axis] = (low[axis] + high[axis]) / 2.0;
        // An extent of 20 with a seam of 0.5 gives 19.5 / 20 = 0.975. An axis no longer than the
        // seam keeps 1, as its factor would otherwise be zero or negative and flatten or mirror
        // the part.
        factors[axis] = extent > seamSize ? (extent - seamSize) / extent : 1.0;
        shrunk = shrunk || extent > seamSize;
    }
    return shrunk;
}

}  // namespace

bool calcSeamMatrix(const TRenderData* mesh, TMatrix& matrix, double seamSize)
{
    double factors[seamMatrixAxes], centre[seamMatrixAxes];
    if (!seamMatrixFactors(mesh, seamSize, factors, centre)) return false;
    matrix.setIdentity();
    // Row-vector form: p' = (p - c) * S + c, the translation in elements 12 to 14.
    constexpr int seamMatrixDiagonalStep = 5;
    constexpr int seamMatrixTranslationAt = 12;
    for (int axis = 0; axis < seamMatrixAxes; ++axis) {
        matrix.m[axis * seamMatrixDiagonalStep] = factors[axis];
        // Keeps the centre in place: with centre 10 and factor 0.975 the shift is 0.25, so an edge
        // at 0 moves to 0.25 and one at 20 to 19.75.
        matrix.m[seamMatrixTranslationAt + axis] = centre[axis] * (1.0 - factors[axis]);
    }
    return true;
}

bool calcSeamScale(const TRenderData* mesh, TVec3d& scale, double seamSize)
{
    double factors[seamMatrixAxes], centre[seamMatrixAxes];
    if (!seamMatrixFactors(mesh, seamSize, factors, centre)) return false;
    scale = TVec3d(factors[0], factors[1], factors[2]);
    return true;
}

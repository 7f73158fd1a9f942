/*
 * Works out how to shrink a mesh about its centre so that a gap is left between neighbouring
 * parts.
 */
#include "export/export_seam.h"

#include "base/bounding_box.h"
#include "ldraw/documents/render_data.h"

bool calcSeamMatrix(const TRenderData* mesh, TMatrix& matrix, double seamSize)
{
    if (!mesh || seamSize <= 0.0) return false;
    TBoundingBox box;
    mesh->calcBoundingBox(box, nullptr);
    if (!box.valid) return false;
    const TVec3d extent = box.extent();
    const double lengths[3] = {extent.x, extent.y, extent.z};
    double factors[3] = {1.0, 1.0, 1.0};
    bool shrunk = false;
    for (int axis = 0; axis < 3; ++axis) {
        if (lengths[axis] <= seamSize) continue;
        // Each side gives up half the seam. With a seam of 0.5 a length of 20 gets the factor
        // 0.975, while one of 0.2 keeps 1, as it would vanish or turn negative.
        factors[axis] = (lengths[axis] - seamSize) / lengths[axis];
        shrunk = true;
    }
    if (!shrunk) return false;
    const TVec3d centre = (box.min + box.max) * 0.5;
    matrix = TMatrix::translation(TVec3d(-centre.x, -centre.y, -centre.z));
    matrix.mulScaleAB(factors[0], factors[1], factors[2]);
    matrix.mulTranslateAB(centre.x, centre.y, centre.z);
    return true;
}

bool calcSeamScale(const TRenderData* mesh, double scale[3], double seamSize)
{
    TMatrix matrix;
    if (!calcSeamMatrix(mesh, matrix, seamSize)) return false;
    TVec3d lengths;
    // The matrix only scales along the axes and moves, so its column lengths are the three
    // factors.
    matrix.getColLengths(lengths);
    scale[0] = lengths.x;
    scale[1] = lengths.y;
    scale[2] = lengths.z;
    return true;
}

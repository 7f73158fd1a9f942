#pragma once
// The fake seam of an exported part: the part shrunk about the centre of its
// box by the seam width on every axis longer than that, so that neighbouring
// parts show a gap as the editor draws one.
#include "base/matrix.h"

class TRenderData;

// The seam as a matrix in the part's own space; false when there is none
// (no mesh, a seam width of 0, or no axis longer than it).
bool calcSeamMatrix(const TRenderData* mesh, TMatrix& matrix, double seamSize);
// The seam's scale factor per axis; false when there is no seam.
bool calcSeamScale(const TRenderData* mesh, double scale[3], double seamSize);

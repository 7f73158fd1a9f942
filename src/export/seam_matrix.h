#pragma once
// The fake seam of an exported part: the part scaled about the middle of its
// mesh's box so that it comes out the seam width shorter along every axis
// longer than the seam, and the gaps between touching parts show.
class TMatrix;
class TRenderData;
class TVec3d;

// False (matrix untouched) when there is no mesh, no width or no axis long
// enough to take the seam.
bool calcSeamMatrix(const TRenderData* mesh, TMatrix& matrix, double seamSize);
// The scale factors of that matrix per axis.
bool calcSeamScale(const TRenderData* mesh, TVec3d& scale, double seamSize);

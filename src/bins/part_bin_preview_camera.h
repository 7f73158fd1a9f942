#pragma once
// The camera of a part bin cell's preview: the box turned about its own
// centre by the orientation, then moved back until it fills a 45 degree view
// of the cell's aspect with a tenth of room around it.
#include "base/matrix.h"
#include "base/rect.h"

class TBoundingBox;
class TFrustum;

// The view and projection matrices for the box seen in the orientation,
// drawn into a viewport of the rect's size.
void fitPartBinPreview(const TBoundingBox& box, const TMatrix& ori, const TRect& canvasRect, TMatrix& view,
                       TMatrix& projection, TFrustum& frustum);

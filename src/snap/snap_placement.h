#pragma once
// TSnapPlacement: what a shape meta's calcPlacement finds: the meta's frame
// under a parent placement, and how a scaled parent scales the shape.
#include "base/matrix.h"

struct TSnapPlacement {
    TMatrix matrix;
    bool yScaled = false;
    double yFactor = 1;
    bool radiusScaled = false;
    double radiusFactor = 1;
};

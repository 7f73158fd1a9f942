/*
 * Chooses the code to write: edge colour, own colour, then default.
 */
#include "render/geom_primitive.h"

int TGeomPrimitive::getColorCode(bool edgeColour) const
{
    if (isEdgeKind() && edgeColour && edgeColorCode >= 0) return edgeColorCode;
    if (colorCode >= 0) return colorCode;
    return isEdgeKind() ? 24 : 16;
}

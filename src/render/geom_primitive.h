#pragma once
// TGeomPrimitive: one primitive (edge, triangle, quad or conditional edge) of a
// generated geometry buffer, with its points and colour.
#include "base/vec3f.h"

class TGeomPrimitive {
public:
    enum Kind { edge = 2, triangle = 3, quad = 4, conditional = 5 };

    // The colour code to write: the primitive's own code when it has one, else
    // 24 for edge kinds and 16 for the others; with edgeColour an edge kind that
    // has a direct edge colour code writes that code.
    int getColorCode(bool edgeColour) const;
    bool isEdgeKind() const { return kind == edge || kind == conditional; }
    // 2 for edges, 3 for triangles, 4 for quads and conditional edges.
    int pointCount() const { return kind == edge ? 2 : (kind == triangle ? 3 : 4); }

    int kind = triangle;
    TVec3f points[4];
    int colorCode = -1;       // -1: no colour of its own
    int edgeColorCode = -1;   // -1: no direct edge colour
};

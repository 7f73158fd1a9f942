#pragma once
// TGeomPrimitive: one triangle, quad, edge line or conditional line with its
// colour, as generated geometry hands it to a render mesh or to the LDraw
// writer; also the cursor that reads a mesh's primitives back group by group.
// It is plain data of the line model, so that the geometry lines can take a
// generated primitive over; only the rendering core's mesh reader sets the
// cursor fields.
#include "base/vec3f.h"
#include "library/ldraw_color_ref.h"

class TRenderData;

class TGeomPrimitive {
public:
    // The render group kinds.
    enum Kind { triangle = 0, quad = 1, edge = 2, conditional = 3 };
    // The prefixes of direct colour codes: opaque and transparent.
    static constexpr int directOpaque = 0x2000000;
    static constexpr int directTransparent = 0x3000000;

    // Kind and points of a new generated primitive: no source mesh, cursor
    // at 0, edge-colour flag clear.
    void initTriangle(const TVec3f& p0, const TVec3f& p1, const TVec3f& p2, const TLDrawColorRef& newColour);
    // A quad (kind 1) or a conditional line (kind 3) of four points.
    void initQuadOrConditional(int newKind, const TVec3f* four, const TLDrawColorRef& newColour);
    void initLine(const TVec3f& p0, const TVec3f& p1, const TLDrawColorRef& newColour);

    // Triangles become (p2, p1, p0), quads (p3, p2, p1, p0); lines stay.
    void reverseWinding();
    // A quad (p0..p3) becomes the triangle (p0, p1, p2) here, the triangle
    // (p2, p3, p0) in second and the conditional line along the cut from p0
    // to p2 with controls p1 and p3 in cut (flag clear there).
    void splitQuad(TGeomPrimitive& second, TGeomPrimitive& cut);

    // The colour code to write: without a record 24 for lines and 16 for
    // faces; a line with a record, when direct edge colours are asked for,
    // the direct code of the record's edge colour (0x3 prefix when the main
    // colour is transparent); otherwise the reference's code.
    int getColorCode(bool directEdgeColours) const;
    bool isEdgeKind() const { return kind == edge || kind == conditional; }
    // 2 for edges, 3 for triangles, 4 for quads and conditional lines.
    int pointCount() const { return kind == edge ? 2 : (kind == triangle ? 3 : 4); }

    const TRenderData* sourceMesh = nullptr;   // read through the cursor; not owned
    int groupIndex = 0;
    int primitiveIndex = 0;
    int kind = triangle;
    // Conditional lines: line point 1, line point 2, control point 1, control point 2.
    TVec3f points[4];
    TLDrawColorRef colour;
    bool edgeColour = false;   // the line uses the edge colour of its colour (code 24)

private:
    void reset(int newKind, const TLDrawColorRef& newColour);
};

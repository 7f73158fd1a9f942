#pragma once
// TRenderGroup: one run of primitives of a render mesh that share kind,
// colour and texture; it indexes the mesh's face or line index array.
#include <cstdint>
#include <vector>

#include "library/ldraw_color_ref.h"

class TGeomPrimitive;
class TRenderData;
class TTexMapProjection;

// Group kinds; the vertices per primitive are 3, 4, 2 and 4.
enum TRenderGroupKind : uint32_t {
    rgTriangles = 0, rgQuads = 1, rgEdges = 2, rgCondLines = 3
};

class TRenderGroup {
public:
    TRenderGroup(TRenderData* owner, uint32_t kind) : owner(owner), kind(kind) {}

    // Vertices per primitive of the group's kind.
    int verticesPerPrimitive() const;
    bool isFace() const { return kind == rgTriangles || kind == rgQuads; }
    // Primitives for triangle groups, two per quad, none for lines.
    int triangleCount() const;
    // The three vertex indices of triangle i, read through the mesh's face
    // index array; quad k gives (a, b, c) as triangle 2k and (c, d, a) as 2k+1.
    void getTriangle(int i, uint32_t out[3]) const;
    // Fills the record with this group's kind, colour and edge-colour flag
    // and the points of the primitive the record's index names: a conditional
    // line gives its line points first, then its control points.
    void getPrimitive(TGeomPrimitive& primitive) const;

    TRenderData* owner;
    uint32_t kind;                          // TRenderGroupKind
    TLDrawColorRef colour;                  // 16 and 24 carry no record
    TTexMapProjection* projection = nullptr;   // textured face groups; owned by the mesh
    bool edgeColour = false;                // lines written with code 24
    // Vertex (faces) or line-vertex (lines) indices in build order, and one
    // texture pair per corner of textured groups; emptied after the build.
    std::vector<int> indexList;
    std::vector<int> texIndexList;
    int primitiveCount = 0;
    uint32_t firstIndex = 0;  // range in the face (faces) or line (lines) index array
    uint32_t indexCount = 0;
    // Range in the line data the line passes draw from.
    int glFirst = 0;
    int glCount = 0;
};

#pragma once
// TRenderGroup: one run of primitives of a render mesh that share kind,
// colour and texture; it indexes the mesh's face or line index array.
#include <cstdint>

class TRenderData;

// Group kinds; the vertices per primitive are 3, 4, 2 and 4.
enum TRenderGroupKind : uint32_t {
    rgTriangles = 0, rgQuads = 1, rgEdges = 2, rgCondLines = 3
};

class TRenderGroup {
public:
    TRenderGroup(TRenderData* owner, uint32_t kind) : owner(owner), kind(kind) {}

    // Vertices per primitive of the group's kind.
    int verticesPerPrimitive() const;

    TRenderData* owner;
    uint32_t kind;          // TRenderGroupKind
    int primitiveCount = 0;
    uint32_t firstIndex = 0;  // range in the face (faces) or line (lines) index array
    uint32_t indexCount = 0;
};

/*
 * Turns a group's range of the mesh's index arrays into single triangles or filled primitive
 * records. Faces resolve through faceIndices into positions, edges and conditional lines through
 * lineIndices into lineVertices, so the owner's arrays must be filled before getPrimitive is
 * called.
 */
#include "ldraw/documents/render_group.h"

#include "ldraw/documents/render_data.h"
#include "ldraw/lines/geom_primitive.h"

int TRenderGroup::verticesPerPrimitive() const
{
    static constexpr int perKind[4] = {3, 4, 2, 4};
    return kind < 4 ? perKind[kind] : 0;
}

int TRenderGroup::triangleCount() const
{
    if (kind == rgTriangles) return primitiveCount;
    if (kind == rgQuads) return 2 * primitiveCount;
    return 0;
}

void TRenderGroup::getTriangle(int i, uint32_t out[3]) const
{
    const uint32_t* indices = owner->faceIndices.items + firstIndex;
    if (kind == rgTriangles) {
        for (int k = 0; k < 3; k++) out[k] = indices[3 * i + k];
        return;
    }
    // Every kind but rgTriangles is read as quads here, so i must stay below triangleCount().
    // Triangle 5 reads quad 2, at offset 8, and being odd takes corners 2, 3 and 0.
    const uint32_t* quad = indices + 4 * (i / 2);
    static constexpr int firstHalf[3] = {0, 1, 2};
    static constexpr int secondHalf[3] = {2, 3, 0};
    const int* corners = i % 2 == 0 ? firstHalf : secondHalf;
    for (int k = 0; k < 3; k++) out[k] = quad[corners[k]];
}

void TRenderGroup::getPrimitive(TGeomPrimitive& primitive) const
{
    primitive.kind = static_cast<int>(kind);
    primitive.colour = colour;
    primitive.edgeColour = edgeColour;
    const int per = verticesPerPrimitive();
    // The caller sets primitiveIndex beforehand. In a quad group with firstIndex 12, primitive 3
    // starts at 12 + 3 * 4 = 24.
    const int first = static_cast<int>(firstIndex) + primitive.primitiveIndex * per;
    if (isFace()) {
        for (int k = 0; k < per; k++) primitive.points[k] = owner->positions[int(owner->faceIndices[first + k])];
        return;
    }
    if (kind == rgEdges) {
        for (int k = 0; k < 2; k++) primitive.points[k] = owner->lineVertices[int(owner->lineIndices[first + k])];
        return;
    }
    // Stored as control 1, line point 1, line point 2, control 2.
    static constexpr int order[4] = {1, 2, 0, 3};
    for (int k = 0; k < 4; k++) {
        primitive.points[k] = owner->lineVertices[int(owner->lineIndices[first + order[k]])];
    }
}

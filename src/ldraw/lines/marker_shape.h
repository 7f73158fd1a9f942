#pragma once
// TMarkerShape: the drawn geometry of a MARKER: three flat arrow crosses, one in
// each local coordinate plane, their outlines and the triangles that fill them.
//
// Each plane holds a cross of four arms. An arm toward an end at length L is a
// shaft 4 wide from the centre square (+-2) to L - 8, cut at L - 16 and L - 12
// into the inner shaft and two 4 x 4 handle segments, and ends in an arrow head
// (positive ends: tip at L, corners at L - 8, +-4) or a swallowtail (negative
// ends: corners at L, +-4, notch at L - 6). The outline of a plane runs once
// around its cross (40 vertices); the triangles index those outline vertices.
#include <cstdint>

#include "base/vec3f.h"

// Planes of the crosses, in outline order.
enum TMarkerPlane : int { mpYZ = 0, mpXZ = 1, mpXY = 2 };

// Directions (length indexes): -X, +X, -Y, +Y, -Z, +Z.
enum TMarkerDir : int { mdNegX = 0, mdPosX = 1, mdNegY = 2, mdPosY = 3, mdNegZ = 4, mdPosZ = 5 };

class TMarkerShape {
public:
    static constexpr int planeCount = 3;
    static constexpr int outlineSize = 40;                     // vertices per plane
    static constexpr int vertexCount = planeCount * outlineSize;
    static constexpr int headGroupCount = 6;                   // one per direction
    static constexpr int segmentGroupCount = 12;               // outer and inner per direction
    static constexpr int groupCount = headGroupCount + segmentGroupCount + 1;
    static constexpr int bodyGroup = groupCount - 1;
    static constexpr int headTriangles = 6;                    // 3 in each of two planes
    static constexpr int segmentTriangles = 4;                 // 2 in each of two planes
    static constexpr int bodyTriangles = 30;                   // 10 per plane
    static constexpr int indexCount = 3 * (headGroupCount * headTriangles +
                                           segmentGroupCount * segmentTriangles + bodyTriangles);

    // Recomputes the outline vertices and the head normals for the six lengths
    // (-X, +X, -Y, +Y, -Z, +Z); with withIndexes also the triangle index lists,
    // which depend on nothing but the fixed layout.
    void rebuild(const int32_t* lengths, bool withIndexes);

    // Triangle count of a group (heads first, then segments, then the body).
    static int trianglesOf(int group);
    // The outline vertex of the plane at a position 0..39.
    const TVec3f& outlineVertex(int plane, int pos) const { return vertices[plane * outlineSize + pos]; }

    // Outlines of the YZ, XZ and XY crosses, in that order. YZ starts at the +Z
    // tip and passes the arms +Z, +Y, -Z, -Y; XZ starts at the +Z tip and passes
    // +Z, +X, -Z, -X; XY starts at the +Y tip and passes +Y, +X, -Y, -X.
    TVec3f vertices[vertexCount];
    // Unit normal of the first triangle of head group d in its first plane
    // (entry 2d) and in its second plane (entry 2d + 1).
    TVec3f planeNormals[2 * headGroupCount];
    // Triangle corners as indexes into vertices; group g starts at groupStart[g].
    uint8_t indexes[indexCount] = {};
    int groupStart[groupCount] = {};

private:
    void buildOutline(int plane, const int32_t* lengths);
    void buildIndexes();
    void buildNormals();
};

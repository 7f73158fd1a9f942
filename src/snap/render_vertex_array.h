#pragma once
// TRenderVertexArray: the display figure of a snap meta, a list of coloured
// line segments drawn from a client-side array. Run A keeps its own colours in
// every state; run B follows it in the array and takes the highlight colour
// while the meta is hot or selected.
#include <memory>

class TLDLine;
class TMatrix;
class TPickRay;
class TPickRegion;

// One end of a segment: position, then colour (24 bytes).
struct TSnapMeshVertex {
    float x, y, z;
    float r, g, b;
};

class TRenderVertexArray {
public:
    // Draw states: hot below 0, plain 0, selected above 0.
    static constexpr int stateHot = -1;
    static constexpr int statePlain = 0;
    static constexpr int stateSelected = 1;
    static constexpr int verticesPerSegment = 2;

    // Sets the runs and reallocates the array to their segments (freed when empty).
    void resize(int runA, int runB);
    // Draws the segments 2 pixels wide, run B in the highlight colour of the state.
    void draw(int state) const;
    // Every segment against the ray under the matrix; a hit reports the hot
    // kind and the owner. True when a segment was taken.
    bool pick(TPickRay& ray, const TMatrix& matrix, int hotKind, TLDLine* owner) const;
    // Whether a segment end lies inside the region under the matrix.
    bool hitTestRegion(TPickRegion& region, const TMatrix& matrix) const;
    // The two vertices of a segment.
    TSnapMeshVertex* segment(int index) { return &vertices[static_cast<size_t>(index) * verticesPerSegment]; }
    const TSnapMeshVertex* segment(int index) const
    {
        return &vertices[static_cast<size_t>(index) * verticesPerSegment];
    }
    // Deletes the GL buffer object when there is one.
    void freeRenderData();

    std::unique_ptr<TSnapMeshVertex[]> vertices;
    int runA = 0;
    int runB = 0;
    int total = 0;
    unsigned glBuffer = 0;
};

#include "ldraw/lines/marker_shape.h"

namespace {

// In each plane the arms are walked in the same turning sense. In the plane's
// own 2D coordinates (p, q) the arms point along (0, 1), (1, 0), (0, -1), (-1, 0);
// p and q are the plane's two local axes.
constexpr int armDirs2D[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
// The 3D axes (0 X, 1 Y, 2 Z) behind p and q of each plane.
constexpr int planeAxes[TMarkerShape::planeCount][2] = {{1, 2}, {0, 2}, {0, 1}};
// The direction (length index) of each arm of each plane, in walking order.
constexpr int armDirection[TMarkerShape::planeCount][4] = {
    {mdPosZ, mdPosY, mdNegZ, mdNegY},
    {mdPosZ, mdPosX, mdNegZ, mdNegX},
    {mdPosY, mdPosX, mdNegY, mdNegX},
};
// The two planes in which a direction's head and segments are drawn.
constexpr int dirPlanes[3][2] = {{mpXY, mpXZ}, {mpXY, mpYZ}, {mpXZ, mpYZ}};

// Positions of one arm in the walk, before the outline is rotated to start at
// the first tip: the shaft up one side, the head, the shaft down the other side,
// then the centre corner toward the next arm.
enum TArmPos : int {
    apUp16 = 0, apUp12, apUp8, apHead1, apHeadMid, apHead3, apDown8, apDown12, apDown16, apCorner,
    apCount
};
constexpr int rotation = apHeadMid;   // the first arm's tip becomes vertex 0

int armOf(int plane, int dir)
{
    for (int arm = 0; arm < 4; arm++) {
        if (armDirection[plane][arm] == dir) return arm;
    }
    return -1;
}

// Index into TMarkerShape::vertices of an arm position (the corner of the arm
// before arm 0 wraps around).
uint8_t vertexIndex(int plane, int arm, int pos)
{
    const int walk = (arm * apCount + pos + TMarkerShape::outlineSize) % TMarkerShape::outlineSize;
    const int rotated = (walk - rotation + TMarkerShape::outlineSize) % TMarkerShape::outlineSize;
    return static_cast<uint8_t>(plane * TMarkerShape::outlineSize + rotated);
}

// Every triangle turns the same way in its plane, so that its winding agrees
// with the normal it is drawn with (-X, +Y and -Z for the body).
class TIndexWriter {
public:
    explicit TIndexWriter(uint8_t* out) : out(out) {}
    void triangle(uint8_t a, uint8_t b, uint8_t c)
    {
        out[pos++] = a;
        out[pos++] = b;
        out[pos++] = c;
    }
    int pos = 0;

private:
    uint8_t* out;
};

void writeHead(TIndexWriter& w, int plane, int arm)
{
    auto v = [&](int pos) { return vertexIndex(plane, arm, pos); };
    w.triangle(v(apUp8), v(apHead1), v(apHeadMid));
    w.triangle(v(apDown8), v(apUp8), v(apHeadMid));
    w.triangle(v(apHead3), v(apDown8), v(apHeadMid));
}

void writeSegment(TIndexWriter& w, int plane, int arm, bool outer)
{
    auto v = [&](int pos) { return vertexIndex(plane, arm, pos); };
    const int inUp = outer ? apUp12 : apUp16;
    const int outUp = outer ? apUp8 : apUp12;
    const int outDown = outer ? apDown8 : apDown12;
    const int inDown = outer ? apDown12 : apDown16;
    w.triangle(v(inUp), v(outUp), v(outDown));
    w.triangle(v(inUp), v(outDown), v(inDown));
}

void writeBody(TIndexWriter& w, int plane)
{
    for (int arm = 0; arm < 4; arm++) {
        const uint8_t before = vertexIndex(plane, arm - 1, apCorner);
        const uint8_t after = vertexIndex(plane, arm, apCorner);
        w.triangle(before, vertexIndex(plane, arm, apUp16), vertexIndex(plane, arm, apDown16));
        w.triangle(before, vertexIndex(plane, arm, apDown16), after);
    }
    const uint8_t c0 = vertexIndex(plane, 0, apCorner);
    const uint8_t c1 = vertexIndex(plane, 1, apCorner);
    const uint8_t c2 = vertexIndex(plane, 2, apCorner);
    const uint8_t c3 = vertexIndex(plane, 3, apCorner);
    w.triangle(c0, c1, c2);
    w.triangle(c0, c2, c3);
}

}  // namespace

int TMarkerShape::trianglesOf(int group)
{
    if (group < headGroupCount) return headTriangles;
    if (group < headGroupCount + segmentGroupCount) return segmentTriangles;
    return bodyTriangles;
}

void TMarkerShape::rebuild(const int32_t* lengths, bool withIndexes)
{
    for (int plane = 0; plane < planeCount; plane++) buildOutline(plane, lengths);
    if (withIndexes) buildIndexes();
    buildNormals();
}

void TMarkerShape::buildOutline(int plane, const int32_t* lengths)
{
    for (int arm = 0; arm < 4; arm++) {
        const float dp = float(armDirs2D[arm][0]);
        const float dq = float(armDirs2D[arm][1]);
        // The side the walk comes up on: the arm direction turned a quarter
        // toward the previous arm.
        const float sp = -dq;
        const float sq = dp;
        const int dir = armDirection[plane][arm];
        const float len = float(lengths[dir]);
        const bool positive = (dir & 1) != 0;
        // (distance along the arm, offset to the up side) of each arm position.
        const float at[apCount][2] = {
            {len - 16, 2}, {len - 12, 2}, {len - 8, 2},
            {positive ? len - 8 : len, 4}, {positive ? len : len - 6, 0}, {positive ? len - 8 : len, -4},
            {len - 8, -2}, {len - 12, -2}, {len - 16, -2},
            {2, -2},
        };
        for (int pos = 0; pos < apCount; pos++) {
            const float p = dp * at[pos][0] + sp * at[pos][1];
            const float q = dq * at[pos][0] + sq * at[pos][1];
            float xyz[3] = {0.0f, 0.0f, 0.0f};
            xyz[planeAxes[plane][0]] = p;
            xyz[planeAxes[plane][1]] = q;
            vertices[vertexIndex(plane, arm, pos)].set(xyz[0], xyz[1], xyz[2]);
        }
    }
}

void TMarkerShape::buildIndexes()
{
    TIndexWriter w(indexes);
    int group = 0;
    for (int dir = 0; dir < headGroupCount; dir++) {
        groupStart[group++] = w.pos;
        for (int plane : dirPlanes[dir / 2]) writeHead(w, plane, armOf(plane, dir));
    }
    for (int j = 0; j < segmentGroupCount; j++) {
        groupStart[group++] = w.pos;
        const int dir = j / 2;
        for (int plane : dirPlanes[dir / 2]) writeSegment(w, plane, armOf(plane, dir), j % 2 == 0);
    }
    groupStart[group] = w.pos;
    for (int plane = 0; plane < planeCount; plane++) writeBody(w, plane);
}

void TMarkerShape::buildNormals()
{
    for (int dir = 0; dir < headGroupCount; dir++) {
        for (int k = 0; k < 2; k++) {
            // The first triangle of the head in its k-th plane.
            const uint8_t* tri = indexes + groupStart[dir] + 9 * k;
            planeNormals[2 * dir + k].setTriNormal(vertices[tri[0]], vertices[tri[1]], vertices[tri[2]]);
        }
    }
}

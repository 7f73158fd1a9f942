#pragma once
// TSnapMeshWriter: writes the segments of a snap meta's figure into the two
// runs of its vertex array, or only counts them when made without one. A
// meta's count of segments is its filling run through a counting writer, so
// the array is always sized to exactly what the filling writes.
#include <vector>

#include "base/vec3d.h"
#include "base/vec4f.h"

class TRenderVertexArray;

// The runs of a figure: A keeps its colours, B takes the highlight colour.
enum TSnapMeshRun : int { smrA = 0, smrB = 1, smrCount };

class TSnapMeshWriter {
public:
    // Counts without writing.
    TSnapMeshWriter() = default;
    // Writes run A from segment 0 and run B from the end of run A.
    explicit TSnapMeshWriter(TRenderVertexArray& mesh);

    void add(int run, const TVec3d& p0, const TVec3d& p1, const TVec4f& colour);
    // The closed outline through the points.
    void ring(int run, const std::vector<TVec3d>& points, const TVec4f& colour);
    // One segment per point, from the point by the offset.
    void bodyLines(int run, const std::vector<TVec3d>& points, const TVec3d& offset, const TVec4f& colour);
    // Two segments through the centre, along X and along Z.
    void cross(int run, const TVec3d& centre, double halfLength, const TVec4f& colour);
    // Per axis with a length above 0, in the axis colour: the axis line from
    // -length to +length (run B) unless left out, and an arrow head of two
    // segments at +length (run A).
    void axisArrows(bool withoutAxisLines, double lengthX, double lengthY, double lengthZ);

    int count[smrCount] = {0, 0};

private:
    TRenderVertexArray* mesh = nullptr;
};

// The corners of a regular polygon of the radius around the Y axis at height
// y, moved by the offset; the first corner lies on +X.
std::vector<TVec3d> snapPolygon(int corners, double radius, double y, const TVec3d& offset);
// The same points moved along Y.
std::vector<TVec3d> snapShiftedY(const std::vector<TVec3d>& points, double dy);

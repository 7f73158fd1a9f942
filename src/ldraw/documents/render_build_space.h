#pragma once
// TRenderBuildSpace: what a render mesh needs only while it is being filled
// and finished: the welders, the polygons with their corners, the line
// vertices and the donor meshes waiting to be merged. The mesh owns it from
// the start of a build to the end of its finalisation.
#include <memory>
#include <vector>

#include "base/matrix.h"
#include "base/point_welder.h"
#include "base/point_welder_2f.h"
#include "base/vec3f.h"
#include "library/ldraw_color_ref.h"

class TRenderData;
class TRenderGroup;

class TRenderBuildSpace {
public:
    // Texture coordinates that differ by less than this are one coordinate.
    static constexpr int texWeldScale = 65535;
    static constexpr double texWeldTolerance = 0.0001;

    struct TPolygon {
        TVec3f normal;          // flat unit normal of the first three points
        TRenderGroup* group;
        int firstCorner;
        int cornerCount;        // 3 or 4
    };
    struct TCorner {
        int vertex;
        int polygon;
    };
    struct TDonor {
        TMatrix matrix;
        bool hasColour;
        TLDrawColorRef colour;
        bool reverse;
        const TRenderData* mesh;   // not owned
    };

    // The welded point of the position; a new one gets empty vertex slots.
    int weldPoint(const TVec3f& position)
    {
        int point;
        if (welder.add(position, point)) {
            pointVertex.push_back(-1);
            pointLineVertex.push_back(-1);
        }
        return point;
    }

    TPointWelder welder;
    TPointWelder2f texWelder{texWeldScale, texWeldTolerance};
    // Per welded point: its vertex and its line vertex, -1 until made.
    std::vector<int> pointVertex;
    std::vector<int> pointLineVertex;
    // Per vertex: its welded point and its normal.
    std::vector<int> vertexPoint;
    std::vector<TVec3f> vertexNormal;
    // Per vertex after texture coordinates: its welded texture pair (-1 none).
    std::vector<int> vertexTexPair;
    std::vector<TPolygon> polygons;
    std::vector<TCorner> corners;
    // Per line vertex: its welded point.
    std::vector<int> lineVertexPoint;
    // Two line vertices per edge, four per conditional line (line points first).
    std::vector<int> edges;
    std::vector<int> condLines;
    // Written so far without indexing.
    int rawVertices = 0;
    int rawLineVertices = 0;
    std::vector<TDonor> donors;
};

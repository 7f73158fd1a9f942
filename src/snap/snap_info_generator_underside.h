#pragma once
// The flat geometry of a part's underside, and the stud grid cells a stud
// enters from below. The snap info generator keeps, for every file, the face
// edges and faces that lie in the faces of the file's extent; those in a
// part's bottom plane then tell where its underside is open (a stud fits in)
// and where its rim or walls close it round.
#include <vector>

// An edge lying in a horizontal plane, by its X and Z.
struct TFlatSegment {
    double a[2] = {0, 0};
    double b[2] = {0, 0};
};

// A face lying in a horizontal plane: a triangle or a (convex) quad, by X and Z.
struct TFlatFace {
    int corners = 0;
    double at[4][2] = {};
};

// What lies in one horizontal plane.
struct TFlatPlane {
    std::vector<TFlatSegment> segments;
    std::vector<TFlatFace> faces;
};

// An edge and a (triangle or convex quad) face in space.
struct TSpaceEdge {
    double a[3] = {0, 0, 0};
    double b[3] = {0, 0, 0};
};
struct TSpaceFace {
    int corners = 0;
    double at[4][3] = {};
};

// A cell centre on the stud grid, by X and Z.
struct TGridCell {
    double x = 0;
    double z = 0;
};

// The centres of the stud grid cells (20 units, one centre at gridX, gridZ)
// inside the plane's outline where a stud fits in: open there (no face of the
// plane covers the centre), closed round (an edge met going from the centre
// along +X, -X, +Z and -Z, or along a line 5 to either side: a gap narrower
// than a stud between a tube and the rim does not open a side) and with room
// for a stud between the nearest edges across the centre. A centre past the
// plane's edges (a wedge's cut-away corner) has no edge on its outer side.
std::vector<TGridCell> openUndersideCells(const TFlatPlane& bottom, double gridX, double gridZ);

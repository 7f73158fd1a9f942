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
// than a stud between a tube and the rim does not open a side), with room
// for a stud between the nearest edges across the centre, held by walls or
// tubes touching a stud there from two sides, and no face of the plane
// reaching into the stud. A centre past the plane's edges (a wedge's
// cut-away corner) has no edge on its outer side.
std::vector<TGridCell> openUndersideCells(const TFlatPlane& bottom, double gridX, double gridZ);

// What of the edges and faces lies in the horizontal plane at height.
TFlatPlane levelPlane(const std::vector<TSpaceEdge>& edges, const std::vector<TSpaceFace>& faces, double height);

// A part's height, top and bottom (Y grows downwards), and how far a stud
// reaches into it.
struct TUndersideSpan {
    double top = 0;
    double bottom = 0;
    double studDepth = 0;
};

// A cell centre of a level the underside steps up to.
struct TSteppedCell {
    double x = 0;
    double level = 0;
    double z = 0;
};

// Where a part's underside is open to a stud: the cells of its bottom and of
// the levels it steps up to, on one stud grid (through grid, by X and Z).
struct TUndersideCells {
    std::vector<TGridCell> bottom;
    std::vector<TSteppedCell> stepped;
    double grid[2] = {0, 0};
    // The grid is the extent's, half a cell off the studs on top.
    bool offStudGrid = false;
};

// The open stud grid cells of the levels above the bottom where a part's
// underside steps up (a bracket's plate above the flange that hangs below
// it, the plate-high middle of a curved wedge): open and closed round at
// that level as a bottom's cells are, under a ceiling a stud's depth up, as
// a plate's underside is, and with nothing of the part below the level
// within a stud's radius of the centre, down to the bottom: the part below
// stands there. Levels a stud's depth from the top and the bottom at least.
std::vector<TSteppedCell> steppedUndersideCells(const std::vector<TSpaceEdge>& edges,
                                                const std::vector<TSpaceFace>& faces, const TUndersideSpan& span,
                                                double gridX, double gridZ);

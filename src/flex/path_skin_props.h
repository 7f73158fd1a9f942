#pragma once
// TPathSkinProps: how copies of a donor part are laid along a path: the
// donor's orientation and size, its centring and placement, and the size,
// count, grouping and merging of the segments. The donor's name and colour are
// not part of it.
#include "base/length.h"
#include "base/matrix.h"

// Centring of the donor (donCen).
enum TSkinDonorCentre : int { sdcPartCen = 0, sdcAbsCen = 1, sdcAbsYCen = 2, sdcAbsXZCen = 3 };
// Final scaling (donFinScale).
enum TSkinFinalScale : int { sfsFitDon2Seg = 0, sfsSegMerge = 1, sfsNone = 2 };
// Placement of the donor copies (donPlace); unknown marks a value that could not be read.
enum TSkinPlacement : int { spRefsStat = 0, spRefsDyn = 1, spDeform = 2, spUnknown = 3 };
// Edge lines removed at segment joints (segsEdgeDelKind).
enum TSkinEdgeDelete : int { sedKeepFirstLeft = 0, sedKeepLastRight = 1, sedKeepAll = 2 };

class TPathSkinProps {
public:
    // Negative sizes, counts and groups take their defaults; merge angles
    // below 0 become 0 without counting. True when nothing counted.
    bool autoCorrect();

    TMatrix donOri;
    TLength donYSize{TLength::percent, 100};
    TLength segSize{TLength::percent, 100};
    TLength segSizeTol{TLength::percent, 5};
    int segsCnt = 0;
    int segsGrp = 0;
    int segsMaxMerge = 1;
    double segsMrgAng = 0;
    double segsMrgRollAng = 0;
    int segsEdgeDelKind = sedKeepFirstLeft;
    int donCen = sdcAbsCen;
    int donFinScale = sfsFitDon2Seg;
    TLength donCenYOfs{TLength::ldu, 0};
    int donPlace = spRefsStat;
    bool donInline = false;
    double donYAlign = 0;
};

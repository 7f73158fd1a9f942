#pragma once
// The generated LDraw block of a path part, the content other LDraw programs
// show in place of the path: comments on the path's length and problems, a
// file type and BFC line, the credits of the parts whose lines it copies, the
// caps, and the skins' segments: references to their donor parts, or, for
// a skin that bends its donor, the bent donor's own geometry. Skins in
// a fixed colour go into sub-parts of their own, one per colour, which the
// main block references in that colour, so their edges take that colour's
// edge colour; the main block holds the skins in the inherited colour 16.
#include <vector>

#include "flex/path_segments.h"

class TLogFileSection;
class TPath;
class TRenderData;
class TVNKPathSkinMetaLine;

// A skin as its generated lines see it after a layout.
struct TPathSkinOutput {
    const TVNKPathSkinMetaLine* line = nullptr;
    bool donorReady = false;     // the donor part was found and built
    bool meshCertified = false;  // the skin's generated mesh is BFC-usable
    TPathDonorBox donorBox;      // the donor's box under donOri
    const TRenderData* donorMesh = nullptr;  // what a bending skin bends; not owned
};

// The result of a path's layout that its generated block is written from.
struct TPathOutput {
    std::vector<TPathSkinOutput> skins;  // in line order
    std::vector<TPathSegment> segments;  // their skin indexes skins
    double curveLength = 0;
    double drawnLength = 0;
};

// The colour codes of the skins in order of first use, 16 first (added when
// no skin uses it): one block per code, every code after the first in a
// sub-part of its own.
std::vector<int> pathBlockColours(const std::vector<TPathSkinOutput>& skins);

// Writes the block at the path's write position through its line writers
// (the path's lists must be fresh); nothing without skins. The log (may be
// null) is told of the start and of the number of lines written.
void writePathLDraw(TPath& path, const TPathOutput& output, TLogFileSection* log);

#pragma once
// TPathSkinMesh: the generated mesh of one path skin: a copy of its donor's
// mesh placed on every segment of the skin (bent along the segment when the
// skin deforms its donor), or, while the skin has no ready donor, a line
// along each segment (white and blue in turn, so the segments can be told
// apart). The placements of the placed copies are kept for the exports that
// reference the donor instead of copying it.
//
// Built on the worker thread that prepares the path part; no GL call is made.
#include <memory>
#include <vector>

#include "base/matrix.h"

class TLDSubFile;
class TLogContext;
class TPathSkinDonor;
class TPathSkinProps;
class TRenderData;
struct TPathSegment;

// The colours of the lines of segments without a donor, by segment index.
constexpr int pathBareSegmentColourOdd = 15;
constexpr int pathBareSegmentColourEven = 1;

class TPathSkinMesh {
public:
    TPathSkinMesh();
    TPathSkinMesh(const TPathSkinMesh&) = delete;
    TPathSkinMesh& operator=(const TPathSkinMesh&) = delete;
    ~TPathSkinMesh();

    // Drops the mesh and the placements.
    void release();
    // Begins the mesh of the path's sub-file for count segments; false for an
    // unknown placement or when the mesh cannot be begun (nothing is then built).
    bool start(TLDSubFile* owner, int count, const TPathSkinProps& props, const TPathSkinDonor& donor,
               TLogContext* log);
    // Adds segments[index] (the path's segments, whose neighbours a bent
    // copy looks into at its joints) in the skin's colour code.
    void addSegment(const std::vector<TPathSegment>& segments, int index, const TPathSkinProps& props,
                    TPathSkinDonor& donor, int colourCode, TLogContext* log);
    // Ends the build; false when the mesh could not be finished (it is then dropped).
    bool finish();
    bool isStarted() const;

    std::unique_ptr<TRenderData> mesh;
    // Where each donor copy went, in segment order.
    std::vector<TMatrix> placements;
    // Rises whenever the mesh is dropped or begun anew.
    int generation = -1;
};

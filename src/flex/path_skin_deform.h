#pragma once
// Bending a skin's donor along one segment of its path (donPlace deform):
// every primitive of the donor's mesh is copied, and each of its points is
// moved by where it lies along the donor: the donor's cross-section at that
// height lands on the segment's chord at the matching fraction, turned by the
// frame interpolated between the segment's start and end frames. Because
// neighbouring segments share their joint frames and points, the bent copies
// meet without gaps or kinks.
//
// At the joints the donor's face outlines (edge and conditional lines lying
// in the start or end face) would be drawn twice; segsEdgeDelKind decides
// which segment keeps them. Conditional lines in a face look into the
// neighbouring segment for their control points, so the joint's line shows
// exactly when the bent surface turns away there. Quads that the bend makes
// non-flat are split into two triangles, with a conditional line on the cut.
//
// The same bending feeds the skin's render mesh and the generated LDraw
// lines, so what the view shows is what a save writes.
#include <functional>
#include <vector>

#include "base/matrix.h"

class TGeomPrimitive;
class TLDrawColorRef;
class TLogContext;
class TPathSkinProps;
class TRenderData;
struct TPathSegment;

// The face lines one segment drops.
struct TPathFaceLineDrops {
    bool start = false;
    bool end = false;
};
// By segsEdgeDelKind, for the segment at index of count: keepFirstLeft keeps
// the start-face lines of the first segment only (every other start face
// is a joint, whose lines the segment before draws); keepLastRight keeps the
// end-face lines of the last segment only (the segment behind draws a
// joint's lines); keepAll drops none.
TPathFaceLineDrops pathFaceLineDrops(int edgeDelKind, int index, int count);

// Receives each bent primitive.
using TPathPrimitiveSink = std::function<void(const TGeomPrimitive&)>;

// One skin's bending: its donor mesh, the donor transform for the segment
// (pathDonorTransform for its length), the skin's settings, whether the
// copy is mirrored (its windings are then reversed) and the colour that
// inherited primitives take (none: they stay inherited).
struct TPathDeformJob {
    const TRenderData* donor = nullptr;
    TMatrix donorTransform;
    const TPathSkinProps* props = nullptr;
    bool mirrored = false;
    const TLDrawColorRef* colour = nullptr;
};

// Copies every primitive of the donor mesh, group by group, bent along
// segments[index], into the sink. Without a donor mesh nothing is added and
// an error is logged: a deforming skin is only bent once its donor is ready.
void pathDeformDonor(const TPathDeformJob& job, const std::vector<TPathSegment>& segments, int index,
                     const TPathPrimitiveSink& sink, TLogContext* log);

// Whether the quad's two halves (p0 p1 p2 and p2 p3 p0) turn apart far
// enough to be split.
bool pathQuadNeedsSplit(const TGeomPrimitive& quad);

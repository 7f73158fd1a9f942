#pragma once
// The segments of a path's skins along its sampled curve:
// - placing: every skin group lays its segments one after the other, the
//   skins of a group taking turns until each has used its count;
// - building: the segments get their ends and frames, nearly straight runs of
//   one skin merge into longer segments, and every segment gets a start and
//   an end frame shared with its neighbours, so bends stay continuous;
// - the donor transform that sizes and centres a skin's donor part for one
//   segment, and the placement of a donor copy referenced on a segment.
// Skins are named by their index in the path handler's skin list; their
// settings are plain TPathSkinProps records in that order. Frames have their
// -Y axis along the path; a donor part is modelled along Y with its start
// towards +Y.
#include <vector>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "flex/path_curve_status.h"
#include "flex/path_skin_props.h"

class TPathCurve;
class TPathSkinGroup;

// One placed segment.
struct TPathSegment {
    int skin = -1;         // the skin whose donor fills it
    double startPos = 0;   // arc positions on the curve, LDraw units
    double endPos = 0;
    TVec3d startPoint;     // the curve points at those positions
    TVec3d endPoint;
    TVec3d chord;          // endPoint - startPoint
    TMatrix startFrame;    // orientation at the start joint
    TMatrix ownFrame;      // of the segment itself, -Y along the chord
    TMatrix endFrame;      // orientation at the end joint

    double length() const { return endPos - startPos; }
    // The points and chord at the segment's positions on the curve.
    void setEnds(const TPathCurve& curve);
};

// Appends the group's segments from the running position on, which advances
// past them.
void placeGroupSegments(const TPathSkinGroup& group, double& position, std::vector<TPathSegment>& segments);
// The segments of all groups in order, from position 0.
std::vector<TPathSegment> placeSegments(const std::vector<TPathSkinGroup>& groups);

// The lower bounds of the merge limits, in degrees.
constexpr double pathMinMergeAngle = 1;
constexpr double pathMinMergeRollAngle = 5;
// Below this distance from the curve's end a path counts as drawn to its end.
constexpr double pathFullLengthTolerance = 0.1;

struct TPathSegmentCounts {
    int beforeMerging = 0;
    int afterMerging = 0;
};
// Gives the placed segments their ends and frames on the curve and merges
// nearly straight runs of one skin (skins[segment.skin] holds its settings).
// drawnLength is how far the segments reach; when it falls short of the
// curve's end, the last end frame is the curve's frame there. Segments whose
// ends coincide are warned of in the status (when given).
TPathSegmentCounts buildSegmentList(const TPathCurve& curve, const std::vector<TPathSkinProps>& skins,
                                    double drawnLength, std::vector<TPathSegment>& segments,
                                    TPathStatus* status);

// The box of a donor part's mesh under its donOri.
struct TPathDonorBox {
    TVec3d minimum;
    TVec3d maximum;

    TVec3d centre() const { return (minimum + maximum) * 0.5; }
    double height() const { return maximum.y - minimum.y; }
};

// The transform of a skin's donor for a segment of the length: donOri, the
// donor scaled along Y as donFinScale asks, and its centring point (donCen,
// shifted by donCenYOfs) moved to the origin. A donor point p lands at p x D.
// A donor without height is not scaled.
TMatrix pathDonorTransform(const TPathSkinProps& skin, const TPathDonorBox& box, double segmentLength);

// Whether the donor copies under the transform are mirrored: only a
// winding-certified mesh knows.
bool pathDonorMirrored(bool windingCertified, const TMatrix& donorTransform);

// Where a referenced donor copy goes on the segment: the donor transform,
// the segment's frame (its own frame for refsStat, for refsDyn its start and
// end frames turned into each other as far as donYAlign says), then the
// point donYAlign names (-1 start, 0 middle, 1 end) on the chord.
TMatrix pathReferencePlacement(const TPathSkinProps& skin, const TMatrix& donorTransform,
                               const TPathSegment& segment);

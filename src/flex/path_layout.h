#pragma once
// TPathLayout: everything a path part derives from its meta lines on every
// preparation, in the order it is made:
// - the curve: the centre line sampled evenly (its step, length, samples and
//   orientation key frames) through the PATH_POINT lines;
// - the length: the PATH_LENGTH line chosen for the curve's length plus the
//   caps' extras, which sets the target the skins must fill;
// - the fit: the PATH_SKIN lines grouped, resolved against their donors'
//   heights (the native length), scaled to the target or cut short;
// - the segments placed along the curve, with their frames, nearly straight
//   runs merged;
// - the status: every message of the steps, and whether the part could be
//   made at all.
// The steps read plain records (TPathLayoutInput), which pathLayoutInput
// gathers from a path handler's lists. Lengths are LDraw units.
#include <vector>

#include "flex/path_curve.h"
#include "flex/path_curve_status.h"
#include "flex/path_length_fit.h"
#include "flex/path_sampling.h"
#include "flex/path_segments.h"
#include "flex/path_skin_props.h"
#include "ldraw/documents/drag_preview.h"

class TPath;

// One skin as the layout reads it: its settings and the Y extent of its donor
// mesh under donOri (0 while the donor is not known).
struct TPathLayoutSkin {
    TPathSkinProps props;
    double donorHeight = 0;
};

// What a layout is made from.
struct TPathLayoutInput {
    std::vector<TPathCurvePoint> points;
    bool looped = false;
    double curveStep = 0;
    std::vector<TPathCapSpec> caps;
    int displayKind = pldMm;
    int displayLenCor = 0;
    std::vector<TPathLengthSpec> lengths;
    std::vector<TPathLayoutSkin> skins;
};

// The path's lists as plain records, its points placed as the dragged lines
// say; every donor height 0 (the caller knows its donors). The lists must be
// fresh.
TPathLayoutInput pathLayoutInput(const TPath& path, const TDraggedLines& dragged = TDraggedLines());

class TPathLayout {
public:
    // Empties everything; the step becomes curveStep, at least TPathCurve::minStep.
    void reset(double curveStep);

    // ---- The steps, each adding its messages to status ----
    // Samples the curve; false when the points make none (too few, a lone
    // bezier point in a loop, no length), the layout then stays empty.
    bool calcCurve(const TPathLayoutInput& input);
    // Chooses the length constraint and sets the target.
    void selectLength(const TPathLayoutInput& input);
    // Groups and fits the skins to the target, places the segments and
    // builds the segment list.
    void layoutSkins(const TPathLayoutInput& input);

    // All steps from reset on; false when there is no curve.
    bool build(const TPathLayoutInput& input);

    // The segments of the skin (index into the input's skins).
    int segmentCount(int skin) const;
    // Whether the segments leave the end of the curve uncovered.
    bool leavesCurveUncovered() const;

    // step, curveLength, samples, keyFrames, keyFrameLengths.
    TPathCurve curve;
    // targetLength, fixedLength, fillLength, nativeLength, drawnLength,
    // scaledLength and the skin groups.
    TPathLengthFit fit;
    // The chosen length constraint: its index in the input's lengths, -1 for none.
    int lengthIndex = -1;
    // The placed segments after merging, in path order.
    std::vector<TPathSegment> segments;
    TPathSegmentCounts counts;
    TPathStatus status;
};

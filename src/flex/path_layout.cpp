/*
 * Turns a path's meta lines into a sampled curve, a target length and placed segments.
 * pathLayoutInput copies the lines into plain records, and TPathLayout::build runs reset,
 * calcCurve, selectLength and layoutSkins over them in that order. Each step reads what the
 * earlier ones left in the members: the curve's length decides the target kept in fit, and the
 * fitted skin groups are then placed along the curve. Messages gather in status on the way.
 */
#include "flex/path_layout.h"

#include <cstdio>
#include <string>

#include "base/logger.h"
#include "flex/path.h"
#include "flex/vnk_path_cap_meta_line.h"
#include "flex/vnk_path_content_meta_line.h"
#include "flex/vnk_path_length_meta_line.h"
#include "flex/vnk_path_point_meta_line.h"
#include "flex/vnk_path_skin_meta_line.h"

namespace {

std::string segmentCountText(const TPathSegmentCounts& counts)
{
    char out[160];
    if (counts.afterMerging == counts.beforeMerging)
        std::snprintf(out, sizeof(out), "Curve has %i segments.", counts.afterMerging);
    else
        std::snprintf(out, sizeof(out), "Curve has %i segments (Some of the original %i have been merged).",
                      counts.afterMerging, counts.beforeMerging);
    return out;
}

}  // namespace

TPathLayoutInput pathLayoutInput(const TPath& path, const TDraggedLines& dragged)
{
    TPathLayoutInput input;
    // Without a content line the record keeps its defaults: an open path with a step of 0, which
    // TPathLayout::reset raises to the minimum.
    if (const TVNKPathContentMetaLine* content = path.getContentMeta()) {
        input.looped = content->looped;
        input.curveStep = content->curveStep;
        input.displayKind = content->displayKind;
        input.displayLenCor = content->displayLenCor;
    }
    for (const TVNKPathPointMetaLine* point : path.points) {
        input.points.push_back({point->props, dragged.placed(point, point->posOri)});
    }
    for (const TVNKPathCapMetaLine* cap : path.caps) input.caps.push_back({cap->group, cap->extraLen});
    for (const TVNKPathLengthMetaLine* length : path.lengthMetas) input.lengths.push_back(length->spec());
    for (const TVNKPathSkinMetaLine* skin : path.skins) input.skins.push_back({skin->props, 0});
    return input;
}

void TPathLayout::reset(double curveStep)
{
    curve.reset(curveStep);
    fit = TPathLengthFit();
    lengthIndex = -1;
    segments.clear();
    counts = TPathSegmentCounts();
    status = TPathStatus();
}

bool TPathLayout::calcCurve(const TPathLayoutInput& input)
{
    const TPathStatus sampled =
        sampleCurve(input.points, calcPathGeometry(input.points, input.looped), input.looped, input.curveStep, curve);
    // Appended before the test, so the reason for a failure reaches the caller as well.
    status.append(sampled);
    if (sampled.ok()) return true;
    // A curve that failed half-way is no curve.
    curve.reset(input.curveStep);
    return false;
}

void TPathLayout::selectLength(const TPathLayoutInput& input)
{
    const TPathLengthExtras extras = pathLengthExtras(input.caps, input.displayKind, input.displayLenCor);
    const TPathLengthChoice choice =
        selectLengthConstraint(input.lengths, curve.curveLength, extras.total(), status);
    lengthIndex = choice.index;
    // Kept in fit because layoutSkins reads it from there.
    fit.targetLength = choice.targetLength;
}

void TPathLayout::layoutSkins(const TPathLayoutInput& input)
{
    std::vector<TPathSkinSpec> specs;
    // Both lists keep the order of input.skins, so one skin number fits them and the input alike.
    std::vector<TPathSkinProps> props;
    for (const TPathLayoutSkin& skin : input.skins) {
        specs.push_back(TPathSkinSpec::resolve(skin.props, skin.donorHeight));
        props.push_back(skin.props);
    }
    status.append(fit.layout(specs, fit.targetLength));
    segments.clear();
    counts = TPathSegmentCounts();
    // Without skins there are no groups: the segments stay empty and drawnLength stays 0.
    if (fit.skinGroups.empty()) return;
    segments = placeSegments(fit.skinGroups);
    counts = buildSegmentList(curve, props, fit.drawnLength, segments, &status);
    status.add(logLevelInfo, pscSegmentCount, segmentCountText(counts));
}

bool TPathLayout::build(const TPathLayoutInput& input)
{
    reset(input.curveStep);
    if (!calcCurve(input)) return false;
    selectLength(input);
    layoutSkins(input);
    return true;
}

int TPathLayout::segmentCount(int skin) const
{
    int count = 0;
    // Runs merged into one segment count once, as the list is read after merging.
    for (const TPathSegment& segment : segments) count += segment.skin == skin ? 1 : 0;
    return count;
}

// Also true when the target is shorter than the curve by more than the tolerance, as drawnLength
// does not go beyond the target.
bool TPathLayout::leavesCurveUncovered() const
{
    return fit.drawnLength < curve.curveLength - pathFullLengthTolerance;
}

/*
 * Lays skin segments end to end along a sampled curve, merges nearly straight runs and works out
 * the transforms that put donor parts on them. placeSegments only hands out skins and arc
 * positions; buildSegmentList then reads the points and frames from the curve, merges, and
 * recalculates, since a merged segment has a new chord. Joint frames come last because those
 * between segments are mixed from the own frames of both neighbours. pathDonorTransform fits the
 * donor to a segment's length, and pathReferencePlacement takes that matrix on to the segment's
 * place on the curve.
 */
#include "flex/path_segments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/length.h"
#include "flex/path_curve.h"
#include "flex/path_length_fit.h"
#include "flex/path_sampling.h"

namespace {

constexpr double degreesPerRadian = 180 / std::numbers::pi;

// The unsigned angle between two directions in degrees; 0 when either has no length.
double degreesBetween(const TVec3d& a, const TVec3d& b)
{
    // atan2 takes the vectors unnormalized and stays precise at small angles, where an arc cosine
    // would not.
    return std::atan2(a.cross(b).length(), a.dot(b)) * degreesPerRadian;
}

// How the Y components of a frame's axes lie: what the roll test compares.
TVec3d secondColumn(const TMatrix& m)
{
    // With the axes in rows, turning a frame about the model's Y axis leaves this column
    // unchanged, so a level bend doesn't count as roll.
    return {m.m[1], m.m[5], m.m[9]};
}

const TPathSkinProps& skinOf(const std::vector<TPathSkinProps>& skins, int skin)
{
    static const TPathSkinProps defaults;
    return skin >= 0 && skin < static_cast<int>(skins.size()) ? skins[skin] : defaults;
}

// The segment a run of merges started from, and the limits its skin sets.
struct TMergeReference {
    int skin = -1;
    TVec3d chord;
    TVec3d column;
    double maxAngle = pathMinMergeAngle;
    double maxRollAngle = pathMinMergeRollAngle;
    int maxMerge = 1;
    int count = 1;
    bool allowed = true;

    void take(const TPathSegment& segment, const TPathSkinProps& props)
    {
        skin = segment.skin;
        chord = segment.chord;
        column = secondColumn(segment.ownFrame);
        maxAngle = std::max(props.segsMrgAng, pathMinMergeAngle);
        maxRollAngle = std::max(props.segsMrgRollAng, pathMinMergeRollAngle);
        maxMerge = props.segsMaxMerge;
        count = 1;
        allowed = true;
    }

    bool accepts(const TPathSegment& segment) const
    {
        // Angles are measured against the first segment of the run, not the previous one, so a
        // slow bend still ends it: with a limit of 5 degrees, chords at 0, 2, 4 and 6 merge up to
        // the 4. A maxMerge of 0 means no limit, and 1 merges nothing.
        return allowed && (maxMerge == 0 || count < maxMerge) &&
               degreesBetween(segment.chord, chord) < maxAngle &&
               degreesBetween(secondColumn(segment.ownFrame), column) < maxRollAngle;
    }

    // After a merge: a run that reached the limit ends, and the next segment starts a new one.
    void merged()
    {
        ++count;
        if (maxMerge > 0 && count >= maxMerge) {
            count = 1;
            allowed = false;
        }
    }
};

void calcOwnFrames(const TPathCurve& curve, std::vector<TPathSegment>& segments, TPathStatus* status)
{
    for (TPathSegment& segment : segments) {
        segment.setEnds(curve);
        segment.ownFrame = curve.segmentFrame(segment.startPos, segment.chord, status);
    }
}

// Merges each segment that continues its reference nearly straight into the one before it.
void mergeStraightRuns(const std::vector<TPathSkinProps>& skins, std::vector<TPathSegment>& segments)
{
    if (segments.empty()) return;
    std::vector<TPathSegment> kept;
    kept.reserve(segments.size());
    TMergeReference reference;
    reference.take(segments.front(), skinOf(skins, segments.front().skin));
    kept.push_back(segments.front());
    for (size_t i = 1; i < segments.size(); ++i) {
        const TPathSegment& segment = segments[i];
        if (segment.skin == reference.skin && reference.accepts(segment)) {
            // startPos, skin and ownFrame stay those of the run's first segment, and reference
            // keeps its unmerged chord for the next comparison.
            TPathSegment& before = kept.back();
            before.endPos = segment.endPos;
            before.endPoint = segment.endPoint;
            before.chord = before.endPoint - before.startPoint;
            reference.merged();
            continue;
        }
        reference.take(segment, skinOf(skins, segment.skin));
        kept.push_back(segment);
    }
    segments = std::move(kept);
}

// The curve's frame where the segments end: its last key frame when they
// reach its end, else the frame of the stretch that follows them.
TMatrix lastEndFrame(const TPathCurve& curve, double drawnLength, TPathStatus* status)
{
    if (drawnLength >= curve.curveLength - pathFullLengthTolerance)
        return curve.keyFrames.empty() ? TMatrix() : curve.keyFrames.back();
    // Beyond the drawn part there is no segment to take a chord from, so one curve step ahead
    // serves, cut off at the curve's end.
    const double end = std::min(drawnLength + curve.step, curve.curveLength);
    const TPathCurve::TSegmentEnds ends = curve.segmentEnds(drawnLength, end);
    return curve.segmentFrame(drawnLength, ends.chord, status);
}

void calcJointFrames(const TPathCurve& curve, double drawnLength, std::vector<TPathSegment>& segments,
                     TPathStatus* status)
{
    // Runs in order because each later start frame copies the end frame before it; sharing that
    // frame is what lets neighbouring segments meet without a twist.
    for (size_t i = 0; i < segments.size(); ++i) {
        TPathSegment& segment = segments[i];
        if (i == 0)
            segment.startFrame = curve.keyFrames.empty() ? TMatrix() : curve.keyFrames.front();
        else
            segment.startFrame = segments[i - 1].endFrame;
        segment.endFrame = i + 1 < segments.size()
                               ? pathSlerp(segment.ownFrame, segments[i + 1].ownFrame, 0.5)
                               : lastEndFrame(curve, drawnLength, status);
    }
}

TVec3d donorCentre(int donCen, const TVec3d& boxCentre)
{
    switch (donCen) {
    case sdcAbsCen:
        return boxCentre;
    case sdcAbsYCen:
        return {0, boxCentre.y, 0};
    case sdcAbsXZCen:
        return {boxCentre.x, 0, boxCentre.z};
    default:
        return {};
    }
}

double donorScale(const TPathSkinProps& skin, double donorHeight, double donorSize, double segmentLength)
{
    if (donorHeight <= 0) return 1;
    switch (skin.donFinScale) {
    case sfsFitDon2Seg:
        return segmentLength / donorHeight;
    case sfsSegMerge: {
        const double segmentSize = skin.segSize.getAsVal(TLength::ldu, donorSize);
        // Keeps the overlap of donor over segment size whatever the merged length: donor 24,
        // segment 20 and length 40 give 24 - 20 + 40 = 44.
        return (donorSize - segmentSize + segmentLength) / donorHeight;
    }
    default:
        return donorSize / donorHeight;
    }
}

}  // namespace

void TPathSegment::setEnds(const TPathCurve& curve)
{
    const TPathCurve::TSegmentEnds ends = curve.segmentEnds(startPos, endPos);
    startPoint = ends.start;
    endPoint = ends.end;
    chord = ends.chord;
}

// Deals the skins out in turn until a whole pass places nothing: counts of 3 and 1 give A, B, A,
// A. position is advanced for the caller, so the next group continues where this one ended.
// segLengths needs an entry for each skin that is used.
void placeGroupSegments(const TPathSkinGroup& group, double& position, std::vector<TPathSegment>& segments)
{
    std::vector<int> remaining = group.segCounts;
    bool placed = true;
    while (placed) {
        placed = false;
        for (size_t k = 0; k < group.skins.size() && k < remaining.size(); ++k) {
            if (remaining[k] <= 0) continue;
            TPathSegment segment;
            segment.skin = group.skins[k];
            segment.startPos = position;
            segment.endPos = position + group.segLengths[k];
            segments.push_back(segment);
            position = segment.endPos;
            --remaining[k];
            placed = true;
        }
    }
}

std::vector<TPathSegment> placeSegments(const std::vector<TPathSkinGroup>& groups)
{
    std::vector<TPathSegment> segments;
    double position = 0;
    for (const TPathSkinGroup& group : groups) placeGroupSegments(group, position, segments);
    return segments;
}

TPathSegmentCounts buildSegmentList(const TPathCurve& curve, const std::vector<TPathSkinProps>& skins,
                                    double drawnLength, std::vector<TPathSegment>& segments,
                                    TPathStatus* status)
{
    TPathSegmentCounts counts;
    counts.beforeMerging = static_cast<int>(segments.size());
    // The merge test compares the frames of the segments as placed; the
    // merged ones then get theirs anew, without warning twice of one gap.
    calcOwnFrames(curve, segments, nullptr);
    mergeStraightRuns(skins, segments);
    counts.afterMerging = static_cast<int>(segments.size());
    calcOwnFrames(curve, segments, status);
    calcJointFrames(curve, drawnLength, segments, status);
    return counts;
}

TMatrix pathDonorTransform(const TPathSkinProps& skin, const TPathDonorBox& box, double segmentLength)
{
    const double height = box.height();
    const double donorSize = skin.donYSize.getAsVal(TLength::ldu, height);
    const double scale = donorScale(skin, height, donorSize, segmentLength);
    const TVec3d centre = donorCentre(skin.donCen, box.centre());
    const double yOffset = skin.donCenYOfs.getAsVal(TLength::ldu, donorSize);

    TMatrix stretch;
    stretch.setScale(1, scale, 1);
    TMatrix out;
    out.setMul(skin.donOri, stretch);
    // The shift comes after the stretch, so the centre's Y is scaled first: centre 12, scale 1.5
    // and offset 2 move the donor by -20.
    out.setMul(out, TMatrix::translation({-centre.x, -(scale * centre.y + yOffset), -centre.z}));
    return out;
}

bool pathDonorMirrored(bool windingCertified, const TMatrix& donorTransform)
{
    // A negative determinant means the transform mirrors the donor and so reverses its winding;
    // without certified winding the answer is false whatever the matrix.
    return windingCertified && donorTransform.determinant() < 0;
}

TMatrix pathReferencePlacement(const TPathSkinProps& skin, const TMatrix& donorTransform,
                               const TPathSegment& segment)
{
    // Turns donYAlign into a fraction of the chord: -1 gives the start, 0 the middle and 1 the
    // end. With spRefsDyn the same f also picks the frame between the segment's two joints.
    const double f = (skin.donYAlign + 1) / 2;
    const TMatrix frame =
        skin.donPlace == spRefsDyn ? pathSlerp(segment.startFrame, segment.endFrame, f) : segment.ownFrame;
    TMatrix out;
    out.setMul(donorTransform, frame);
    out.setMul(out, TMatrix::translation(segment.startPoint + segment.chord * f));
    return out;
}

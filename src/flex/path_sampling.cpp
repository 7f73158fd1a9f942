/*
 * Turns path points into an evenly stepped polyline with orientation key frames, and answers
 * queries for points and frames along it. sampleCurve resets the curve, checks the input and lets
 * a TCurveSampler walk the points in order; each Bezier span or arc it samples goes through
 * appendPiece, which resamples it and records the frame at the new end. calcPathGeometry has to
 * run first, because the sampler reads tangents and angles from its result by point index. pointAt
 * and segmentFrame read the finished curve and depend on its even spacing and on the two key frame
 * lists staying in step.
 */
#include "flex/path_sampling.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "base/logger.h"
#include "base/number_helpers.h"
#include "base/wide_string.h"
#include "flex/path_curve_samplers.h"

namespace {

// Angles closer than this count as the same place on a circle.
constexpr double sameAngle = 0.001;
// Points closer than this lie on top of each other.
constexpr double samePlace = 0.001;
// Distances along the resampled curve closer than this are the same.
constexpr double sameLength = 1e-9;

TMatrix framesProduct(const TMatrix& a, const TMatrix& b)
{
    TMatrix out;
    out.setMulOri(a, b);
    return out;
}

// A unit vector at right angles to the unit vector y.
TVec3d anyPerpendicular(const TVec3d& y)
{
    // The 0.9 keeps the helper axis well away from y, so the cross product can't vanish: y = (1,
    // 0, 0) switches to Z, and below 0.9 the sine of the angle to X is still above 0.43.
    const TVec3d other = std::fabs(y.x) < 0.9 ? TVec3d(1, 0, 0) : TVec3d(0, 0, 1);
    return y.cross(other).normalized();
}

std::string formatText(const char* format, int a, int b = 0)
{
    char text[256];
    std::snprintf(text, sizeof(text), format, a, b);
    return text;
}

// Walks the points of a path, sampling each span and the arcs of circle points.
class TCurveSampler {
public:
    TCurveSampler(const std::vector<TPathCurvePoint>& points,
                  const std::vector<TPathPointGeometry>& geometry, bool looped, TPathCurve& curve)
        : points(points), geometry(geometry), looped(looped), curve(curve),
          count(static_cast<int>(points.size()))
    {
    }

    // Has to be called with i rising from 0, since each piece continues from the end of the one
    // before. The first call sets the key frame at length 0; a later Bezier point needs none here
    // because the span that reached it has already added its orientation.
    void sampleToNext(int i)
    {
        const TPathCurvePoint& p = points[i];
        const TPathPointGeometry& g = geometry[i];
        if (!p.isCircle()) {
            if (i == 0) curve.addKeyFrame(pathOrientation(p.posOri), 0);
        } else if (i == 0 && count == 1) {
            sampleLoneCircle(p);
            return;
        } else if (i == 0) {
            const TPathCircleTerms terms = pathCircleTerms(p.props.cirDir);
            // A looped path starts at the reference direction of its first
            // circle when the arc passes it; otherwise where the arc leaves.
            const bool skipArc = std::fabs(g.outAngle) < sameAngle ||
                                 (looped && !isAngleInArc(terms.counterClockwise, 0, g.inAngle, g.outAngle));
            // Example for a counterclockwise loop: with in at 300 and out at 60 degrees the arc
            // passes 0, so 0 to 60 is drawn now and 300 to 0 on closing. With in at 30 and out at
            // 90 the path starts at 90, and closing draws the whole arc.
            if (skipArc) {
                curve.addKeyFrame(g.frameAt(p, pathFrameOutgoing, true), 0);
            } else {
                curve.addKeyFrame(g.frameAt(p, pathFrameReference, true), 0);
                appendArc(p, 0, g.outAngle, g.frameAt(p, pathFrameOutgoing, true));
            }
        } else {
            appendArc(p, g.inAngle, g.outAngle, g.frameAt(p, pathFrameOutgoing, true));
        }
        span(i, (i + 1) % count);
    }

private:
    void span(int i, int j)
    {
        const TPathCurvePoint& p = points[i];
        const TPathCurvePoint& n = points[j];
        const TPathPointGeometry& gp = geometry[i];
        const TPathPointGeometry& gn = geometry[j];
        const TVec3d control[4] = {pathToModel(gp.outTangent, p.posOri), pathToModel(gp.outControl, p.posOri),
                                   pathToModel(gn.inControl, n.posOri), pathToModel(gn.inTangent, n.posOri)};
        samplePathBezier(control, 4, pathBezierSteps, piece);
        curve.appendPiece(piece, n.isCircle() ? gn.frameAt(n, pathFrameIncoming, true) : pathOrientation(n.posOri));
        if (n.isCircle()) sampleOwnArc(j, i == count - 1);
    }

    // The arc of a circle point that ends a span: at the end of an open path,
    // or where a looped path closes.
    void sampleOwnArc(int j, bool closing)
    {
        // The arc of a middle circle, or of the last circle in a looped path, is left to that
        // point's own sampleToNext call; drawing it here as well would double it.
        if (!closing && (j != count - 1 || looped)) return;
        const TPathCurvePoint& n = points[j];
        const TPathPointGeometry& g = geometry[j];
        const TPathCircleTerms terms = pathCircleTerms(n.props.cirDir);
        // When closing, the end chosen here has to match where sampleToNext started the curve: the
        // reference direction if the arc passes it, else the outgoing side.
        const bool toReference = isAngleInArc(terms.counterClockwise, 0, g.inAngle, g.outAngle);
        const double end = toReference ? 0 : g.outAngle;
        if (std::fabs(g.inAngle - end) < sameAngle) return;
        appendArc(n, g.inAngle, end, g.frameAt(n, toReference ? pathFrameReference : pathFrameOutgoing, true));
    }

    // The one circle of a looped path: all the way round in two halves.
    void sampleLoneCircle(const TPathCurvePoint& p)
    {
        const TPathCircleTerms terms = pathCircleTerms(p.props.cirDir);
        const TMatrix ori = pathOrientation(p.posOri);
        const TMatrix inRoll = pathRoll(p.props.prevYRoll);
        const TMatrix outRoll = pathRoll(p.props.nextYRoll);
        curve.addKeyFrame(framesProduct(inRoll, ori), 0);
        // A key frame half way round is needed because the start and end frames coincide when the
        // rolls are equal, and interpolating between those two alone would show no turn.
        const TMatrix halfway = framesProduct(pathSlerp(inRoll, outRoll, 0.5), pathRotation(terms.normal, std::numbers::pi));
        appendArc(p, 0, std::numbers::pi, framesProduct(halfway, ori));
        appendArc(p, std::numbers::pi, 2 * std::numbers::pi, framesProduct(outRoll, ori));
    }

    void appendArc(const TPathCurvePoint& p, double a0, double a1, const TMatrix& endFrame)
    {
        samplePathArc(a0, a1, pathCircleTerms(p.props.cirDir), p.props.cirR, p.posOri, piece);
        curve.appendPiece(piece, endFrame);
    }

    const std::vector<TPathCurvePoint>& points;
    const std::vector<TPathPointGeometry>& geometry;
    const bool looped;
    TPathCurve& curve;
    const int count;
    std::vector<TVec3d> piece;
};

// The messages about points whose geometry is off: circle sides without a
// tangent and neighbours on top of each other.
void notePointProblems(const std::vector<TPathCurvePoint>& points,
                       const std::vector<TPathPointGeometry>& geometry, bool looped, TPathStatus& status)
{
    const int n = static_cast<int>(points.size());
    for (int i = 0; i < n; ++i) {
        if (geometry[i].inFailed) {
            status.add(logLevelWarning, pscNoTangent,
                       formatText("Path point #%i: no tangent reaches its circle from the previous point "
                                  "(it lies on or inside the circle), that side is left out.", i + 1));
        }
        if (geometry[i].outFailed) {
            status.add(logLevelWarning, pscNoTangent,
                       formatText("Path point #%i: no tangent leaves its circle for the next point "
                                  "(it lies on or inside the circle), that side is left out.", i + 1));
        }
        const int j = i + 1 < n ? i + 1 : (looped && n > 1 ? 0 : -1);
        if (j < 0) continue;
        TVec3d a;
        TVec3d b;
        a.setPosOf(points[i].posOri);
        b.setPosOf(points[j].posOri);
        if ((a - b).length() < samePlace) {
            status.add(logLevelWarning, pscCoincidentPoints,
                       formatText("Path points #%i and #%i lie on top of each other.", i + 1, j + 1));
        }
    }
}

}  // namespace

void TPathCurve::reset(double curveStep)
{
    // A step of zero, a negative one or NaN fails the comparison and becomes minStep, so the
    // divisions by step and the loop in walk get a positive value.
    step = curveStep > minStep ? curveStep : minStep;
    curveLength = 0;
    samples.clear();
    keyFrames.clear();
    keyFrameLengths.clear();
}

void TPathCurve::addKeyFrame(const TMatrix& frame, double length)
{
    // Both lists grow together and share their index. segmentFrame searches the lengths with
    // lower_bound, which relies on them not descending, so frames have to be added in path order.
    keyFrames.push_back(pathOrientation(frame));
    keyFrameLengths.push_back(length);
}

void TPathCurve::appendPiece(const std::vector<TVec3d>& piece, const TMatrix& endFrame)
{
    if (samples.empty() && !piece.empty()) {
        samples.push_back(piece[0]);
        walk(piece, 1);
    } else if (piece.size() >= 2) {
        // The previous piece's exact end gives way to this piece's walk,
        // unless it lies a whole step on, where the walk would put it anyway.
        const size_t n = samples.size();
        // Example with step 2: a first straight piece 5 long gives samples at 0, 2, 4 and 5. The 5
        // is dropped and the next piece is walked from 4, which keeps the inner gaps at a whole
        // step; pointAt and updateLength calculate with that.
        if (n >= 2 && (samples[n - 1] - samples[n - 2]).length() < step - sameLength) samples.pop_back();
        walk(piece, 1);
    }
    updateLength();
    addKeyFrame(endFrame, curveLength);
}

// Needs at least one sample to start from. A piece point nearer than a step is passed over while c
// stays put, so each step is measured straight from the last sample and not along the piece.
void TPathCurve::walk(const std::vector<TVec3d>& piece, size_t first)
{
    TVec3d c = samples.back();
    for (size_t i = first; i < piece.size(); ++i) {
        const TVec3d& q = piece[i];
        TVec3d diff = q - c;
        double dist = diff.length();
        while (dist >= step) {
            c += diff * (step / dist);
            samples.push_back(c);
            diff = q - c;
            dist = diff.length();
        }
        // The piece's end, unless the last step has landed on it.
        if (i + 1 == piece.size() && dist > sameLength) samples.push_back(q);
    }
}

void TPathCurve::updateLength()
{
    const size_t n = samples.size();
    // Only the last gap can differ from step: samples at 0, 2, 4 and 5 give (4 - 2) * 2 + 1 = 5.
    curveLength = n < 2 ? 0 : static_cast<double>(n - 2) * step + (samples[n - 1] - samples[n - 2]).length();
}

TVec3d TPathCurve::pointAt(double x) const
{
    if (samples.empty()) return {};
    if (x < 0) return samples.front();
    if (x + 0.01 >= curveLength) return samples.back();
    const size_t last = samples.size() - 1;
    // j is the sample at the far end of the gap holding x: with step 2 and samples at 0, 2, 4 and
    // 5, x = 4.5 gives j = 3 and f = 0.5. A single sample has length 0 and returns above, so j - 1
    // stays a valid index.
    const size_t j = std::min(static_cast<size_t>(std::floor(x / step)) + 1, last);
    const double from = static_cast<double>(j - 1) * step;
    const double to = j == last ? curveLength : static_cast<double>(j) * step;
    const double f = to > from ? (x - from) / (to - from) : 1;
    return samples[j - 1] + (samples[j] - samples[j - 1]) * f;
}

// Positions past the end are both held to the last sample, so a segment wholly beyond the curve
// gets a zero chord.
TPathCurve::TSegmentEnds TPathCurve::segmentEnds(double start, double end) const
{
    TSegmentEnds out;
    out.start = pointAt(start);
    out.end = pointAt(end);
    out.chord = out.end - out.start;
    return out;
}

TMatrix TPathCurve::segmentFrame(double x, const TVec3d& chord, TPathStatus* status) const
{
    // The two key frames around x and how far between them x lies.
    const size_t count = keyFrames.size();
    TMatrix a;
    TMatrix b;
    double tau = 0;
    if (count == 1) {
        a = b = keyFrames[0];
    } else if (count >= 2) {
        size_t k = 1;
        if (x > keyFrameLengths[1]) {
            // Finds the first key frame at or after x: for lengths 0, 5 and 12, x = 8 gives k = 2
            // and tau = 3/7. Past the last one, k is held to it and tau to 1.
            k = static_cast<size_t>(std::lower_bound(keyFrameLengths.begin() + 1, keyFrameLengths.end(), x) -
                                    keyFrameLengths.begin());
            if (k >= count) k = count - 1;
        }
        a = keyFrames[k - 1];
        b = keyFrames[k];
        const double span = keyFrameLengths[k] - keyFrameLengths[k - 1];
        tau = span > 0 ? std::clamp((x - keyFrameLengths[k - 1]) / span, 0.0, 1.0) : 1;
    }
    const TVec3d xa = pathFrameRow(a, 0), xb = pathFrameRow(b, 0);
    const TVec3d za = pathFrameRow(a, 2), zb = pathFrameRow(b, 2);
    const TVec3d xMix = (xa + (xb - xa) * tau).normalized();
    const TVec3d zMix = (za + (zb - za) * tau).normalized();
    // The weight is 2 when the key frames agree on an axis, 1 at right angles and 0 when it is
    // reversed. Around half a circle with equal rolls, an axis along the circle's normal keeps
    // full weight while a flipped one, whose mix could cancel out, drops away.
    const double wX = std::fabs(xa.dot(xb) + 1);
    const double wZ = std::fabs(za.dot(zb) + 1);

    TVec3d y = (-chord).normalized();
    if (y.dot(y) == 0) {
        if (status) {
            char text[160];
            std::snprintf(text, sizeof(text),
                          "The segment at %.2f has no length, its frame follows the path's key frames.", x);
            status->add(logLevelWarning, pscZeroChord, text);
        }
        const TVec3d ya = pathFrameRow(a, 1), yb = pathFrameRow(b, 1);
        // Opposite Y axes half way between the frames cancel out, hence the fixed Y as a last
        // resort.
        y = (ya + (yb - ya) * tau).normalized();
        if (y.dot(y) == 0) y = {0, 1, 0};
    }
    // X and Z each brought square to y, then mixed by how well the key frames agree on them.
    const TVec3d z1 = y.cross(zMix).cross(y);
    const TVec3d x1 = y.cross(z1);
    const TVec3d x2 = y.cross(xMix.cross(y));
    const TVec3d z2 = x2.cross(y);
    // Both sums use the same weights, so xAxis stays y cross zAxis and the frame stays square and
    // right handed. x2 and z1 are left unnormalized: an axis leaning towards the chord is shorter
    // and counts less.
    TVec3d xAxis = (x2 * wX + x1 * wZ).normalized();
    TVec3d zAxis = (z1 * wZ + z2 * wX).normalized();
    if (xAxis.dot(xAxis) == 0 || zAxis.dot(zAxis) == 0) {
        zAxis = anyPerpendicular(y);
        xAxis = y.cross(zAxis);
    }
    TMatrix frame;
    frame.setOriRows(xAxis, y, zAxis);
    return frame;
}

std::vector<TPathPointGeometry> calcPathGeometry(const std::vector<TPathCurvePoint>& points, bool looped)
{
    const int n = static_cast<int>(points.size());
    std::vector<TPathPointGeometry> out(points.size());
    for (int i = 0; i < n; ++i) {
        const TPathNeighbours nb = pathNeighbours(i, n, looped);
        // The one point of a looped path is not its own neighbour.
        const TPathCurvePoint* prev = nb.prev >= 0 && nb.prev != i ? &points[nb.prev] : nullptr;
        const TPathCurvePoint* next = nb.next >= 0 && nb.next != i ? &points[nb.next] : nullptr;
        out[i].calc(points[i], prev, next);
    }
    return out;
}

TPathStatus sampleCurve(const std::vector<TPathCurvePoint>& points,
                        const std::vector<TPathPointGeometry>& geometry, bool looped, double curveStep,
                        TPathCurve& curve)
{
    TPathStatus status;
    curve.reset(curveStep);
    const int n = static_cast<int>(points.size());
    if (looped && n == 0) {
        status.fail(logLevelWarning, pscNoLoopPoint,
                    "Can not generate part, at least one pathPoint meta line is required for looped paths.");
        return status;
    }
    if (looped && n == 1 && !points[0].isCircle()) {
        status.fail(logLevelWarning, pscLoneBezierLoop,
                    "Cannot generate part, current single pathPoint in not usable for in a looped path.");
        return status;
    }
    if (!looped && n < 2) {
        status.fail(logLevelWarning, pscTooFewPoints,
                    "Can not generate part, at least two pathPoint meta lines are required for non looped paths.");
        return status;
    }
    if (geometry.size() != points.size()) {
        status.fail(logLevelError, 0,
                    "Should not happen (sampleCurve, geometry of other points), this should never happen and is "
                    "probably caused by e.g. out of sync enum handling.");
        return status;
    }
    notePointProblems(points, geometry, looped, status);
    TCurveSampler sampler(points, geometry, looped, curve);
    // A looped path has one more span, from the last point back to the first: three points make 3
    // spans looped and 2 open.
    const int spans = looped ? n : n - 1;
    for (int i = 0; i < spans; ++i) {
        sampler.sampleToNext(i);
    }
    if (curve.curveLength < samePlace) {
        status.fail(logLevelWarning, pscZeroLength,
                    "Can not generate part, the path has no length: its points lie on top of each other.");
        return status;
    }
    const std::string ldu = TWideString(curve.curveLength, 15, true, true).toUTF8();
    const std::string mm = TWideString(curve.curveLength / 2.5, 15, true, true).toUTF8() + " mm";
    status.add(logLevelInfo, pscCurveLength, "Approx path length: " + ldu + " (" + mm + ").");
    return status;
}

// Regenerating a hose while one of its points is dragged: a path of 200
// points (every tenth a circle point) is turned into its curve, sampled at the
// finest step, fitted to its length constraint and cut into 1,000 skin
// segments with their ends and frames, once per drag step. The aim is to stay
// well inside one 16.7 ms frame. The floors: copying the 200 points, and
// cutting a straight two-point path of the same length into the same
// segments.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "flex/path_length_fit.h"
#include "flex/path_sampling.h"

namespace {

constexpr int kPoints = 200;
constexpr int kSegments = 1000;

// A frame whose -Y runs along the direction.
TMatrix frameAlong(const TVec3d& direction)
{
    const TVec3d y = -direction.normalized();
    const TVec3d side = std::fabs(y.z) < 0.9 ? TVec3d(0, 0, 1) : TVec3d(1, 0, 0);
    const TVec3d x = y.cross(side).normalized();
    TMatrix m;
    m.setOriRows(x, y, x.cross(y));
    return m;
}

TVec3d hoseAt(double t)
{
    return {40 * std::sin(t * 0.21), -16 * t, 25 * std::cos(t * 0.13)};
}

// A winding hose: bezier points along a wavy line, every tenth a circle
// point it wraps round.
std::vector<TPathCurvePoint> hose(double shift)
{
    std::vector<TPathCurvePoint> points(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        TPathCurvePoint& p = points[i];
        const TVec3d pos = hoseAt(i) + TVec3d(i == kPoints / 2 ? shift : 0, 0, 0);
        p.posOri = frameAlong(hoseAt(i + 0.5) - hoseAt(i - 0.5));
        p.posOri.m[12] = pos.x;
        p.posOri.m[13] = pos.y;
        p.posOri.m[14] = pos.z;
        p.props.prevCPDist = p.props.nextCPDist = 5;
        if (i % 10 == 5) {
            p.props.type = pptCircle;
            p.props.cirR = 4;
            p.props.cirDir = (i / 10) % 2 ? pcdXyCW : pcdXyCCW;
        }
    }
    return points;
}

// The segments of one fill skin, laid end to end from the start.
double cutIntoSegments(const TPathCurve& curve, const TPathLengthFit& fit, TPathStatus& status)
{
    double x = 0;
    double sum = 0;
    for (const TPathSkinGroup& group : fit.skinGroups) {
        for (size_t s = 0; s < group.skins.size(); ++s) {
            for (int n = 0; n < group.segCounts[s]; ++n) {
                const double end = x + group.segLengths[s];
                const TPathCurve::TSegmentEnds ends = curve.segmentEnds(x, end);
                const TMatrix frame = curve.segmentFrame(x, ends.chord, &status);
                sum += frame.m[0] + ends.chord.y;
                x = end;
            }
        }
    }
    return sum;
}

void regenerate(benchmark::State& state, double curveStep)
{
    TPathCurve curve;
    std::vector<TPathCurvePoint> points = hose(0);
    std::vector<TPathPointGeometry> geometry = calcPathGeometry(points, false);
    sampleCurve(points, geometry, false, curveStep, curve);
    // One skin whose segments cut the hose into about 1,000 pieces, and a
    // constraint it fits.
    TPathSkinSpec skin;
    skin.segSize = curve.curveLength / kSegments;
    skin.hasTolerance = true;
    skin.segMin = skin.segSize * 0.95;
    skin.segMax = skin.segSize * 1.05;
    TPathLengthSpec constraint;
    constraint.lenTarget = TLength(TLength::ldu, curve.curveLength);
    constraint.label = "hose";
    const std::vector<TPathLengthSpec> constraints = {constraint};
    const std::vector<TPathSkinSpec> skins = {skin};
    int step = 0;
    size_t segments = 0;
    for (auto _ : state) {
        // The drag moves the middle point by a little each step.
        points[kPoints / 2].posOri.m[12] = hoseAt(kPoints / 2).x + (step++ % 20) * 0.25;
        geometry = calcPathGeometry(points, false);
        TPathStatus status = sampleCurve(points, geometry, false, curveStep, curve);
        const TPathLengthChoice choice = selectLengthConstraint(constraints, curve.curveLength, 0, status);
        TPathLengthFit fit;
        status.append(fit.layout(skins, choice.targetLength));
        benchmark::DoNotOptimize(cutIntoSegments(curve, fit, status));
        segments = 0;
        for (const TPathSkinGroup& g : fit.skinGroups) segments += g.segCounts[0];
    }
    state.counters["samples"] = static_cast<double>(curve.samples.size());
    state.counters["segments"] = static_cast<double>(segments);
    state.counters["length"] = curve.curveLength;
}

void BM_PathRegenFinestStep(benchmark::State& state)
{
    regenerate(state, TPathCurve::minStep);
}
BENCHMARK(BM_PathRegenFinestStep)->Unit(benchmark::kMillisecond);

void BM_PathRegenStep2(benchmark::State& state)
{
    regenerate(state, 2);
}
BENCHMARK(BM_PathRegenStep2)->Unit(benchmark::kMillisecond);

// Floor: only copying the points the handler hands over.
void BM_PathFloorCopyPoints(benchmark::State& state)
{
    const std::vector<TPathCurvePoint> points = hose(0);
    for (auto _ : state) {
        std::vector<TPathCurvePoint> copy = points;
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_PathFloorCopyPoints)->Unit(benchmark::kMillisecond);

// Floor: a straight path of the hose's length cut into the same segments.
void BM_PathFloorStraightPolyline(benchmark::State& state)
{
    TPathCurve curve;
    {
        const std::vector<TPathCurvePoint> points = hose(0);
        sampleCurve(points, calcPathGeometry(points, false), false, TPathCurve::minStep, curve);
    }
    const double length = curve.curveLength;
    std::vector<TPathCurvePoint> straight(2);
    straight[1].posOri.m[13] = -length;
    for (auto _ : state) {
        TPathStatus status = sampleCurve(straight, calcPathGeometry(straight, false), false, TPathCurve::minStep, curve);
        double sum = 0;
        for (int n = 0; n < kSegments; ++n) {
            const TPathCurve::TSegmentEnds ends =
                curve.segmentEnds(n * length / kSegments, (n + 1) * length / kSegments);
            sum += ends.chord.y;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PathFloorStraightPolyline)->Unit(benchmark::kMillisecond);

}  // namespace

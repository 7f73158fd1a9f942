// Regenerating a hose while one of its points is dragged: a path of 200
// points (every tenth a circle point) is turned into its curve, sampled at the
// finest step, fitted to its length constraint and cut into 1,000 skin
// segments with their ends and frames, once per drag step. The aim is to stay
// well inside one 16.7 ms frame. The floors: copying the 200 points, and
// cutting a straight two-point path of the same length into the same
// segments. The second figure: the mesh of a skin that bends a 16-sided
// tube donor along those 1,000 segments, which the same drag step builds;
// its floor is the mesh of straight copies of the donor placed on them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "flex/path_donors.h"
#include "flex/path_length_fit.h"
#include "flex/path_sampling.h"
#include "flex/path_segments.h"
#include "flex/path_skin_meshes.h"
#include "ldraw/documents/render_data.h"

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

// A tube of 16 sides, 4 high along Y: its side quads, the outlines of both
// faces, and a conditional line along every side joint.
std::unique_ptr<TRenderData> tubeDonor()
{
    constexpr int sides = 16;
    auto mesh = std::make_unique<TRenderData>(nullptr, true);
    mesh->beginRawData(0, sides, 2 * sides, sides, true, nullptr);
    auto ring = [](int i, float y) {
        const double a = 2 * 3.14159265358979 * i / sides;
        return TVec3f(static_cast<float>(4 * std::cos(a)), y, static_cast<float>(4 * std::sin(a)));
    };
    for (int i = 0; i < sides; ++i) {
        const TVec3f quad[4] = {ring(i, 0), ring(i + 1, 0), ring(i + 1, 4), ring(i, 4)};
        mesh->addQuad(quad, TLDrawColorRef(), nullptr);
        const TVec3f bottom[2] = {quad[0], quad[1]};
        const TVec3f top[2] = {quad[3], quad[2]};
        mesh->addLine(bottom, TLDrawColorRef(24), true);
        mesh->addLine(top, TLDrawColorRef(24), true);
        const TVec3f joint[4] = {ring(i, 0), ring(i, 4), ring(i - 1, 0), ring(i + 1, 0)};
        mesh->addConditionalLine(joint, TLDrawColorRef(24), true);
    }
    mesh->finalize();
    return mesh;
}

// The tube's mesh along the hose's 1,000 segments, built as a drag step
// builds it, for the placement given (bent, or placed copies as the floor).
void skinMeshBuild(benchmark::State& state, int placement)
{
    TPathCurve curve;
    const std::vector<TPathCurvePoint> points = hose(0);
    sampleCurve(points, calcPathGeometry(points, false), false, TPathCurve::minStep, curve);
    TPathSkinSpec skin;
    skin.segSize = curve.curveLength / kSegments;
    TPathLengthFit fit;
    fit.layout({skin}, curve.curveLength);
    TPathSkinProps props;
    props.donPlace = placement;
    std::vector<TPathSegment> segments = placeSegments(fit.skinGroups);
    buildSegmentList(curve, {props}, fit.drawnLength, segments, nullptr);
    TPathSkinDonor donor;
    donor.mesh = tubeDonor();
    donor.state = pdsReady;
    const int count = static_cast<int>(segments.size());
    int faces = 0;
    for (auto _ : state) {
        TPathSkinMesh mesh;
        mesh.start(nullptr, count, props, donor, nullptr);
        for (int i = 0; i < count; ++i) mesh.addSegment(segments, i, props, donor, 16, nullptr);
        mesh.finish();
        faces = mesh.mesh ? mesh.mesh->quadCount + mesh.mesh->triangleCount / 2 : 0;
    }
    state.counters["segments"] = count;
    state.counters["faces"] = faces;
}

void BM_PathDeformedMeshBuild(benchmark::State& state)
{
    skinMeshBuild(state, spDeform);
}
BENCHMARK(BM_PathDeformedMeshBuild)->Unit(benchmark::kMillisecond);

// Floor: the same mesh of straight copies placed on the segments.
void BM_PathFloorPlacedMeshBuild(benchmark::State& state)
{
    skinMeshBuild(state, spRefsStat);
}
BENCHMARK(BM_PathFloorPlacedMeshBuild)->Unit(benchmark::kMillisecond);

}  // namespace

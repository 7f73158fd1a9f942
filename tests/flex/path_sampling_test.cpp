// The sampled curve of a path: its equal-step polyline, key frames and length
// for straight runs, circles and helices, the points and frames segments ask
// for, and the paths that cannot be sampled.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "base/logger.h"
#include "flex/path_sampling.h"
#include "path_test_points.h"

namespace {

using namespace path_test;

void expectOrthonormal(const TMatrix& frame)
{
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(row(frame, i).length(), 1, 1e-9) << i;
        EXPECT_NEAR(row(frame, i).dot(row(frame, (i + 1) % 3)), 0, 1e-9) << i;
    }
    EXPECT_NEAR(frame.oriDeterminant(), 1, 1e-9);
}

TPathStatus sample(const std::vector<TPathCurvePoint>& points, bool looped, double step, TPathCurve& curve)
{
    return sampleCurve(points, calcPathGeometry(points, looped), looped, step, curve);
}

// Every sample but the last lies exactly one step after the one before.
void expectEvenSteps(const TPathCurve& curve)
{
    for (size_t i = 1; i + 1 < curve.samples.size(); ++i) {
        ASSERT_NEAR((curve.samples[i] - curve.samples[i - 1]).length(), curve.step, 1e-9) << i;
    }
    ASSERT_LE((curve.samples.back() - curve.samples[curve.samples.size() - 2]).length(), curve.step + 1e-9);
}

// The centre and radius of the circle through three points.
void circumcircle(const TVec3d& a, const TVec3d& b, const TVec3d& c, TVec3d& centre, double& radius)
{
    const TVec3d ab = b - a;
    const TVec3d ac = c - a;
    const TVec3d n = ab.cross(ac);
    const TVec3d toCentre = (n.cross(ab) * ac.dot(ac) + ac.cross(n) * ab.dot(ab)) * (1 / (2 * n.dot(n)));
    centre = a + toCentre;
    radius = toCentre.length();
}

TEST(PathSampling, StraightPathHasItsLengthEvenStepsAndSteadyFrames)
{
    struct Case {
        double curveStep;
        double step;
        size_t samples;
    };
    const Case cases[] = {{0, 0.5, 201}, {0.3, 0.5, 201}, {0.5, 0.5, 201}, {2, 2, 51}, {3, 3, 35}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.curveStep);
        TPathCurve curve;
        const TPathStatus status = sample({bezierAt({0, 0, 0}), bezierAt({0, -100, 0})}, false, k.curveStep, curve);
        ASSERT_TRUE(status.ok());
        EXPECT_EQ(curve.step, k.step);
        EXPECT_NEAR(curve.curveLength, 100, 1e-9);
        EXPECT_EQ(curve.samples.size(), k.samples);
        expectEvenSteps(curve);
        ASSERT_EQ(curve.keyFrames.size(), 2u);
        EXPECT_EQ(curve.keyFrameLengths[0], 0);
        EXPECT_NEAR(curve.keyFrameLengths[1], 100, 1e-9);
        expectNear(curve.pointAt(37.3), {0, -37.3, 0}, 1e-9, "point");
        expectNear(curve.pointAt(-5), {0, 0, 0}, 0, "before the start");
        expectNear(curve.pointAt(99.995), {0, -100, 0}, 0, "within 0.01 of the end");
        const TPathCurve::TSegmentEnds ends = curve.segmentEnds(20, 30);
        expectNear(ends.chord, {0, -10, 0}, 1e-9, "chord");
        const TMatrix frame = curve.segmentFrame(20, ends.chord, nullptr);
        EXPECT_TRUE(frame.isNear(nullptr, false, true, 1e-12));
        EXPECT_EQ(status.textOf(pscCurveLength), "Approx path length: 100 (40 mm).");
    }
}

TEST(PathSampling, StraightPathCarriesTheRollOfItsEnds)
{
    // A quarter roll about the path from one end to the other.
    TMatrix rolled;
    rolled.setRotate(true, 90, 0, -1, 0);
    TPathCurve curve;
    ASSERT_TRUE(sample({bezierAt({0, 0, 0}), bezierAt({0, -100, 0}, rolled)}, false, 0.5, curve).ok());
    for (double x : {0.0, 25.0, 50.0, 75.0, 99.0}) {
        const TPathCurve::TSegmentEnds ends = curve.segmentEnds(x, x + 1);
        const TMatrix frame = curve.segmentFrame(x, ends.chord, nullptr);
        expectOrthonormal(frame);
        expectNear(row(frame, 1), {0, 1, 0}, 1e-9, "along the path");
        // Halfway the X axis has turned by half the roll.
        const double turnedBy = std::atan2(row(frame, 0).z, row(frame, 0).x);
        EXPECT_NEAR(turnedBy, std::atan2(x / 100, 1 - x / 100), 1e-9) << x;
    }
}

TEST(PathSampling, ArcOfACircleMeetsItsRadiusCentreAndLength)
{
    // The circle point stands turned and moved away from the origin; its
    // neighbours lie off to one side, so the path wraps most of the way round.
    TMatrix ori;
    ori.setRotate(false, 0.7, 0.6, 0, 0.8);
    const TVec3d centre(30, 20, 5);
    const double radius = 10;
    const TVec3d prevLocal(60, 60, 0);
    const TVec3d nextLocal(60, -60, 0);
    const TPathCurvePoint circle = circleAt(centre, pcdXyCW, radius, ori);
    TPathPointGeometry g;
    {
        const TPathCurvePoint prev = bezierAt(prevLocal);
        const TPathCurvePoint next = bezierAt(nextLocal);
        g.calc(circleAt({}, pcdXyCW, radius), &prev, &next);
    }
    // The neighbours point along the tangents, so the spans to the circle are straight.
    auto neighbour = [&](const TVec3d& local, const TVec3d& along) {
        const TVec3d y = -along.normalized();
        const TVec3d z(0, 0, 1);
        TMatrix frame;
        frame.setOriRows(y.cross(z), y, z);
        frame.setMulOri(frame, ori);
        TVec3d pos = local;
        pos.rotate(ori);
        return bezierAt(centre + pos, frame);
    };
    TPathCurve curve;
    const TPathStatus status = sample({neighbour(prevLocal, g.inTangent - prevLocal), circle,
                                       neighbour(nextLocal, nextLocal - g.outTangent)},
                                      false, 0.5, curve);
    ASSERT_TRUE(status.ok());
    expectEvenSteps(curve);
    const double in = (g.inTangent - prevLocal).length();
    const double out = (nextLocal - g.outTangent).length();
    double sweep = g.outAngle - g.inAngle;
    if (sweep <= 0) sweep += 2 * pi;
    const double arc = sweep * radius;
    EXPECT_NEAR(curve.curveLength, in + arc + out, 1e-2);
    ASSERT_EQ(curve.keyFrames.size(), 4u);
    EXPECT_NEAR(curve.keyFrameLengths[1], in, 1e-3);
    EXPECT_NEAR(curve.keyFrameLengths[2], in + arc, 1e-2);
    // Three points of the arc give back its circle (the even steps are chords
    // of its samples, so they lie up to a few thousandths inside it).
    TVec3d found;
    double foundRadius;
    circumcircle(curve.pointAt(in + 2), curve.pointAt(in + arc / 2), curve.pointAt(in + arc - 2), found,
                 foundRadius);
    EXPECT_NEAR(foundRadius, radius, 1e-2);
    expectNear(found, centre, 1e-2, "centre");
}

TEST(PathSampling, LoneCircleOfALoopedPathGoesAllTheWayRound)
{
    for (int dir : {pcdXyCW, pcdXyCCW, pcdZyCW, pcdZyCCW}) {
        SCOPED_TRACE(dir);
        TPathCurve curve;
        const TPathCurvePoint c = circleAt({5, 5, 5}, dir, 20);
        const TPathStatus status = sample({c}, true, 0.5, curve);
        ASSERT_TRUE(status.ok());
        // The even steps are chords of the circle: a little shorter than its arc.
        EXPECT_NEAR(curve.curveLength, 2 * pi * 20, 2e-2);
        ASSERT_EQ(curve.keyFrames.size(), 3u);
        EXPECT_NEAR(curve.keyFrameLengths[1], pi * 20, 1e-2);
        EXPECT_NEAR(curve.keyFrameLengths[2], curve.curveLength, 1e-12);
        expectNear(curve.samples.front(), curve.samples.back(), 1e-9, "closed");
        // Halfway the frame has turned half round the circle: -Y still along the path.
        const TPathCurve::TSegmentEnds ends = curve.segmentEnds(pi * 20, pi * 20 + 1);
        expectNear(-row(curve.keyFrames[1], 1), ends.chord.normalized(), 0.03, "halfway frame");
        for (const TVec3d& p : curve.samples) ASSERT_NEAR((p - TVec3d(5, 5, 5)).length(), 20, 3e-3);
    }
}

// Points on a helix carry the helix's rotation-minimising frames; the frames
// segments get between them follow that frame, with no twist building up
// over the turns, although the curve's own (Frenet) frame twists away by the
// torsion times the length.
TEST(PathSampling, FramesAlongAHelixFollowParallelTransportWithoutTwist)
{
    const double a = 40;                // radius
    const double b = 30 / (2 * pi);     // rise per radian
    const double c = std::sqrt(a * a + b * b);
    const double torsion = b / (c * c);
    const double dt = pi / 4;
    const int turns = 3;
    auto tangent = [&](double t) { return TVec3d(-a * std::sin(t), a * std::cos(t), b) * (1 / c); };
    auto normal = [&](double t) { return TVec3d(-std::cos(t), -std::sin(t), 0); };
    // The rotation-minimising normal turns against the Frenet normal by the torsion.
    auto rmfNormal = [&](double t) {
        const TVec3d n = normal(t);
        const TVec3d bin = tangent(t).cross(n);
        const double theta = -torsion * c * t;
        return n * std::cos(theta) + bin * std::sin(theta);
    };
    std::vector<TPathCurvePoint> points;
    for (int i = 0; i <= turns * 8; ++i) {
        const double t = i * dt;
        const TVec3d x = rmfNormal(t);
        const TVec3d y = -tangent(t);
        TMatrix ori;
        ori.setOriRows(x, y, x.cross(y));
        TPathCurvePoint p = bezierAt({a * std::cos(t), a * std::sin(t), b * t}, ori);
        // Bezier spans that follow the helix closely.
        p.props.prevCPDist = p.props.nextCPDist = c * 4.0 / 3 * std::tan(dt / 4);
        points.push_back(p);
    }
    TPathCurve curve;
    ASSERT_TRUE(sample(points, false, 0.5, curve).ok());
    EXPECT_NEAR(curve.curveLength, c * turns * 2 * pi, 0.5);
    double worst = 0;
    double worstFrenet = 0;
    for (double x = 0; x + 1 < curve.curveLength; x += 2) {
        const TPathCurve::TSegmentEnds ends = curve.segmentEnds(x, x + 1);
        const TMatrix frame = curve.segmentFrame(x, ends.chord, nullptr);
        const double t = ends.start.z / b;
        const TVec3d y = row(frame, 1);
        auto angleTo = [&](const TVec3d& v) {
            const TVec3d flat = (v - y * v.dot(y)).normalized();
            return std::fabs(std::atan2(row(frame, 0).cross(flat).dot(y), row(frame, 0).dot(flat)));
        };
        worst = std::max(worst, angleTo(rmfNormal(t)));
        worstFrenet = std::max(worstFrenet, angleTo(normal(t)));
    }
    EXPECT_LT(worst, 0.5 * pi / 180);
    // Over three turns the Frenet frame has twisted by well over a radian.
    EXPECT_NEAR(torsion * c * turns * 2 * pi, 2.23, 0.01);
    EXPECT_GT(worstFrenet, 2.0);
}

TEST(PathSampling, LoopedPathOfTwoBezierPointsGoesThereAndBack)
{
    TMatrix back;
    back.setRotate(false, pi, 0, 0, 1);
    TPathCurve curve;
    ASSERT_TRUE(sample({bezierAt({0, 0, 0}), bezierAt({50, -50, 0}, back)}, true, 0.5, curve).ok());
    ASSERT_EQ(curve.keyFrames.size(), 3u);
    expectNear(curve.samples.front(), curve.samples.back(), 1e-9, "closed");
    EXPECT_GT(curve.curveLength, 2 * std::sqrt(2.0) * 50);
}

TEST(PathSampling, OpenPathEndsOnTheReferenceDirectionOfItsLastCircle)
{
    TPathCurve curve;
    const TPathCurvePoint last = circleAt({0, -100, 0}, pcdXyCW, 10);
    ASSERT_TRUE(sample({bezierAt({-40, 0, 0}), last}, false, 0.5, curve).ok());
    expectNear(curve.samples.back(), {-10, -100, 0}, 1e-9, "end");
    expectNear(-row(curve.keyFrames.back(), 1), {0, -1, 0}, 1e-9, "end frame");
}

// A path that starts on a circle point starts at its reference direction
// when its arc passes it, else where the arc leaves; a looped path closes
// at that same place.
TEST(PathSampling, PathStartingOnACircleStartsAtItsReferenceWhenTheArcPassesIt)
{
    struct Case {
        const char* name;
        std::vector<TPathCurvePoint> points;
        bool looped;
        TVec3d start;
        size_t keyFrames;
    };
    TMatrix down;
    down.setRotate(false, std::numbers::pi / 2, 0, 0, 1);
    const Case cases[] = {
        // The arc runs from above to below on the left: it passes (-10, 0, 0).
        {"looped, passing the reference", {circleAt({}, pcdXyCW, 10), bezierAt({30, -100, 0}), bezierAt({30, 100, 0})},
         true, {-10, 0, 0}, 6},
        // Arriving from below and leaving to the right, the arc misses the left side.
        {"looped, missing the reference", {circleAt({}, pcdXyCW, 10), bezierAt({100, 0, 0}, down), bezierAt({0, -100, 0})},
         true, {}, 5},
        {"open, from the reference", {circleAt({}, pcdXyCW, 10), bezierAt({0, -100, 0})}, false, {-10, 0, 0}, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::vector<TPathPointGeometry> geometry = calcPathGeometry(k.points, k.looped);
        TPathCurve curve;
        ASSERT_TRUE(sampleCurve(k.points, geometry, k.looped, 0.5, curve).ok());
        const TVec3d start = k.start.dot(k.start) > 0 ? k.start : geometry[0].outTangent;
        expectNear(curve.samples.front(), start, 1e-9, "start");
        if (k.looped) expectNear(curve.samples.back(), start, 1e-9, "closed where it started");
        EXPECT_EQ(curve.keyFrames.size(), k.keyFrames);
        EXPECT_EQ(curve.keyFrameLengths.front(), 0);
        for (size_t i = 1; i < curve.keyFrameLengths.size(); ++i) {
            EXPECT_GE(curve.keyFrameLengths[i], curve.keyFrameLengths[i - 1]) << i;
        }
        // The first frame runs along the path's start.
        const TVec3d along = (curve.samples[1] - curve.samples[0]).normalized();
        EXPECT_GT(-row(curve.keyFrames.front(), 1).dot(along), 0.99);
    }
}

TEST(PathSampling, PathsThatCannotBeSampledSaySo)
{
    struct Case {
        const char* name;
        std::vector<TPathCurvePoint> points;
        bool looped;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {"open, one point", {bezierAt({})}, false, pscTooFewPoints,
         "Can not generate part, at least two pathPoint meta lines are required for non looped paths."},
        {"open, no point", {}, false, pscTooFewPoints,
         "Can not generate part, at least two pathPoint meta lines are required for non looped paths."},
        {"looped, no point", {}, true, pscNoLoopPoint,
         "Can not generate part, at least one pathPoint meta line is required for looped paths."},
        {"looped, one bezier point", {bezierAt({})}, true, pscLoneBezierLoop,
         "Cannot generate part, current single pathPoint in not usable for in a looped path."},
        {"two circles on one place", {circleAt({}, pcdXyCW, 10), circleAt({}, pcdXyCW, 10)}, false, pscZeroLength,
         "Can not generate part, the path has no length: its points lie on top of each other."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TPathCurve curve;
        const TPathStatus status = sample(k.points, k.looped, 0.5, curve);
        EXPECT_FALSE(status.ok());
        EXPECT_EQ(status.textOf(k.code), k.text);
        ASSERT_FALSE(status.messages.empty());
        EXPECT_EQ(status.messages.back().level, logLevelWarning);
        // What is left answers without NaN.
        const TVec3d p = curve.pointAt(3);
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
    }
}

TEST(PathSampling, PointsOnTopOfEachOtherOrInsideACircleAreWarnedOf)
{
    TPathCurve curve;
    TPathStatus status = sample({bezierAt({}), bezierAt({})}, false, 0.5, curve);
    EXPECT_TRUE(status.ok());
    EXPECT_EQ(status.textOf(pscCoincidentPoints), "Path points #1 and #2 lie on top of each other.");
    EXPECT_GT(curve.curveLength, 0);

    status = sample({bezierAt({0, 5, 0}), circleAt({}, pcdXyCW, 10), bezierAt({0, -100, 0})}, false, 0.5, curve);
    EXPECT_TRUE(status.ok());
    EXPECT_TRUE(status.has(pscNoTangent));
    EXPECT_NE(status.textOf(pscNoTangent).find("Path point #2"), std::string::npos);
}

TEST(PathSampling, SegmentWithoutLengthKeepsAFrameAndSaysSo)
{
    TPathCurve curve;
    ASSERT_TRUE(sample({bezierAt({0, 0, 0}), bezierAt({0, -100, 0})}, false, 0.5, curve).ok());
    TPathStatus status;
    const TMatrix frame = curve.segmentFrame(40, {}, &status);
    expectOrthonormal(frame);
    EXPECT_TRUE(frame.isNear(nullptr, false, true, 1e-12));
    EXPECT_EQ(status.textOf(pscZeroChord),
              "The segment at 40.00 has no length, its frame follows the path's key frames.");
}

}  // namespace

// The geometry a path point derives from its neighbours: control points,
// tangents to its circle, the frames on its sides, and the arc and Bezier
// samplers.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "flex/path_curve.h"
#include "flex/path_curve_samplers.h"
#include "path_test_points.h"

namespace {

using namespace path_test;

// The direction the path takes on a circle point's circle at the local point
// on it, in the circle's local frame.
TVec3d travelOnCircle(const TPathCurvePoint& circle, const TVec3d& onCircle)
{
    // The cross product of the normal and the radius gives one of the two directions along the
    // circle, and the winding flag picks its sign. The result has unit length whatever the radius,
    // so the tests can compare it directly with normalized line directions. The local point must
    // not be the centre, which has no direction.
    const TPathCircleTerms terms = pathCircleTerms(circle.props.cirDir);
    return terms.normal.cross(onCircle).normalized() * (terms.counterClockwise ? -1 : 1);
}

// The circle's reference point turned to the angle.
TVec3d turnedRef(const TPathCircleTerms& terms, double radius, double angle)
{
    // The reference direction has unit length, so scaling it by the radius puts the point on the
    // circle, and the turn about the normal keeps it there. Angle 0 is therefore the reference
    // point itself.
    TVec3d p = terms.ref * radius;
    p.rotate(pathRotation(terms.normal, angle));
    return p;
}

TEST(PathCurvePoint, BezierPointControlsLieAlongItsYAxis)
{
    // The point stands away from the origin, yet the expected vectors hold no trace of 5, 6, 7:
    // the geometry is given in the point's own frame.
    TPathCurvePoint p = bezierAt({5, 6, 7});
    p.props.prevCPDist = 25;
    p.props.nextCPDist = 40;
    TPathPointGeometry g;
    // A bezier point takes its controls from its own two distances, so it can be calculated with
    // no neighbour on either side.
    g.calc(p, nullptr, nullptr);
    expectNear(g.inControl, {0, 25, 0}, 0, "in control");
    expectNear(g.outControl, {0, -40, 0}, 0, "out control");
    expectNear(g.inTangent, {}, 0, "in tangent");
    expectNear(g.outTangent, {}, 0, "out tangent");
    // The anchors stay at 15 on either side although the control distances are 25 and 40, so they
    // do not follow those distances.
    expectNear(g.inAnchor, {0, 15, 0}, 0, "in anchor");
    expectNear(g.outAnchor, {0, -15, 0}, 0, "out anchor");
    EXPECT_EQ(g.inAngle, 0);
    EXPECT_EQ(g.outAngle, 0);
}

TEST(PathCurvePoint, CircleBetweenTwoBezierPointsMeetsItAtTheTangents)
{
    const TPathCurvePoint prev = bezierAt({0, 100, 0});
    const TPathCurvePoint next = bezierAt({0, -100, 0});
    const TPathCurvePoint c = circleAt({}, pcdXyCW, 10);
    TPathPointGeometry g;
    g.calc(c, &prev, &next);
    // The sine is radius over distance, 10 / 100. The two neighbours mirror each other, so the
    // angles differ only in sign and the reference direction, angle 0, lies midway between them.
    EXPECT_NEAR(g.inAngle, -std::asin(0.1), 1e-12);
    EXPECT_NEAR(g.outAngle, std::asin(0.1), 1e-12);
    // The tangent point lies radius squared over distance towards the neighbour, 100 / 100 = 1,
    // which leaves the square root of 100 - 1, or 9.9499, for the other axis. The printed value is
    // rounded, hence the wider tolerance.
    expectNear(g.inTangent, {-9.9499, 1.0, 0}, 1e-4, "in tangent");
    expectNear(g.outTangent, {-9.9499, -1.0, 0}, 1e-4, "out tangent");
    expectNear(g.inAnchor, g.inTangent, 0, "in anchor");
    // The control points lead from the tangent points towards the neighbours.
    expectNear(g.inControl, g.inTangent + (TVec3d(0, 100, 0) - g.inTangent).normalized() * 25, 1e-9, "in control");
    expectNear(g.outControl, g.outTangent + (TVec3d(0, -100, 0) - g.outTangent).normalized() * 25, 1e-9,
               "out control");
    EXPECT_FALSE(g.inFailed);
    EXPECT_FALSE(g.outFailed);
    EXPECT_FLOAT_EQ(g.radiusHandles[0].x, -25);
    EXPECT_FLOAT_EQ(g.radiusHandles[3].y, 25);
}

// Every circle plane and winding, neighbours on several sides: the curve
// touches the circle (the line from the neighbour is square to the radius),
// runs on along the winding, and the side's frame has its -Y along it.
TEST(PathCurvePoint, TangentsFromNeighboursTouchTheCircleInTheWayItWinds)
{
    struct Case {
        int dir;
        TVec3d prev;
        TVec3d next;
    };
    const Case cases[] = {
        {pcdXyCW, {0, 100, 0}, {0, -100, 0}},   {pcdXyCCW, {0, 100, 0}, {0, -100, 0}},
        {pcdZyCW, {0, 100, 0}, {0, -100, 0}},   {pcdZyCCW, {0, 100, 0}, {0, -100, 0}},
        {pcdXyCW, {-40, 30, 0}, {50, 60, 0}},   {pcdXyCCW, {30, 80, 0}, {-70, -10, 0}},
        {pcdZyCW, {0, 50, 60}, {0, -20, -90}},  {pcdZyCCW, {0, 70, -40}, {0, 10, 80}},
        // Neighbours off the circle's plane count by where they stand over it.
        {pcdXyCW, {0, 100, 30}, {0, -100, -50}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "dir " << k.dir << " prev " << k.prev.x << "," << k.prev.y << ","
                                        << k.prev.z);
        const TPathCurvePoint prev = bezierAt(k.prev);
        const TPathCurvePoint next = bezierAt(k.next);
        // The circle sits unturned at the origin, so the neighbours' positions can be used as they
        // are in its local frame.
        const TPathCurvePoint c = circleAt({}, k.dir, 12);
        const TPathCircleTerms terms = pathCircleTerms(k.dir);
        TPathPointGeometry g;
        g.calc(c, &prev, &next);
        // A failed side has an empty tangent, which would make the direction checks below
        // meaningless, so the test stops here.
        ASSERT_FALSE(g.inFailed);
        ASSERT_FALSE(g.outFailed);
        for (bool incoming : {true, false}) {
            const TVec3d t = incoming ? g.inTangent : g.outTangent;
            const TVec3d other = incoming ? k.prev : k.next;
            // Taking away the part along the normal drops the neighbour onto the circle's plane:
            // {0, 100, 30} over an XY circle becomes {0, 100, 0}. Without this the checks below
            // would fail for the last case.
            const TVec3d flat = other - terms.normal * other.dot(terms.normal);
            EXPECT_NEAR(t.length(), 12, 1e-9);
            // For the neighbour at {0, 100, 0} and radius 12 the tangent point has y = 144 / 100 =
            // 1.44, so its product with the neighbour is 144, the same as with itself, and the
            // difference is 0.
            EXPECT_NEAR(t.dot(flat - t), 0, 1e-9) << "square to the radius";
            // Coming in, the path runs from the neighbour on; going out, towards it.
            const TVec3d along = incoming ? (t - flat).normalized() : (flat - t).normalized();
            // Two lines from an outside point touch the circle, and both pass the length and right
            // angle checks. Only the direction of travel tells the wanted one from the other.
            expectNear(travelOnCircle(c, t), along, 1e-9, "winding");
            const TMatrix frame = g.frameAt(c, incoming ? pathFrameIncoming : pathFrameOutgoing, true);
            expectNear(-row(frame, 1), along, 1e-9, "frame");
            const double angle = incoming ? g.inAngle : g.outAngle;
            EXPECT_GE(angle, -pi);
            EXPECT_LE(angle, pi);
        }
        // At the reference direction the circle's own frame is the path frame.
        expectNear(travelOnCircle(c, terms.ref * 12), {0, -1, 0}, 1e-12, "reference");
    }
}

TEST(PathCurvePoint, NeighbourOnOrInsideTheCircleLeavesThatSideEmpty)
{
    // The distances stand for a neighbour on the circle of radius 10, one inside it and one at its
    // centre. A distance equal to the radius already counts as a failure.
    for (double d : {10.0, 4.0, 0.0}) {
        const TPathCurvePoint prev = bezierAt({0, d, 0});
        const TPathCurvePoint next = bezierAt({0, -100, 0});
        const TPathCurvePoint c = circleAt({}, pcdXyCW, 10);
        TPathPointGeometry g;
        g.calc(c, &prev, &next);
        EXPECT_TRUE(g.inFailed) << d;
        expectNear(g.inTangent, {}, 0, "in tangent");
        expectNear(g.inControl, {}, 0, "in control");
        EXPECT_EQ(g.inAngle, 0);
        // The next point is 100 away, so its side must still succeed: the two sides fail
        // independently.
        EXPECT_FALSE(g.outFailed) << d;
    }
}

// Two circle points: the line between their tangent points touches both
// circles and the path runs along it in the winding of each.
TEST(PathCurvePoint, TangentBetweenTwoCirclesTouchesBothInTheirWindings)
{
    TMatrix halfTurnY;
    halfTurnY.setRotate(false, pi, 0, 1, 0);
    struct Case {
        const char* name;
        int dirA;
        double ra;
        int dirB;
        double rb;
        TVec3d posB;
        TMatrix oriB;
    };
    // In the case facing away, the half turn about Y flips the normal of the XY circle. Its
    // opposite winding then runs the same way in the model as that of the first circle, so the
    // line passes along one side instead of crossing over.
    const Case cases[] = {
        {"equal, same winding", pcdXyCW, 10, pcdXyCW, 10, {0, -100, 0}, TMatrix()},
        {"larger first", pcdXyCW, 20, pcdXyCW, 10, {30, -100, 0}, TMatrix()},
        {"smaller first", pcdXyCCW, 8, pcdXyCCW, 25, {-20, -90, 0}, TMatrix()},
        {"crossing", pcdXyCW, 10, pcdXyCCW, 15, {10, -100, 0}, TMatrix()},
        {"crossing the other way", pcdXyCCW, 12, pcdXyCW, 6, {-30, -80, 0}, TMatrix()},
        {"facing away", pcdXyCW, 10, pcdXyCCW, 10, {0, -100, 0}, halfTurnY},
        {"zy circles", pcdZyCW, 10, pcdZyCCW, 14, {0, -90, 20}, TMatrix()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const TPathCurvePoint a = circleAt({}, k.dirA, k.ra);
        TPathCurvePoint b = circleAt({}, k.dirB, k.rb);
        // The orientation is assigned first because it replaces the whole matrix; a position
        // written before it would be lost.
        b.posOri = k.oriB;
        b.posOri.m[12] = k.posB.x;
        b.posOri.m[13] = k.posB.y;
        b.posOri.m[14] = k.posB.z;
        TPathTangent onA;
        TPathTangent onB;
        // The flag chooses the circle the tangent point is reported on, false for the first and
        // true for the second, each in that circle's own frame.
        ASSERT_TRUE(tangentCircleToCircle(a, b, false, onA));
        ASSERT_TRUE(tangentCircleToCircle(a, b, true, onB));
        EXPECT_NEAR(onA.point.length(), k.ra, 1e-9);
        EXPECT_NEAR(onB.point.length(), k.rb, 1e-9);
        // The two points are in different local frames and must be brought into the model before
        // the line between them means anything.
        const TVec3d ta = pathToModel(onA.point, a.posOri);
        const TVec3d tb = pathToModel(onB.point, b.posOri);
        const TVec3d line = (tb - ta).normalized();
        const double tolerance = 1e-9;
        expectNear(travelOnCircle(a, onA.point), line, tolerance, "leaving a");
        TVec3d onBModel = travelOnCircle(b, onB.point);
        // The direction was found in the second circle's frame, so it takes that circle's turn
        // before it is compared with the line in the model. The first circle is unturned and needs
        // no such step.
        onBModel.rotate(b.posOri);
        expectNear(onBModel, line, tolerance, "reaching b");
        // The angles place the tangent points on their circles.
        const TPathCircleTerms terms = pathCircleTerms(k.dirA);
        expectNear(turnedRef(terms, k.ra, onA.angle), onA.point, 1e-9, "angle on a");
    }
}

TEST(PathCurvePoint, NestedOrOverlappingCirclesHaveNoTangent)
{
    struct Case {
        const char* name;
        int dirB;
        double rb;
        TVec3d posB;
    };
    // With equal windings a tangent needs the centres further apart than the difference of the
    // radii: 10 against 20 - 5 = 15 fails, as does 20 against 50 - 20 = 30. With opposite windings
    // the line crosses over and needs more than their sum, so 20 against 20 + 15 = 35 fails too.
    const Case cases[] = {
        {"b inside a", pcdXyCW, 5, {0, -10, 0}},
        {"a inside b", pcdXyCW, 50, {0, -20, 0}},
        {"same centre", pcdXyCW, 20, {}},
        {"crossing while overlapping", pcdXyCCW, 15, {0, -20, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const TPathCurvePoint a = circleAt({}, pcdXyCW, 20);
        const TPathCurvePoint b = circleAt(k.posB, k.dirB, k.rb);
        TPathTangent t;
        EXPECT_FALSE(tangentCircleToCircle(a, b, false, t));
        EXPECT_FALSE(tangentCircleToCircle(a, b, true, t));
        TPathPointGeometry g;
        // The same failure must show in the point's geometry when the other circle is its previous
        // neighbour, with the angle left at 0.
        g.calc(b, &a, nullptr);
        EXPECT_TRUE(g.inFailed);
        EXPECT_EQ(g.inAngle, 0);
    }
}

TEST(PathCurvePoint, NeighboursWrapOnlyInLoopedPaths)
{
    struct Case {
        int index;
        int count;
        bool looped;
        int prev;
        int next;
    };
    // An index of -1 means no neighbour. In a looped path of two points the other point is both
    // previous and next, and an empty path has no neighbours even when looped.
    const Case cases[] = {
        {0, 3, false, -1, 1}, {2, 3, false, 1, -1}, {1, 3, false, 0, 2},
        {0, 3, true, 2, 1},   {2, 3, true, 1, 0},   {0, 2, true, 1, 1},
        {1, 2, true, 0, 0},   {0, 0, true, -1, -1},
    };
    for (const Case& k : cases) {
        const TPathNeighbours n = pathNeighbours(k.index, k.count, k.looped);
        EXPECT_EQ(n.prev, k.prev) << k.index << " of " << k.count;
        EXPECT_EQ(n.next, k.next) << k.index << " of " << k.count;
    }
}

TEST(PathCurvePoint, FrameAtTheReferenceMixesTheRollsByWhereItLiesOnTheArc)
{
    const TPathCurvePoint prev = bezierAt({0, 100, 0});
    const TPathCurvePoint next = bezierAt({0, -100, 0});
    TPathCurvePoint c = circleAt({}, pcdXyCW, 10);
    // The arc runs from -asin(0.1) to asin(0.1), so the reference at angle 0 is half of the way
    // along it and the roll is 0 + 0.5 * 90 = 45.
    c.props.prevYRoll = 0;
    c.props.nextYRoll = 90;
    TPathPointGeometry g;
    g.calc(c, &prev, &next);
    // The reference direction lies halfway along the arc: half the roll.
    const TMatrix mid = g.frameAt(c, pathFrameReference, false);
    const TMatrix expected = pathRoll(45);
    // The first twelve elements hold the axes; the position in the elements from 12 on is not
    // compared.
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(mid.m[i], expected.m[i], 1e-6) << i;
    const TMatrix out = g.frameAt(c, pathFrameOutgoing, false);
    expectNear(-row(out, 1), travelOnCircle(c, g.outTangent), 1e-9, "out frame");
    // A bezier point has no arc: its incoming roll.
    TPathCurvePoint b = bezierAt({});
    // The two rolls differ so that a mix would show: halfway between 30 and -60 is -15, not the
    // expected 30.
    b.props.prevYRoll = 30;
    b.props.nextYRoll = -60;
    TPathPointGeometry gb;
    gb.calc(b, nullptr, nullptr);
    const TMatrix rolled = gb.frameAt(b, pathFrameReference, false);
    const TMatrix inRoll = pathRoll(30);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(rolled.m[i], inRoll.m[i], 1e-6) << i;
}

TEST(PathCurveSamplers, ArcsAreSampledEveryHalfDegreeWithBothEnds)
{
    struct Case {
        double a0;
        double a1;
        int dir;
        size_t points;
    };
    // The counts are steps of half a degree plus one for the start: 90 / 0.5 + 1 = 181, 270 / 0.5
    // + 1 = 541 and 360 / 0.5 + 1 = 721. The last case spans 0.004 radians, about 0.23 degrees,
    // which is less than one step.
    const Case cases[] = {
        {0, 0, pcdXyCW, 721},              // equal ends: a full turn
        {0, pi / 2, pcdXyCW, 181},         // rising angles
        {pi / 2, 0, pcdXyCCW, 181},        // falling angles
        {0, pi / 2, pcdXyCCW, 541},        // falling the long way round
        {0.1, 0.1 + 0.004, pcdXyCW, 1},    // below half a degree: its start only
    };
    for (const Case& k : cases) {
        std::vector<TVec3d> out;
        const TPathCircleTerms terms = pathCircleTerms(k.dir);
        TMatrix place = TMatrix::translation({10, 20, 30});
        samplePathArc(k.a0, k.a1, terms, 5, place, out);
        // The count is asserted before the first and last points are read, since reading them from
        // an empty vector is undefined.
        ASSERT_EQ(out.size(), k.points) << k.a0 << " to " << k.a1;
        expectNear(out.front(), turnedRef(terms, 5, k.a0) + TVec3d(10, 20, 30), 1e-12, "start");
        if (k.points > 1) expectNear(out.back(), turnedRef(terms, 5, k.a1) + TVec3d(10, 20, 30), 1e-9, "end");
        // Taking the placement's offset away again leaves the distance from the centre, which must
        // be the radius at every sample.
        for (const TVec3d& p : out) EXPECT_NEAR((p - TVec3d(10, 20, 30)).length(), 5, 1e-12);
    }
}

TEST(PathCurveSamplers, BezierKeepsItsEndsAndFollowsTheCubic)
{
    const TVec3d control[4] = {{0, 0, 0}, {0, -30, 0}, {30, -60, 0}, {60, -60, 10}};
    std::vector<TVec3d> out;
    samplePathBezier(control, 4, pathBezierSteps, out);
    ASSERT_EQ(out.size(), 101u);
    // The tolerance of 0 requires the ends to be the outer control points exactly, with no
    // rounding from the evaluation.
    expectNear(out.front(), control[0], 0, "start");
    expectNear(out.back(), control[3], 0, "end");
    // The 101 points make 100 equal steps of the parameter, so sample 37 is the curve at 0.37. The
    // steps are even in the parameter, not in length along the curve.
    const double t = 0.37;
    const double u = 1 - t;
    const TVec3d cubic = control[0] * (u * u * u) + control[1] * (3 * u * u * t) + control[2] * (3 * u * t * t) +
                         control[3] * (t * t * t);
    expectNear(out[37], cubic, 1e-9, "at 0.37");
}

}  // namespace

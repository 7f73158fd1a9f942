/*
 * Checks the distance and hit tests between rays, lines, planes and segments against tables worked
 * out by hand. Ray and line parameters count in lengths of the given direction vector, which need
 * not be a unit vector. The degenerate inputs (parallel, zero length, point on the line) have
 * fixed results that callers can see, so they are part of the contract.
 */
#include "base/ray_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(RayGeometry, RayPlaneIntersect)
{
    struct Case {
        const char* name;
        TVec3d origin, dir;
        bool hit;
        TVec3d point; // checked when finite
    };
    // The parameter is the distance to the plane over the speed towards it, and a hit means t >=
    // 0. Slanted: 5 / 1 = 5, so the point is (5, 0, 5). A direction parallel to the plane divides
    // by zero: +inf still counts as a hit, while -inf and NaN do not.
    const TVec3d planePoint(0, 0, 5), normal(0, 0, 1);
    const Case cases[] = {
        {"in front", {1, 2, 0}, {0, 0, 1}, true, {1, 2, 5}},
        {"slanted", {0, 0, 0}, {1, 0, 1}, true, {5, 0, 5}},
        {"behind", {1, 2, 0}, {0, 0, -1}, false, {1, 2, 5}},
        {"on the plane", {3, 3, 5}, {0, 1, 1}, true, {3, 3, 5}},
        {"parallel below (t = +inf)", {0, 0, 0}, {1, 0, 0}, true, {NAN, 0, 0}},
        {"parallel above (t = -inf)", {0, 0, 9}, {1, 0, 0}, false, {NAN, 0, 0}},
        {"inside the plane (t = NaN)", {0, 0, 5}, {1, 0, 0}, false, {NAN, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVec3d out;
        EXPECT_EQ(rayPlaneIntersect(c.origin, c.dir, planePoint, normal, out), c.hit);
        TVec3f outF;
        const TVec3f of(c.origin.x, c.origin.y, c.origin.z), df(c.dir.x, c.dir.y, c.dir.z);
        EXPECT_EQ(rayPlaneIntersect3f(of, df, {0, 0, 5}, {0, 0, 1}, outF), c.hit);
        // NAN in the expected x marks rows without a finite point; for them the hit flag alone is
        // checked.
        if (!std::isnan(c.point.x)) {
            EXPECT_NEAR(out.x, c.point.x, 1e-12);
            EXPECT_NEAR(out.z, c.point.z, 1e-12);
            EXPECT_NEAR(outF.x, c.point.x, 1e-6);
            EXPECT_NEAR(outF.z, c.point.z, 1e-6);
        }
    }
    // (5 - 1) / 2 = 2: the direction is 2 long, so this is half the distance.
    EXPECT_DOUBLE_EQ(rayPlaneParam({0, 0, 1}, {0, 0, 2}, planePoint, normal), 2.0);
}

TEST(RayGeometry, PointToLine)
{
    TVec3d v;
    // The 3 along the line drops out and 0 - 4 = -4 is left across it. With the last argument true
    // the vector is scaled to length 1.
    pointToLineVec({3, 4, 0}, {0, 0, 0}, {1, 0, 0}, v, false);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, -4);
    pointToLineVec({3, 4, 0}, {0, 0, 0}, {1, 0, 0}, v, true);
    EXPECT_EQ(v.y, -1);
    pointToLineVec({3, 0, 0}, {0, 0, 0}, {1, 0, 0}, v, true); // on the line: zero stays zero
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 0);
    EXPECT_FALSE(std::isnan(v.z));

    double dist = 0, param = 0;
    // From (1, 1, 1) to (4, 5, 7) is (3, 4, 6): 6 along z is the parameter, and 3 and 4 across
    // give the distance 5.
    pointToLineDist({1, 1, 1}, {0, 0, 1}, {4, 5, 7}, dist, param);
    EXPECT_DOUBLE_EQ(param, 6);
    EXPECT_DOUBLE_EQ(dist, 5);
}

TEST(RayGeometry, ClosestLineParams)
{
    struct Case {
        const char* name;
        TVec3f p, d, a, b;
        double s, t, dist;
    };
    // s runs from 0 at a to 1 at b but is not clamped: x = 4 on a segment from 0 to 2 gives s = 2.
    // Parallel lines have no single answer, so t is 0 and s is where p falls on the segment.
    const Case cases[] = {
        {"crossing", {0, 0, -5}, {0, 0, 1}, {-1, 2, 0}, {1, 2, 0}, 0.5, 5, 2},
        {"unclamped", {4, 0, -5}, {0, 0, 2}, {0, 0, 0}, {2, 0, 0}, 2, 2.5, 0},
        {"parallel", {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 1, 0}, 0.5, 0, 1},
        {"zero segment", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVec3f seg;
        double s = -9, t = -9;
        closestLineParams3f(c.p, c.d, c.a, c.b, seg, s, t);
        EXPECT_EQ(seg.x, c.b.x - c.a.x);
        EXPECT_NEAR(s, c.s, 1e-6);
        EXPECT_NEAR(t, c.t, 1e-6);
        // The distance function takes a direction here, not the second end point.
        EXPECT_NEAR(lineLineDist3f(c.p, c.d, c.a, c.b - c.a), c.dist, 1e-6);
    }
}

TEST(RayGeometry, RayNearSegment)
{
    struct Case {
        const char* name;
        TVec3f a, b;
        bool onSegment;
        double maxDist;
        bool near;
        TVec3f point;
        double s;
    };
    const TVec3f p(0, 0, -5), d(0, 0, 1);
    const TVec3f unchanged(-7, -7, -7);
    // A closest point outside the segment moves to the nearer end before the distance is tested,
    // while s keeps its raw value. For the last row s = (0 + 3) / 2 = 1.5, the end is (-1, 0, 0),
    // and the midpoint to the ray is (-0.5, 0, 0).
    const Case cases[] = {
        {"passes, on segment", {-1, 0.05f, 0}, {1, 0.05f, 0}, true, 0.1, true, {0, 0.05f, 0}, 0.5},
        {"passes, midpoint", {-1, 0.05f, 0}, {1, 0.05f, 0}, false, 0.1, true, {0, 0.025f, 0}, 0.5},
        {"too far", {-1, 0.5f, 0}, {1, 0.5f, 0}, true, 0.1, false, unchanged, 0.5},
        {"beyond the start", {1, 0, 0}, {3, 0, 0}, true, 0.1, false, unchanged, -0.5},
        {"near the start", {1, 0, 0}, {3, 0, 0}, true, 2, true, {1, 0, 0}, -0.5},
        {"near the end", {-3, 0, 0}, {-1, 0, 0}, false, 2, true, {-0.5f, 0, 0}, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A miss must leave point as it was, but seg and s are written either way.
        TVec3f point = unchanged, seg;
        double s = 0;
        EXPECT_EQ(rayNearSegment(p, d, c.a, c.b, c.onSegment, point, c.maxDist, seg, s), c.near);
        EXPECT_NEAR(point.x, c.point.x, 1e-6);
        EXPECT_NEAR(point.y, c.point.y, 1e-6);
        EXPECT_NEAR(point.z, c.point.z, 1e-6);
        EXPECT_NEAR(s, c.s, 1e-6);
        EXPECT_EQ(seg.x, c.b.x - c.a.x);
    }
}

/*
 * Checks the corner order and normals of triangles and quads, and how a matrix moves them. Normals
 * follow the right-hand rule over the corner order, so a setter that reorders corners also flips
 * the normal.
 */
#include "base/quad3f.h"

#include <gtest/gtest.h>

#include "base/matrix.h"
#include "base/triangle3f.h"

namespace {

void expectVec(const TVec3f& v, float x, float y, float z)
{
    EXPECT_NEAR(v.x, x, 1e-6);
    EXPECT_NEAR(v.y, y, 1e-6);
    EXPECT_NEAR(v.z, z, 1e-6);
}

} // namespace

TEST(Triangle3f, CalcNormal)
{
    TTriangle3f t;
    t.p[1] = {2, 0, 0};
    t.p[2] = {0, 3, 0};
    t.calcNormal();
    expectVec(t.normal, 0, 0, 1);
}

TEST(Quad3f, SetAxisRectAndQuad)
{
    TQuad3f q;
    // Junk in p[0] shows that the setter also writes the zero coordinate of the axis it is not
    // given.
    q.p[0] = {9, 9, 9};
    q.setAxisRect(0, 2, 1, 2, 3, 4);
    expectVec(q.p[0], 1, 0, 2);
    expectVec(q.p[1], 1, 0, 4);
    expectVec(q.p[2], 3, 0, 4);
    expectVec(q.p[3], 3, 0, 2);
    expectVec(q.normal, 0, 1, 0);

    // The axes come as y, x here: the pair (1, 2) means y 1 and x 2, hence p[2] = (2, 1, 0).
    q.setAxisQuad(1, 0, 0, 0, 1, 0, 1, 2, 0, 2);
    expectVec(q.p[1], 0, 1, 0);
    expectVec(q.p[2], 2, 1, 0);
    expectVec(q.normal, 0, 0, -1);
}

TEST(Quad3f, Transform)
{
    TQuad3f q;
    q.setAxisRect(0, 1, 0, 0, 1, 1);
    expectVec(q.normal, 0, 0, -1);
    TMatrix m;
    m.setRotate(true, 90, 1, 0, 0); // turns +Y to +Z and -Z to +Y
    m.m[12] = 5;
    q.transform(m);
    // (1, 1, 0) turns to (1, 0, 1), then moves 5 along x. The normal turns but does not move.
    expectVec(q.p[2], 6, 0, 1);
    expectVec(q.normal, 0, 1, 0);
}

TEST(Quad3f, IsQuadFlat)
{
    const TVec3f a(0, 0, 0), b(1, 0, 0), c(1, 1, 0), d(0, 1, 0);
    EXPECT_TRUE(isQuadFlat(a, b, c, d, 1e-6));
    const TVec3f lifted(1, 1, 0.1f);
    EXPECT_FALSE(isQuadFlat(a, b, lifted, d, 1e-3));
    // The two normals are 0.1 rad apart: 1 - cos = ~0.005.
    EXPECT_TRUE(isQuadFlat(a, b, lifted, d, 0.01));
    // Bow-tie: the second triangle faces the other way.
    EXPECT_FALSE(isQuadFlat(a, c, b, d, 0.5));
}

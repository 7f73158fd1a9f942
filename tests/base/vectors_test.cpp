/*
 * Checks the double and float vectors: normals, comparisons, angles, matrix transforms and text.
 * Two shared matrices serve the transform tests, one that turns and moves and one with a
 * perspective divide. The comparison functions differ in what their last argument means and in
 * whether the limit itself passes, so the edge values matter most here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "base/vec3f.h"
#include "base/vec4f.h"
#include "base/wide_string.h"

namespace {

// Turns +X to +Y, then moves by (10, 20, 30); elements 12 to 14 hold the move.
TMatrix placement()
{
    TMatrix m;
    m.setRotate(true, 90, 0, 0, 1);
    m.m[12] = 10;
    m.m[13] = 20;
    m.m[14] = 30;
    return m;
}

// A projective matrix: w' = 1 + z / 2.
TMatrix projective()
{
    TMatrix m;
    m.m[11] = 0.5;
    return m;
}

} // namespace

TEST(Vec3d, CrossNormalAndPosition)
{
    TVec3d v;
    v.setCross({1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.z, 1);
    // The edges from the first corner are (0, 0, 3) and (0, 2, 0); their cross product (-6, 0, 0)
    // scales to -1 in x.
    v.setTriNormal({1, 1, 1}, {1, 1, 4}, {1, 3, 1});
    EXPECT_DOUBLE_EQ(v.x, -1);
    EXPECT_EQ(v.y, 0);
    v.setTriNormal({1, 1, 1}, {2, 2, 2}, {3, 3, 3}); // degenerate: stays zero
    EXPECT_TRUE(v.isZero(1e-300) || (v.x == 0 && v.y == 0 && v.z == 0));
    EXPECT_FALSE(std::isnan(v.x));
    v.setPosOf(placement());
    EXPECT_EQ(v.x, 10);
    EXPECT_EQ(v.z, 30);
}

TEST(Vec3d, Comparisons)
{
    const TVec3d a(1, 2, 3);
    EXPECT_TRUE(a.sameAs({1.05, 2, 3}, 0.1));
    EXPECT_FALSE(a.sameAs({1.1, 2, 3}, 0.1 - 1e-12));
    EXPECT_FALSE(a.sameAs({1, 2, 3}, 0)); // strict
    // Compares after rounding to 3 decimals: 1.0004 becomes 1.000, but 1.0006 becomes 1.001.
    EXPECT_TRUE(a.sameAsRounded({1.0004, 2, 3}, 3));
    EXPECT_FALSE(a.sameAsRounded({1.0006, 2, 3}, 3));
    EXPECT_FALSE(TVec3d(0, 0, 0).sameAsRounded({-0.0, 0, 0}, 0));
    EXPECT_TRUE(TVec3d(0, 0, 0).sameAsRounded({-0.0, 0, 0}, 2));
    EXPECT_TRUE(TVec3d(0.01, -0.01, 0).isZero(0.02));
    // The limit itself does not count as zero.
    EXPECT_FALSE(TVec3d(0.02, 0, 0).isZero(0.02));
    // A null pointer stands for the zero vector.
    EXPECT_TRUE(TVec3d(0.01, 0, 0).isNear(nullptr, 0.02));
    const TVec3d b(1, 2, 3.01);
    EXPECT_TRUE(a.isNear(&b, 0.02));
    EXPECT_FALSE(a.isNear(&b, 0.005));
}

TEST(Vec3d, Angles)
{
    EXPECT_DOUBLE_EQ(TVec3d(1, 0, 0).angleTo({0, 2, 0}), M_PI / 2);
    EXPECT_DOUBLE_EQ(TVec3d(1, 0, 0).angleTo({-3, 0, 0}), M_PI);
    EXPECT_DOUBLE_EQ(TVec3d(1, 1, 0).angleTo({2, 2, 0}), 0);
    EXPECT_NEAR(TVec3d(1, 0, 0).angleTo({1, 1, 0}), M_PI / 4, 1e-15);

    struct Case {
        TVec3d a, b;
        bool inPlane;
        double expected;
    };
    // The sign runs against the right-hand rule: from +X to +Y around +Z is -90 degrees. Opposite
    // vectors give +180. With the flag set, the vectors here are already unit length and square to
    // the axis; without it, that part is taken out first, so (1, 0, 5) counts as (1, 0, 0).
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, true, -M_PI / 2},
        {{0, 1, 0}, {1, 0, 0}, true, M_PI / 2},
        {{1, 0, 0}, {1, 0, 0}, true, 0},
        {{1, 0, 0}, {-1, 0, 0}, true, M_PI},
        // Components along the axis and lengths do not count without the flag.
        {{1, 0, 5}, {0, 1, -3}, false, -M_PI / 2},
        {{2, 0, 1}, {0, 3, 7}, false, -M_PI / 2},
        {{3, 3, 9}, {0, 5, 0}, false, -M_PI / 4},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(signedAngleAround3d({0, 0, 1}, c.a, c.b, c.inPlane), c.expected, 1e-12);
        const TVec3f af(c.a.x, c.a.y, c.a.z), bf(c.b.x, c.b.y, c.b.z);
        EXPECT_NEAR(signedAngleAround3f({0, 0, 1}, af, bf, c.inPlane), c.expected, 1e-6);
    }
    // A dot product just above 1 from rounding is clamped rather than NaN.
    const TVec3d u = TVec3d(1, 1e-9, 0).normalized();
    EXPECT_FALSE(std::isnan(signedAngleAround3d({0, 0, 1}, u, u, true)));
}

TEST(Vec3d, TransformRotate)
{
    TVec3d p(1, 0, 0);
    p.transform(placement());
    // (1, 0, 0) turns to (0, 1, 0), and the move makes it (10, 21, 30). rotate below leaves the
    // move out.
    EXPECT_NEAR(p.x, 10, 1e-12);
    EXPECT_NEAR(p.y, 21, 1e-12);
    EXPECT_NEAR(p.z, 30, 1e-12);
    TVec3d r(1, 0, 0);
    r.rotate(placement());
    EXPECT_NEAR(r.x, 0, 1e-15);
    EXPECT_NEAR(r.y, 1, 1e-15);
    EXPECT_EQ(r.z, 0);

    TVec3d q(2, 4, 2);
    q.transform(projective()); // w' = 2
    // 1 + 2 / 2 = 2, so (2, 4, 2) becomes (1, 2, 1), exact in binary.
    EXPECT_EQ(q.x, 1);
    EXPECT_EQ(q.y, 2);
    EXPECT_EQ(q.z, 1);
    EXPECT_EQ(TVec3d(2, 4, 2).transformedZ(projective()), 1);
}

TEST(Vec3d, ToText)
{
    EXPECT_EQ(vec3dToStr({1, 2.5, -0.125}).toUTF8(), "1; 2.5; -0.125");
    // Three decimals at most, with trailing zeros dropped: 0.00049 rounds to "0".
    EXPECT_EQ(vec3dToStr({0.00049, 1.0006, -2}).toUTF8(), "0; 1.001; -2");
}

TEST(Vec3f, CrossNormalAndPosition)
{
    TVec3f v;
    v.setCross({0, 1, 0}, {0, 0, 1});
    EXPECT_EQ(v.x, 1);
    const TVec3f tri[3] = {{0, 0, 0}, {0, 0, 2}, {3, 0, 0}};
    v.setTriNormalOf(tri);
    EXPECT_EQ(v.y, 1);
    EXPECT_EQ(v.x, 0);
    // Tiny triangles still normalise (the length is taken in double).
    v.setTriNormal({0, 0, 0}, {1e-20f, 0, 0}, {0, 1e-20f, 0});
    // The cross product is 1e-40 long, and its square, 1e-80, would be 0 in float.
    EXPECT_NEAR(v.z, 1.0f, 1e-6f);
    v.setPosOf(placement());
    EXPECT_EQ(v.y, 20.0f);
}

TEST(Vec3f, SameAsAndAngle)
{
    const TVec3f a(1, 2, 3);
    EXPECT_TRUE(a.sameAs({1.00005f, 2, 3}, 0.0001));
    EXPECT_FALSE(a.sameAs({1.0002f, 2, 3}, 0.0001));
    // The tolerance is strict, so with 0 a vector does not even match itself.
    EXPECT_FALSE(a.sameAs(a, 0));
    EXPECT_NEAR(TVec3f(0, 0, 1).angleTo({0, 1, 0}), M_PI / 2, 1e-7);
}

TEST(Vec3f, Transforms)
{
    const TVec3f src(1, 0, 0);
    TVec3f t;
    t.setTransformed(src, placement());
    EXPECT_NEAR(t.x, 10, 1e-5);
    EXPECT_NEAR(t.y, 21, 1e-5);
    TVec3f u = src;
    u.transform(placement());
    // Both forms must agree exactly, not just closely.
    EXPECT_EQ(u.x, t.x);
    EXPECT_EQ(u.y, t.y);

    const TVec3f p(2, 4, 2);
    float x = 0, y = 0;
    // The functions for single coordinates divide by w' as well.
    p.transformedXY(projective(), x, y);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_EQ(p.transformedY(projective()), 2.0f);
    EXPECT_EQ(p.transformedZ(projective()), 1.0f);

    TVec3f r(0, 1, 0);
    r.rotate(placement());
    EXPECT_NEAR(r.x, -1, 1e-7);
    EXPECT_NEAR(r.y, 0, 1e-7);
    EXPECT_EQ(r.z, 0);
}

TEST(Vec4f, SameAsAndIsNear)
{
    const TVec4f a(0.1f, 0.2f, 0.3f, 0.4f);
    // Unlike TVec3f, the second argument is a number of decimals, and 0 asks for exact equality.
    // With 1 decimal, 0.41 and 0.4 are the same; with 7 they are not.
    EXPECT_TRUE(a.sameAs(a, 0));
    EXPECT_FALSE(a.sameAs({0.1f, 0.2f, 0.3f, 0.4000001f}, 0));
    EXPECT_FALSE(a.sameAs({0.1f, 0.2f, 0.3f, 0.41f}, 7)); // only w differs
    EXPECT_TRUE(a.sameAs({0.1f, 0.2f, 0.3f, 0.41f}, 1));

    const TVec4f unit(0, 0, 0, 1), zero(0, 0, 0, 0);
    // Null stands for (0, 0, 0, 1) here. The flag says whether w is compared, so the zero vector
    // passes without it.
    EXPECT_TRUE(unit.isNear(nullptr, true, 0.001f));
    EXPECT_FALSE(zero.isNear(nullptr, true, 0.001f));
    EXPECT_TRUE(zero.isNear(nullptr, false, 0.001f));
    EXPECT_TRUE(a.isNear(&a, true, 0.001f));
    const TVec4f b(0.1f, 0.2f, 0.3f, 5.0f);
    EXPECT_TRUE(a.isNear(&b, false, 0.001f));
    EXPECT_FALSE(a.isNear(&b, true, 0.001f));
}

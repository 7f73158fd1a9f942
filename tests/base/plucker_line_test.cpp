#include "base/plucker_line.h"

#include <gtest/gtest.h>

namespace {

// A screen-space pick ray through pixel (px, py).
TPluckerLine pickRay(double px, double py)
{
    return TPluckerLine(TVec3d(px, py, 0), TVec3d(px, py, 1));
}

const TVec3f t0(0, 0, 5), t1(10, 0, 5), t2(0, 10, 5);
const TVec3f q0(0, 0, 5), q1(10, 0, 5), q2(10, 10, 5), q3(0, 10, 5);

} // namespace

TEST(PluckerLine, CoordinatesOfTwoPoints)
{
    const TPluckerLine ray = pickRay(3, 4);
    const double expected[6] = {0, 3, 0, 4, -1, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ray.L[i], expected[i]);
    TPluckerLine f;
    f.setFromPoints(TVec3f(3, 4, 0), TVec3f(3, 4, 1));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.L[i], expected[i]);
}

TEST(PluckerLine, Triangles)
{
    struct Case {
        double px, py;
        bool reversed; // winding of the triangle
        bool crosses, hits;
    };
    const Case cases[] = {
        {2, 3, false, true, true},     {2, 3, true, true, true},
        {20, 20, false, false, false}, {-1, 5, true, false, false},
        {6, 6, false, false, false}, // beyond the hypotenuse
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py << " reversed " << c.reversed);
        const TPluckerLine ray = pickRay(c.px, c.py);
        const TVec3f& b = c.reversed ? t2 : t1;
        const TVec3f& d = c.reversed ? t1 : t2;
        EXPECT_EQ(ray.crossesTri(t0, b, d), c.crosses);
        TVec3f hit(-1, -1, -1);
        EXPECT_EQ(ray.hitTri(t0, b, d, hit), c.hits);
        if (c.hits) {
            EXPECT_NEAR(hit.x, c.px, 1e-5);
            EXPECT_NEAR(hit.y, c.py, 1e-5);
            EXPECT_NEAR(hit.z, 5, 1e-5);
        } else {
            EXPECT_EQ(hit.x, -1); // left unwritten
        }
    }
}

TEST(PluckerLine, LineThroughAnEdge)
{
    // The ray touches edge t0->t1: that product is exactly 0. crossesTri counts 0
    // as "not positive", so it crosses with the winding whose other products are
    // negative and not with the other; hitTri misses either way.
    const TPluckerLine ray = pickRay(5, 0);
    const bool a = ray.crossesTri(t0, t1, t2);
    const bool b = ray.crossesTri(t0, t2, t1);
    EXPECT_NE(a, b);
    TVec3f hit;
    EXPECT_FALSE(ray.hitTri(t0, t1, t2, hit));
    EXPECT_FALSE(ray.hitTri(t0, t2, t1, hit));
}

TEST(PluckerLine, Quads)
{
    struct Case {
        double px, py;
        bool hits;
    };
    // On the inner diagonal q0-q2 the line meets the edge both triangles
    // share: still a hit.
    const Case cases[] = {{7, 2, true}, {2, 7, true}, {11, 5, false}, {5, -1, false}, {5, 5, true}, {0.5, 0.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
        const TPluckerLine ray = pickRay(c.px, c.py);
        EXPECT_EQ(ray.crossesQuad(q0, q1, q2, q3), c.hits);
        EXPECT_EQ(ray.crossesQuad(q3, q2, q1, q0), c.hits);
        TVec3f hit;
        EXPECT_EQ(ray.hitQuad(q0, q1, q2, q3, hit), c.hits);
        if (c.hits) {
            EXPECT_NEAR(hit.x, c.px, 1e-5);
            EXPECT_NEAR(hit.y, c.py, 1e-5);
        }
    }
}

// Texture coordinates of the planar and cylindrical texture projections.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/matrix.h"
#include "render/tex_map_cylindrical.h"
#include "render/tex_map_planar.h"

namespace {

TEST(TexMapPlanar, CornersMapToTheUnitSquare)
{
    TTexMapPlanar planar({10, 0, 0}, {30, 0, 0}, {10, 0, 40});
    const TVec3d points[] = {{10, 0, 0}, {30, 0, 0}, {10, 0, 40}, {50, 7, 20}, {0, 0, -10}};
    float uv[10];
    planar.calcUV(points, 5, uv);
    const float expected[] = {0, 0, 1, 0, 0, 1, 2, 0.5f, -0.5f, -0.25f};
    for (int i = 0; i < 10; i++) EXPECT_FLOAT_EQ(uv[i], expected[i]) << i;
    EXPECT_FALSE(planar.repeatsU());
    EXPECT_FALSE(planar.repeatsV());
}

TEST(TexMapPlanar, TransformedCopyMapsTheTransformedPoints)
{
    TTexMapPlanar planar({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    TMatrix move;
    move.setIdentity();
    move.m[12] = 100;   // moved along x
    std::unique_ptr<TTexMapProjection> moved = planar.clone(move);
    const TVec3d point{105, 5, 0};
    float uv[2];
    moved->calcUV(&point, 1, uv);
    EXPECT_FLOAT_EQ(uv[0], 0.5f);
    EXPECT_FLOAT_EQ(uv[1], 0.5f);
}

// A cylinder around the y axis from y = 0 (bottom) to y = -10 (top), the image
// centred on +x and spread over 90 degrees.
TTexMapCylindrical quarterCylinder() { return TTexMapCylindrical({0, 0, 0}, {0, -10, 0}, {5, 0, 0}, 90); }

TEST(TexMapCylindrical, AngleAroundTheAxisGivesUAndHeightGivesV)
{
    const TTexMapCylindrical cylinder = quarterCylinder();
    const double r = 5;
    const double a = M_PI / 8;   // a quarter of the spread
    const TVec3d points[] = {
        {r, 0, 0}, {r * std::cos(a), -5, r * std::sin(a)}, {r * std::cos(a), -10, -r * std::sin(a)}};
    float uv[6];
    cylinder.calcUV(points, 3, uv);
    EXPECT_FLOAT_EQ(uv[0], 0.5f);
    EXPECT_FLOAT_EQ(uv[1], 0.0f);
    EXPECT_NEAR(std::fabs(uv[2] - 0.5f), 0.25f, 1e-6);
    EXPECT_FLOAT_EQ(uv[3], 0.5f);
    EXPECT_NEAR(uv[4] - 0.5f, -(uv[2] - 0.5f), 1e-6);   // the other side of the centre
    EXPECT_FLOAT_EQ(uv[5], 1.0f);
    EXPECT_FALSE(cylinder.repeatsU());
    EXPECT_TRUE(TTexMapCylindrical({0, 0, 0}, {0, -10, 0}, {5, 0, 0}, -360).repeatsU());
}

TEST(TexMapCylindrical, APolygonAcrossTheSeamStaysContinuous)
{
    const TTexMapCylindrical cylinder = quarterCylinder();
    // Two points just either side of -x, the seam opposite the image centre.
    const double small = 0.01;
    const TVec3d points[] = {{-5 * std::cos(small), 0, 5 * std::sin(small)},
                             {-5 * std::cos(small), 0, -5 * std::sin(small)}};
    float uv[4];
    cylinder.calcUV(points, 2, uv);
    const double spread = M_PI / 2;
    EXPECT_NEAR(std::fabs(uv[2] - uv[0]), 2 * small / spread, 1e-5);
}

}  // namespace

// Texture coordinates of the planar and cylindrical texture projections.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/matrix.h"
#include "ldraw/documents/tex_map_cylindrical.h"
#include "ldraw/documents/tex_map_planar.h"
#include "ldraw/documents/tex_map_spherical.h"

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

TEST(TexMapCylindrical, HalfTurnSpreadsTheImageFromSideToSide)
{
    // Axis along -y from (0,0,0) to (0,-10,0), reference towards +x, 180 degrees.
    const TTexMapCylindrical cylinder({0, 0, 0}, {0, -10, 0}, {5, 0, 0}, 180);
    const TVec3d points[] = {{5, -5, 0}, {0, -5, 5}, {0, -5, -5}};
    struct Case {
        int point;
        float u;
    };
    for (const Case& c : {Case{0, 0.5f}, Case{1, 1.0f}, Case{2, 0.0f}}) {
        float uv[2];
        cylinder.calcUV(&points[c.point], 1, uv);
        EXPECT_NEAR(std::fabs(uv[0] - 0.5f), std::fabs(c.u - 0.5f), 1e-6) << c.point;
        EXPECT_FLOAT_EQ(uv[1], 0.5f) << c.point;
    }
    // The two sides map to opposite ends.
    float both[4];
    const TVec3d sides[] = {points[1], points[2]};
    cylinder.calcUV(sides, 2, both);
    EXPECT_NEAR(std::fabs(both[0] - both[2]), 1.0f, 1e-6);
}

TEST(TexMapSpherical, FrontIsTheImageCentreAndTheAxisTakesItsNeighbours)
{
    // Centre at the origin, front +x, the plane P1 P2 P3 is z = 0 so N = +z.
    const TTexMapSpherical sphere({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, 360, 180);
    EXPECT_TRUE(sphere.repeatsU());
    EXPECT_FALSE(sphere.repeatsV());
    const TVec3d front{10, 0, 0};
    float uv[2];
    sphere.calcUV(&front, 1, uv);
    EXPECT_FLOAT_EQ(uv[0], 0.5f);
    EXPECT_FLOAT_EQ(uv[1], 0.5f);
    // A quarter turn about N moves u by a quarter of the full sweep.
    const TVec3d side{0, 10, 0};
    sphere.calcUV(&side, 1, uv);
    EXPECT_NEAR(std::fabs(uv[0] - 0.5f), 0.25f, 1e-6);
    // The pole (on the axis N) takes its longitude from its neighbours, here
    // the front, so its u is the front's.
    const TVec3d polygon[] = {{0, 0, 10}, {10, 0, 0.5}, {10, 0, -0.5}};
    float three[6];
    sphere.calcUV(polygon, 3, three);
    EXPECT_NEAR(three[0], 0.5f, 1e-6);
    EXPECT_NEAR(std::fabs(three[1] - 0.5f), 0.5f, 1e-6);   // latitude 90 of 180 degrees
}

TEST(TexMapProjection, MirroredCloneMirrorsDirectionsAndKeepsSweeps)
{
    TMatrix mirror;
    mirror.setScale(-1, 1, 1);
    const TTexMapCylindrical cylinder({0, 0, 0}, {0, -10, 0}, {5, 0, 0}, 90);
    std::unique_ptr<TTexMapProjection> copy = cylinder.clone(mirror);
    const auto* mirrored = dynamic_cast<const TTexMapCylindrical*>(copy.get());
    ASSERT_NE(mirrored, nullptr);
    EXPECT_DOUBLE_EQ(mirrored->reference.x, -1.0);
    EXPECT_DOUBLE_EQ(mirrored->sweep, cylinder.sweep);
    // The mirrored point of a point maps to the same coordinates.
    const TVec3d point{4, -3, 2};
    const TVec3d image{-4, -3, 2};
    float a[2];
    float b[2];
    cylinder.calcUV(&point, 1, a);
    mirrored->calcUV(&image, 1, b);
    EXPECT_NEAR(std::fabs(a[0] - 0.5f), std::fabs(b[0] - 0.5f), 1e-6);
    EXPECT_FLOAT_EQ(a[1], b[1]);
}

}  // namespace

/*
 * Checks the projection matrices and the depth measure of a frustum. Corner points of one
 * off-centre box go through each matrix and must land on the corners of the -1 to 1 cube.
 */
#include "base/frustum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/matrix.h"
#include "base/vec3d.h"

namespace {

// The point is taken by value because transform overwrites it in place.
void expectNdc(const TMatrix& proj, TVec3d p, double x, double y, double z)
{
    p.transform(proj);
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
    EXPECT_NEAR(p.z, z, 1e-6);
}

} // namespace

TEST(Frustum, PerspectiveMapsCornersToTheUnitCube)
{
    const TFrustum f(-2, 4, -1, 3, 2, 8);
    TMatrix p;
    p.setIdentity();
    f.getPerspective(p);
    EXPECT_EQ(p.m[11], -1);
    EXPECT_EQ(p.m[15], 0);
    EXPECT_EQ(p.m[12], 0);
    expectNdc(p, {-2, -1, -2}, -1, -1, -1);
    expectNdc(p, {4, 3, -2}, 1, 1, -1);
    // At depth 8, four times the near distance 2, the corner (4, 3) has spread to (16, 12).
    expectNdc(p, {16, 12, -8}, 1, 1, 1); // far plane corner
}

TEST(Frustum, OrthoMapsCornersToTheUnitCube)
{
    const TFrustum f(-2, 4, -1, 3, 2, 8);
    TMatrix o;
    f.getOrtho(o);
    EXPECT_EQ(o.m[15], 1);
    EXPECT_EQ(o.m[11], 0);
    expectNdc(o, {-2, -1, -2}, -1, -1, -1);
    expectNdc(o, {4, 3, -8}, 1, 1, 1);
}

TEST(Frustum, ViewDepth)
{
    const TFrustum deep(-1, 1, -1, 1, 1, 100);
    EXPECT_NEAR(deep.getViewDepth(), 99, 1e-6);
    // Here 100 * atan(1 / 0.25), about 132.6, exceeds far minus near, 99, and is the depth
    // expected.
    const TFrustum thin(-0.25f, 0.25f, -1, 1, 1, 100);
    EXPECT_NEAR(thin.getViewDepth(), 100 * std::atan(4.0), 1e-4);
    const TFrustum shallow(-10, 10, -10, 10, 1, 2);
    EXPECT_NEAR(shallow.getViewDepth(), 1.0, 1e-6);
    const TFrustum narrow(-1, 1, -0.5f, 0.5f, 1, 10);
    EXPECT_NEAR(narrow.getViewDepth(), std::max(9.0, 10 * std::atan(2.0)), 1e-5);
}

// Picking: the nearest-hit rule of the pick ray with its depth window and
// transform stack, the box ray test, the region's planes in pushed spaces, and
// the pointer's distance along an object's axis.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/frustum.h"
#include "render/bounding_box.h"
#include "render/gl_view_transform.h"
#include "render/pick_ray.h"
#include "render/pick_region.h"

namespace {

// A 128 x 128 pixel view of -64..64 looking down -Z; depths -100..100.
const TFrustum frustum(-64.0f, 64.0f, -64.0f, 64.0f, -100.0f, 100.0f);

TGLViewTransform topView()
{
    TGLViewTransform view;
    frustum.getOrtho(view.projection);
    view.viewportWidth = 128;
    view.viewportHeight = 128;
    return view;
}

// The ray through the world point (x, y).
TPickRay rayAt(int x, int y) { return TPickRay(x + 64, y + 64, topView(), frustum, false); }

// Two triangles around (0, 0) at the depths z0 and z1 (vertices 0-2 and 3-5).
struct TTwoTriangles {
    TTwoTriangles(float z0, float z1)
    {
        const float z[2] = {z0, z1};
        for (int t = 0; t < 2; t++) {
            v[3 * t + 0].set(-5, -5, z[t]);
            v[3 * t + 1].set(5, -5, z[t]);
            v[3 * t + 2].set(0, 5, z[t]);
        }
    }
    TVec3f v[6];
    const uint8_t indexes[6] = {0, 1, 2, 3, 4, 5};
};

TEST(PickRay, NearestAcceptedHitWinsWhateverTheOrder)
{
    for (bool nearFirst : {true, false}) {
        TTwoTriangles tris(nearFirst ? -20.0f : -50.0f, nearFirst ? -50.0f : -20.0f);
        TPickRay ray = rayAt(1, 0);
        EXPECT_TRUE(ray.pickTriangles(tris.v, tris.indexes, 0, 1, 3, nullptr, 10));
        ray.pickTriangles(tris.v, tris.indexes, 3, 1, 3, nullptr, 20);
        EXPECT_TRUE(ray.hit);
        EXPECT_EQ(ray.hitId, nearFirst ? 10 : 20);
        EXPECT_EQ(ray.hitKind, 3);
        EXPECT_NEAR(ray.bestDepth, -20.0, 1e-4);
        EXPECT_NEAR(ray.worldHit.z, -20.0, 1e-4);
    }
}

TEST(PickRay, HitsOutsideTheDepthWindowAreIgnored)
{
    TTwoTriangles tris(-150.0f, -150.0f);
    TPickRay ray = rayAt(1, 0);
    EXPECT_FALSE(ray.pickTriangles(tris.v, tris.indexes, 0, 2, 3, nullptr, 10));
    EXPECT_FALSE(ray.hit);
    EXPECT_NEAR(ray.lastDepth, -150.0, 1e-3);
    TPickRay beside = rayAt(20, 0);
    EXPECT_FALSE(beside.pickTriangles(tris.v, tris.indexes, 0, 2, 3, nullptr, 10));
}

TEST(PickRay, PushedTransformsCombine)
{
    TTwoTriangles tris(0.0f, 0.0f);
    TMatrix outer;
    outer.set(10, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    TMatrix inner;
    inner.set(0, 20, -30, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    TPickRay ray = rayAt(11, 20);
    ray.pushTransform(outer, true);
    ray.pushTransform(inner, true);
    ASSERT_TRUE(ray.pickTriangles(tris.v, tris.indexes, 0, 1, 1, nullptr, 1));
    EXPECT_NEAR(ray.bestDepth, -30.0, 1e-4);
    EXPECT_NEAR(ray.worldHit.x, 11.0, 1e-4);
    EXPECT_NEAR(ray.localHit.x, 1.0, 1e-4);
    ray.popTransform();
    ray.popTransform();
    EXPECT_EQ(ray.transforms.count, 0);
    EXPECT_EQ(ray.lines.count, 1);
    TPickRay missed = rayAt(1, 0);   // the triangle is no longer where the ray is
    missed.pushTransform(outer, true);
    missed.pushTransform(inner, true);
    EXPECT_FALSE(missed.pickTriangles(tris.v, tris.indexes, 0, 1, 1, nullptr, 1));
}

TEST(BoundingBox, RayTestCrossesFacesOnly)
{
    TBoundingBox box;
    box.addPoint(TVec3d(-5, -5, -5));
    box.addPoint(TVec3d(5, 5, 5));
    TPickRay through = rayAt(4, -4);
    EXPECT_TRUE(box.rayTest(through));
    TPickRay beside = rayAt(6, 0);   // inside the bounding sphere, outside the box
    EXPECT_FALSE(box.rayTest(beside));
    EXPECT_FALSE(TBoundingBox().rayTest(through));
}

// A region of the XY rectangle [x0, x1] x [y0, y1] through the depths -100..100.
TPickRegion regionOf(float x0, float y0, float x1, float y1)
{
    const TVec3f c[8] = {{x0, y0, 100}, {x1, y0, 100}, {x1, y1, 100}, {x0, y1, 100},
                         {x0, y0, -100}, {x1, y0, -100}, {x1, y1, -100}, {x0, y1, -100}};
    TPickPlaneSet planes;
    TPickRegion::buildFrustumPlanes(planes, c);
    TPickRegion region;
    region.setWorldPlanes(planes);
    return region;
}

TEST(PickRegion, PointsAndBoxesInPushedSpaces)
{
    TPickRegion region = regionOf(0, 0, 10, 10);
    EXPECT_TRUE(region.containsPointD(TVec3d(5, 5, 0), 0.0));
    EXPECT_FALSE(region.containsPointD(TVec3d(11, 5, 0), 0.0));
    EXPECT_TRUE(region.containsPointD(TVec3d(11, 5, 0), 1.5));
    EXPECT_FALSE(region.containsAnyPoint(nullptr, 0));

    TMatrix shift;
    shift.set(100, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    region.pushTransform(shift);
    region.popTransform(false);   // nothing tested: nothing built
    EXPECT_EQ(region.planeSets.count, 1);
    region.pushTransform(shift);
    const TVec3f points[2] = {{0, 0, 0}, {-95, 5, 0}};
    EXPECT_TRUE(region.containsAnyPoint(points, 2));
    EXPECT_FALSE(region.containsAnyPoint(points, 1));
    EXPECT_EQ(region.planeSets.count, 2);
    region.popTransform(false);
    EXPECT_EQ(region.planeSets.count, 1);

    // Beyond one plane while crossing others: excluded; straddling: not.
    TBoundingBox beyond;
    beyond.addPoint(TVec3d(20, -50, 0));
    beyond.addPoint(TVec3d(30, 50, 1));
    EXPECT_TRUE(region.excludesBox(beyond, false));
    TBoundingBox straddling;
    straddling.addPoint(TVec3d(8, 8, 0));
    straddling.addPoint(TVec3d(30, 30, 1));
    EXPECT_FALSE(region.excludesBox(straddling, false));
}

TEST(ScreenPointToPlane, DistanceAlongTheAxisUnderThePointer)
{
    const TGLViewTransform view = topView();
    TMatrix object;
    object.set(10, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    // The pointer over x = 35: 25 along +X from the object's origin.
    EXPECT_NEAR(screenPointToPlane(35 + 64, 64, object, TVec3d(1, 0, 0), view, true), 25.0, 1e-9);
    EXPECT_NEAR(screenPointToPlane(64, 30 + 64, object, TVec3d(0, 1, 0), view, true), 30.0, 1e-9);
    // Behind the origin along the axis: 0 with forwardOnly, else the distance.
    EXPECT_EQ(screenPointToPlane(64, 64, object, TVec3d(1, 0, 0), view, true), 0.0);
    EXPECT_NEAR(screenPointToPlane(64, 64, object, TVec3d(1, 0, 0), view, false), 10.0, 1e-9);
}

}  // namespace

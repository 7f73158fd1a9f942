// Picking: the nearest-hit rule of the pick ray with its depth window and
// transform stack, the box ray test, the region's planes in pushed spaces, and
// the pointer's distance along an object's axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "base/bounding_box.h"
#include "base/frustum.h"
#include "base/gl_view_transform.h"
#include "base/pick_ray.h"
#include "base/pick_region.h"
#include "render/camera.h"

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

TEST(PickRay, NearestOfOverlappingPrimitivesInEveryOrder)
{
    // Three squares under the pointer at three depths, offered in every
    // order, as triangles, as quads and as fans, inside a pushed placement.
    const float depths[3] = {-50.0f, -20.0f, -35.0f};
    TMatrix placement;
    placement.set(0, 0, -10, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    std::array<int, 3> order = {0, 1, 2};
    do {
        for (int form = 0; form < 3; form++) {
            TPickRay ray = rayAt(2, 1);
            ray.pushTransform(placement, true);
            for (int k : order) {
                const float z = depths[k];
                const TVec3f v[4] = {{-5, -5, z}, {5, -5, z}, {5, 5, z}, {-5, 5, z}};
                const uint8_t tris[6] = {0, 1, 2, 0, 2, 3};
                const uint32_t quad[4] = {0, 1, 2, 3};
                if (form == 0) ray.pickTriangles(v, tris, 0, 2, 1, nullptr, k);
                if (form == 1) ray.pickQuads(v, quad, 0, 1, 1, nullptr, k);
                if (form == 2) ray.pickFan(TVec3f(0, 0, z), v, 4, 1, nullptr, k, false);
            }
            ray.popTransform();
            EXPECT_EQ(ray.hitId, 1) << "form " << form << " order " << order[0] << order[1] << order[2];
            EXPECT_NEAR(ray.bestDepth, -30.0, 1e-4);
            EXPECT_NEAR(ray.worldHit.z, -30.0, 1e-4);
            EXPECT_NEAR(ray.localHit.z, -20.0, 1e-4);
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(PickRay, FansSegmentsAndPlanes)
{
    // A fan: the first triangle crossed decides; with id per point its index
    // is added to the id.
    const TVec3f ring[4] = {{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, {0, -10, 0}};
    TPickRay fan = rayAt(-2, -3);   // over the third triangle
    EXPECT_TRUE(fan.pickFan(TVec3f(0, 0, 0), ring, 4, 2, nullptr, 100, true));
    EXPECT_EQ(fan.hitId, 102);
    EXPECT_FALSE(fan.pickFan(TVec3f(0, 0, -5), ring, 4, 2, nullptr, 200, true));   // farther: refused
    EXPECT_EQ(fan.hitId, 102);
    TPickRay outside = rayAt(9, 9);
    EXPECT_FALSE(outside.pickFan(TVec3f(0, 0, 0), ring, 4, 2, nullptr, 100, true));
    EXPECT_FALSE(outside.pickFan(TVec3f(0, 0, 0), ring, 0, 2, nullptr, 100, true));

    // Segments within the distance; the nearer one wins and the hit lies on it.
    const TVec3f pairs[4] = {{-20, 1, -40}, {20, 1, -40}, {3, -20, -10}, {3, 20, -10}};
    struct Case {
        const char* name;
        int x, y;
        double distance;
        bool hit;
        int id;
        TVec3f point;
    };
    const Case cases[] = {
        {"near both: the nearer", 3, 1, 0.5, true, 1, {3, 1, -10}},
        {"near the far one only", -6, 1, 0.5, true, 0, {-6, 1, -40}},
        {"beyond the distance", -6, 3, 1.5, false, -1, {}},
        {"within a wider distance", -6, 3, 2.5, true, 0, {-6, 1, -40}},
    };
    for (const Case& c : cases) {
        const uint8_t byteIndexes[4] = {0, 1, 2, 3};
        const uint32_t wideIndexes[4] = {0, 1, 2, 3};
        for (int form = 0; form < 4; form++) {
            TPickRay ray = rayAt(c.x, c.y);
            for (int k = 0; k < 2; k++) {
                if (form == 0) ray.pickSegment(pairs[2 * k], pairs[2 * k + 1], c.distance, 4, nullptr, k);
                if (form == 1) ray.pickSegments(pairs + 2 * k, 1, c.distance, 4, nullptr, k);
                if (form == 2) ray.pickSegments(pairs, byteIndexes, 2 * k, 1, c.distance, 4, nullptr, k);
                if (form == 3) ray.pickSegments(pairs, wideIndexes, 2 * k, 1, c.distance, 4, nullptr, k);
            }
            EXPECT_EQ(ray.hit, c.hit) << c.name << " form " << form;
            if (!c.hit) continue;
            EXPECT_EQ(ray.hitId, c.id) << c.name << " form " << form;
            EXPECT_TRUE(ray.worldHit.sameAs(c.point, 1e-3)) << c.name << " form " << form;
        }
    }
    // Pairs inside larger records, a stride apart.
    struct TRecord {
        TVec3f ends[2];
        int tag;
    };
    const TRecord records[2] = {{{pairs[0], pairs[1]}, 7}, {{pairs[2], pairs[3]}, 8}};
    TPickRay strided = rayAt(3, 5);
    EXPECT_TRUE(strided.pickSegmentsStrided(records, sizeof(TRecord), 2, 0.5, 4, nullptr, 9));
    EXPECT_NEAR(strided.worldHit.z, -10, 1e-4);

    // Planes: hit in front of the ray's origin only, never along the plane.
    TPickRay plane = rayAt(7, -2);
    EXPECT_TRUE(plane.pickPlane(TVec3f(0, 0, -60), TVec3f(0, 0, 1), 5, nullptr, 1));
    EXPECT_TRUE(plane.worldHit.sameAs(TVec3f(7, -2, -60), 1e-4));
    EXPECT_FALSE(plane.pickPlane(TVec3f(0, 0, 150), TVec3f(0, 0, 1), 5, nullptr, 2));   // behind the origin
    EXPECT_FALSE(plane.pickPlane(TVec3f(0, 0, 0), TVec3f(1, 0, 0), 5, nullptr, 3));     // along it
    EXPECT_EQ(plane.hitId, 1);
}

TEST(PickRay, MadeFromACamera)
{
    struct TFixedCamera : TCamera {
        void update() override {}
        TRotCtrl* getRotCtrl() override { return nullptr; }
    } camera;
    camera.frustum = TFrustum(-64.0f, 64.0f, -64.0f, 64.0f, -10.0f, 10.0f);
    camera.frustum.getOrtho(camera.viewTransform.projection);
    camera.viewTransform.viewportWidth = 128;
    camera.viewTransform.viewportHeight = 128;
    TPickRay ray(64, 64, camera, true);
    EXPECT_TRUE(ray.option);
    EXPECT_EQ(ray.depthMin, -10.0);
    EXPECT_EQ(ray.depthMax, 10.0);
    TTwoTriangles tris(-20.0f, 5.0f);   // the nearer one within the camera's depths
    EXPECT_FALSE(ray.pickTriangles(tris.v, tris.indexes, 0, 1, 3, nullptr, 1));
    EXPECT_TRUE(ray.pickTriangles(tris.v, tris.indexes, 3, 1, 3, nullptr, 2));
    TMatrix object;
    object[12] = 10;
    EXPECT_NEAR(screenPointToPlane(64 + 35, 64, object, TVec3d(1, 0, 0), camera, true), 25.0, 1e-9);
}

TEST(PickRay, PlacementsOfEveryKindMoveTheRay)
{
    // Turned, scaled, mirrored and projective placements: a triangle placed
    // by each is hit where the placement puts it, and the hit reports its
    // local point and its depth in eye space.
    TMatrix turned;
    turned.setRotate(true, 40, 0.6, 0, 0.8);
    turned[12] = 7;
    turned[13] = -3;
    turned[14] = -20;
    TMatrix scaled = turned;
    scaled.mulScaleBA(2, 0.5, 3);
    TMatrix mirrored = turned;
    mirrored.mulScaleBA(-1, 1, 1);
    TMatrix projective;
    projective[11] = 0.001;   // w grows with z: not a placement
    projective[14] = -10;
    const TMatrix* placements[] = {&turned, &scaled, &mirrored, &projective};
    const TVec3f local[3] = {{-3, -2, 1}, {4, -1, 0}, {0, 5, -1}};
    const uint8_t indexes[3] = {0, 1, 2};
    for (const TMatrix* m : placements) {
        // Aim at the placed triangle's centroid.
        TVec3f target = (local[0] + local[1] + local[2]) * (1.0f / 3.0f);
        target.transform(*m);
        TPickRay ray = rayAt(int(std::lround(target.x)), int(std::lround(target.y)));
        ray.pushTransform(*m, true);
        ASSERT_TRUE(ray.pickTriangles(local, indexes, 0, 1, 1, nullptr, 1));
        TVec3f placed = ray.localHit;
        placed.transform(*m);
        EXPECT_TRUE(placed.sameAs(ray.worldHit, 1e-3));
        EXPECT_NEAR(ray.bestDepth, ray.worldHit.z, 1e-3);
        EXPECT_NEAR(ray.worldHit.x, std::lround(target.x), 1e-3);
        EXPECT_NEAR(ray.worldHit.y, std::lround(target.y), 1e-3);
        ray.popTransform();
    }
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
    // With the sphere first a box straddling a plane is kept, one well
    // outside is excluded.
    EXPECT_FALSE(region.excludesBox(straddling, true));
    TBoundingBox far;
    far.addPoint(TVec3d(60, 60, 0));
    far.addPoint(TVec3d(61, 61, 1));
    EXPECT_TRUE(region.excludesBox(far, true));

    struct TTagged {
        TVec3f point;
        int tag;
    };
    const TTagged tagged[3] = {{{50, 5, 0}, 0}, {{-1, 5, 0}, 1}, {{5, 5, 0}, 2}};
    EXPECT_TRUE(region.containsAnyPointStrided(tagged, sizeof(TTagged), 0, 3));
    EXPECT_FALSE(region.containsAnyPointStrided(tagged, sizeof(TTagged), 0, 2));
    EXPECT_TRUE(region.containsAnyPointStrided(tagged, sizeof(TTagged), 2, 1));
    EXPECT_FALSE(region.containsAnyPointStrided(tagged, sizeof(TTagged), 0, 0));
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
    // An axis along the view direction never meets the pointer's plane.
    EXPECT_EQ(screenPointToPlane(70, 64, object, TVec3d(0, 0, 1), view, false), 0.0);
}

}  // namespace

// Render shapes: box corners, bounds and ray crossings, bounding boxes that
// grow, generated spheres, axis handles, and the fit distance of a view.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "base/bounding_box.h"
#include "base/frustum.h"
#include "base/gl_view_transform.h"
#include "base/matrix.h"
#include "base/pick_ray.h"
#include "render/axis_handle_shape.h"
#include "render/render_sphere.h"

namespace {

// A 200 x 200 pixel orthographic view of -100..100 looking down -Z; depths -100..100.
const TFrustum shapeFrustum(-100.0f, 100.0f, -100.0f, 100.0f, -100.0f, 100.0f);

TPickRay shapeRayAt(int x, int y)
{
    TGLViewTransform view;
    shapeFrustum.getOrtho(view.projection);
    view.viewportWidth = 200;
    view.viewportHeight = 200;
    return TPickRay(x + 100, y + 100, view, shapeFrustum, false);
}

TEST(RenderBox, CornersBoundsAndNormals)
{
    TRenderBox box;
    box.faceNormals = true;
    box.setFromMinMax(TVec3d(0, 0, 0), TVec3d(1, 2, 3));
    EXPECT_TRUE(box.dirty);
    box.update();
    EXPECT_TRUE(box.centre.sameAs(TVec3d(0.5, 1, 1.5), 1e-9));
    EXPECT_NEAR(box.size, std::sqrt(14.0), 1e-9);
    // The corner table: 0 (M, M, m), 2 the minimum, 4 the maximum, 6 (m, m, M).
    EXPECT_TRUE(box.corners[0].sameAs(TVec3f(1, 2, 0), 1e-12));
    EXPECT_TRUE(box.corners[2].sameAs(TVec3f(0, 0, 0), 1e-12));
    EXPECT_TRUE(box.corners[4].sameAs(TVec3f(1, 2, 3), 1e-12));
    EXPECT_TRUE(box.corners[6].sameAs(TVec3f(0, 0, 3), 1e-12));
    // Every face normal points out of the box.
    for (int f = 0; f < TRenderBox::faceCount; f++) {
        TVec3f faceCentre;
        for (int k = 0; k < 4; k++) faceCentre += box.corners[TRenderBox::faces[f][k]] * 0.25f;
        const TVec3f outward = faceCentre - TVec3f(0.5f, 1.0f, 1.5f);
        EXPECT_GT(outward.dot(box.normals[f]), 0.0f) << "face " << f;
        EXPECT_NEAR(box.normals[f].length(), 1.0, 1e-6);
    }

    // Turned by 90 degrees about Z and moved: the bounds follow the corners.
    TMatrix turn;
    turn.setRotate(true, 90, 0, 0, 1);
    box.transform(turn);
    box.translate(TVec3f(10, 0, 1e-12));
    box.updateIfDirty();
    EXPECT_TRUE(box.min.sameAs(TVec3d(8, 0, 0), 1e-6));
    EXPECT_TRUE(box.max.sameAs(TVec3d(10, 1, 3), 1e-6));

    TRenderBox copy;
    copy.transformFrom(box, TMatrix());
    copy.update();
    EXPECT_TRUE(copy.max.sameAs(box.max, 1e-12));
    copy.clear();
    copy.update();
    EXPECT_EQ(copy.size, 0.0);
}

TEST(RenderBox, LineCrossings)
{
    TRenderBox box;
    box.setHalfExtents(5, 5, 5);
    struct Case {
        const char* name;
        TVec3f p0, p1;
        bool crosses;
        TVec3f hit;
    };
    const Case cases[] = {
        {"through the middle from +z", {0, 0, 50}, {0, 0, 40}, true, {0, 0, 5}},
        {"through the middle from -x", {-20, 1, 1}, {-10, 1, 1}, true, {-5, 1, 1}},
        {"p0 inside: the nearer face", {0, 0, 4}, {0, 0, 3}, true, {0, 0, 5}},
        {"beside the box", {6, 0, 50}, {6, 0, 40}, false, {}},
    };
    for (const Case& c : cases) {
        TVec3f hit;
        double distance = -1;
        EXPECT_EQ(box.rayHit(c.p0, c.p1, hit, distance), c.crosses) << c.name;
        if (!c.crosses) continue;
        EXPECT_TRUE(hit.sameAs(c.hit, 1e-4)) << c.name;
        EXPECT_NEAR(distance, (c.hit - c.p0).length(), 1e-4) << c.name;
    }
}

TEST(RenderBox, PickRecordsTheNearFace)
{
    TRenderBox box;
    box.setHalfSize(10);
    TPickRay ray = shapeRayAt(3, -4);
    EXPECT_TRUE(box.rayTest(ray));
    EXPECT_TRUE(box.pick(ray, 7, nullptr, 42));
    EXPECT_EQ(ray.hitId, 42);
    EXPECT_EQ(ray.hitKind, 7);
    EXPECT_NEAR(ray.bestDepth, 10.0, 1e-4);   // the face towards the viewer
    TPickRay beside = shapeRayAt(12, 0);           // inside the bounding sphere only
    EXPECT_FALSE(box.rayTest(beside));
    EXPECT_FALSE(box.pick(beside, 7, nullptr, 42));
}

TEST(BoundingBox, GrowsByPointsAndBoxes)
{
    TBoundingBox box;
    EXPECT_FALSE(box.valid);
    box.addPoint(TVec3d(1, 2, 3));
    EXPECT_TRUE(box.valid);
    EXPECT_EQ(box.size, 0.0);
    box.addPointF(TVec3f(-1, 0, 5));
    EXPECT_TRUE(box.min.sameAs(TVec3d(-1, 0, 3), 1e-12));
    EXPECT_TRUE(box.max.sameAs(TVec3d(1, 2, 5), 1e-12));
    EXPECT_FALSE(box.dirty);   // derived values are current at once
    EXPECT_TRUE(box.centre.sameAs(TVec3d(0, 1, 4), 1e-12));
    EXPECT_NEAR(box.size, std::sqrt(12.0), 1e-12);
    EXPECT_TRUE(box.extent().sameAs(TVec3d(2, 2, 2), 1e-12));

    // A point inside changes nothing, corners included.
    box.corners[3].set(99, 99, 99);
    box.addPoint(TVec3d(0, 1, 4));
    EXPECT_EQ(box.corners[3].x, 99.0f);
    box.addPoint(TVec3d(0, 1, 4.5));
    EXPECT_EQ(box.corners[3].x, 99.0f);
    box.addPoint(TVec3d(0, 1, 9));   // the extent changed: corners rebuilt
    EXPECT_TRUE(box.corners[3].sameAs(TVec3f(1, 0, 3), 1e-12));

    TBoundingBox sum;
    sum.addBox(TBoundingBox());      // invalid: nothing
    EXPECT_FALSE(sum.valid);
    sum.addBox(box);                 // into an empty box: the same extent
    EXPECT_TRUE(sum.min.sameAs(box.min, 1e-12));
    EXPECT_TRUE(sum.max.sameAs(box.max, 1e-12));

    TMatrix shift;
    shift.set(100, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    TBoundingBox moved;
    moved.addPoint(TVec3d(5, 5, 5));
    moved.setFromTransformedBox(box, shift);   // cleared first
    EXPECT_TRUE(moved.min.sameAs(TVec3d(99, 0, 3), 1e-12));
    moved.setFromTransformedBox(TBoundingBox(), shift);
    EXPECT_FALSE(moved.valid);

    // Extents beyond a float stay exact.
    TBoundingBox huge;
    huge.addPoint(TVec3d(-1e300, 0, 1e-12));
    huge.addPoint(TVec3d(1e300, 1, 1e-12));
    EXPECT_EQ(huge.max.x, 1e300);
    EXPECT_EQ(huge.corner(4).x, 1e300);
    EXPECT_EQ(huge.corner(2).x, -1e300);
}

TEST(BoundingBox, TransformsStayAxisAligned)
{
    TBoundingBox box;
    box.setHalfExtents(2, 1, 1);
    TMatrix turn;
    turn.setRotate(true, 45, 0, 0, 1);
    box.transform(turn);
    const double reach = 3.0 / std::sqrt(2.0);
    EXPECT_NEAR(box.max.x, reach, 1e-9);
    EXPECT_NEAR(box.min.y, -reach, 1e-9);
    EXPECT_NEAR(box.max.z, 1.0, 1e-9);
    box.translate(TVec3f(1, 0, 1e-12));
    EXPECT_NEAR(box.max.x, reach + 1, 1e-9);

    box.setHalfSize(3);
    EXPECT_TRUE(box.valid);
    EXPECT_TRUE(box.min.sameAs(TVec3d(-3, -3, -3), 1e-12));
    box.clear();
    EXPECT_FALSE(box.valid);
    box.transform(turn);   // an empty box stays empty
    EXPECT_FALSE(box.valid);

    TRenderBox corners;
    corners.setHalfSize(1);
    corners.transform(turn);   // a turned, no longer axis-aligned box
    TBoundingBox bounds;
    bounds.transformFrom(corners, TMatrix());
    EXPECT_NEAR(bounds.max.x, std::sqrt(2.0), 1e-6);
}

TEST(RenderBox, FitDistanceAndDepthRange)
{
    const double half = 30.0 * M_PI / 180.0;
    struct Case {
        const char* name;
        double halfSize;
        double z;   // the box's centre along the view axis
    };
    const Case cases[] = {{"small box", 1, 0}, {"large box", 500, 0}, {"distant box", 2, 300}};
    for (const Case& c : cases) {
        TRenderBox box;
        box.setHalfSize(c.halfSize);
        box.translate(TVec3f(0, 0, float(c.z)));
        double width = 0;
        box.calcFitDistance(&width, nullptr, nullptr, half, half, 1.0, 1.0);
        // A cube seen head-on: its far face, widened by the view's slope
        // from the near face, fills the view.
        const double distance = c.halfSize / std::tan(half) + c.halfSize + c.z;
        EXPECT_NEAR(width, 2.0 * std::tan(half) * distance, 1e-3 * std::max(1.0, std::fabs(distance))) << c.name;
        TFrustum fitted;
        TVec3f eye;
        box.calcFitDistance(nullptr, &fitted, &eye, half, half, 2.0, 1.0);
        EXPECT_GE(fitted.near, 1.0f) << c.name;
        EXPECT_GT(fitted.far, fitted.near) << c.name;
        EXPECT_NEAR(fitted.top, fitted.right / 2.0f, 1e-4) << c.name;
        EXPECT_NEAR(eye.z, distance, 1e-3 * std::max(1.0, std::fabs(distance))) << c.name;
    }

    TRenderBox box;
    box.setHalfSize(1);
    TMatrix at;
    at[14] = -10;
    double nearDepth = 0, farDepth = 0;
    box.addDepthRange(at, nearDepth, farDepth, true, 0.5);
    EXPECT_NEAR(nearDepth, -10 - std::sqrt(3.0) - 0.5, 1e-9);
    EXPECT_NEAR(farDepth, -10 + std::sqrt(3.0) + 0.5, 1e-9);
    at[14] = 20;
    box.addDepthRange(at, nearDepth, farDepth, false, 0);
    EXPECT_NEAR(nearDepth, -10 - std::sqrt(3.0) - 0.5, 1e-9);
    EXPECT_NEAR(farDepth, 20 + std::sqrt(3.0), 1e-9);
}

TEST(RenderSphere, GeneratedMesh)
{
    struct Case {
        int segments;
        int used;
        int vertices;
        int triangles;
    };
    const Case cases[] = {{2, 2, 4, 4}, {8, 8, 58, 112}, {0, 2, 4, 4}, {16, 16, 242, 480}, {40, 16, 242, 480}};
    const TVec3f centre(1, 2, 3);
    for (const Case& c : cases) {
        TRenderSphere sphere;
        sphere.setup(centre, c.segments, 2.5);
        EXPECT_EQ(sphere.segmentCount, c.used) << c.segments;
        ASSERT_EQ(int(sphere.vertices.size()), c.vertices) << c.segments;
        ASSERT_EQ(sphere.triangleCount(), c.triangles) << c.segments;
        std::set<std::pair<int, int>> edges;
        for (int t = 0; t < sphere.triangleCount(); t++) {
            const uint8_t* tri = &sphere.indexes[3 * t];
            for (int k = 0; k < 3; k++) {
                ASSERT_LT(tri[k], c.vertices);
                edges.insert({tri[k], tri[(k + 1) % 3]});
            }
        }
        // From three segments on, each directed edge comes once and its
        // reverse once: the triangles close the surface with one winding.
        // (Two segments make a flat shape whose sides share their triangles.)
        if (c.used > 2) {
            EXPECT_EQ(int(edges.size()), 3 * c.triangles) << c.segments;
            for (const auto& [a, b] : edges) EXPECT_TRUE(edges.count({b, a})) << c.segments;
        }
        for (int v = 0; v < c.vertices; v++) {
            EXPECT_NEAR((sphere.vertices[v] - centre).length(), 2.5, 1e-5);
            EXPECT_NEAR(sphere.normals[v].length(), 1.0, 1e-5);
        }
        sphere.updateIfDirty();
        EXPECT_TRUE(sphere.min.sameAs(TVec3d(-1.5, -0.5, 0.5), 1e-9));
    }
}

TEST(RenderSphere, PickAndMove)
{
    TRenderSphere sphere;
    sphere.setup(TVec3f(0, 0, 0), 8, 5);
    TPickRay ray = shapeRayAt(1, 1);
    EXPECT_TRUE(sphere.rayTest(ray));
    ASSERT_TRUE(sphere.pick(ray, 3, nullptr, 9));
    EXPECT_GT(ray.bestDepth, 4.0);   // the near side of the sphere
    TVec3f hit;
    double distance = 0;
    EXPECT_FALSE(sphere.rayHit(TVec3f(0, 0, 10), TVec3f(0, 0, -10), hit, distance));

    // Placed away from the ray: missed; placed under it: hit.
    TPickRay moved = shapeRayAt(30, 0);
    EXPECT_FALSE(moved.pickShapeAt(sphere, TVec3f(0, 30, 0), 3, nullptr, 1));
    EXPECT_TRUE(moved.pickShapeAt(sphere, TVec3f(31, 1, -20), 3, nullptr, 2));
    EXPECT_EQ(moved.hitId, 2);
    EXPECT_NEAR(moved.worldHit.x, 30.0, 0.5);
    EXPECT_EQ(moved.transforms.count, 0);

    // Translating moves the bounds, not the mesh; transforming moves the mesh.
    sphere.translate(TVec3f(10, 0, 1e-12));
    sphere.updateIfDirty();
    EXPECT_NEAR(sphere.max.x, 15.0, 1e-9);
    EXPECT_NEAR(sphere.vertices[0].x, 0.0f, 1e-6);
    TMatrix shift;
    shift.set(0, 7, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    sphere.transform(shift);
    EXPECT_NEAR(sphere.vertices[0].y, 12.0f, 1e-5);
    EXPECT_NEAR(sphere.normals[0].y, 1.0f, 1e-6);
}

TEST(AxisHandleShape, EachAxisIsPickable)
{
    TAxisHandleShape handle(50, 2);
    handle.updateIfDirty();
    EXPECT_EQ(handle.size, 100.0);
    EXPECT_TRUE(handle.max.sameAs(TVec3d(50, 50, 50), 1e-12));
    struct Case {
        int x, y;
        bool hit;
    };
    // Seen along -Z: the X and Y axes show their thin rectangles.
    const Case cases[] = {{40, 1, true}, {-30, -1, true}, {1, 45, true}, {40, 5, false}, {20, 20, false}, {60, 0, false}};
    for (const Case& c : cases) {
        TPickRay ray = shapeRayAt(c.x, c.y);
        EXPECT_EQ(handle.rayTest(ray), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(handle.pick(ray, 1, nullptr, 3000), c.hit) << c.x << "," << c.y;
    }
    handle.setHalfWidth(6);
    TPickRay wider = shapeRayAt(40, 5);
    EXPECT_TRUE(handle.rayTest(wider));
}

}  // namespace

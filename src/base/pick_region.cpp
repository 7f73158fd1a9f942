/*
 * Tests points and boxes against six planes that follow the caller's walk through nested
 * placements. buildFrustumPlanes makes the world set, setWorldPlanes stores it, and pushes and
 * pops then keep a stack of local copies in step with the transforms. The tests go through
 * ensurePlanes, which builds the top copy on first use, so a placement that is neither tested nor
 * nested under costs no matrix inversion. Until a world set is stored, points count as outside and
 * boxes as excluded.
 */
#include "base/pick_region.h"

#include <cstddef>

#include "base/bounding_box.h"

namespace {

bool insidePlanes(const TPickPlaneSet& set, const TVec3d& p, double margin)
{
    for (int i = 0; i < 6; i++) {
        const TVec3f& q = set.points[i];
        const TVec3f& n = set.normals[i];
        const double side = (p.x - q.x) * n.x + (p.y - q.y) * n.y + (p.z - q.z) * n.z;
        // The negated less-than makes a point exactly at the margin, or one with a NaN distance,
        // count as outside. With margin 2 a point 1.5 beyond a plane still passes.
        if (!(side < margin)) return false;
    }
    return true;
}

}  // namespace

void TPickRegion::buildFrustumPlanes(TPickPlaneSet& out, const TVec3f* c)
{
    // The six triangles wind the same way seen from outside the frustum, so the normals all point
    // outward or all inward, depending on the corner order. Reversing one row would flip the test
    // for that face alone.
    static constexpr int planes[6][3] = {{0, 1, 2}, {4, 7, 6}, {0, 4, 5}, {3, 2, 6}, {4, 0, 3}, {1, 5, 6}};
    for (int i = 0; i < 6; i++) {
        const TVec3f& a = c[planes[i][0]];
        out.points[i] = a;
        out.normals[i].setTriNormal(a, c[planes[i][1]], c[planes[i][2]]);
    }
}

void TPickRegion::setWorldPlanes(const TPickPlaneSet& planes)
{
    transforms.clear();
    planeSets.clear();
    planeSets.add(planes);
    stale = false;
}

void TPickRegion::pushTransform(const TMatrix& posOri)
{
    // The one stale flag can speak only for the top transform, so the parent's planes must be
    // built before another level covers it; otherwise planeSets would fall out of step with
    // transforms.
    ensurePlanes();
    TMatrix t = posOri;
    if (transforms.count > 0) t.setMul(posOri, transforms[transforms.count - 1]);
    transforms.add(t);
    stale = true;
}

void TPickRegion::popTransform(bool all)
{
    if (all) {
        // The world set goes too, so setWorldPlanes must run again before a test can find
        // anything.
        transforms.clear();
        planeSets.clear();
        stale = false;
        return;
    }
    if (transforms.count == 0) return;
    transforms.count--;
    // A stale top has no plane set yet; dropping one here would remove the parent's.
    if (stale) {
        stale = false;
    } else if (planeSets.count > 1) {
        planeSets.count--;
    }
}

bool TPickRegion::ensurePlanes()
{
    if (planeSets.count == 0) return false;
    if (!stale) return true;
    TMatrix inverse = transforms[transforms.count - 1];
    inverse.invert();
    // The top matrix already holds the whole chain to world space, so its inverse belongs to the
    // world set, not to the parent's.
    TPickPlaneSet local = planeSets[0];
    for (int i = 0; i < 6; i++) {
        local.points[i].transform(inverse);
        local.normals[i].rotate(inverse);
    }
    planeSets.add(local);
    stale = false;
    return true;
}

bool TPickRegion::containsPoint(const TVec3f& point, double margin)
{
    return containsPointD(TVec3d(point.x, point.y, point.z), margin);
}

bool TPickRegion::containsPointD(const TVec3d& point, double margin)
{
    return ensurePlanes() && insidePlanes(topPlanes(), point, margin);
}

bool TPickRegion::containsAnyPoint(const TVec3f* points, int count, int start)
{
    for (int i = start; i < start + count; i++) {
        if (containsPoint(points[i], 0.0)) return true;
    }
    return false;
}

bool TPickRegion::containsAnyPointStrided(const void* points, int stride, int start, int count)
{
    // Widening start before the multiplication keeps a large byte offset from overflowing int.
    const auto* bytes = static_cast<const unsigned char*>(points) + ptrdiff_t(start) * stride;
    for (int i = 0; i < count; i++, bytes += stride) {
        if (containsPoint(*reinterpret_cast<const TVec3f*>(bytes), 0.0)) return true;
    }
    return false;
}

bool TPickRegion::excludesBox(const TBoundingBox& box, bool sphereFirst)
{
    if (!ensurePlanes()) return true;
    if (sphereFirst) return !containsPointD(box.centre, box.size / 2.0);
    const TPickPlaneSet& set = topPlanes();
    for (int i = 0; i < 6; i++) {
        bool allOutside = true;
        // One corner on or behind the plane ends the loop, since this plane can then no longer
        // exclude the box. A box that no single plane excludes is kept, even if it misses the
        // region.
        for (int k = 0; k < 8 && allOutside; k++) {
            const TVec3d c = box.corner(k);
            const TVec3f& q = set.points[i];
            const TVec3f& n = set.normals[i];
            allOutside = (c.x - q.x) * n.x + (c.y - q.y) * n.y + (c.z - q.z) * n.z > 0.0;
        }
        if (allOutside) return true;
    }
    return false;
}

/*
 * Follows one picking ray through nested coordinate spaces and keeps the nearest hit. The
 * constructor puts the world ray at the bottom of three parallel stacks; pushTransform adds the
 * same ray as seen from a placed space, and popTransform goes back one space. The pick methods
 * test geometry given in coordinates of the top space and pass the points they find to offerHit,
 * which compares depths in eye space, so hits from different spaces can be ranked. Pushes and pops
 * must therefore be paired around the geometry they belong to.
 */
#include "base/pick_ray.h"

#include <cmath>

#include "base/gl_view_transform.h"
#include "base/ray_geometry.h"
#include "base/render_shape.h"

namespace {

// Below this the 3 x 3 part of a placement has no inverse (as TMatrix::invert).
constexpr double singularDeterminant = 1e-100;

}  // namespace

namespace {

// The inverse of a placement: a 3 x 3 part and a position (the last column
// 0, 0, 0, 1) invert by their own, much cheaper than a general 4 x 4 matrix;
// anything else, and a singular part, takes the general way.
void invertPlacement(const TMatrix& t, TMatrix& out)
{
    // The quick way needs out to be another matrix than t, whose elements are still read after the
    // first results are written. For a scale of 2 at position (10, 0, 0), det is 8 and c0 is 4, so
    // r[0] becomes 0.5 and r[12] becomes -(10 * 0.5) = -5.
    const double* m = t.m;
    const double c0 = m[5] * m[10] - m[6] * m[9];
    const double c1 = m[6] * m[8] - m[4] * m[10];
    const double c2 = m[4] * m[9] - m[5] * m[8];
    const double det = m[0] * c0 + m[1] * c1 + m[2] * c2;
    const bool affine = m[3] == 0.0 && m[7] == 0.0 && m[11] == 0.0 && m[15] == 1.0;
    if (!affine || std::fabs(det) < singularDeterminant) {
        out = t;
        out.invert();
        return;
    }
    const double f = 1.0 / det;
    double* r = out.m;
    r[0] = c0 * f;
    r[1] = (m[2] * m[9] - m[1] * m[10]) * f;
    r[2] = (m[1] * m[6] - m[2] * m[5]) * f;
    r[4] = c1 * f;
    r[5] = (m[0] * m[10] - m[2] * m[8]) * f;
    r[6] = (m[2] * m[4] - m[0] * m[6]) * f;
    r[8] = c2 * f;
    r[9] = (m[1] * m[8] - m[0] * m[9]) * f;
    r[10] = (m[0] * m[5] - m[1] * m[4]) * f;
    r[3] = r[7] = r[11] = 0.0;
    r[15] = 1.0;
    // The inverse moves by the negated position taken through the inverted 3 x 3 part, so that
    // part must be complete by now.
    for (int c = 0; c < 3; c++) r[12 + c] = -(m[12] * r[c] + m[13] * r[4 + c] + m[14] * r[8 + c]);
}

}  // namespace

// The frustum distances become limits on negative z, with far as the lower one: near 1 and far 100
// admit depths from -100 to -1.
TPickRay::TPickRay(int x, int y, const TGLViewTransform& view, const TFrustum& frustum, bool option)
    : viewMatrix(view.modelView), depthMin(-frustum.far), depthMax(-frustum.near), option(option),
      localToEye(view.modelView)
{
    // Both points stay in world coordinates, because pushTransform derives each later ray from
    // them.
    view.pickRay(x, y, nearPoint, farPoint, true);
    pushRay(nearPoint, farPoint);
}

// The three stacks grow together, so one index names the same ray in all of them. The direction
// keeps its full near-to-far length and is not normalised.
void TPickRay::pushRay(const TVec3f& nearLocal, const TVec3f& farLocal)
{
    TPluckerLine line;
    line.setFromPoints(nearLocal, farLocal);
    lines.add(line);
    origins.add(nearLocal);
    directions.add(farLocal - nearLocal);
}

// The new ray is made from the world points, not from the ray below it, so t must lead from the
// new space straight to the world. With combine, posOri is relative to the current top and is
// multiplied by it; without, it is taken as leading to the world already.
void TPickRay::pushTransform(const TMatrix& posOri, bool combine)
{
    TMatrix t = posOri;
    if (combine && transforms.count > 0) t.setMul(posOri, transforms[transforms.count - 1]);
    transforms.add(t);
    // Made when a hit is offered: most pushed spaces are left without one.
    localToEyeStale = true;
    TMatrix inverse;
    invertPlacement(t, inverse);
    TVec3f nearLocal = nearPoint;
    TVec3f farLocal = farPoint;
    nearLocal.transform(inverse);
    farLocal.transform(inverse);
    pushRay(nearLocal, farLocal);
}

void TPickRay::popTransform()
{
    // The world has no entry among the transforms, so that stack is one shorter than the ray
    // stacks. A surplus pop leaves the world ray in place.
    if (transforms.count > 0) transforms.count--;
    // Entry 0 of the ray stacks is the world ray pushed at construction.
    if (lines.count > 1) {
        lines.count--;
        origins.count--;
        directions.count--;
    }
    localToEyeStale = true;
}

const TMatrix& TPickRay::getLocalToEye()
{
    if (localToEyeStale) {
        if (transforms.count > 0) {
            localToEye.setMul(transforms[transforms.count - 1], viewMatrix);
        } else {
            localToEye = viewMatrix;
        }
        localToEyeStale = false;
    }
    return localToEye;
}

// Uses the discriminant of the line and sphere equation, so the whole line counts, beyond the near
// and far points too, and touching is a hit. With origin (0, 0, 10), direction (0, 0, -1) and
// radius 2, a centre at zero gives 400 - 384 = 16, a hit; a centre at (3, 0, 0) gives 400 - 420 =
// -20, a miss.
bool TPickRay::raySphereTest(const TVec3f& centre, double radius) const
{
    if (origins.count == 0) return false;
    const TVec3f& o = origins[origins.count - 1];
    const TVec3f& d = directions[directions.count - 1];
    const TVec3f v = o - centre;
    const double b = 2.0 * double(d.dot(v));
    const double a = double(d.dot(d));
    const double c = double(v.dot(v)) - radius * radius;
    return b * b - 4.0 * a * c >= 0.0;
}

// Takes a point of the top space and returns true only if it becomes the new best. lastDepth is
// set before the tests, so it also holds the depth of a refused point.
bool TPickRay::offerHit(const TVec3f& local, int kind, TLDLine* item, int id)
{
    TVec3f eye = local;
    eye.transform(getLocalToEye());
    const double d = eye.z;   // eye space looks along -z: larger is nearer
    lastDepth = d;
    // A point without a finite depth (degenerate geometry) is never a hit.
    if (!std::isfinite(d)) return false;
    // The comparison is strict, so of two hits at equal depth the first offered stays. With a best
    // of -20, a point at -5 replaces it and one at -30 does not.
    if (!(noHitYet || d > bestDepth) || d < depthMin || d > depthMax) return false;
    bestDepth = d;
    noHitYet = false;
    hit = true;
    hitItem = item;
    hitKind = kind;
    hitId = id;
    eyeHit = eye;
    localHit = local;
    worldHit = local;
    if (transforms.count > 0) worldHit.transform(transforms[transforms.count - 1]);
    return true;
}

template <class TIndex>
bool TPickRay::pickIndexedTriangles(const TVec3f* vertices, const TIndex* indexes, int first, int count, int kind,
                                    TLDLine* item, int id)
{
    if (lines.count == 0) return false;
    const TPluckerLine& line = lines[lines.count - 1];
    bool taken = false;
    // first counts indexes while count counts triangles: 6 and 2 read indexes 6 to 11. The loop
    // goes on after a hit because a later triangle may be nearer.
    const TIndex* tri = indexes + first;
    for (int i = 0; i < count; i++, tri += 3) {
        TVec3f p;
        if (line.hitTri(vertices[tri[0]], vertices[tri[1]], vertices[tri[2]], p) &&
            offerHit(p, kind, item, id)) {
            taken = true;
        }
    }
    return taken;
}

bool TPickRay::pickTriangles(const TVec3f* vertices, const uint8_t* indexes, int first, int count,
                             int kind, TLDLine* item, int id)
{
    return pickIndexedTriangles(vertices, indexes, first, count, kind, item, id);
}

bool TPickRay::pickTriangles(const TVec3f* vertices, const uint32_t* indexes, int first, int count,
                             int kind, TLDLine* item, int id)
{
    return pickIndexedTriangles(vertices, indexes, first, count, kind, item, id);
}

bool TPickRay::pickQuad(const TVec3f& p0, const TVec3f& p1, const TVec3f& p2, const TVec3f& p3, int kind,
                        TLDLine* item, int id)
{
    if (lines.count == 0) return false;
    TVec3f p;
    return lines[lines.count - 1].hitQuad(p0, p1, p2, p3, p) && offerHit(p, kind, item, id);
}

template <class TIndex>
bool TPickRay::pickIndexedQuads(const TVec3f* vertices, const TIndex* indexes, int first, int count, int kind,
                                TLDLine* item, int id)
{
    bool taken = false;
    // Here too first is an offset into the indexes: 8 with a count of 2 reads indexes 8 to 15.
    const TIndex* quad = indexes + first;
    for (int i = 0; i < count; i++, quad += 4) {
        if (pickQuad(vertices[quad[0]], vertices[quad[1]], vertices[quad[2]], vertices[quad[3]], kind, item, id)) {
            taken = true;
        }
    }
    return taken;
}

bool TPickRay::pickQuads(const TVec3f* vertices, const uint8_t* indexes, int first, int count, int kind,
                         TLDLine* item, int id)
{
    return pickIndexedQuads(vertices, indexes, first, count, kind, item, id);
}

bool TPickRay::pickQuads(const TVec3f* vertices, const uint32_t* indexes, int first, int count, int kind,
                         TLDLine* item, int id)
{
    return pickIndexedQuads(vertices, indexes, first, count, kind, item, id);
}

bool TPickRay::pickFan(const TVec3f& centre, const TVec3f* points, int count, int kind, TLDLine* item, int id,
                       bool idPerPoint)
{
    const TPluckerLine* line = topLine();
    if (!line) return false;
    // The last triangle wraps round to point 0. The first triangle crossed settles the result even
    // if offerHit refuses it, so a fan that overlaps itself may not yield its nearest crossing.
    // With idPerPoint, an id of 100 and a hit at i = 4 report 104.
    for (int i = 0; i < count; i++) {
        TVec3f p;
        if (line->hitTri(centre, points[i], points[(i + 1) % count], p)) {
            return offerHit(p, kind, item, idPerPoint ? id + i : id);
        }
    }
    return false;
}

// maxDistance goes in with the local ray and end points, so it is a length in the top space, not
// in the world.
bool TPickRay::pickSegment(const TVec3f& p0, const TVec3f& p1, double maxDistance, int kind, TLDLine* item,
                           int id)
{
    if (origins.count == 0) return false;
    TVec3f point;
    TVec3f segment;
    double s = 0.0;
    return rayNearSegment(origins[origins.count - 1], directions[directions.count - 1], p0, p1, true, point,
                          maxDistance, segment, s) &&
           offerHit(point, kind, item, id);
}

bool TPickRay::pickSegments(const TVec3f* points, int count, double maxDistance, int kind, TLDLine* item,
                            int id)
{
    bool taken = false;
    // The points are separate pairs, not a connected line, so the array must hold 2 * count of
    // them.
    for (int i = 0; i < count; i++) {
        if (pickSegment(points[2 * i], points[2 * i + 1], maxDistance, kind, item, id)) taken = true;
    }
    return taken;
}

bool TPickRay::pickSegmentsStrided(const void* pairs, int stride, int count, double maxDistance, int kind,
                                   TLDLine* item, int id)
{
    bool taken = false;
    const auto* bytes = static_cast<const unsigned char*>(pairs);
    // The stride is in bytes, and each record must begin with two adjacent TVec3f; whatever
    // follows them is skipped.
    for (int i = 0; i < count; i++, bytes += stride) {
        const auto* pair = reinterpret_cast<const TVec3f*>(bytes);
        if (pickSegment(pair[0], pair[1], maxDistance, kind, item, id)) taken = true;
    }
    return taken;
}

template <class TIndex>
bool TPickRay::pickIndexedSegments(const TVec3f* vertices, const TIndex* indexes, int first, int count,
                                   double maxDistance, int kind, TLDLine* item, int id)
{
    bool taken = false;
    const TIndex* pair = indexes + first;
    for (int i = 0; i < count; i++, pair += 2) {
        if (pickSegment(vertices[pair[0]], vertices[pair[1]], maxDistance, kind, item, id)) taken = true;
    }
    return taken;
}

bool TPickRay::pickSegments(const TVec3f* vertices, const uint8_t* indexes, int first, int count,
                            double maxDistance, int kind, TLDLine* item, int id)
{
    return pickIndexedSegments(vertices, indexes, first, count, maxDistance, kind, item, id);
}

bool TPickRay::pickSegments(const TVec3f* vertices, const uint32_t* indexes, int first, int count,
                            double maxDistance, int kind, TLDLine* item, int id)
{
    return pickIndexedSegments(vertices, indexes, first, count, maxDistance, kind, item, id);
}

bool TPickRay::pickPlane(const TVec3f& point, const TVec3f& normal, int kind, TLDLine* item, int id)
{
    if (origins.count == 0) return false;
    TVec3f hitPoint;
    if (!rayPlaneIntersect3f(origins[origins.count - 1], directions[directions.count - 1], point, normal,
                             hitPoint)) {
        return false;
    }
    // A ray along the plane meets it nowhere.
    if (!std::isfinite(hitPoint.x) || !std::isfinite(hitPoint.y) || !std::isfinite(hitPoint.z)) return false;
    return offerHit(hitPoint, kind, item, id);
}

bool TPickRay::pickShapeAt(const TRenderShape& shape, const TVec3f& position, int kind, TLDLine* item, int id)
{
    TMatrix at;
    at[12] = position.x;
    at[13] = position.y;
    at[14] = position.z;
    pushTransform(at, true);
    // The shape is tested in its own coordinates. Spaces it pushes must be popped before it
    // returns, or the pop below would remove the wrong one.
    const bool taken = shape.pick(*this, kind, item, id);
    popTransform();
    return taken;
}

/*
 * Finds where rays meet planes and how near lines, rays and segments come to each other. The plane
 * tests rest on a ratio of dot products; the line pair tests share one solver that yields a
 * parameter for each line, from which points and distances follow. Results go out through
 * reference parameters, and no state is kept between calls.
 */
#include "base/ray_geometry.h"

#include <cmath>

namespace {

struct TLineParams {
    double s;
    double t;
};

// Closest-point parameters of the lines p + t * d and a + s * e (e need not be
// unit length). Parallel lines get t = 0 and s from whichever projection the
// larger of e.e and d.e allows; a zero divisor gives s = 1 instead of a NaN.
TLineParams closestParams(const TVec3f& p, const TVec3f& d, const TVec3f& a, const TVec3f& e)
{
    const TVec3f w0 = p - a;
    const float A = d.dot(d);
    const float B = d.dot(e);
    const float C = e.dot(e);
    const float D = d.dot(w0);
    const float E = e.dot(w0);
    // The products are widened before subtracting, because nearly parallel lines leave a small
    // difference of large numbers. den shrinks to 0 as the angle between the lines does.
    const double den = double(A) * double(C) - double(B) * double(B);
    if (den < 1e-6) {
        const double num = C < B ? D : E;
        const double div = C < B ? B : C;
        return {div == 0.0 ? 1.0 : num / div, 0.0};
    }
    // With p = (0,0,0), d = (1,0,0), a = (3,-2,0) and e = (0,2,0), den is 4, s = 4 / 4 = 1 and t =
    // 12 / 4 = 3, so both closest points are (3,0,0).
    return {(double(A) * E - double(B) * D) / den, (double(B) * E - double(C) * D) / den};
}

TVec3d wide(const TVec3f& v) { return {v.x, v.y, v.z}; }

TVec3f narrow(const TVec3d& v)
{
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

} // namespace

bool rayPlaneIntersect(const TVec3d& origin, const TVec3d& dir, const TVec3d& planePoint,
                       const TVec3d& planeNormal, TVec3d& out)
{
    const double t = rayPlaneParam(origin, dir, planePoint, planeNormal);
    // Written before the sign of t is tested, so a plane behind the origin still yields a point
    // along with false.
    out = origin + dir * t;
    return t >= 0.0;
}

bool rayPlaneIntersect3f(const TVec3f& origin, const TVec3f& dir, const TVec3f& planePoint,
                         const TVec3f& planeNormal, TVec3f& out)
{
    const double t = double((planePoint - origin).dot(planeNormal)) / double(dir.dot(planeNormal));
    out = origin + dir * static_cast<float>(t);
    return t >= 0.0;
}

double rayPlaneParam(const TVec3d& origin, const TVec3d& dir, const TVec3d& planePoint,
                     const TVec3d& planeNormal)
{
    return (planePoint - origin).dot(planeNormal) / dir.dot(planeNormal);
}

void pointToLineVec(const TVec3d& p, const TVec3d& linePoint, const TVec3d& lineDir, TVec3d& out,
                    bool normalise)
{
    const TVec3d foot = linePoint + lineDir * (p - linePoint).dot(lineDir);
    out = foot - p;
    if (normalise) out.normalize();
}

void pointToLineDist(const TVec3d& linePoint, const TVec3d& lineDir, const TVec3d& q,
                     double& distance, double& param)
{
    param = (q - linePoint).dot(lineDir);
    distance = (q - (linePoint + lineDir * param)).length();
}

void closestLineParams3f(const TVec3f& p, const TVec3f& d, const TVec3f& a, const TVec3f& b,
                         TVec3f& segVec, double& s, double& t)
{
    segVec = b - a;
    const TLineParams lp = closestParams(p, d, a, segVec);
    s = lp.s;
    t = lp.t;
}

double lineLineDist3f(const TVec3f& p, const TVec3f& d, const TVec3f& a, const TVec3f& e)
{
    const TLineParams lp = closestParams(p, d, a, e);
    return (wide(p - a) + wide(d) * lp.t - wide(e) * lp.s).length();
}

bool rayNearSegment(const TVec3f& p, const TVec3f& d, const TVec3f& a, const TVec3f& b,
                    bool onSegment, TVec3f& point, double maxDist, TVec3f& segVec, double& s)
{
    segVec = b - a;
    const TLineParams lp = closestParams(p, d, a, segVec);
    // The caller gets s unclamped: a value outside 0..1 tells that the line's closest point lies
    // beyond a or b. It is set even when the result is false.
    s = lp.s;
    const double sc = lp.s < 0.0 ? 0.0 : (lp.s > 1.0 ? 1.0 : lp.s);
    const TVec3d onSeg = wide(a) + wide(segVec) * sc;
    const TVec3d gap = wide(p) + wide(d) * lp.t - onSeg;
    const double len = gap.length();
    // Written as a negation so that a NaN length is rejected too.
    if (!(len <= maxDist)) return false;
    point = narrow(onSegment ? onSeg : onSeg + gap * 0.5);
    return true;
}

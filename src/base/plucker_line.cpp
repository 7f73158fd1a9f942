/*
 * Decides whether a line passes through a triangle or quad by comparing the signs of its side
 * products with the edges taken in order around the shape. The hit variants reuse the same
 * products as weights of the corners, so no plane equation is solved. The line is infinite:
 * nothing here knows where a ray starts or which hit is nearer.
 */
#include "base/plucker_line.h"

namespace {

TPluckerLine edge(const TVec3f& p, const TVec3f& q)
{
    TPluckerLine line;
    line.setFromPoints(p, q);
    return line;
}

} // namespace

void TPluckerLine::setFromPoints(const TVec3d& p, const TVec3d& q)
{
    L[0] = p.x * q.y - q.x * p.y;
    L[1] = p.x * q.z - q.x * p.z;
    L[2] = p.x - q.x;
    L[3] = p.y * q.z - q.y * p.z;
    L[4] = p.z - q.z;
    // The y difference is taken the other way round from x and z; this sign lets side() add all
    // six products.
    L[5] = q.y - p.y;
}

void TPluckerLine::setFromPoints(const TVec3f& p, const TVec3f& q)
{
    // Products of two float coordinates are exact in double, so widening comes first.
    setFromPoints(TVec3d(p.x, p.y, p.z), TVec3d(q.x, q.y, q.z));
}

double TPluckerLine::side(const TPluckerLine& b) const
{
    // Zero means that the lines meet or are parallel. Reversing either line flips the sign, so the
    // edges of a shape must be passed in one continuous direction.
    return L[0] * b.L[4] + L[1] * b.L[5] + L[2] * b.L[3] + L[3] * b.L[2] + L[4] * b.L[0] +
           L[5] * b.L[1];
}

bool TPluckerLine::crossesTri(const TVec3f& p0, const TVec3f& p1, const TVec3f& p2) const
{
    // A zero product counts with the negative ones here, whereas hitTri rejects it.
    const bool a = side(edge(p0, p1)) > 0.0;
    const bool b = side(edge(p1, p2)) > 0.0;
    const bool c = side(edge(p2, p0)) > 0.0;
    return a == b && b == c;
}

bool TPluckerLine::hitTri(const TVec3f& p0, const TVec3f& p1, const TVec3f& p2, TVec3f& hit) const
{
    const double s2 = side(edge(p1, p2));
    const double s0 = side(edge(p0, p1));
    // A positive product means equal signs, so either winding can be hit and a line exactly on an
    // edge misses. It also keeps the later sum away from zero.
    if (!(s2 * s0 > 0.0)) return false;
    const double s1 = side(edge(p2, p0));
    if (!(s0 * s1 > 0.0)) return false;
    const double sum = s0 + s1 + s2;
    // Each corner is weighted by the product of the edge opposite to it. With s0 = 1, s1 = 1 and
    // s2 = 2 the weights are 0.5 for p0 and 0.25 for p1 and p2.
    const double w0 = s2 / sum, w1 = s1 / sum, w2 = s0 / sum;
    hit.set(static_cast<float>(p0.x * w0 + p1.x * w1 + p2.x * w2),
            static_cast<float>(p0.y * w0 + p1.y * w1 + p2.y * w2),
            static_cast<float>(p0.z * w0 + p1.z * w1 + p2.z * w2));
    return true;
}

bool TPluckerLine::crossesQuad(const TVec3f& p0, const TVec3f& p1, const TVec3f& p2,
                               const TVec3f& p3) const
{
    const double e0 = side(edge(p0, p1));
    return e0 * side(edge(p1, p2)) > 0.0 && e0 * side(edge(p2, p3)) > 0.0 &&
           e0 * side(edge(p3, p0)) > 0.0;
}

bool TPluckerLine::hitQuad(const TVec3f& p0, const TVec3f& p1, const TVec3f& p2, const TVec3f& p3,
                           TVec3f& hit) const
{
    if (hitTri(p0, p1, p2, hit) || hitTri(p0, p2, p3, hit)) return true;
    // A line through the inner diagonal p0-p2 lies on the edge the two
    // triangles share and misses both; it still crosses the quad.
    if (!crossesQuad(p0, p1, p2, p3)) return false;
    const double s0 = side(edge(p0, p1));
    const double s2 = side(edge(p1, p2));
    // These are hitTri's weights with the diagonal's product at zero. With s0 = 1 and s2 = 3 the
    // hit lies a quarter of the way from p0 to p2.
    const double w0 = s2 / (s0 + s2);
    const double w2 = s0 / (s0 + s2);
    hit.set(static_cast<float>(p0.x * w0 + p2.x * w2), static_cast<float>(p0.y * w0 + p2.y * w2),
            static_cast<float>(p0.z * w0 + p2.z * w2));
    return true;
}

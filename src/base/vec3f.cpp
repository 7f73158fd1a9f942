/*
 * Stores vectors in float but does lengths and matrix products in double, narrowing at the end.
 * The transforms share transformWide, which leaves the perspective divide to its callers. Cross
 * and dot products stay in float, and normals and angles are built on them.
 */
#include "base/vec3f.h"

#include <algorithm>
#include <cmath>

#include "base/matrix.h"

namespace {

// A transformed point before the divide: x, y and z mean nothing as a position until divided by w.
struct TWide3 {
    double x, y, z, w;
};

// x', y', z', w' of the point under the full matrix, in double.
TWide3 transformWide(const TVec3f& p, const TMatrix& mat)
{
    const double* m = mat.m;
    const double x = p.x, y = p.y, z = p.z;
    return {x * m[0] + y * m[4] + z * m[8] + m[12], x * m[1] + y * m[5] + z * m[9] + m[13],
            x * m[2] + y * m[6] + z * m[10] + m[14], x * m[3] + y * m[7] + z * m[11] + m[15]};
}

} // namespace

TVec3f TVec3f::cross(const TVec3f& o) const
{
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
}

double TVec3f::length() const
{
    // Widening first keeps the squares in range: 1e20 squared is 1e40, beyond the largest float.
    const double dx = x, dy = y, dz = z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void TVec3f::normalize()
{
    const double len = length();
    // Only an exact zero length is left alone; any other vector is scaled, however short, and each
    // quotient is rounded to float once.
    if (len != 0.0) set(static_cast<float>(x / len), static_cast<float>(y / len),
                        static_cast<float>(z / len));
}

TVec3f TVec3f::normalized() const
{
    TVec3f v = *this;
    v.normalize();
    return v;
}

void TVec3f::setPosOf(const TMatrix& m)
{
    set(static_cast<float>(m.m[12]), static_cast<float>(m.m[13]), static_cast<float>(m.m[14]));
}

void TVec3f::setCross(const TVec3f& a, const TVec3f& b) { *this = a.cross(b); }

void TVec3f::setTriNormal(const TVec3f& a, const TVec3f& b, const TVec3f& c)
{
    *this = (b - a).cross(c - a).normalized();
}

// Reads three consecutive points, whose order decides which way the normal faces.
void TVec3f::setTriNormalOf(const TVec3f* points) { setTriNormal(points[0], points[1], points[2]); }

bool TVec3f::sameAs(const TVec3f& o, double tolerance) const
{
    return std::fabs(double(x) - double(o.x)) < tolerance &&
           std::fabs(double(y) - double(o.y)) < tolerance &&
           std::fabs(double(z) - double(o.z)) < tolerance;
}

double TVec3f::angleTo(const TVec3f& o) const
{
    // Dividing both arguments by the same positive number leaves the angle as it is; a zero-length
    // vector would make them NaN.
    const double lens = length() * o.length();
    return std::atan2(cross(o).length() / lens, double(dot(o)) / lens);
}

double signedAngleAround3f(const TVec3f& axis, const TVec3f& a, const TVec3f& b, bool inPlane)
{
    if (!inPlane) {
        // The axis need not have unit length, since normalizing removes its scale. If a or b gives
        // a zero cross product with the axis, its vector stays zero and the result is pi/2.
        const TVec3f pa = axis.cross(axis.cross(axis.cross(a))).normalized();
        const TVec3f pb = axis.cross(axis.cross(axis.cross(b))).normalized();
        return signedAngleAround3f(axis, pa, pb, true);
    }
    // Float rounding can push the dot product of two unit vectors slightly past 1, hence the clamp
    // before acos.
    const double angle = std::acos(std::clamp(double(a.dot(b)), -1.0, 1.0));
    // The sign is negative when b lies counterclockwise from a, seen with the axis pointing at the
    // viewer.
    return axis.cross(b).dot(a) < 0.0f ? -angle : angle;
}

void TVec3f::setTransformed(const TVec3f& source, const TMatrix& m)
{
    // The whole result is held in t before anything is stored, so source may be this very vector,
    // as transform passes it.
    const TWide3 t = transformWide(source, m);
    set(static_cast<float>(t.x / t.w), static_cast<float>(t.y / t.w),
        static_cast<float>(t.z / t.w));
}

void TVec3f::transform(const TMatrix& m) { setTransformed(*this, m); }

void TVec3f::transformedXY(const TMatrix& m, float& outX, float& outY) const
{
    // Leaves the vector itself unchanged; w' must not be zero for the outputs to be finite.
    const TWide3 t = transformWide(*this, m);
    outX = static_cast<float>(t.x / t.w);
    outY = static_cast<float>(t.y / t.w);
}

float TVec3f::transformedY(const TMatrix& m) const
{
    const TWide3 t = transformWide(*this, m);
    return static_cast<float>(t.y / t.w);
}

float TVec3f::transformedZ(const TMatrix& m) const
{
    const TWide3 t = transformWide(*this, m);
    return static_cast<float>(t.z / t.w);
}

// Elements 12 to 15 are not used, so this suits directions, not positions: a pure translation
// matrix changes nothing.
void TVec3f::rotate(const TMatrix& mat)
{
    const double* m = mat.m;
    const double px = x, py = y, pz = z;
    set(static_cast<float>(px * m[0] + py * m[4] + pz * m[8]),
        static_cast<float>(px * m[1] + py * m[5] + pz * m[9]),
        static_cast<float>(px * m[2] + py * m[6] + pz * m[10]));
}

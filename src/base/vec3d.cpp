/*
 * Does the vector arithmetic in double: products, angles, comparisons and matrix transforms.
 * Matrices are read with the translation in elements 12 to 14 and the divisor w' formed from 3, 7,
 * 11 and 15. Normals and signed angles build on cross and normalize, so a degenerate input turns
 * into a zero vector there, not into a division by zero.
 */
#include "base/vec3d.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/matrix.h"
#include "base/wide_string.h"

TVec3d TVec3d::cross(const TVec3d& o) const
{
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
}

double TVec3d::length() const { return std::sqrt(x * x + y * y + z * z); }

void TVec3d::normalize()
{
    const double len = length();
    if (len != 0.0) *this *= 1.0 / len;
}

TVec3d TVec3d::normalized() const
{
    TVec3d v = *this;
    v.normalize();
    return v;
}

void TVec3d::setPosOf(const TMatrix& m) { set(m.m[12], m.m[13], m.m[14]); }

void TVec3d::setCross(const TVec3d& a, const TVec3d& b) { *this = a.cross(b); }

// The normal follows the right-hand rule: (0,0,0), (1,0,0), (0,1,0) give (0,0,1), and swapping two
// corners flips it. Corners on one line give the zero vector.
void TVec3d::setTriNormal(const TVec3d& a, const TVec3d& b, const TVec3d& c)
{
    *this = (b - a).cross(c - a).normalized();
}

// The comparison is strict on each axis, so with tolerance 0 a vector does not even equal itself.
bool TVec3d::sameAs(const TVec3d& o, double tolerance) const
{
    return std::fabs(x - o.x) < tolerance && std::fabs(y - o.y) < tolerance &&
           std::fabs(z - o.z) < tolerance;
}

bool TVec3d::sameAsRounded(const TVec3d& o, int decimals) const
{
    // Without decimals the bytes must match, so 0.0 and -0.0 count as different.
    if (decimals < 1) {
        const double a[3] = {x, y, z};
        const double b[3] = {o.x, o.y, o.z};
        return std::memcmp(a, b, sizeof(a)) == 0;
    }
    // With two decimals 1.226 and 1.234 both round to 123 and are the same, while 1.234 and 1.236
    // (124) are not.
    const double k = std::pow(10.0, decimals);
    return std::round(x * k) == std::round(o.x * k) && std::round(y * k) == std::round(o.y * k) &&
           std::round(z * k) == std::round(o.z * k);
}

bool TVec3d::isZero(double tolerance) const
{
    return std::fabs(x) < tolerance && std::fabs(y) < tolerance && std::fabs(z) < tolerance;
}

bool TVec3d::isNear(const TVec3d* other, double tolerance) const
{
    return other ? sameAs(*other, tolerance) : isZero(tolerance);
}

double TVec3d::angleTo(const TVec3d& o) const
{
    // The two quotients are the sine and cosine of the angle. atan2 stays accurate near 0 and pi,
    // where acos loses digits, and gives 0 to pi without a sign. Both vectors need a nonzero
    // length.
    const double lens = length() * o.length();
    return std::atan2(cross(o).length() / lens, dot(o) / lens);
}

double signedAngleAround3d(const TVec3d& axis, const TVec3d& a, const TVec3d& b, bool inPlane)
{
    if (!inPlane) {
        // Crossing three times gives axis x a, negated and scaled by the squared axis length. That
        // lies in the plane, a quarter turn from the projection of a; b is turned alike, so the
        // angle between them is unchanged.
        const TVec3d pa = axis.cross(axis.cross(axis.cross(a))).normalized();
        const TVec3d pb = axis.cross(axis.cross(axis.cross(b))).normalized();
        return signedAngleAround3d(axis, pa, pb, true);
    }
    // With inPlane the caller must pass unit vectors, as the dot product is taken for the cosine.
    // The clamp catches rounding just beyond 1, where acos would give NaN.
    const double angle = std::acos(std::clamp(a.dot(b), -1.0, 1.0));
    // For axis z, a = x and b = y, axis x b is -x, so the result is -pi/2.
    return axis.cross(b).dot(a) < 0.0 ? -angle : angle;
}

void TVec3d::transform(const TMatrix& mat)
{
    const double* m = mat.m;
    // All rows read the old x, y and z, so the results wait in locals until the last one is done.
    const double tx = x * m[0] + y * m[4] + z * m[8] + m[12];
    const double ty = x * m[1] + y * m[5] + z * m[9] + m[13];
    const double tz = x * m[2] + y * m[6] + z * m[10] + m[14];
    const double tw = x * m[3] + y * m[7] + z * m[11] + m[15];
    set(tx / tw, ty / tw, tz / tw);
}

double TVec3d::transformedZ(const TMatrix& mat) const
{
    const double* m = mat.m;
    const double tz = x * m[2] + y * m[6] + z * m[10] + m[14];
    const double tw = x * m[3] + y * m[7] + z * m[11] + m[15];
    return tz / tw;
}

// Any scale in the matrix goes into the result, so a unit vector may need normalizing afterwards.
void TVec3d::rotate(const TMatrix& mat)
{
    const double* m = mat.m;
    set(x * m[0] + y * m[4] + z * m[8], x * m[1] + y * m[5] + z * m[9],
        x * m[2] + y * m[6] + z * m[10]);
}

TWideString vec3dToStr(const TVec3d& v)
{
    const TWideString sep("; ");
    return TWideString(v.x, 3, false, true) + sep + TWideString(v.y, 3, false, true) + sep +
           TWideString(v.z, 3, false, true);
}

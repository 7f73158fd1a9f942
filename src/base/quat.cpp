/*
 * Converts rotation matrices to quaternions, multiplies them and interpolates between them. Both
 * conversions pick the component to extract by root from the diagonal, then derive the other three
 * from sums and differences of mirrored elements. The two use opposite signs for the differences,
 * so their results must not be mixed in one calculation.
 */
#include "base/quat.h"

#include <cmath>

#include "base/matrix.h"

namespace {

// The square roots of the quaternion extraction are taken in single precision.
double sqrtF(double v) { return std::sqrt(static_cast<float>(v)); }

} // namespace

void TQuat::setFromMatrix(const TMatrix& mat)
{
    const double* m = mat.m;
    const double t = m[0] + m[5] + m[10];
    if (t > 0.0) {
        // For the identity t is 3, so r is 0.25 and w becomes 1.
        const double r = 0.5f / static_cast<float>(sqrtF(t + 1.0));
        w = 0.25 / r;
        x = (m[9] - m[6]) * r;
        y = (m[2] - m[8]) * r;
        z = (m[4] - m[1]) * r;
    } else if (m[0] > m[5] && m[0] > m[10]) {
        // With no positive trace w may be near zero, so the largest diagonal element picks the
        // divisor instead. A half turn about x has the diagonal 1, -1, -1, which gives s = 4, x =
        // 1 and w = 0.
        const double s = 2.0 * sqrtF(1.0 + m[0] - m[5] - m[10]);
        w = (m[9] - m[6]) / s;
        x = 0.25 * s;
        y = (m[1] + m[4]) / s;
        z = (m[2] + m[8]) / s;
    } else if (m[5] > m[10]) {
        const double s = 2.0 * sqrtF(1.0 + m[5] - m[0] - m[10]);
        w = (m[2] - m[8]) / s;
        x = (m[1] + m[4]) / s;
        y = 0.25 * s;
        z = (m[6] + m[9]) / s;
    } else {
        const double s = 2.0 * sqrtF(1.0 + m[10] - m[0] - m[5]);
        w = (m[4] - m[1]) / s;
        x = (m[2] + m[8]) / s;
        y = (m[6] + m[9]) / s;
        z = 0.25 * s;
    }
}

void TQuat::setFromMatrixNorm(const TMatrix& mat)
{
    const double* m = mat.m;
    const double t = m[0] + m[5] + m[10];
    if (t >= 0.0) {
        // The branch conditions accept equality, unlike those of setFromMatrix, so a trace of
        // exactly 0 is handled here.
        const double f = sqrtF(t + 1.0);
        const double k = 0.5 / f;
        x = (m[6] - m[9]) * k;
        y = (m[8] - m[2]) * k;
        z = (m[1] - m[4]) * k;
        w = 0.5 * f;
    } else if (m[0] >= m[5] && m[0] >= m[10]) {
        const double f = sqrtF(m[0] + (1.0 - m[5] - m[10]));
        const double k = 0.5 / f;
        x = 0.5 * f;
        y = (m[1] + m[4]) * k;
        z = (m[2] + m[8]) * k;
        w = (m[6] - m[9]) * k;
    } else if (m[5] >= m[10]) {
        const double f = sqrtF(m[5] + (1.0 - m[0] - m[10]));
        const double k = 0.5 / f;
        y = 0.5 * f;
        x = (m[1] + m[4]) * k;
        z = (m[6] + m[9]) * k;
        w = (m[8] - m[2]) * k;
    } else {
        const double f = sqrtF(m[10] + (1.0 - m[0] - m[5]));
        const double k = 0.5 / f;
        z = 0.5 * f;
        x = (m[2] + m[8]) * k;
        y = (m[6] + m[9]) * k;
        w = (m[1] - m[4]) * k;
    }
    // Removes the rounding of the single precision root and evens out a matrix that is not quite a
    // rotation. A zero length is left alone to avoid dividing by it.
    const double len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len != 0.0) {
        x /= len;
        y /= len;
        z /= len;
        w /= len;
    }
}

void TQuat::setMul(const TQuat& a, const TQuat& b)
{
    // The result is complete before it is assigned, so a or b may be this object.
    const TQuat r(a.x * b.w + b.x * a.w + a.z * b.y - a.y * b.z,
                  a.y * b.w + b.y * a.w + a.x * b.z - a.z * b.x,
                  a.z * b.w + b.z * a.w + a.y * b.x - a.x * b.y,
                  a.w * b.w - (a.x * b.x + a.y * b.y + a.z * b.z));
    *this = r;
}

void TQuat::setSlerp(const TQuat& q0, const TQuat& q1, double t)
{
    // Near the ends the endpoint is copied exactly, which also clamps t outside 0 to 1.
    if (t >= 0.9999) {
        *this = q1;
        return;
    }
    if (t <= 0.0001) {
        *this = q0;
        return;
    }
    double d = q0.x * q1.x + q0.y * q1.y + q0.z * q1.z + q0.w * q1.w;
    // Unit quaternions reach these limits when they are equal or opposite, which is the same
    // orientation; going on would divide by a zero sine or leave the domain of acos.
    if (d <= -1.0 || d >= 1.0) {
        *this = q0;
        return;
    }
    TQuat b = q1;
    // A quaternion and its negative describe the same rotation, so negating one end takes the
    // shorter way: d = -0.5 (120 degrees) becomes 0.5 (60 degrees).
    if (d < 0.0) {
        d = -d;
        b = TQuat(-b.x, -b.y, -b.z, -b.w);
    }
    const double a = std::acos(d);
    const double s = std::sqrt(1.0 - d * d);
    double f0 = 0.5;
    double f1 = 0.5;
    // Below this sine the ends nearly coincide and the division would be unstable, so both weights
    // stay 0.5 whatever t is. At 60 degrees and t = 0.5 both weights are 0.5 / 0.866, about 0.577.
    if (std::fabs(s) >= 0.001) {
        f0 = std::sin((1.0 - t) * a) / s;
        f1 = std::sin(t * a) / s;
    }
    const TQuat a0 = q0;
    *this = TQuat(f0 * a0.x + f1 * b.x, f0 * a0.y + f1 * b.y, f0 * a0.z + f1 * b.z,
                  f0 * a0.w + f1 * b.w);
}

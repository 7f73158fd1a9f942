/*
 * Fills OpenGL projection matrices from six clip bounds and derives a depth measure from the same
 * bounds. Matrices are column by column, with the translation in elements 12 to 14. Opposite
 * bounds must differ, since their differences are divisors.
 */
#include "base/frustum.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/matrix.h"

void TFrustum::getPerspective(TMatrix& out) const
{
    const float l = left, r = right, b = bottom, t = top, n = near, f = far;
    std::memset(out.m, 0, sizeof(out.m));
    out.m[0] = 2.0f * n / (r - l);
    out.m[5] = 2.0f * n / (t - b);
    out.m[8] = (r + l) / (r - l);
    out.m[9] = (t + b) / (t - b);
    out.m[10] = -(f + n) / (f - n);
    // This makes w the negated eye z. With near 1 and far 3, z -1 maps to depth -1 and z -3 to +1.
    out.m[11] = -1.0;
    out.m[14] = -2.0f * f * n / (f - n);
}

void TFrustum::getOrtho(TMatrix& out) const
{
    const float l = left, r = right, b = bottom, t = top, n = near, f = far;
    std::memset(out.m, 0, sizeof(out.m));
    out.m[0] = 2.0f / (r - l);
    out.m[5] = 2.0f / (t - b);
    out.m[10] = -2.0f / (f - n);
    out.m[12] = -(r + l) / (r - l);
    out.m[13] = -(t + b) / (t - b);
    out.m[14] = -(f + n) / (f - n);
    out.m[15] = 1.0;
}

double TFrustum::getViewDepth() const
{
    const double n = near, f = far;
    const double byWidth = f * std::atan(n / ((double(right) - left) * 0.5));
    const double byHeight = f * std::atan(n / ((double(top) - bottom) * 0.5));
    return std::max({f - n, byWidth, byHeight});
}

/*
 * Compares four-float values in two ways, by rounding to a number of decimals and by an absolute
 * tolerance.
 */
#include "base/vec4f.h"

#include <cmath>
#include <cstring>

bool TVec4f::sameAs(const TVec4f& o, int decimals) const
{
    const float a[4] = {x, y, z, w};
    const float b[4] = {o.x, o.y, o.z, o.w};
    if (decimals < 1) return std::memcmp(a, b, sizeof(a)) == 0;
    const float k = static_cast<float>(std::pow(10.0, decimals));
    // Rounding sorts values into cells: with decimals 1, 0.14 and 0.16 differ (1 against 2), while
    // 0.16 and 0.24 match.
    for (int i = 0; i < 4; ++i)
        if (std::roundf(k * a[i]) != std::roundf(k * b[i])) return false;
    return true;
}

bool TVec4f::isNear(const TVec4f* other, bool withW, float tolerance) const
{
    static constexpr TVec4f unitW(0.0f, 0.0f, 0.0f, 1.0f);
    const TVec4f& o = other ? *other : unitW;
    const bool xyz = std::fabs(x - o.x) < tolerance && std::fabs(y - o.y) < tolerance &&
                     std::fabs(z - o.z) < tolerance;
    return xyz && (!withW || std::fabs(w - o.w) < tolerance);
}

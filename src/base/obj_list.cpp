/*
 * Scales and rounds matrix and vector components for a given number of decimals, and hands
 * sameBytes to each type's own comparison with decimals 0.
 */
#include "base/obj_list.h"

#include <cmath>
#include <cstring>

namespace vornik::detail {

std::array<double, 16> roundedComponents(const TMatrix& m, int decimals)
{
    const double k = std::pow(10.0, decimals);
    std::array<double, 16> out;
    // The results stay scaled by 10^decimals: with 2 decimals, 1.234 and 1.226 both become 123.
    for (int i = 0; i < 16; ++i) out[i] = std::round(m.m[i] * k);
    return out;
}

std::array<double, 3> roundedComponents(const TVec3d& v, int decimals)
{
    const double k = std::pow(10.0, decimals);
    return {std::round(v.x * k), std::round(v.y * k), std::round(v.z * k)};
}

std::array<float, 4> roundedComponents(const TVec4f& v, int decimals)
{
    // The power is narrowed first, so the scaling and rounding below run in float.
    const float k = static_cast<float>(std::pow(10.0, decimals));
    return {std::roundf(k * v.x), std::roundf(k * v.y), std::roundf(k * v.z),
            std::roundf(k * v.w)};
}

// Decimals 0 selects the byte-exact comparison, so 0.0 and -0.0 count as different.
bool sameBytes(const TMatrix& a, const TMatrix& b) { return a.sameAs(b, 0); }

bool sameBytes(const TVec3d& a, const TVec3d& b) { return a.sameAsRounded(b, 0); }

bool sameBytes(const TVec4f& a, const TVec4f& b) { return a.sameAs(b, 0); }

} // namespace vornik::detail

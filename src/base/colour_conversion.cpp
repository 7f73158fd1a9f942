#include "base/colour_conversion.h"

#include <algorithm>
#include <cmath>

namespace {

// 255 * v truncated to an integer; values outside 0..1 are clamped first (NaN
// counts as 0), so that the conversion is always defined.
int channel8(float v)
{
    if (std::isnan(v)) return 0;
    return static_cast<int>(255.0f * std::clamp(v, 0.0f, 1.0f));
}

} // namespace

float hueToChannel(float m1, float m2, float hue)
{
    if (hue > 360.0f)
        hue -= 360.0f;
    else if (hue < 0.0f)
        hue += 360.0f;
    if (hue < 60.0f) return m1 + (m2 - m1) * hue / 60.0f;
    if (hue < 180.0f) return m2;
    if (hue < 240.0f) return m1 + (m2 - m1) * (240.0f - hue) / 60.0f;
    return m1;
}

void hslToRgb(float& red, float& green, float& blue, float hue, float saturation, float lightness)
{
    if (saturation == 0.0f) {
        red = green = blue = lightness;
        return;
    }
    const float m2 = lightness <= 0.5f ? lightness * (1.0f + saturation)
                                       : lightness + saturation - lightness * saturation;
    const float m1 = 2.0f * lightness - m2;
    red = hueToChannel(m1, m2, hue + 120.0f);
    green = hueToChannel(m1, m2, hue);
    blue = hueToChannel(m1, m2, hue - 120.0f);
}

void rgbToHsl(float red, float green, float blue, float& hue, float& saturation, float& lightness)
{
    const int r = channel8(red), g = channel8(green), b = channel8(blue);
    const int mn = std::min({r, g, b});
    const int mx = std::max({r, g, b});
    lightness = static_cast<float>(mn + mx) / 510.0f;
    if (mn == mx) {
        saturation = 0.0f;
        hue = 0.0f;
        return;
    }
    const float d = static_cast<float>(mx - mn);
    saturation = lightness <= 0.5f ? d / static_cast<float>(mn + mx)
                                   : d / static_cast<float>(510 - (mn + mx));
    // Later tests override earlier ones when two channels share the maximum.
    if (r == mx) hue = (6.0f + static_cast<float>(g - b) / d) * 60.0f;
    if (g == mx) hue = (2.0f + static_cast<float>(b - r) / d) * 60.0f;
    if (b == mx) hue = (4.0f + static_cast<float>(r - g) / d) * 60.0f;
    if (hue > 360.0f) hue -= 360.0f;
}

#pragma once

// Four-float value (colours, texture planes and the like).
class TVec4f {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr TVec4f() = default;
    constexpr TVec4f(float ax, float ay, float az, float aw) : x(ax), y(ay), z(az), w(aw) {}

    // decimals < 1: byte-exact; otherwise roundf(10^decimals * v) per component.
    bool sameAs(const TVec4f& other, int decimals) const;
    // Against the other vector, or (0, 0, 0, 1) when other is null; w only with withW.
    bool isNear(const TVec4f* other, bool withW, float tolerance) const;
};

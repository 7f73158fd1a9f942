#pragma once
// TStateValues: the distinct values one property of an exported object took
// over the frames; a frame's value is stored once and its track refers to it
// by index. Values are compared as the export writes them: reals, vectors,
// colours and matrices to 7 decimals, so float noise does not make a still
// object look animated.
#include <array>
#include <cmath>
#include <vector>

#include "base/matrix.h"
#include "export/state_track.h"

namespace stateValueRules {

constexpr double decimalScale = 1e7;

inline double rounded(double value) { return std::round(value * decimalScale) / decimalScale; }
inline long long scaledKey(double value) { return std::llround(value * decimalScale); }

inline bool same(double a, double b) { return rounded(a) == rounded(b); }
inline bool same(int a, int b) { return a == b; }
inline bool same(const void* a, const void* b) { return a == b; }
inline bool same(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    for (size_t i = 0; i < a.size(); ++i) {
        if (scaledKey(a[i]) != scaledKey(b[i])) return false;
    }
    return true;
}
// Alpha is not compared: the formats that animate a colour animate its hue.
inline bool same(const std::array<float, 4>& a, const std::array<float, 4>& b)
{
    for (size_t i = 0; i < 3; ++i) {
        if (std::lround(a[i] * 1e7f) != std::lround(b[i] * 1e7f)) return false;
    }
    return true;
}
inline bool same(const TMatrix& a, const TMatrix& b)
{
    for (int i = 0; i < 16; ++i) {
        if (!same(a.m[i], b.m[i])) return false;
    }
    return true;
}

}  // namespace stateValueRules

template <class T>
class TStateValues {
public:
    // The index of the value, added when no equal one is there.
    int indexOf(const T& value)
    {
        for (size_t i = 0; i < values.size(); ++i) {
            if (stateValueRules::same(values[i], value)) return static_cast<int>(i);
        }
        values.push_back(value);
        return static_cast<int>(values.size()) - 1;
    }
    // Adds the frame's value to the track; true when it starts a new run.
    bool addTo(TStateTrack& track, const T& value) { return track.append(indexOf(value)); }
    int count() const { return static_cast<int>(values.size()); }

    std::vector<T> values;
};

// Reals are kept rounded to the decimals they are compared by.
template <>
inline int TStateValues<double>::indexOf(const double& value)
{
    const double kept = stateValueRules::rounded(value);
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] == kept) return static_cast<int>(i);
    }
    values.push_back(kept);
    return static_cast<int>(values.size()) - 1;
}

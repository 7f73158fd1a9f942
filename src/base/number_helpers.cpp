#include "base/number_helpers.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

int nextPow2(int n)
{
    int result = 2;
    while (result < n && result < (1 << 30)) {
        result <<= 1;
    }
    return result;
}

double intPow(int n, double x)
{
    double result = x;
    for (int i = 0; i < n; ++i) {
        result *= x;
    }
    return result;
}

int digitCount(int v, bool countSign)
{
    // Counted on the 64-bit magnitude so that INT_MIN needs no special case.
    long long magnitude = std::llabs(static_cast<long long>(v));
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return v < 0 && countSign ? digits + 1 : digits;
}

int wrapIndex(int index, int delta, int count)
{
    if (count <= 0) {
        return 0;
    }
    long long sum = static_cast<long long>(index) + delta;
    long long wrapped = sum % count;
    return static_cast<int>(wrapped < 0 ? wrapped + count : wrapped);
}

int cycleIndex(int index, int direction, int count)
{
    if (direction > 0) {
        return index + 1 == count ? 0 : index + 1;
    }
    return index <= 0 ? count - 1 : index - 1;
}

namespace {

constexpr double twoPi = 6.283185307179586;

// Adds whole turns to all three angles until `base` is no longer negative.
// The number of turns is computed at once, so a huge or infinite angle cannot
// keep a loop going.
void raiseToPositive(double& base, double& a, double& b)
{
    if (!(base < 0.0)) {
        return;
    }
    double turns = std::ceil(-base / twoPi);
    if (!std::isfinite(turns)) {
        return;
    }
    base += turns * twoPi;
    a += turns * twoPi;
    b += turns * twoPi;
    // Rounding may leave the base a hair below 0.
    if (base < 0.0) {
        base += twoPi;
        a += twoPi;
        b += twoPi;
    }
}

struct TArcPosition {
    bool inside;
    double fraction;  // 0..1 inside, -1 before the start, 1 behind the end
};

TArcPosition locateInArc(bool decreasing, double angle, double start, double end)
{
    if (decreasing) {
        const double span = start > end ? start - end : twoPi - (end - start);
        double low = start - span;
        raiseToPositive(low, start, angle);
        if (low < angle && angle < start) {
            return {true, (start - angle) / span};
        }
        return {false, angle >= start ? -1.0 : 1.0};
    }
    const double span = end > start ? end - start : twoPi - (start - end);
    double high = start + span;
    raiseToPositive(start, high, angle);
    if (start < angle && angle < high) {
        return {true, (angle - start) / span};
    }
    return {false, angle <= start ? -1.0 : 1.0};
}

}  // namespace

bool isAngleInArc(bool decreasing, double angle, double start, double end)
{
    return locateInArc(decreasing, angle, start, end).inside;
}

double getArcFraction(bool decreasing, double angle, double start, double end)
{
    return locateInArc(decreasing, angle, start, end).fraction;
}

void rand64(uint64_t& value)
{
    uint64_t result = 0;
    for (int shift : {60, 45, 30, 15, 0}) {
        result += static_cast<uint64_t>(std::rand()) << shift;
    }
    value = result;
}

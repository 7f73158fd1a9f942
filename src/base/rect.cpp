/*
 * Implements the integer rectangle: overlap, fitting to an aspect ratio, edge hit tests, vertex
 * output and conversion to and from text. Sums that could leave the int32 range are formed in
 * 64-bit integers or doubles, and computed doubles return to the integer fields through one
 * saturating conversion.
 */
#include "base/rect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/wide_string.h"

namespace {

// Converts to int32 toward zero; out-of-range values saturate and NaN gives 0,
// so odd ratios or sizes can never make the conversion undefined.
int32_t toInt32(double v)
{
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    // The clamp has to come before the cast, since casting an out-of-range double is undefined.
    // Both int32 limits are exact as doubles.
    return static_cast<int32_t>(std::clamp(std::trunc(v), lo, hi));
}

int32_t distTo(int64_t px, int64_t py, int64_t mx, int64_t my)
{
    const double dx = double(px - mx), dy = double(py - my);
    return toInt32(std::sqrt(dx * dx + dy * dy));
}

bool within(int64_t v, int64_t centre, int64_t margin)
{
    return v >= centre - margin && v <= centre + margin;
}

// The low edge is tested first and wins when the margins overlap: low 10, size 4, margin 5 gives
// -1 for v = 13, although 13 is also near the high edge at 14.
int32_t sideOf(int32_t v, int32_t low, int32_t size, int32_t margin)
{
    if (within(v, low, margin)) return -1;
    if (within(v, int64_t(low) + size, margin)) return 1;
    return 0;
}

} // namespace

bool TRect::intersects(const TRect& o) const
{
    return o.y < int64_t(y) + height && y < int64_t(o.y) + o.height && o.x < int64_t(x) + width &&
           x < int64_t(o.x) + o.width;
}

void TRect::setFromPoints(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    x = std::min(x1, x2);
    width = toInt32(std::fabs(double(x2) - x1));
    y = std::min(y1, y2);
    height = toInt32(std::fabs(double(y2) - y1));
}

void TRect::fitAspect(bool centre, double ratio)
{
    // Floating-point division lets a zero height through as infinity or NaN. Neither compares
    // below the ratio, so the width branch runs and, with a finite ratio, sets the width to 0.
    const float current = static_cast<float>(width) / static_cast<float>(height);
    if (ratio > current) {
        const int32_t h = toInt32(std::floor(width / ratio));
        if (centre) y = toInt32(y + std::trunc((double(height) - h) * 0.5));
        height = h;
    } else {
        const int32_t w = toInt32(std::floor(ratio * height));
        if (centre) x = toInt32(x + std::trunc((double(width) - w) * 0.5));
        width = w;
    }
}

// Grows other by the margin on every side, then shrinks the result about its centre. A 100 x 100
// rect at (0, 0) with margin 5 and ratio 2 becomes 110 x 110 at (-5, -5), then 110 x 55 at (-5,
// 22).
void TRect::setGrownFitted(const TRect& other, int32_t margin, double ratio)
{
    x = toInt32(double(other.x) - margin);
    y = toInt32(double(other.y) - margin);
    width = toInt32(double(other.width) + 2.0 * margin);
    height = toInt32(double(other.height) + 2.0 * margin);
    fitAspect(true, ratio);
}

void TRect::nearestEdge(int32_t px, int32_t py, int32_t& distance, int32_t& edge) const
{
    const int64_t midX = int64_t(x) + width / 2;
    const int64_t midY = int64_t(y) + height / 2;
    const int32_t d[4] = {distTo(px, py, x, midY), distTo(px, py, int64_t(x) + width, midY),
                          distTo(px, py, midX, y), distTo(px, py, midX, int64_t(y) + height)};
    // Ties between left and right go to right, and a later edge must be strictly nearer to replace
    // the choice, so the centre of a square reports 1. Distances are cut to whole numbers, which
    // makes ties more frequent.
    edge = d[0] < d[1] ? 0 : 1;
    for (int e = 2; e < 4; ++e)
        if (d[e] < d[edge]) edge = e;
    distance = d[edge];
}

bool TRect::edgeHitTest(int32_t px, int32_t py, int32_t& xSide, int32_t& ySide,
                        int32_t margin) const
{
    xSide = sideOf(px, x, width, margin);
    ySide = sideOf(py, y, height, margin);
    return xSide != 0 || ySide != 0;
}

void TRect::getCorners(int32_t margin, bool atOrigin, float out[8]) const
{
    const float m = static_cast<float>(margin);
    const float x0 = atOrigin ? 0.0f : static_cast<float>(x);
    const float y0 = atOrigin ? 0.0f : static_cast<float>(y);
    const float x1 = x0 + static_cast<float>(width) - 1.0f + m;
    const float y1 = y0 + static_cast<float>(height) - 1.0f + m;
    const float corners[8] = {x0 - m, y0 - m, x1, y0 - m, x1, y1, x0 - m, y1};
    std::copy(corners, corners + 8, out);
}

// Unlike getCorners, the far edges lie at x + width and y + height, without the - 1. The buffer
// needs room for 16 floats from index on.
void TRect::addTexQuad(int& index, float* buffer) const
{
    const float l = static_cast<float>(x), b = static_cast<float>(y);
    const float r = static_cast<float>(double(x) + width);
    const float t = static_cast<float>(double(y) + height);
    const float quad[16] = {l, b, 0, 0, l, t, 0, 1, r, t, 1, 1, r, b, 1, 0};
    std::copy(quad, quad + 16, buffer + index);
    index += 16;
}

void strToRect(TRect& out, const TWideString& text, const TRect& defaults)
{
    int32_t* fields[4] = {&out.x, &out.y, &out.width, &out.height};
    // Copied before out is written, so out and defaults may be the same rect.
    const int32_t defs[4] = {defaults.x, defaults.y, defaults.width, defaults.height};
    int pos = 0;
    for (int i = 0; i < 4; ++i) {
        const TWideString word = text.getWord(pos, &pos);
        *fields[i] = word.toInt(defs[i]);
    }
}

TWideString rectToStr(const TRect& r)
{
    const TWideString blank(" ");
    return TWideString(r.x) + blank + TWideString(r.y) + blank + TWideString(r.width) + blank +
           TWideString(r.height);
}

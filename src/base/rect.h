#pragma once

#include <cstdint>

class TWideString;

// Integer rectangle of window and panel geometry; in OpenGL-drawn windows y
// counts from the bottom.
class TRect {
public:
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    constexpr TRect() = default;
    constexpr TRect(int32_t ax, int32_t ay, int32_t w, int32_t h)
        : x(ax), y(ay), width(w), height(h)
    {
    }

    bool operator==(const TRect&) const = default;

    // Open intervals: rects that only touch do not intersect.
    bool intersects(const TRect& other) const;
    void setFromPoints(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Shrinks width or height to the ratio width / height.
    void fitAspect(bool centre, double ratio);
    void setGrownFitted(const TRect& other, int32_t margin, double ratio);
    // Edge whose midpoint is nearest: 0 left, 1 right, 2 at y, 3 at y + height.
    void nearestEdge(int32_t px, int32_t py, int32_t& distance, int32_t& edge) const;
    // Sides -1 / +1 when the point lies on the low / high edge within the margin.
    bool edgeHitTest(int32_t px, int32_t py, int32_t& xSide, int32_t& ySide, int32_t margin) const;

    // The corners c0..c3 grown by the margin (right and top edges at
    // x + width - 1 and y + height - 1), as x, y pairs; at (0, 0) with atOrigin.
    void getCorners(int32_t margin, bool atOrigin, float out[8]) const;
    // Writes 16 floats (x, y, u, v per corner) at index and advances it.
    void addTexQuad(int& index, float* buffer) const;
};

// The first four words of text as integers, each defaulting to the field of defaults.
void strToRect(TRect& out, const TWideString& text, const TRect& defaults);
TWideString rectToStr(const TRect& r);

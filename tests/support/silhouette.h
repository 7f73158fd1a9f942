#pragma once
// Silhouettes of pictures (every pixel that is not background) compared
// regardless of where and how large each picture drew the model: each is cut
// to its bounding box and scaled to one size before the overlap is counted.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace vornik::test {

// A silhouette: width x height flags, row 0 at the top.
struct TMask {
    int width = 0;
    int height = 0;
    std::vector<bool> set;
    bool at(int x, int y) const { return set[size_t(y * width + x)]; }
};

// The side of the square a silhouette is scaled to before comparing.
constexpr int normalisedMaskSize = 64;

// The silhouette cut to its bounding box and scaled (nearest pixel) to
// normalisedMaskSize².
inline TMask normalised(const TMask& mask)
{
    constexpr int size = normalisedMaskSize;
    int x0 = mask.width, x1 = -1, y0 = mask.height, y1 = -1;
    for (int y = 0; y < mask.height; y++) {
        for (int x = 0; x < mask.width; x++) {
            if (!mask.at(x, y)) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    TMask out{size, size, std::vector<bool>(size_t(size * size), false)};
    if (x1 < x0) return out;
    for (int y = 0; y < size; y++) {
        for (int x = 0; x < size; x++) {
            const int sx = x0 + (x * (x1 - x0 + 1)) / size;
            const int sy = y0 + (y * (y1 - y0 + 1)) / size;
            out.set[size_t(y * size + x)] = mask.at(sx, sy);
        }
    }
    return out;
}

// Intersection over union of two silhouettes of one size.
inline double overlap(const TMask& a, const TMask& b)
{
    int both = 0, either = 0;
    for (size_t i = 0; i < a.set.size() && i < b.set.size(); i++) {
        both += a.set[i] && b.set[i];
        either += a.set[i] || b.set[i];
    }
    return either == 0 ? 0.0 : double(both) / double(either);
}

}  // namespace vornik::test

#pragma once
// The silhouette of the model the program's edit area shows, as it is
// compared with LeoCAD's picture of the same model: the area's thin lines (the
// grid, the origin's axes, the compass's outline) taken away, the model's
// faces kept at their size.
#include <chrono>

#include "support/edit_area_mask.h"
#include "support/running_program.h"
#include "support/silhouette.h"

namespace vornik::test {

// Lines up to twice this wide are not part of a model's silhouette.
constexpr int silhouetteLineRadius = 2;
// A drawn model covers more than 1 / n of the edit area.
constexpr int minimumModelShare = 20;

// The mask with every pixel set whose square of the radius around it lies
// wholly (erode) or partly (dilate) in the mask; one axis at a time.
inline TMask squareFilter(const TMask& mask, int radius, bool erode)
{
    TMask out = mask;
    for (const bool across : {true, false}) {
        const TMask in = out;
        for (int y = 0; y < in.height; y++) {
            for (int x = 0; x < in.width; x++) {
                bool all = true;
                bool any = false;
                for (int d = -radius; d <= radius; d++) {
                    const int nx = across ? x + d : x;
                    const int ny = across ? y : y + d;
                    const bool inside = nx >= 0 && nx < in.width && ny >= 0 && ny < in.height;
                    const bool set = inside && in.at(nx, ny);
                    all = all && set;
                    any = any || set;
                }
                out.set[size_t(y * in.width + x)] = erode ? all : any;
            }
        }
    }
    return out;
}

// The mask without its thin lines.
inline TMask withoutLines(const TMask& mask)
{
    return squareFilter(squareFilter(mask, silhouetteLineRadius, true), silhouetteLineRadius, false);
}

// The edit area's silhouette once the program has drawn what it was asked
// and shows a model (more than the origin mark drawn while it loads).
inline TMask settledModelMask(const TRunningProgram& program, std::chrono::steady_clock::duration wait)
{
    return editAreaMask(program.settledPicture(
        [](const TWindowPicture& shown) {
            const TMask mask = editAreaMask(shown);
            return setCount(mask) * minimumModelShare > mask.set.size();
        },
        wait));
}

}  // namespace vornik::test

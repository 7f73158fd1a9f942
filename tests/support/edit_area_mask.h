#pragma once
// The silhouette of what the program's edit area shows: its pixels that are
// not the background, which the corner right above shows (a fitted model
// leaves it free), leaving out the document information mark.
#include <algorithm>
#include <cstddef>

#include "support/edit_area_picture.h"
#include "support/running_program.h"
#include "support/silhouette.h"

namespace vornik::test {

inline TMask editAreaMask(const TWindowPicture& picture)
{
    TMask mask;
    if (picture.width <= editAreaLeft + editAreaMargin) return mask;
    mask.width = picture.width - editAreaMargin - editAreaLeft;
    mask.height = picture.height - statusBarHeight - editAreaTop;
    const unsigned long background = picture.at(editAreaLeft + mask.width - 1, editAreaTop);
    mask.set.assign(size_t(mask.width) * size_t(mask.height), false);
    for (int y = 0; y < mask.height; y++) {
        for (int x = 0; x < mask.width; x++) {
            mask.set[size_t(y * mask.width + x)] = !onDocMark(x, y, mask.width, mask.height) &&
                                                   differs(picture.at(editAreaLeft + x, editAreaTop + y), background);
        }
    }
    return mask;
}

// How many pixels the silhouette holds.
inline size_t setCount(const TMask& mask) { return size_t(std::count(mask.set.begin(), mask.set.end(), true)); }

}  // namespace vornik::test

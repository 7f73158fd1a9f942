#pragma once
// How well two pictures of one model agree: the silhouette of each (every
// pixel that is not its background colour) cut to its bounding box and scaled
// to one size, then the intersection over union of the two. Used to hold an
// exported scene's render against the program's own picture of the same view.
#include <wx/image.h>

#include <cstdlib>
#include <filesystem>

#include "support/silhouette.h"

namespace vornik::test {

struct TRgbColour {
    int r = 0;
    int g = 0;
    int b = 0;
};

// Channels this close to the background's count as background (anti-aliased
// edges and dithering stay inside the silhouette).
constexpr int backgroundTolerance = 24;

// The silhouette of a PNG picture against its background; false when the
// picture cannot be read.
inline bool pictureMask(const std::filesystem::path& png, const TRgbColour& background, TMask& mask)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage picture;
    if (!picture.LoadFile(png.string(), wxBITMAP_TYPE_PNG)) return false;
    mask = {picture.GetWidth(), picture.GetHeight(), {}};
    mask.set.resize(size_t(mask.width * mask.height));
    for (int y = 0; y < mask.height; y++) {
        for (int x = 0; x < mask.width; x++) {
            const bool back = std::abs(picture.GetRed(x, y) - background.r) <= backgroundTolerance &&
                              std::abs(picture.GetGreen(x, y) - background.g) <= backgroundTolerance &&
                              std::abs(picture.GetBlue(x, y) - background.b) <= backgroundTolerance;
            mask.set[size_t(y * mask.width + x)] = !back;
        }
    }
    return true;
}

// The number of pixels of the silhouette.
inline int maskArea(const TMask& mask)
{
    int n = 0;
    for (bool set : mask.set) n += set;
    return n;
}

// The intersection over union of the two pictures' silhouettes; -1 when
// either cannot be read.
inline double pictureOverlap(const std::filesystem::path& a, const std::filesystem::path& b,
                             const TRgbColour& background)
{
    TMask first, second;
    if (!pictureMask(a, background, first) || !pictureMask(b, background, second)) return -1.0;
    return overlap(normalised(first), normalised(second));
}

}  // namespace vornik::test

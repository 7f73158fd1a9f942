#pragma once
// The silhouette of a picture LeoCAD saved: every pixel that is not its
// background (transparent when the picture has alpha, else white).
#include <wx/image.h>

#include <filesystem>

#include "support/silhouette.h"

namespace vornik::test {

// Alpha below this is LeoCAD's background.
constexpr unsigned char leoCadOpaqueAlpha = 128;
constexpr unsigned char leoCadWhite = 255;

// False when the picture cannot be read.
inline bool readLeoCadPicture(const std::filesystem::path& png, TMask& mask)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage picture;
    if (!picture.LoadFile(png.string(), wxBITMAP_TYPE_PNG)) return false;
    mask = {picture.GetWidth(), picture.GetHeight(), {}};
    mask.set.resize(size_t(mask.width * mask.height));
    for (int y = 0; y < mask.height; y++) {
        for (int x = 0; x < mask.width; x++) {
            const bool back = picture.HasAlpha() ? picture.GetAlpha(x, y) < leoCadOpaqueAlpha
                                                 : picture.GetRed(x, y) == leoCadWhite &&
                                                       picture.GetGreen(x, y) == leoCadWhite &&
                                                       picture.GetBlue(x, y) == leoCadWhite;
            mask.set[size_t(y * mask.width + x)] = !back;
        }
    }
    return true;
}

}  // namespace vornik::test

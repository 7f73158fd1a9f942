/*
 * Holds a picture as packed rows of 3 or 4 bytes per pixel, filled with a generated pattern or
 * from a decoded toolkit picture. alloc must set the size and format before either fill; a refused
 * size or picture leaves the image empty. The loaders here decode nothing and report failure.
 */
#include "app/image.h"

#include <wx/image.h>

#include <cstring>

#include "base/logger.h"

bool TImage::loadFromFile(const TWideString&) { return false; }

bool TImage::loadFromMemory(const unsigned char*, int) { return false; }

bool TImage::alloc(int newWidth, int newHeight, bool withAlpha)
{
    if (newWidth <= 0 || newHeight <= 0) {
        clear();
        return false;
    }
    // Set before the size is computed, as bytesPerPixel() depends on it: 2 x 2 pixels take 16
    // bytes with alpha, 12 without.
    alpha = withAlpha;
    width = newWidth;
    height = newHeight;
    pixels.setSize(width * height * bytesPerPixel());
    return true;
}

void TImage::clear()
{
    pixels.setSize(0);
    width = 0;
    height = 0;
}

void TImage::fillPattern(int pattern)
{
    const int step = bytesPerPixel();
    for (int row = 0; row < height; row++) {
        // The cross: row k is lit at the columns j and w-1-j.
        const int j = row < height / 2 ? row : height - 1 - row;
        for (int column = 0; column < width; column++) {
            bool lit = false;
            // In a 4 x 4 picture row 3 has j = 0, so columns 0 and 3 are lit.
            if (pattern == 2) lit = column == j || column == width - 1 - j;
            if (pattern == 3) lit = (row + column) % 2 == 0;
            // Alpha is written too, so unlit pixels of a 4-byte picture are transparent.
            std::memset(pixels.data + (row * width + column) * step, lit ? 255 : 0, static_cast<size_t>(step));
        }
    }
}

bool TImage::setFromWxImage(const wxImage& picture)
{
    clear();
    if (!picture.IsOk()) {
        logText(nullptr, logLevelError, "The resource is of a non supported format.");
        return false;
    }
    if (picture.GetWidth() <= 0 || picture.GetHeight() <= 0) {
        logText(nullptr, logLevelError, "Picture's width and/or height is/are zero.");
        return false;
    }
    const bool masked = picture.HasMask();
    alloc(picture.GetWidth(), picture.GetHeight(), masked || picture.HasAlpha());
    const unsigned char* rgb = picture.GetData();
    const unsigned char* alphaPlane = picture.GetAlpha();
    const int count = width * height;
    // Both sides hold packed RGB triples, so one copy is enough.
    if (!alpha) {
        std::memcpy(pixels.data, rgb, static_cast<size_t>(count) * 3);
        return true;
    }
    const unsigned char maskRGB[3] = {picture.GetMaskRed(), picture.GetMaskGreen(), picture.GetMaskBlue()};
    for (int i = 0; i < count; i++) {
        // The toolkit keeps colour and alpha in separate planes; they are interleaved here.
        unsigned char* out = pixels.data + i * 4;
        std::memcpy(out, rgb + i * 3, 3);
        // The mask colour wins over an alpha channel.
        if (masked) {
            out[3] = std::memcmp(out, maskRGB, 3) == 0 ? 0 : 255;
        } else {
            out[3] = alphaPlane ? alphaPlane[i] : 255;
        }
    }
    return true;
}

/*
 * Keeps a picture as one packed run of 3 or 4 bytes per pixel, so width, height, alpha and the
 * buffer have to change together. alloc() sets all four, and both the blank maker and the resizer
 * go through it. applyColorKey() replaces the buffer and alpha itself when it adds a channel.
 */
#include "render/image.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

bool TImage::loadFromFile(const TWideString&) { return false; }

bool TImage::loadFromMemory(const unsigned char*, int) { return false; }

bool TImage::reload() { return false; }

std::unique_ptr<TImage> TImage::makeBlank(int width, int height, bool withAlpha)
{
    auto image = std::make_unique<TImage>(TWideString("memory image"));
    if (!image->alloc(width, height, withAlpha)) return nullptr;
    std::fill_n(image->pixels.data, image->pixels.size, 0);
    return image;
}

bool TImage::alloc(int newWidth, int newHeight, bool withAlpha)
{
    if (newWidth <= 0 || newHeight <= 0) {
        clear();
        return false;
    }
    // Set before the size is worked out, because bytesPerPixel() reads it: 2 x 2 pixels take 16
    // bytes with alpha and 12 without.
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
            if (pattern == 2) lit = column == j || column == width - 1 - j;
            if (pattern == 3) lit = (row + column) % 2 == 0;
            // Fills the alpha byte along with the colour, so in an RGBA image the black pixels are
            // also transparent. Pattern 1 matches neither test and leaves every pixel at 0.
            std::memset(pixels.data + (row * width + column) * step, lit ? 255 : 0, static_cast<size_t>(step));
        }
    }
}

namespace {

// The source index of a target index along one axis: nearest pixel when the
// side shrinks, the same index when it grows (-1 beyond the source).
int sourceIndex(int index, int sourceSide, int targetSide)
{
    // Widened to 64 bits before multiplying, so a large side cannot overflow. Shrinking 10 pixels
    // to 4 reads the source indexes 0, 2, 5 and 7.
    if (targetSide < sourceSide) return static_cast<int>(int64_t{index} * sourceSide / targetSide);
    return index < sourceSide ? index : -1;
}

}  // namespace

bool TImage::resizeInto(TImage& target, int newWidth, int newHeight) const
{
    if (!target.alloc(newWidth, newHeight, alpha)) return false;
    const int step = bytesPerPixel();
    for (int row = 0; row < newHeight; row++) {
        const int sourceRow = sourceIndex(row, height, newHeight);
        for (int column = 0; column < newWidth; column++) {
            // Each axis picks its own rule, so a 10 x 2 picture resized to 4 x 4 shrinks its
            // columns and gets black in rows 2 and 3.
            const int sourceColumn = sourceIndex(column, width, newWidth);
            unsigned char* out = target.pixels.data + (int64_t{row} * newWidth + column) * step;
            if (sourceRow < 0 || sourceColumn < 0) {
                std::memset(out, 0, 3);
                if (alpha) out[3] = 255;
                continue;
            }
            const unsigned char* in = pixels.data + (int64_t{sourceRow} * width + sourceColumn) * step;
            std::memcpy(out, in, static_cast<size_t>(step));
        }
    }
    return true;
}

namespace {

constexpr unsigned char opaqueAlpha = 255;
constexpr unsigned char transparentAlpha = 0;

}  // namespace

void TImage::applyColorKey()
{
    if (isEmpty()) return;
    const int count = width * height;
    const unsigned char key[3] = {pixels.data[0], pixels.data[1], pixels.data[2]};
    auto isKey = [&key](const unsigned char* pixel) { return std::memcmp(pixel, key, sizeof(key)) == 0; };
    if (alpha) {
        for (int i = 0; i < count; i++) {
            // This pass ends before any pixel is changed, so a picture with its own transparency
            // stays whole. It also makes a second call harmless, since the first one left the
            // top-left pixel at alpha 0.
            if (pixels.data[i * 4 + 3] < opaqueAlpha) return;
        }
        for (int i = 0; i < count; i++) {
            if (isKey(pixels.data + i * 4)) pixels.data[i * 4 + 3] = transparentAlpha;
        }
        return;
    }
    // Pixels grow from 3 to 4 bytes, so they are built in a second buffer; alpha is switched on
    // only once that buffer is in place.
    TByteBuffer rgba;
    rgba.setSize(count * 4);
    for (int i = 0; i < count; i++) {
        const unsigned char* from = pixels.data + i * 3;
        unsigned char* to = rgba.data + i * 4;
        std::memcpy(to, from, 3);
        to[3] = isKey(from) ? transparentAlpha : opaqueAlpha;
    }
    pixels = rgba;
    alpha = true;
}

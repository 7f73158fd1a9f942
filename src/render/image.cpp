#include "render/image.h"

#include <cstring>

bool TImage::loadFromFile(const TWideString&) { return false; }

bool TImage::loadFromMemory(const unsigned char*, int) { return false; }

bool TImage::alloc(int newWidth, int newHeight, bool withAlpha)
{
    if (newWidth <= 0 || newHeight <= 0) {
        clear();
        return false;
    }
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
            std::memset(pixels.data + (row * width + column) * step, lit ? 255 : 0, static_cast<size_t>(step));
        }
    }
}

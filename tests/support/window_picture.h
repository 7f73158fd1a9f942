#pragma once
// A window's picture as the X server shows it, taken through a connection of
// the test's own. Its macros (None, Bool, Status ...) reach every header
// included after it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vornik::test {

// Rows from the top, each pixel 0xRRGGBB.
struct TWindowPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    unsigned long at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// The image's pixels into the picture: the rows of a 32-bit image in the
// machine's byte order are read as they are (the tests take pictures several
// times a second), any other through Xlib pixel by pixel.
inline void copyPixels(XImage& image, TWindowPicture& picture)
{
    const size_t width = size_t(picture.width);
    picture.pixels.resize(width * size_t(picture.height));
    const bool plain = image.bits_per_pixel == 32 &&
                       (image.byte_order == LSBFirst) == (std::endian::native == std::endian::little);
    for (int y = 0; y < picture.height; y++) {
        std::uint32_t* out = picture.pixels.data() + size_t(y) * width;
        if (plain) {
            std::memcpy(out, image.data + size_t(y) * size_t(image.bytes_per_line), width * sizeof(std::uint32_t));
            std::transform(out, out + width, out, [](std::uint32_t pixel) { return pixel & 0xFFFFFFu; });
        } else {
            for (int x = 0; x < picture.width; x++) out[x] = XGetPixel(&image, x, y) & 0xFFFFFF;
        }
    }
}

// The window's picture into one whose pixels are kept from an earlier one of
// the same size; empty when the server has no such window.
inline void takeWindowPicture(Window window, TWindowPicture& picture)
{
    picture.width = 0;
    picture.height = 0;
    picture.pixels.clear();
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    XWindowAttributes attributes{};
    XImage* image = nullptr;
    if (XGetWindowAttributes(display, window, &attributes)) {
        image = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes,
                          ZPixmap);
    }
    if (image) {
        picture.width = attributes.width;
        picture.height = attributes.height;
        copyPixels(*image, picture);
        XDestroyImage(image);
    }
    XCloseDisplay(display);
}

}  // namespace vornik::test

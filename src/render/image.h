#pragma once
// TImage: an in-memory 8-bit RGB or RGBA picture, rows from the top, pixels
// left to right. The subclasses decide where the pixels come from; decoders
// that need the GUI toolkit live with the application.
#include <memory>

#include "render/resource.h"
#include "base/byte_buffer.h"

class TImage : public TResource {
public:
    explicit TImage(const TWideString& name) : TResource(name, resourceKindImage) {}

    // Decoding, in the subclasses that read pictures; the base reads nothing.
    virtual bool loadFromFile(const TWideString& path);
    virtual bool loadFromMemory(const unsigned char* bytes, int size);
    // Reads the picture again from the file it was made from; the base reads nothing.
    virtual bool reload();

    // Sizes the pixels for width x height (3 or 4 bytes each, contents
    // unset); a width or height of 0 or less empties the image and gives false.
    bool alloc(int newWidth, int newHeight, bool withAlpha);
    // An empty in-memory image of the size (pixels set to 0), such as a glyph
    // page's; null for a width or height of 0 or less.
    static std::unique_ptr<TImage> makeBlank(int width, int height, bool withAlpha);
    void clear();
    bool isEmpty() const { return width <= 0 || height <= 0; }
    int bytesPerPixel() const { return alpha ? 4 : 3; }
    // Fills every byte with 0 or 255: 1 black, 2 a diagonal cross, 3 a checker
    // board of single pixels starting white at the top left.
    void fillPattern(int pattern);
    // Copies the picture into target at newWidth x newHeight, per axis: nearest
    // pixel where the side shrinks, a plain copy where it grows with the extra
    // area black (alpha 255). False, target empty, for a size of 0 or less.
    bool resizeInto(TImage& target, int newWidth, int newHeight) const;
    // Makes the colour of the top-left pixel transparent: an RGB image becomes
    // RGBA; an RGBA image that already has a pixel with alpha below 255 keeps
    // its own transparency.
    void applyColorKey();

    TByteBuffer pixels;
    int width = 0;
    int height = 0;
    bool alpha = false;
};

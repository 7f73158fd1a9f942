#pragma once
// TPNGImage: a picture decoded from PNG data, from a file or from memory.
// The size written in the PNG header is checked before any pixel is decoded:
// pictures wider or higher than maxPNGSide are refused.
#include "render/image.h"

class wxImage;

// The largest width and height of a PNG picture that is decoded.
constexpr unsigned maxPNGSide = 8192;

class TPNGImage : public TImage {
public:
    using TImage::TImage;

    // Decodes the file; false, with the image empty and the reason logged, for
    // a file that cannot be read, is no PNG or is too large.
    bool loadFromFile(const TWideString& path) override;
    bool loadFromMemory(const unsigned char* bytes, int size) override;
    // Only for an image stamped by its file: decodes the file again and takes
    // the file's stamp from before the read as the new stamp. A file that is
    // gone keeps the pixels; one that no longer decodes leaves a cross of the
    // former size. Both false.
    bool reload() override;

    // Takes the toolkit's decoded picture: RGBA when it has a mask colour (A 0
    // where the mask colour is) or an alpha channel, else RGB. False, with the
    // image empty and an error logged, for a picture without size or one the
    // toolkit does not hold as valid.
    bool setFromWxImage(const wxImage& picture);
};

// Reads width and height from the header at the start of PNG data (the
// signature and the IHDR chunk, 24 bytes); false when the bytes are no PNG.
bool readPNGSize(const unsigned char* bytes, int size, unsigned& width, unsigned& height);

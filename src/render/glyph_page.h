#pragma once
// TGlyphPage: one texture of a font face holding a grid of equal cells, one
// glyph per cell, with each cell's texture coordinates, quad corners and
// metrics. The glyphs are written into the page's image as white pixels whose
// alpha is the coverage. The GL texture is made from that image once a context
// is current, and cells stored after that are sent to it as they come, but
// never from inside a display list: the list would record the upload and, at
// every later call, put the page back as it was then, dropping the glyphs
// stored since. What could not be sent waits for the page's next draw.
#include <vector>

#include "render/gl_texture.h"

class TGlyphPage {
public:
    // A glyph bitmap: coverage bytes, 0..255, row by row.
    struct TBitmap {
        const unsigned char* coverage = nullptr;
        int width = 0;
        int rows = 0;
        int pitch = 0;         // bytes from one row to the next
        bool oneBitPerPixel = false;
    };

    // A page of columns x rows cells of cellWidth x cellHeight pixels; its
    // image comes from the resource manager's image store.
    TGlyphPage(int columns, int rows, int cellWidth, int cellHeight);
    TGlyphPage(const TGlyphPage&) = delete;
    TGlyphPage& operator=(const TGlyphPage&) = delete;

    // Stores the bitmap in the cell, clipped to the cell, with its metrics.
    void storeBitmap(int cell, const TBitmap& bitmap, int left, int top, int advance);
    // A cell without a quad (blank characters): only its advance counts.
    void storeBlank(int cell, int advance);
    bool hasQuad(int cell) const;
    int leftOf(int cell) const { return metrics[cell * metricCount]; }
    int topOf(int cell) const { return metrics[cell * metricCount + 1]; }
    int advanceOf(int cell) const { return metrics[cell * metricCount + 2]; }
    // The quad's height in pixels (the bitmap's rows); 0 without a quad.
    int quadHeightOf(int cell) const;
    // The cell's four corners, x and y each, in the order top left, bottom
    // left, bottom right, top right.
    const float* texCoordsOf(int cell) const { return &texCoords[cell * cornerFloats]; }
    const float* quadOffsetsOf(int cell) const { return &quadOffsets[cell * cornerFloats]; }

    // Binds the texture for drawing, making it or sending it the waiting
    // cells first; inside a display list only a texture that exists is bound,
    // by name. False when there is none to bind. Context current.
    bool bindTexture();
    // Makes the texture, or sends it the whole image when cells are waiting;
    // false when it cannot be made. Context current, no display list being
    // compiled.
    bool syncTexture();

    static constexpr int cornerFloats = 8;
    static constexpr int metricCount = 3;

    int columns;
    int rows;
    int cellWidth;
    int cellHeight;
    TGLTexture texture;
    std::vector<float> texCoords;    // cornerFloats per cell
    std::vector<float> quadOffsets;  // cornerFloats per cell, pixels from the glyph's origin
    std::vector<int> metrics;        // left offset, top offset, advance per cell
    bool uploadPending = false;      // cells stored that the GL texture lacks

private:
    // Sends the cell's block of the image to the GL texture, making it first
    // when needed, while a context is current outside a display list; else
    // leaves it for the next draw.
    void sendToTexture(int x, int y, int width, int height);
};

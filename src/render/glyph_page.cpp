/*
 * A page is a grid of cells in one white image whose alpha holds the glyph coverage, with the
 * metrics and quad corners of each cell in flat arrays. Storing a glyph changes the image first
 * and then the texture: only the cell's region when the texture is up to date, the whole image
 * when it is missing or behind. When GL cannot be reached, uploadPending notes the debt, and a
 * later store or bindTexture settles it from the image.
 */
#include "render/glyph_page.h"

#include <algorithm>
#include <cstring>

#include "render/gl_context_lock.h"
#include "render/image.h"

namespace {

// The texture coordinate that marks a cell without a quad.
constexpr float noQuadMark = 99.0f;
constexpr int rgbaBytes = 4;
constexpr unsigned char fullWhite = 255;

unsigned char coverageAt(const TGlyphPage::TBitmap& bitmap, int x, int y)
{
    const unsigned char* row = bitmap.coverage + y * bitmap.pitch;
    if (!bitmap.oneBitPerPixel) return row[x];
    // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
    return (row[x / 8] >> (7 - x % 8) & 1) ? fullWhite : 0;
}

}  // namespace

TGlyphPage::TGlyphPage(int columns, int rows, int cellWidth, int cellHeight)
    : columns(columns), rows(rows), cellWidth(cellWidth), cellHeight(cellHeight)
{
    const int cells = columns * rows;
    texCoords.assign(static_cast<size_t>(cells) * cornerFloats, 0.0f);
    quadOffsets.assign(static_cast<size_t>(cells) * cornerFloats, 0.0f);
    metrics.assign(static_cast<size_t>(cells) * metricCount, 0);
    std::unique_ptr<TImage> image = TImage::makeBlank(columns * cellWidth, rows * cellHeight, true);
    // Three bytes of each pixel are set and the alpha is left as makeBlank gave it.
    if (image) {
        // White everywhere, so that filtering at a glyph's edge never darkens it.
        for (int i = 0; i < image->pixels.size; i += rgbaBytes) std::memset(image->pixels.data + i, fullWhite, 3);
    }
    // The texture owns the image from here on. It may be null; storeBitmap then keeps metrics and
    // corners but writes no pixels.
    texture.init(image.release(), false, false, true);
}

void TGlyphPage::storeBitmap(int cell, const TGlyphPage::TBitmap& bitmap, int left, int top, int advance)
{
    int* cellMetrics = &metrics[cell * metricCount];
    cellMetrics[0] = left;
    cellMetrics[1] = top;
    cellMetrics[2] = advance;
    // A glyph larger than its cell is cut, so that it never reaches a neighbour.
    const int width = std::clamp(bitmap.width, 0, cellWidth);
    const int height = std::clamp(bitmap.rows, 0, cellHeight);
    const int column = cell % columns;
    const int row = cell / columns;
    // The scales keep the coordinates inside the part of the texture that the image covers, which
    // may be padded.
    const float su = texture.uScale;
    const float sv = texture.vScale;
    const float u0 = static_cast<float>(column) * su / static_cast<float>(columns);
    const float v0 = static_cast<float>(row) * sv / static_cast<float>(rows);
    // For column 3 of 16, a glyph 10 wide in a cell of 20 and a scale of 1, u runs from 3 / 16 =
    // 0.1875 to 3.5 / 16 = 0.21875.
    const float u1 = (static_cast<float>(width) / static_cast<float>(cellWidth) + static_cast<float>(column)) * su /
                     static_cast<float>(columns);
    const float v1 = (static_cast<float>(height) / static_cast<float>(cellHeight) + static_cast<float>(row)) * sv /
                     static_cast<float>(rows);
    const float coords[cornerFloats] = {u0, v0, u0, v1, u1, v1, u1, v0};
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // The corners go round in the same order as the coordinates above, since the batch pairs them
    // by index.
    const float offsets[cornerFloats] = {0.0f, 0.0f, 0.0f, h, w, h, w, 0.0f};
    std::copy(coords, coords + cornerFloats, &texCoords[cell * cornerFloats]);
    std::copy(offsets, offsets + cornerFloats, &quadOffsets[cell * cornerFloats]);

    TImage* image = texture.image;
    if (!image || !bitmap.coverage) return;
    const int x0 = column * cellWidth;
    const int y0 = row * cellHeight;
    for (int y = 0; y < height; y++) {
        // The wider type keeps the product of row and image width from overflowing an int.
        unsigned char* out = image->pixels.data + (static_cast<int64_t>(y0 + y) * image->width + x0) * rgbaBytes;
        for (int x = 0; x < width; x++) out[x * rgbaBytes + 3] = coverageAt(bitmap, x, y);
    }
    sendToTexture(x0, y0, width, height);
}

void TGlyphPage::storeBlank(int cell, int advance)
{
    std::fill_n(&texCoords[cell * cornerFloats], cornerFloats, 0.0f);
    std::fill_n(&quadOffsets[cell * cornerFloats], cornerFloats, 0.0f);
    // Coordinates of real glyphs stay within the texture, from 0 to 1, so the mark cannot be
    // mistaken for one.
    texCoords[cell * cornerFloats] = noQuadMark;
    int* cellMetrics = &metrics[cell * metricCount];
    cellMetrics[0] = 0;
    cellMetrics[1] = 0;
    cellMetrics[2] = advance;
}

bool TGlyphPage::hasQuad(int cell) const { return texCoords[cell * cornerFloats] != noQuadMark; }

int TGlyphPage::quadHeightOf(int cell) const
{
    // Element 3 is the y of the second corner, the height after cutting to the cell.
    return hasQuad(cell) ? static_cast<int>(quadOffsets[cell * cornerFloats + 3]) : 0;
}

void TGlyphPage::sendToTexture(int x, int y, int width, int height)
{
    const bool glToken = glContextAcquire();
    // Without a current context there is no texture to reach yet.
    const bool current = glToken || glContextCount() > 0;
    // Texture calls made while a display list is compiled would be recorded in it, so the upload
    // is put off.
    if (!current || glCompilingList()) {
        uploadPending = true;
    } else if (!texture.glName || uploadPending) {
        // With an upload still owed, sending this cell alone would leave earlier ones missing.
        syncTexture();
    } else {
        texture.uploadRegion(x, y, width, height);
    }
    glContextRelease(glToken);
}

bool TGlyphPage::syncTexture()
{
    if (!texture.glName) {
        // The new texture takes the whole image, every cell stored so far.
        uploadPending = false;
        // If creation fails the name stays 0, and a later one takes the whole image again, so no
        // cell is lost.
        return texture.bind(true);
    }
    if (uploadPending && texture.image) texture.uploadRegion(0, 0, texture.image->width, texture.image->height);
    uploadPending = false;
    return true;
}

bool TGlyphPage::bindTexture()
{
    if (glCompilingList()) return texture.bind(false);
    // An up-to-date texture comes back from syncTexture unbound, hence the bind after it.
    return syncTexture() && texture.bind(false);
}

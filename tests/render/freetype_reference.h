#pragma once
// FreeType used directly, as the reference the glyph textures are held to:
// the same font at the same pixel size, with FreeType's own metrics and
// rendered coverage.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <string>
#include <vector>

namespace vornik::test {

class TFreeTypeReference {
public:
    TFreeTypeReference(const char* path, int size)
    {
        ok = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, path, 0, &face) == 0 &&
             FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) == 0;
    }
    ~TFreeTypeReference()
    {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
    TFreeTypeReference(const TFreeTypeReference&) = delete;
    TFreeTypeReference& operator=(const TFreeTypeReference&) = delete;

    // Renders the character into the face's glyph slot.
    const FT_GlyphSlotRec* render(char32_t c)
    {
        if (FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_RENDER) != 0) return nullptr;
        return face->glyph;
    }
    int advance(char32_t c) { return render(c) ? static_cast<int>(face->glyph->advance.x / 64) : 0; }

    // The coverage of the text written from (x, baseline), in a canvas of
    // width x height bytes, rows from the top.
    std::vector<int> coverage(const std::u32string& text, int x, int baseline, int width, int height)
    {
        std::vector<int> canvas(static_cast<size_t>(width) * height, 0);
        for (const char32_t c : text) {
            const FT_GlyphSlotRec* slot = render(c);
            if (!slot) continue;
            const FT_Bitmap& bitmap = slot->bitmap;
            for (unsigned row = 0; row < bitmap.rows; row++) {
                for (unsigned column = 0; column < bitmap.width; column++) {
                    const int px = x + slot->bitmap_left + static_cast<int>(column);
                    const int py = baseline - slot->bitmap_top + static_cast<int>(row);
                    if (px < 0 || py < 0 || px >= width || py >= height) continue;
                    int& out = canvas[static_cast<size_t>(py) * width + px];
                    out = std::max(out, static_cast<int>(bitmap.buffer[row * bitmap.pitch + column]));
                }
            }
            x += static_cast<int>(slot->advance.x / 64);
        }
        return canvas;
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    bool ok = false;
};

}  // namespace vornik::test

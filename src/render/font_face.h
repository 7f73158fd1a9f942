#pragma once
// TFontFace: one font file at one pixel size, rendered character by character
// into glyph pages on demand. Characters get glyph numbers in the order they
// are first used; a page holds a grid of cells, so a glyph's page and cell
// follow from its number. The dummy face has no file and draws every
// character as a crossed box, so that text keeps its layout without fonts.
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/wide_string.h"
#include "render/glyph_page.h"

class TLogContext;
struct FT_FaceRec_;
struct FT_LibraryRec_;

class TFontFace {
public:
    // A face of the file at the pixel size, loaded by prep through the
    // library (not owned); with dummy set the path is empty and no library is used.
    // Sizes below minSize are raised to it.
    TFontFace(const TWideString& path, int size, FT_LibraryRec_* library, bool dummy);
    TFontFace(const TFontFace&) = delete;
    TFontFace& operator=(const TFontFace&) = delete;
    ~TFontFace();

    // Loads the face and fixes the cell grid, logging into the context (may
    // be null); whether the face is usable afterwards.
    bool prep(TLogContext* log);
    bool isUsable() const { return (dummy || ftFace) && columns > 0 && rows > 0; }
    // The character's glyph number, rendering it into a page when it is new;
    // -1 when the face is unusable.
    int glyphOf(char32_t c);
    // The glyph number of every character, in order; empty when unusable.
    void layout(const TWideString& text, std::vector<int>& glyphs);
    // Width: the summed advances; height: the tallest quad. Both 0 when empty.
    void measure(const std::vector<int>& glyphs, int& width, int& height) const;
    // Draws glyphs first..last (-1: to the end) as textured quads at the
    // current matrix, turned for vertical text; the summed advance.
    int drawGlyphs(const std::vector<int>& glyphs, int first, int last, bool vertical);
    // Whether the font maps the character to a glyph of its own.
    bool hasGlyph(char32_t c) const;
    // Brings every page's texture up to date (see TGlyphPage::syncTexture).
    void syncGlyphTextures();
    // Deletes the pages, forgets the characters and advances the generation.
    void dropGlyphs();
    // dropGlyphs, then frees the FreeType face.
    void release();

    // The page and the cell of a glyph number that layout gave.
    TGlyphPage* pageOf(int glyph) const;
    int cellOf(int glyph) const { return glyph % (columns * rows); }
    int advanceOf(int glyph) const;

    // The smallest pixel size that can show a glyph.
    static constexpr int minSize = 4;

    TWideString path;
    int size;
    FT_FaceRec_* ftFace = nullptr;          // owned
    std::vector<std::unique_ptr<TGlyphPage>> pages;
    std::vector<char32_t> characters;       // index = glyph number
    int generation = 0;
    int columns = 0;
    int rows = 0;
    int spaceAdvance = 0;
    int cellWidthBase = 0;
    int cellHeightBase = 0;
    int lineHeight = 0;
    int baselineOffset = 0;
    bool dummy;

private:
    // Renders the character into the face's glyph slot; FreeType's error code.
    int renderChar(char32_t c) const;
    // Stores the rendered glyph slot, or a blank cell for a glyph without a bitmap.
    void storeRendered(TGlyphPage& page, int cell);
    // The crossed box of cell width x cell height.
    void storePlaceholder(TGlyphPage& page, int cell) const;
    // Lays out the baseline offset and space advance from rendered glyphs;
    // false with the error logged when FreeType fails.
    bool measureFont(TLogContext* log);
    void fixCellGrid(TLogContext* log);
    void freeFace();

    FT_LibraryRec_* library;
    std::unordered_map<char32_t, int> glyphIndex;   // character -> glyph number
};

/*
 * Renders characters of a font into grid pages on first use and draws text from those pages as
 * textured quads. prep must succeed first: it opens the face, measures it and fixes the grid from
 * which page and cell numbers are computed. layout then turns text into glyph numbers, which
 * measure and drawGlyphs accept. Rendering goes through FreeType's single glyph slot, so each
 * result has to be read before the next character is rendered. Dropping the glyphs restarts the
 * numbering, so text has to be laid out again afterwards.
 */
#include "render/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <GL/glew.h>

#include <algorithm>

#include "base/log_context.h"
#include "base/logger.h"
#include "render/render_manager.h"

namespace {

// A glyph page never gets more cells than this per side.
constexpr int maxCellsPerSide = 8;
// Cells of a FreeType face are this much wider and higher than their bases.
constexpr int cellPadding = 2;
// The base cell width of a FreeType face is the size plus this.
constexpr int cellWidthExtra = 4;
// Lines of every face lie this much further apart than the size.
constexpr int lineSpacingExtra = 4;
// Before the platform check the largest texture is taken as the least every
// OpenGL driver offers.
constexpr int minGLTextureSize = 64;
// FreeType's advances are 26.6 fixed point.
constexpr int fixedPointOne = 64;

void logRenderError(TLogContext* log, int error)
{
    if (logAdmits(logLevelError)) {
        logMsg(log, logLevelError, "Could not load or render freetype glyph, error %i", error);
    }
}

}  // namespace

TFontFace::TFontFace(const TWideString& path, int size, FT_LibraryRec_* library, bool dummy)
    : path(dummy ? TWideString() : path), size(std::max(size, minSize)), dummy(dummy), library(library)
{
}

TFontFace::~TFontFace() { release(); }

bool TFontFace::prep(TLogContext* log)
{
    // An empty grid keeps isUsable false until the end of a successful prep.
    columns = 0;
    rows = 0;
    if (log && logAdmits(logLevelProgress)) {
        logMsg(log, logLevelProgress, "Loading font file \"%s\" at size: %ipx", path.toUTF8().c_str(), size);
    }
    lineHeight = size + lineSpacingExtra;
    // An estimate that stands for the dummy face, or when the space character cannot be rendered.
    spaceAdvance = size / 4;
    if (dummy) {
        // With one cell per page, each glyph of the dummy face gets a page of its own.
        columns = rows = 1;
        cellWidthBase = cellHeightBase = size;
        baselineOffset = 0;
        return true;
    }
    FT_Face face = nullptr;
    // A missing library becomes an error code here, so it takes the same failure path as a file
    // that does not open.
    const FT_Error opened =
        library ? FT_New_Face(library, path.toUTF8().c_str(), 0, &face) : FT_Err_Invalid_Library_Handle;
    if (opened != 0) {
        const bool unknownFormat = opened == FT_Err_Unknown_File_Format;
        logText(log, logLevelError, unknownFormat ? "Unknown file format." : "Could not load font file.");
        release();
        return false;
    }
    ftFace = face;
    // A width of 0 tells FreeType to use the height for both.
    if (FT_Set_Pixel_Sizes(ftFace, 0, static_cast<FT_UInt>(size)) != 0) {
        logText(log, logLevelError, "Could not select requested face size.");
        release();
        return false;
    }
    cellWidthBase = size + cellWidthExtra;
    cellHeightBase = size;
    if (!measureFont(log)) {
        release();
        return false;
    }
    fixCellGrid(log);
    // A grid without cells makes the face unusable; release then frees it, and the second check
    // answers false.
    if (!isUsable()) release();
    return isUsable();
}

bool TFontFace::measureFont(TLogContext* log)
{
    // The baseline sits below the top of "d", lowered by half of what is left
    // of the size under the descender of "p".
    int error = renderChar(U'd');
    if (error == 0) {
        // Read now, because rendering "p" overwrites the slot.
        const int ascent = ftFace->glyph->bitmap_top;
        error = renderChar(U'p');
        if (error == 0) {
            const FT_GlyphSlot p = ftFace->glyph;
            // The descender of "p" is its rows minus its top. With size 20, ascent 15 and a "p" of
            // 15 rows with top 11, the descender is 4, rest is 20 + 11 - 15 - 15 = 1, and the
            // baseline lies at 15 + 1 = 16. The half is rounded up.
            const int rest = size + p->bitmap_top - ascent - static_cast<int>(p->bitmap.rows);
            baselineOffset = rest > 0 ? ascent + (rest + 1) / 2 : ascent;
        }
    }
    if (error != 0) {
        logRenderError(log, error);
        return false;
    }
    if (renderChar(U' ') == 0) spaceAdvance = static_cast<int>(ftFace->glyph->advance.x / fixedPointOne);
    return true;
}

void TFontFace::fixCellGrid(TLogContext* log)
{
    const int maxSize = renMan && renMan->maxTextureSize > 0 ? renMan->maxTextureSize : minGLTextureSize;
    // At size 20 a padded cell is 26 x 22, so a 64 pixel limit gives 2 x 2 cells, while a 2048
    // pixel limit would give 78 columns and is cut to 8.
    columns = std::min(maxSize / (cellWidthBase + cellPadding), maxCellsPerSide);
    rows = std::min(maxSize / (cellHeightBase + cellPadding), maxCellsPerSide);
    const int level = columns >= 1 && rows >= 1 ? logLevelInfo : logLevelError;
    if (logAdmits(level)) logMsg(log, level, "Using %ix%i=%i chars per texture.", columns, rows, columns * rows);
}

int TFontFace::renderChar(char32_t c) const
{
    return FT_Load_Glyph(ftFace, FT_Get_Char_Index(ftFace, c), FT_LOAD_RENDER);
}

int TFontFace::glyphOf(char32_t c)
{
    if (!isUsable()) return -1;
    const auto known = glyphIndex.find(c);
    if (known != glyphIndex.end()) return known->second;
    const int glyph = static_cast<int>(characters.size());
    // The character is registered before it is rendered. A failed rendering still fills its cell
    // with the crossed box, so numbers stay without gaps and the character is not tried again.
    characters.push_back(c);
    glyphIndex.emplace(c, glyph);
    const int cell = cellOf(glyph);
    // Numbers are handed out in sequence, so cell 0 means the previous page is full or there is
    // none. In a 2 x 2 grid glyph 4 opens the second page, and the newest glyph belongs to the
    // last page.
    if (cell == 0) {
        const int cellWidth = dummy ? cellWidthBase : cellWidthBase + cellPadding;
        const int cellHeight = dummy ? cellHeightBase : cellHeightBase + cellPadding;
        pages.push_back(std::make_unique<TGlyphPage>(columns, rows, cellWidth, cellHeight));
    }
    TGlyphPage& page = *pages.back();
    if (dummy) {
        storePlaceholder(page, cell);
    } else if (const int error = renderChar(c); error != 0) {
        logRenderError(nullptr, error);
        storePlaceholder(page, cell);
    } else {
        storeRendered(page, cell);
    }
    return glyph;
}

void TFontFace::storeRendered(TGlyphPage& page, int cell)
{
    const FT_GlyphSlot slot = ftFace->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || !bitmap.buffer) {
        // Any glyph without pixels gets the advance of the space, not its own.
        page.storeBlank(cell, spaceAdvance);
        return;
    }
    const bool gray = bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
    const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
    // Colour glyphs and bottom-up bitmaps are not read: the box stands in.
    if ((!gray && !mono) || bitmap.pitch <= 0) {
        storePlaceholder(page, cell);
        return;
    }
    const TGlyphPage::TBitmap glyph{bitmap.buffer, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                             bitmap.pitch, mono};
    // FreeType counts bitmap_top upwards from the baseline; the sign is turned because top offsets
    // here grow downwards. An advance of 640 units is 10 pixels.
    page.storeBitmap(cell, glyph, slot->bitmap_left, -slot->bitmap_top,
                     static_cast<int>(slot->advance.x / fixedPointOne));
}

void TFontFace::storePlaceholder(TGlyphPage& page, int cell) const
{
    const int width = page.cellWidth;
    const int height = page.cellHeight;
    std::vector<unsigned char> cross(static_cast<size_t>(width) * height, 0);
    // Two diagonals that meet in the middle row: the stroke moves in by one
    // pixel per row in the upper half and back out below it.
    for (int row = 0; row < height; row++) {
        const int inset = row < height / 2 ? row : height - 1 - row;
        for (const int column : {inset, width - 1 - inset}) {
            // In a cell more than twice as high as wide the inset can pass the far edge, so
            // columns outside the row are skipped.
            if (column >= 0 && column < width) cross[static_cast<size_t>(row) * width + column] = 255;
        }
    }
    page.storeBitmap(cell, TGlyphPage::TBitmap{cross.data(), width, height, width, false}, 0, 0, width + cellPadding);
}

void TFontFace::layout(const TWideString& text, std::vector<int>& glyphs)
{
    glyphs.clear();
    if (!isUsable()) return;
    glyphs.reserve(static_cast<size_t>(text.length()));
    for (int i = 0; i < text.length(); i++) glyphs.push_back(glyphOf(static_cast<char32_t>(text[i])));
}

void TFontFace::measure(const std::vector<int>& glyphs, int& width, int& height) const
{
    width = 0;
    height = 0;
    for (const int glyph : glyphs) {
        const TGlyphPage* page = pageOf(glyph);
        if (!page) continue;
        width += page->advanceOf(cellOf(glyph));
        height = std::max(height, page->quadHeightOf(cellOf(glyph)));
    }
}

int TFontFace::drawGlyphs(const std::vector<int>& glyphs, int first, int last, bool vertical)
{
    // The last index is inclusive; a negative one or one past the end means the final glyph.
    const int end = last < 0 || last >= static_cast<int>(glyphs.size()) ? static_cast<int>(glyphs.size()) - 1 : last;
    int pen = 0;
    const TGlyphPage* bound = nullptr;
    for (int i = std::max(first, 0); i <= end; i++) {
        TGlyphPage* page = pageOf(glyphs[i]);
        if (!page) continue;
        const int cell = cellOf(glyphs[i]);
        // Glyphs without a quad need no texture, and a page that is already bound is not bound
        // again. A page that failed to bind is tried again at its next glyph.
        const bool drawable = page->hasQuad(cell) && (page == bound || page->bindTexture());
        if (drawable) {
            bound = page;
            const float left = static_cast<float>(pen + page->leftOf(cell));
            const float top = static_cast<float>(page->topOf(cell));
            const float* coords = page->texCoordsOf(cell);
            const float* corners = page->quadOffsetsOf(cell);
            // Each glyph is placed from the caller's matrix by the running pen, so the matrix is
            // unchanged after the call.
            glPushMatrix();
            if (vertical) {
                // Vertical text maps (x, y) to (y, -x), a quarter turn: left 10 and top 3 become
                // (3, -10). The corners below must use the same mapping.
                glTranslatef(top, -left, 0.0f);
            } else {
                glTranslatef(left, top, 0.0f);
            }
            glBegin(GL_QUADS);
            for (int k = 0; k < 4; k++) {
                glTexCoord2f(coords[2 * k], coords[2 * k + 1]);
                if (vertical) {
                    glVertex2f(corners[2 * k + 1], -corners[2 * k]);
                } else {
                    glVertex2f(corners[2 * k], corners[2 * k + 1]);
                }
            }
            glEnd();
            glPopMatrix();
        }
        // The pen also moves for glyphs that were not drawn, which keeps spaces and the layout
        // intact.
        pen += page->advanceOf(cell);
    }
    return pen;
}

// FreeType answers index 0 for characters the font lacks. The dummy face has no FreeType face, so
// it answers false for every character.
bool TFontFace::hasGlyph(char32_t c) const { return ftFace && FT_Get_Char_Index(ftFace, c) != 0; }

void TFontFace::syncGlyphTextures()
{
    for (const std::unique_ptr<TGlyphPage>& page : pages) page->syncTexture();
}

void TFontFace::dropGlyphs()
{
    pages.clear();
    characters.clear();
    glyphIndex.clear();
    // Glyph numbers given out before now are stale; a changed generation lets their holders
    // notice.
    generation++;
}

void TFontFace::release()
{
    dropGlyphs();
    freeFace();
}

void TFontFace::freeFace()
{
    // The face may be null, as after a failed open, and clearing it below makes repeated calls
    // harmless.
    if (ftFace) FT_Done_Face(ftFace);
    ftFace = nullptr;
}

TGlyphPage* TFontFace::pageOf(int glyph) const
{
    // The grid check also protects the division below from a zero cell count.
    if (glyph < 0 || glyph >= static_cast<int>(characters.size()) || columns <= 0 || rows <= 0) return nullptr;
    const size_t index = static_cast<size_t>(glyph / (columns * rows));
    return index < pages.size() ? pages[index].get() : nullptr;
}

int TFontFace::advanceOf(int glyph) const
{
    const TGlyphPage* page = pageOf(glyph);
    return page ? page->advanceOf(cellOf(glyph)) : 0;
}

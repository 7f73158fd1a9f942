// Font faces: loading at a pixel size with the cell grid the largest texture
// allows, glyph numbers in order of first use with a new page every 64
// glyphs, blank characters without quads, FreeType's metrics, the crossed box
// of the dummy face, and dropped glyphs that text lays out again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "render/font_face.h"
#include "render/gl_text.h"
#include "render/image.h"
#include "freetype_reference.h"
#include "text_test_support.h"

namespace {

using vornik::test::dejaVuSansPath;
using vornik::test::TFreeTypeReference;

// Compares font faces with FreeType used directly on the same file at 12 pixels. Faces borrow the
// library of reference, and FT_Done_FreeType also discards the faces opened from it, so a face
// must be gone before the fixture. Held as a local of the test body, it is.
class FontFaceTest : public vornik::test::TextTestBase {
protected:
    // A face of the file at the size, prepared.
    std::unique_ptr<TFontFace> prepared(const std::string& path, int size)
    {
        auto face = std::make_unique<TFontFace>(TWideString(path, true), size, reference.library, false);
        // The result of prep() is dropped so that a face that failed is handed out too; the tests
        // ask isUsable() instead.
        face->prep(nullptr);
        return face;
    }

    TFreeTypeReference reference{dejaVuSansPath, 12};
};

TEST_F(FontFaceTest, TwelvePixelsGetEightByEightCellsAndTheSixtyFifthGlyphANewPage)
{
    ASSERT_TRUE(reference.ok);
    auto face = prepared(dejaVuSansPath, 12);
    ASSERT_TRUE(face->isUsable());
    EXPECT_EQ(face->columns, 8);
    EXPECT_EQ(face->rows, 8);
    EXPECT_EQ(face->lineHeight, 16);
    EXPECT_TRUE(logHas("Using 8x8=64 chars per texture."));
    // The 64 code points from '!' (U+0021) to the grave accent (U+0060) are all visible and fill
    // the 8x8 cells exactly with glyph numbers 0 to 63, so there is still one page.
    for (char32_t c = U'!'; c < U'!' + 64; c++) face->glyphOf(c);
    ASSERT_EQ(face->pages.size(), 1u);
    const TGlyphPage& first = *face->pages[0];
    EXPECT_EQ(first.cellWidth, 18);
    EXPECT_EQ(first.cellHeight, 14);
    EXPECT_EQ(first.texture.image->width, 8 * 18);
    EXPECT_EQ(face->glyphOf(U'!'), 0);
    // '!' kept number 0 when asked for again, so this is the 65th different character: number 64,
    // page 64 / 64 = 1, cell 64 % 64 = 0.
    EXPECT_EQ(face->glyphOf(U'\u00e9'), 64);
    EXPECT_EQ(face->pages.size(), 2u);
    EXPECT_EQ(face->pageOf(64), face->pages[1].get());
    EXPECT_EQ(face->cellOf(64), 0);
}

TEST_F(FontFaceTest, MetricsAreFreeTypesOwn)
{
    ASSERT_TRUE(reference.ok);
    auto face = prepared(dejaVuSansPath, 12);
    ASSERT_TRUE(face->isUsable());
    EXPECT_EQ(face->spaceAdvance, reference.advance(U' '));
    // The baseline: the top of "d", lowered by half of what the size leaves under "p".
    const int ascent = reference.render(U'd')->bitmap_top;
    // FreeType has one glyph slot per face, and the next render() overwrites it. The top of "d" is
    // therefore copied out as a number first, and p has to be read before anything else is
    // rendered.
    const FT_GlyphSlotRec* p = reference.render(U'p');
    // rows - bitmap_top is how far "p" reaches below the baseline. With an ascent of 8 and a depth
    // of 2, 12 - 8 - 2 leaves 2, and the baseline is 8 + 3 / 2 = 9; with nothing left over it is
    // the ascent itself.
    const int rest = 12 + p->bitmap_top - ascent - static_cast<int>(p->bitmap.rows);
    EXPECT_EQ(face->baselineOffset, rest > 0 ? ascent + (rest + 1) / 2 : ascent);

    std::vector<int> glyphs;
    face->layout(TWideString("Hello g"), glyphs);
    ASSERT_EQ(glyphs.size(), 7u);
    int width = 0;
    int height = 0;
    face->measure(glyphs, width, height);
    int expectedWidth = 0;
    for (const char32_t c : std::u32string(U"Hello g")) expectedWidth += reference.advance(c);
    EXPECT_EQ(width, expectedWidth);
    EXPECT_EQ(height, static_cast<int>(reference.render(U'g')->bitmap.rows));

    // The blank takes no quad, only its advance.
    const int blank = glyphs[5];
    EXPECT_FALSE(face->pageOf(blank)->hasQuad(face->cellOf(blank)));
    EXPECT_EQ(face->advanceOf(blank), face->spaceAdvance);
    const int h = glyphs[0];
    EXPECT_TRUE(face->pageOf(h)->hasQuad(face->cellOf(h)));
    // topOf() counts downwards from the baseline and bitmap_top upwards, hence the sign: a top 9
    // rows above the baseline is -9.
    EXPECT_EQ(face->pageOf(h)->topOf(face->cellOf(h)), -reference.render(U'H')->bitmap_top);

    // A character the font lacks still gets FreeType's missing-glyph box.
    EXPECT_TRUE(face->hasGlyph(U'H'));
    EXPECT_FALSE(face->hasGlyph(U'\ue000'));
    const int missing = face->glyphOf(U'\ue000');
    EXPECT_TRUE(face->pageOf(missing)->hasQuad(face->cellOf(missing)));
}

TEST_F(FontFaceTest, FacesThatCannotBeUsed)
{
    std::ofstream(dir / "garbage.ttf") << "no font at all";
    struct Case {
        const char* name;
        std::string path;
        int maxTextureSize;
        const char* message;
    } cases[] = {
        {"no such file", (dir / "absent.ttf").string(), 4096, "Could not load font file."},
        {"not a font", (dir / "garbage.ttf").string(), 4096, "Unknown file format."},
        // 12 px cells are 18 pixels wide: not one fits.
        {"largest texture below one cell", dejaVuSansPath, 17, "Using 0x1=0 chars per texture."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the face is prepared, since prep() works out the grid from it. With 17, cells
        // of 18x14 give 17 / 18 = 0 columns and 17 / 14 = 1 row, the 0x1 in the message.
        renderManager.maxTextureSize = c.maxTextureSize;
        auto face = prepared(c.path, 12);
        EXPECT_FALSE(face->isUsable());
        EXPECT_EQ(face->ftFace, nullptr);
        EXPECT_NE(logLine(c.message).find("Error"), std::string::npos) << logText();
        // The leftover entry shows that layout() empties the list even when the face is unusable.
        std::vector<int> glyphs{1};
        face->layout(TWideString("abc"), glyphs);
        EXPECT_TRUE(glyphs.empty());
        EXPECT_EQ(face->glyphOf(U'a'), -1);
        TGLText label(face.get(), TWideString("abc"));
        label.measure();
        EXPECT_EQ(label.width, 0);
    }
}

TEST_F(FontFaceTest, DummyFaceDrawsCrossedBoxes)
{
    TFontFace face(TWideString(), 8, nullptr, true);
    ASSERT_TRUE(face.prep(nullptr));
    EXPECT_EQ(face.columns, 1);
    EXPECT_EQ(face.spaceAdvance, 2);
    EXPECT_EQ(face.lineHeight, 12);
    EXPECT_FALSE(face.hasGlyph(U'a'));
    EXPECT_EQ(face.glyphOf(U'a'), 0);
    EXPECT_EQ(face.glyphOf(U'b'), 1);
    // One glyph per page.
    ASSERT_EQ(face.pages.size(), 2u);
    EXPECT_EQ(face.advanceOf(0), 10);
    const TImage& image = *face.pages[0]->texture.image;
    ASSERT_EQ(image.width, 8);
    ASSERT_EQ(image.height, 8);
    std::string rows;
    for (int y = 0; y < 8; y++) {
        // Four bytes per pixel with alpha last: pixel (1, 1) is read at (1 * 8 + 1) * 4 + 3 = 39.
        // Any alpha above zero counts as drawn.
        for (int x = 0; x < 8; x++) rows += image.pixels.data[(y * 8 + x) * 4 + 3] ? '#' : '.';
        rows += '|';
    }
    EXPECT_EQ(rows, "#......#|.#....#.|..#..#..|...##...|...##...|..#..#..|.#....#.|#......#|");
}

TEST_F(FontFaceTest, DroppedGlyphsAreLaidOutAgain)
{
    ASSERT_TRUE(reference.ok);
    auto face = prepared(dejaVuSansPath, 12);
    TGLText label(face.get(), TWideString("abc"));
    label.measure();
    const int width = label.width;
    EXPECT_EQ(label.layoutGeneration, face->generation);
    // The glyph numbers held by the label refer to pages that are gone now. The changed generation
    // tells measure() to lay the text out again, which puts a, b and c back into the face.
    face->dropGlyphs();
    EXPECT_TRUE(face->pages.empty());
    EXPECT_NE(label.layoutGeneration, face->generation);
    label.measure();
    EXPECT_EQ(label.layoutGeneration, face->generation);
    EXPECT_EQ(face->characters.size(), 3u);
    EXPECT_EQ(label.width, width);
}

}  // namespace

// Text blocks over a glyph batch: runs grouped by page and colour with their
// vertex ranges, the right limit that refuses text and clips glyphs, text
// scrolled out on the left, spaces, a face that dropped its glyphs, and the
// same picture drawn from a vertex buffer, from client memory and as labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/font_face.h"
#include "render/gl_text.h"
#include "render/gl_text_block.h"
#include "render/glyph_batch.h"
#include "freetype_reference.h"
#include "support/gl_test_context.h"
#include "text_test_support.h"

namespace {

using vornik::test::TGLTestContext;

// Runs keep pointers to these arrays and the tests compare the pointers, not the values, so the
// arrays have to outlive the runs.
const float redRgba[4] = {1.0f, 0.0f, 0.0f, 1.0f};
const float blueRgba[4] = {0.0f, 0.0f, 1.0f, 1.0f};

class GlyphBatchTest : public vornik::test::TextTestBase {
protected:
    void SetUp() override
    {
        TextTestBase::SetUp();
        // Every dummy glyph is its own page, 8 pixels high, advancing 10; a space is 2.
        ASSERT_TRUE(dummy.prep(nullptr));
    }

    // The x of the first vertex of each glyph of a run, in order.
    std::vector<float> glyphXs(const TGlyphBatch::TRun& run) const
    {
        std::vector<float> xs;
        // A glyph takes four vertices, and the first float of a vertex is its x. A run with first
        // vertex 8 and 8 vertices reads vertices 8 and 12.
        for (int v = run.firstVertex; v < run.firstVertex + run.vertexCount; v += 4) {
            xs.push_back(batch.vertices[static_cast<size_t>(v) * TGlyphBatch::vertexFloats]);
        }
        return xs;
    }

    // Made without a FreeType library; the last argument turns it into a dummy face, where the
    // face loaded from a font file below passes false.
    TFontFace dummy{TWideString(), 8, nullptr, true};
    TGlyphBatch batch;
};

TEST_F(GlyphBatchTest, RunsStayGroupedByPageAndColour)
{
    TGLTextBlock block(&batch, &dummy, true);
    // The pen runs on over all the texts: a at 0, b at 10, the blue a at 20, the space from 30 to
    // 32 and the last b at 32.
    EXPECT_TRUE(block.addText(TWideString("ab"), redRgba));
    EXPECT_TRUE(block.addText(TWideString("a"), blueRgba));
    EXPECT_TRUE(block.addSpace(1));
    EXPECT_TRUE(block.addText(TWideString("b"), redRgba));
    block.build();
    ASSERT_EQ(batch.runs.size(), 3u);
    const TGlyphPage* pageA = dummy.pageOf(dummy.glyphOf(U'a'));
    const TGlyphPage* pageB = dummy.pageOf(dummy.glyphOf(U'b'));
    // Both red b glyphs share one run although other text lies between them, so their vertices 8
    // to 15 are drawn together. The colour splits the two a glyphs despite their common page.
    struct Expected {
        const TGlyphPage* page;
        const float* colour;
        int firstVertex;
        std::vector<float> xs;
    } expected[] = {
        {pageA, redRgba, 0, {0.0f}},
        {pageA, blueRgba, 4, {20.0f}},
        {pageB, redRgba, 8, {10.0f, 32.0f}},
    };
    for (size_t i = 0; i < batch.runs.size(); i++) {
        SCOPED_TRACE("run " + std::to_string(i));
        EXPECT_EQ(batch.runs[i].page, expected[i].page);
        EXPECT_EQ(batch.runs[i].colour, expected[i].colour);
        EXPECT_EQ(batch.runs[i].firstVertex, expected[i].firstVertex);
        EXPECT_EQ(glyphXs(batch.runs[i]), expected[i].xs);
    }
    EXPECT_EQ(batch.glyphCount, 4);
    EXPECT_EQ(batch.vertices.size(), 16u * TGlyphBatch::vertexFloats);
    EXPECT_TRUE(batch.needsUpload);
    // The block keeps the texts for reading back.
    EXPECT_EQ(block.runs.size(), 3u);
    // The block counts three runs by added text and the batch three by page and colour; the equal
    // number is chance. A space makes no run but moves the start of the next text, here to 32.
    EXPECT_EQ(block.runs[2].x, 32);
}

TEST_F(GlyphBatchTest, RightLimitRefusesTextAndClipsGlyphs)
{
    batch.rightLimit = 35;
    TGLTextBlock block(&batch, &dummy, true);
    // a, b and c fit; d would end at 40.
    EXPECT_FALSE(block.addText(TWideString("abcd"), redRgba));
    // Once a text has hit the limit, later texts and spaces are refused and not kept. The text
    // that hit it stays as the block's single run.
    EXPECT_FALSE(block.addText(TWideString("e"), redRgba));
    EXPECT_FALSE(block.addSpace(1));
    ASSERT_EQ(block.runs.size(), 1u);
    block.build();
    EXPECT_EQ(batch.glyphCount, 3);
}

TEST_F(GlyphBatchTest, TextScrolledOutOnTheLeftTakesNoVertices)
{
    batch.leftMargin = -25;
    TGLTextBlock block(&batch, &dummy, true);
    block.clear();
    // clear() puts the pen back on the left margin, which may be negative when the text is
    // scrolled.
    EXPECT_EQ(batch.penX, -25);
    // Wholly left of 0: not kept, only the pen moves.
    EXPECT_TRUE(block.addText(TWideString("ab"), redRgba));
    EXPECT_TRUE(block.runs.empty());
    EXPECT_EQ(batch.penX, -5);
    // c starts at -5 and is skipped; d is drawn at 5.
    EXPECT_TRUE(block.addText(TWideString("cd"), redRgba));
    block.build();
    ASSERT_EQ(batch.runs.size(), 1u);
    EXPECT_EQ(glyphXs(batch.runs[0]), std::vector<float>{5.0f});
}

TEST_F(GlyphBatchTest, RunsTakeTheCurrentColourWithoutTheirOwn)
{
    // With the last argument false the red passed to addText is ignored, and the run takes the
    // batch's current colour, which is set before the build.
    TGLTextBlock block(&batch, &dummy, false);
    batch.currentColour = blueRgba;
    block.addText(TWideString("a"), redRgba);
    block.build();
    ASSERT_EQ(batch.runs.size(), 1u);
    EXPECT_EQ(batch.runs[0].colour, blueRgba);
}

TEST_F(GlyphBatchTest, NamedColoursAreLookedUp)
{
    TGLTextBlock block(&batch, &dummy, true);
    // Turns a colour name into its values. An unknown name gives null, and its text is still kept
    // as a run.
    block.colourOf = [](const char* name) { return std::string(name) == "redRgba" ? redRgba : nullptr; };
    block.addText(TWideString("a"), "redRgba");
    block.addText(TWideString("b"), "unknown");
    EXPECT_EQ(block.runs[0].colour, "redRgba");
    EXPECT_EQ(block.runs[0].rgba, redRgba);
    EXPECT_EQ(block.runs[1].rgba, nullptr);
}

TEST_F(GlyphBatchTest, DroppedGlyphsAreCountedAgainOnBuild)
{
    TGLTextBlock block(&batch, &dummy, true);
    block.addText(TWideString("abc"), redRgba);
    block.build();
    dummy.dropGlyphs();
    EXPECT_TRUE(batch.isStale());
    // Building starts over from the texts the block kept, so the count is three again and not six,
    // and the runs point to the face's new pages instead of the dropped ones.
    block.build();
    EXPECT_FALSE(batch.isStale());
    EXPECT_EQ(batch.glyphCount, 3);
    EXPECT_EQ(batch.runs[0].page, dummy.pages[0].get());
}

TEST_F(GlyphBatchTest, BlockWithoutBatchCountsCells)
{
    // Without a batch a character is one cell, and the limit is 6 cells. "12" and two spaces take
    // 4; "345" would end at 7, so it returns false but is kept whole, while the "6" after it is
    // dropped.
    TGLTextBlock block(6);
    EXPECT_TRUE(block.addText(TWideString("12"), "x"));
    EXPECT_TRUE(block.addSpace(2));
    EXPECT_FALSE(block.addText(TWideString("345"), "y"));
    EXPECT_FALSE(block.addText(TWideString("6"), "z"));
    EXPECT_EQ(block.plainText().toUTF8(), "12  345");
}

// Draws the texts as a block's batch, half a pixel shifted like labels.
void drawBatch(TGlyphBatch& batch)
{
    glPushMatrix();
    glTranslatef(-0.5f, -0.5f, 0.0f);
    batch.draw();
    glPopMatrix();
}

// Flattens the captured picture row by row into three numbers per pixel, so that two frames can be
// compared as a whole. gl.capture() has to come first.
std::vector<int> frameOf(const TGLTestContext& gl)
{
    std::vector<int> frame;
    for (int y = 0; y < gl.height(); y++) {
        for (int x = 0; x < gl.width(); x++) {
            const vornik::test::TRgb p = gl.pixel(x, y);
            frame.insert(frame.end(), {p.r, p.g, p.b});
        }
    }
    return frame;
}

TEST_F(GlyphBatchTest, BufferClientMemoryAndLabelsDrawAlike)
{
    constexpr int width = 160;
    constexpr int height = 24;
    TGLTestContext gl(width, height);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    ASSERT_TRUE(vornik::test::startGlew());
    renderManager.vboAvailable = true;
    vornik::test::TFreeTypeReference reference(vornik::test::dejaVuSansPath, 14);
    TFontFace face(TWideString(vornik::test::dejaVuSansPath), 14, reference.library, false);
    ASSERT_TRUE(face.prep(nullptr));

    vornik::test::setPixelProjection(width, height);
    TGLText hello(&face, TWideString("Hello"));
    TGLText world(&face, TWideString("world"));
    glColor4fv(redRgba);
    const int advance = hello.draw(4.0f, 2.0f, false);
    glColor4fv(blueRgba);
    // Starts where the block will put its second text: the left margin of 4, the advance of the
    // first text and two spaces.
    world.draw(static_cast<float>(4 + advance + 2 * face.spaceAdvance), 2.0f, false);
    gl.capture();
    const std::vector<int> labels = frameOf(gl);

    batch.leftMargin = 4;
    TGLTextBlock block(&batch, &face, true);
    for (const bool useBuffer : {true, false}) {
        SCOPED_TRACE(useBuffer ? "vertex buffer" : "client memory");
        renderManager.useVBO = useBuffer;
        block.clear();
        // The buffer is released between the passes, so that the client memory pass cannot draw
        // from the one filled before.
        batch.releaseBuffer();
        batch.penY = 2;
        block.addText(TWideString("Hello"), redRgba);
        block.addSpace(2);
        block.addText(TWideString("world"), blueRgba);
        block.build();
        vornik::test::setPixelProjection(width, height);
        drawBatch(batch);
        // Confirms that the intended path was taken; otherwise both passes could draw the same way
        // and still match the labels.
        EXPECT_EQ(batch.usesBuffer, useBuffer);
        gl.capture();
        EXPECT_EQ(frameOf(gl), labels);
    }
    // Guards against equal but empty pictures. The texts are pure red and pure blue, so the first
    // and third number of a pixel are enough to tell whether it is lit.
    int lit = 0;
    for (size_t i = 0; i < labels.size(); i += 3) lit += labels[i] > 0 || labels[i + 2] > 0;
    EXPECT_GT(lit, 50);
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

}  // namespace

// Labels: text changes flag the layout stale, elision ends in two dots,
// fitting cuts a text's end or middle by its widths (at once also for
// millions of characters), label arrays grow and shrink, and a label drawn in
// DejaVu Sans shows the pixels FreeType itself renders for the same string,
// also from padded textures and after a display list that draws from the
// same glyph page was called again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "render/font_face.h"
#include "render/gl_context_lock.h"
#include "render/gl_text.h"
#include "render/gl_text_array.h"
#include "render/text_fit.h"
#include "freetype_reference.h"
#include "support/gl_test_context.h"
#include "text_test_support.h"

namespace {

using vornik::test::TGLTestContext;

class GLTextTest : public vornik::test::TextTestBase {
protected:
    void SetUp() override
    {
        TextTestBase::SetUp();
        // Every dummy glyph, dots included, advances 10 pixels.
        ASSERT_TRUE(dummy.prep(nullptr));
    }

    TFontFace dummy{TWideString(), 8, nullptr, true};
};

TEST_F(GLTextTest, ChangesFlagTheLayoutStale)
{
    TGLText label(&dummy, TWideString("abc"));
    label.measure();
    EXPECT_EQ(label.width, 30);
    EXPECT_EQ(label.height, 8);
    EXPECT_FALSE(label.setText(TWideString("abc")));
    EXPECT_EQ(label.width, 30);
    EXPECT_TRUE(label.setText(TWideString("abcd")));
    EXPECT_EQ(label.width, -1);
    EXPECT_EQ(label.layoutGeneration, -1);
    label.measure();
    EXPECT_EQ(label.width, 40);
    EXPECT_FALSE(label.setChar(4, L'x'));
    EXPECT_FALSE(label.setChar(0, L'a'));
    EXPECT_TRUE(label.setChar(0, L'z'));
    EXPECT_EQ(label.text.toUTF8(), "zbcd");
    EXPECT_EQ(label.width, -1);
    TFontFace other(TWideString(), 12, nullptr, true);
    other.prep(nullptr);
    EXPECT_TRUE(label.setTextFont(TWideString("zbcd"), &other));
    EXPECT_FALSE(label.setTextFont(TWideString("zbcd"), &other));
    label.measure();
    EXPECT_EQ(label.width, 4 * 14);
    TGLText faceless;
    faceless.setText(TWideString("abc"));
    faceless.measure();
    EXPECT_EQ(faceless.width, 0);
    EXPECT_EQ(faceless.draw(0.0f, 0.0f, true), 0);
}

TEST_F(GLTextTest, ElisionEndsInTwoDots)
{
    struct Case {
        const char* text;
        int maxWidth;
        const char* elided;
    } cases[] = {
        {"abcdef", 40, "ab.."},   // six equal glyphs into four
        {"abcdef", 60, "abcdef"}, // fits
        {"abcdef", 59, "abc.."},
        {"ab", 15, "a."},         // two characters become one and a dot
        {"abc", 5, ".."},         // never shorter than the dots
        {"a", 5, "a"},
        {"abcdef", 0, "abcdef"},  // no width to fit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " into " + std::to_string(c.maxWidth));
        TGLText label(&dummy, TWideString(c.text));
        label.elide(c.maxWidth);
        EXPECT_EQ(label.text.toUTF8(), c.elided);
        label.measure();
        EXPECT_EQ(label.width, 10 * static_cast<int>(std::string(c.elided).size()));
    }
}

// The middle cut as it was made one character at a time: the start gives up
// a character while it is not shorter than the end, else the end does.
std::wstring middleCutByCharacters(const std::wstring& text, TFontFace* face, int room)
{
    const auto widthOf = [face](const std::wstring& shown) {
        TGLText measured(face, TWideString(shown));
        measured.measure();
        return measured.width;
    };
    if (widthOf(text) <= room) return text;
    std::wstring head = text.substr(0, text.size() / 2);
    std::wstring tail = text.substr(text.size() / 2);
    std::wstring shown;
    do {
        if (head.size() >= tail.size() && !head.empty()) head.pop_back();
        else if (!tail.empty()) tail.erase(0, 1);
        shown = head + L"..." + tail;
    } while ((!head.empty() || !tail.empty()) && widthOf(shown) > room);
    return shown;
}

TEST_F(GLTextTest, FittingCutsTheEndOrTheMiddleAsMeasuringEveryCutWould)
{
    struct Case {
        const char* text;
        int room;
        const char* end;      // cut at its end, two dots
        const char* middle;   // cut in its middle, three dots
    } cases[] = {
        {"abcdefgh", 80, "abcdefgh", "abcdefgh"},   // fits
        {"abcdefgh", 79, "abcde..", "ab...gh"},
        {"abcdefgh", 60, "abcd..", "a...gh"},       // the end keeps one more
        {"abcdefgh", 40, "ab..", "...h"},
        {"abcdefgh", 5, "..", "..."},               // only the mark is left
        {"", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " into " + std::to_string(c.room));
        EXPECT_EQ(fitTextEnd(TWideString(c.text), &dummy, c.room, TWideString("..")).toUTF8(), c.end);
        EXPECT_EQ(fitTextMiddle(TWideString(c.text), &dummy, c.room, TWideString("...")).toUTF8(), c.middle);
    }

    // Glyphs of many widths: every room gives the cut that measuring each
    // shorter candidate gave.
    vornik::test::TFreeTypeReference reference(vornik::test::dejaVuSansPath, 14);
    ASSERT_TRUE(reference.ok);
    TGLTestContext gl(64, 64);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    TFontFace face(TWideString(vornik::test::dejaVuSansPath), 14, reference.library, false);
    ASSERT_TRUE(face.prep(nullptr));
    const std::wstring mixed = L"Wide MMM and thin iii, 10174 - main.ldr";
    const int whole = TTextWidths(TWideString(mixed), &face).total();
    ASSERT_GT(whole, 0);
    for (int room = 0; room <= whole; room++) {
        SCOPED_TRACE(room);
        EXPECT_EQ(fitTextMiddle(TWideString(mixed), &face, room, TWideString("...")).text,
                  middleCutByCharacters(mixed, &face, room));
    }
}

// Measuring every shorter candidate took time growing with the square of
// the length: two million characters never finished.
TEST_F(GLTextTest, TextsOfMillionsOfCharactersFitAtOnce)
{
    constexpr int hugeLength = 2000000;
    const TWideString huge(std::wstring(hugeLength, L'x') + L"y");
    TGLText label(&dummy, huge);
    label.elide(100);
    EXPECT_EQ(label.text.toUTF8(), "xxxxxxxx..");
    EXPECT_EQ(label.width, 100);
    EXPECT_EQ(fitTextMiddle(huge, &dummy, 100, TWideString("...")).toUTF8(), "xxx...xxxy");
}

TEST_F(GLTextTest, ArraysGrowAndShrink)
{
    TGLTextArray array;
    array.ensureCount(3, &dummy);
    EXPECT_EQ(array.count(), 3);
    EXPECT_EQ(array.labels[2]->face, &dummy);
    TGLText* fifth = array.get(4, &dummy);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(array.count(), 5);
    EXPECT_EQ(array.get(1, nullptr), array.labels[1].get());
    array.ensureCount(2, &dummy);
    EXPECT_EQ(array.count(), 2);
    array.ensureCount(0, &dummy);
    EXPECT_EQ(array.count(), 2);
    EXPECT_EQ(array.get(-1, &dummy), nullptr);
    array.clear();
    EXPECT_EQ(array.count(), 0);
}

// Compares the drawn frame's red channel with FreeType's coverage; the
// pixels that differ by more than the tolerance.
int differingPixels(const TGLTestContext& gl, const std::vector<int>& expected, int tolerance, int& lit)
{
    int differing = 0;
    lit = 0;
    for (int y = 0; y < gl.height(); y++) {
        for (int x = 0; x < gl.width(); x++) {
            const int drawn = gl.pixel(x, gl.height() - 1 - y).r;
            const int wanted = expected[static_cast<size_t>(y) * gl.width() + x];
            if (wanted > 0) lit++;
            if (std::abs(drawn - wanted) > tolerance) differing++;
        }
    }
    return differing;
}

TEST_F(GLTextTest, LabelMatchesFreeTypesRendering)
{
    constexpr int width = 240;
    constexpr int height = 40;
    constexpr int size = 16;
    const std::u32string text = U"Hello, vornik! Ag{}|0123";
    vornik::test::TFreeTypeReference reference(vornik::test::dejaVuSansPath, size);
    ASSERT_TRUE(reference.ok);
    TGLTestContext gl(width, height);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    for (const bool powerOfTwo : {false, true}) {
        SCOPED_TRACE(powerOfTwo ? "padded glyph pages" : "glyph pages as they are");
        renderManager.powerOfTwoTextures = powerOfTwo;
        TFontFace face(TWideString(vornik::test::dejaVuSansPath), size, reference.library, false);
        ASSERT_TRUE(face.prep(nullptr));
        // The page's texture is made for the first character; the others
        // reach it one by one.
        TGLText first(&face, TWideString("H"));
        first.draw(0.0f, 0.0f, true);
        TGLText label(&face, TWideString(std::wstring(text.begin(), text.end())));
        vornik::test::setPixelProjection(width, height);
        const int advance = label.draw(5.0f, 8.0f, true);
        gl.capture();
        const std::vector<int> expected = reference.coverage(text, 5, 8 + face.baselineOffset, width, height);
        int lit = 0;
        EXPECT_EQ(differingPixels(gl, expected, 2, lit), 0);
        EXPECT_GT(lit, 300);
        int expectedAdvance = 0;
        for (const char32_t c : text) expectedAdvance += reference.advance(c);
        EXPECT_EQ(advance, expectedAdvance);
    }
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

// A window keeps its labels in a display list (the menu bar does) and other
// labels add glyphs to the same page afterwards; calling the list again, as
// every redraw of that window does, must leave those glyphs on the page.
TEST_F(GLTextTest, GlyphsStoredAfterADisplayListDrewTheirPageSurviveTheListsCalls)
{
    constexpr int width = 120;
    constexpr int height = 40;
    constexpr int size = 16;
    vornik::test::TFreeTypeReference reference(vornik::test::dejaVuSansPath, size);
    ASSERT_TRUE(reference.ok);
    TGLTestContext gl(width, height);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    TFontFace face(TWideString(vornik::test::dejaVuSansPath), size, reference.library, false);
    ASSERT_TRUE(face.prep(nullptr));
    // Inside the canvas's paint bracket, as every window draws.
    glContextEnter();
    vornik::test::setPixelProjection(width, height);
    TGLText menuLabel(&face, TWideString("File"));
    menuLabel.measure();
    const GLuint list = glGenLists(1);
    ASSERT_NE(list, 0u);
    glNewList(list, GL_COMPILE);
    menuLabel.draw(5.0f, 8.0f, true);
    glEndList();
    glCallList(list);
    // New characters on the same page, then the next redraw of the list.
    TGLText later(&face, TWideString("Ak"));
    later.draw(5.0f, 8.0f, true);
    glCallList(list);

    for (const auto& [label, text] : {std::pair<TGLText*, std::u32string>{&later, U"Ak"}, {&menuLabel, U"File"}}) {
        SCOPED_TRACE(label->text.toUTF8());
        glClear(GL_COLOR_BUFFER_BIT);
        if (label == &menuLabel) {
            glCallList(list);
        } else {
            label->draw(5.0f, 8.0f, true);
        }
        gl.capture();
        int lit = 0;
        EXPECT_EQ(differingPixels(gl, reference.coverage(text, 5, 8 + face.baselineOffset, width, height), 2, lit), 0);
        EXPECT_GT(lit, 50);
    }
    glDeleteLists(list, 1);
    glContextLeave();
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(GLTextTest, VerticalTextIsTheLabelTurnedUpwards)
{
    constexpr int side = 64;
    vornik::test::TFreeTypeReference reference(vornik::test::dejaVuSansPath, 14);
    ASSERT_TRUE(reference.ok);
    TGLTestContext gl(side, side);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    TFontFace face(TWideString(vornik::test::dejaVuSansPath), 14, reference.library, false);
    ASSERT_TRUE(face.prep(nullptr));
    TGLText label(&face, TWideString("Ag"));
    const int b = face.baselineOffset;
    // Drawn across from (4, 4) and upwards from (4, 60): the pixel u, v of the
    // label's own frame lies at (4 + u, 4 + b + v) and at (4 + b + v, 59 - u).
    vornik::test::setPixelProjection(side, side);
    const int across = label.draw(4.0f, 4.0f, true);
    gl.capture();
    std::vector<int> flat;
    for (int v = -b; v < side - 4 - b; v++) {
        for (int u = 0; u < across; u++) flat.push_back(gl.pixel(4 + u, side - 1 - (4 + b + v)).r);
    }
    vornik::test::setPixelProjection(side, side);
    EXPECT_EQ(label.draw(4.0f, 60.0f, true, 0, -1, true), across);
    gl.capture();
    std::vector<int> turned;
    int lit = 0;
    for (int v = -b; v < side - 4 - b; v++) {
        for (int u = 0; u < across; u++) {
            const int x = 4 + b + v;
            const int y = 59 - u;
            turned.push_back(x >= 0 && x < side ? gl.pixel(x, side - 1 - y).r : 0);
            lit += turned.back() > 0;
        }
    }
    EXPECT_EQ(turned, flat);
    EXPECT_GT(lit, 20);
}

}  // namespace

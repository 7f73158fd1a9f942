/*
 * Keeps a label's glyph numbers and pixel size in step with its text and face, and draws it. The
 * setters only mark the layout stale through invalidate; measure rebuilds it on demand, and draw
 * calls measure first. Width, height and glyphs are therefore current only after measure.
 */
#include "render/gl_text.h"

#include <GL/glew.h>

#include "render/font_face.h"
#include "render/gl_texture.h"
#include "render/text_fit.h"

namespace {

// An elided text ends in this many dots.
constexpr int elisionDots = 2;

}  // namespace

void TGLText::invalidate()
{
    layoutGeneration = -1;
    width = -1;
    height = -1;
}

bool TGLText::setText(const TWideString& newText)
{
    if (newText == text) return false;
    text = newText;
    invalidate();
    return true;
}

bool TGLText::setTextFont(const TWideString& newText, TFontFace* newFace)
{
    bool changed = setText(newText);
    if (newFace && newFace != face) {
        face = newFace;
        invalidate();
        changed = true;
    }
    return changed;
}

bool TGLText::setChar(int index, wchar_t c)
{
    if (index < 0 || index >= text.length() || text[index] == c) return false;
    // For "abc", index 1 and 'x' this joins "a", "x" and "c".
    text = text.subStr(0, index) + TWideString(std::wstring(1, c)) + text.subStr(index + 1);
    invalidate();
    return true;
}

void TGLText::measure()
{
    if (!face) {
        glyphs.clear();
        width = height = 0;
        return;
    }
    // The generation differs when the face dropped its glyphs; both tests fail after invalidate,
    // which sets the two values to -1.
    if (layoutGeneration == face->generation && width >= 0) return;
    face->layout(text, glyphs);
    // Layout may render new glyphs; the generation is read after it.
    layoutGeneration = face->generation;
    face->measure(glyphs, width, height);
}

int TGLText::draw(float x, float y, bool white, int first, int last, bool vertical)
{
    // Comes before the face test, so the size is brought up to date even when nothing can be
    // drawn.
    measure();
    if (!face || !face->isUsable()) return 0;
    glPushMatrix();
    glTranslatef(texelShift, texelShift, 0.0f);
    const float baseline = static_cast<float>(face->baselineOffset);
    if (vertical) {
        x += baseline;
    } else {
        y += baseline;
    }
    glTranslatef(x, y, 0.0f);
    if (white) glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    const int advance = face->drawGlyphs(glyphs, first, last, vertical);
    glPopMatrix();
    return advance;
}

void TGLText::elide(int maxWidth)
{
    if (maxWidth <= 0) return;
    const int n = text.length();
    if (n < elisionDots) return;
    TWideString elided;
    if (n == elisionDots) {
        // Two characters keep their first one and a dot, fitting or not.
        measure();
        if (width <= maxWidth) return;
        elided = text.subStr(0, 1) + TWideString(L".");
    } else {
        elided = fitTextEnd(text, face, maxWidth, TWideString(std::wstring(elisionDots, L'.')));
    }
    // If the text came back unchanged, setText keeps the layout and measure has work only when it
    // was stale before.
    setText(elided);
    measure();
}

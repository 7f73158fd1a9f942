#pragma once
// TGLText: one label drawn with the glyph textures of a font face. It keeps
// its glyph numbers and size and lays the text out again only when the text or
// face changed or the face dropped its glyphs (a new generation).
#include <vector>

#include "base/wide_string.h"

class TFontFace;

class TGLText {
public:
    TGLText() = default;
    explicit TGLText(TFontFace* face, const TWideString& text = TWideString()) : face(face), text(text) {}
    TGLText(const TGLText&) = default;
    TGLText(TGLText&&) = default;
    TGLText& operator=(const TGLText&) = default;
    TGLText& operator=(TGLText&&) = default;
    virtual ~TGLText() = default;

    // False when the text is the same; else stores it and flags the layout stale.
    bool setText(const TWideString& newText);
    // setText, and takes a different face (also flagging the layout stale).
    bool setTextFont(const TWideString& newText, TFontFace* newFace);
    // Replaces the character at a valid index when it differs.
    bool setChar(int index, wchar_t c);
    // Lays the text out when stale and measures it; 0 x 0 without a face.
    void measure();
    // Draws glyphs first..last (-1: all) with the text's top left at (x, y),
    // optionally in white; the advance drawn, 0 when the face is unusable.
    int draw(float x, float y, bool white, int first = 0, int last = -1, bool vertical = false);
    // Shortens the text until it fits maxWidth, ending it in two dots (the
    // cut found by a binary search, see render/text_fit.h).
    void elide(int maxWidth);

    TFontFace* face = nullptr;   // not owned
    TWideString text;
    int layoutGeneration = -1;   // the face generation of the glyphs; -1 when stale
    std::vector<int> glyphs;
    int width = -1;              // pixels; -1 when not measured
    int height = -1;

private:
    void invalidate();
};

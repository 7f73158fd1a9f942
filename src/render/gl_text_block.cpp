#include "render/gl_text_block.h"

bool TGLTextBlock::addText(const TWideString& text, const char* colour, TGLFont*)
{
    if (!insideLimit()) return false;
    runs.push_back({text, colour ? colour : "", cursor});
    cursor += text.length();
    return insideLimit();
}

bool TGLTextBlock::advanceBlanks(int n, TGLFont*)
{
    if (n > 0) cursor += n;
    return insideLimit();
}

TWideString TGLTextBlock::plainText() const
{
    TWideString out;
    for (const TGLTextRun& run : runs) {
        while (out.length() < run.x) out += L' ';
        out += run.text;
    }
    return out;
}

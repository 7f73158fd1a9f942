#include "render/text_fit.h"

#include "render/font_face.h"

namespace {

int markWidth(const TWideString& mark, TFontFace* face)
{
    return TTextWidths(mark, face).total();
}

// The largest count in 0..most whose width fits room; widthOf grows with the
// count. 0 when none fits.
template <class WidthOf>
int longestFitting(int most, int room, WidthOf widthOf)
{
    int fits = 0;
    int tooWide = most + 1;
    while (tooWide - fits > 1) {
        const int middle = fits + (tooWide - fits) / 2;
        if (widthOf(middle) <= room) {
            fits = middle;
        } else {
            tooWide = middle;
        }
    }
    return fits;
}

}  // namespace

TTextWidths::TTextWidths(const TWideString& text, TFontFace* face)
{
    std::vector<int> glyphs;
    if (face) face->layout(text, glyphs);
    sums.assign(static_cast<size_t>(text.length()) + 1, 0);
    // Without a usable face the layout is empty and every width stays 0.
    for (size_t i = 0; i < glyphs.size(); i++) sums[i + 1] = sums[i] + face->advanceOf(glyphs[i]);
}

TWideString fitTextEnd(const TWideString& text, TFontFace* face, int room, const TWideString& mark)
{
    const TTextWidths widths(text, face);
    if (widths.total() <= room) return text;
    const int extra = markWidth(mark, face);
    const int kept = longestFitting(widths.length() - 1, room, [&](int n) { return widths.head(n) + extra; });
    return text.subStr(0, kept) + mark;
}

TWideString fitTextMiddle(const TWideString& text, TFontFace* face, int room, const TWideString& mark)
{
    const TTextWidths widths(text, face);
    if (widths.total() <= room) return text;
    const int extra = markWidth(mark, face);
    // Of n characters kept, the start keeps half and the end the rest.
    const auto widthOf = [&](int n) { return widths.head(n / 2) + extra + widths.tail(n - n / 2); };
    const int kept = longestFitting(widths.length() - 1, room, widthOf);
    return text.subStr(0, kept / 2) + mark + text.subStr(text.length() - (kept - kept / 2));
}

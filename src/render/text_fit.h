#pragma once
// Fitting a label into a width by leaving characters out. The text is laid
// out once and the widths of its leading characters summed up, so that the
// width of any start plus any end of it is read without measuring again; the
// longest cut that fits is then found by a binary search. A label of millions
// of characters (a model's name, a line of its source) fits as quickly as a
// short one.
#include <vector>

#include "base/wide_string.h"

class TFontFace;

// The widths of every start of a text in a face: the advances summed up, as
// the face measures a whole text. All zero without a usable face.
class TTextWidths {
public:
    TTextWidths(const TWideString& text, TFontFace* face);

    int length() const { return static_cast<int>(sums.size()) - 1; }
    // The first n characters (0..length).
    int head(int n) const { return sums[static_cast<size_t>(n)]; }
    // The last n characters (0..length).
    int tail(int n) const { return sums.back() - sums[static_cast<size_t>(length() - n)]; }
    int total() const { return sums.back(); }

private:
    std::vector<int> sums;   // sums[i]: the width of the first i characters
};

// The text itself when it fits room, else its first characters followed by
// the mark, as many as fit with it; just the mark when not even one does.
TWideString fitTextEnd(const TWideString& text, TFontFace* face, int room, const TWideString& mark);

// The text itself when it fits room, else the mark standing in its middle for
// what is left out: its start and its end keep as many characters as fit, the
// end never fewer than the start and at most one more; just the mark when
// nothing else fits.
TWideString fitTextMiddle(const TWideString& text, TFontFace* face, int room, const TWideString& mark);

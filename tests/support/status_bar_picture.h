#pragma once
// The status bar below the program's canvas in a picture of its window, read
// across its middle: the stretches of columns that hold anything but the
// bar's background, the bands of rows that do within a range of columns, and
// the hint field between its first two separators.
#include <algorithm>
#include <vector>

#include "support/running_program.h"

namespace vornik::test {

struct TStatusBar {
    const TWindowPicture& picture;
    int top;
    unsigned long background;

    // Any shade but the background's: the separators are drawn only a
    // little darker than it.
    bool inked(int x, int y) const { return picture.at(x, y) != background; }

    // Darker than the background in every channel, as the separators are;
    // the bar's text is lighter.
    bool shaded(int x, int y) const
    {
        const unsigned long c = picture.at(x, y);
        for (int shift : {0, 8, 16}) {
            if (((c >> shift) & 0xFF) >= ((background >> shift) & 0xFF)) return false;
        }
        return true;
    }

    // The columns of the bar's separators: shade from near the bar's top to
    // near its bottom.
    std::vector<int> separators() const
    {
        constexpr int separatorReach = 16;
        std::vector<int> found;
        for (int x = 0; x < picture.width; x++) {
            int run = 0;
            int longest = 0;
            for (int y = top; y < picture.height; y++) {
                run = shaded(x, y) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            if (longest >= separatorReach && (found.empty() || x > found.back() + 1)) found.push_back(x);
        }
        return found;
    }

    int inkIn(int left, int right) const
    {
        int n = 0;
        for (int y = top; y < picture.height; y++) {
            for (int x = left; x < right; x++) n += inked(x, y);
        }
        return n;
    }

    // Separate lines of text between the columns.
    int textLines(int left, int right) const
    {
        int lines = 0;
        bool inLine = false;
        for (int y = top; y < picture.height; y++) {
            bool any = false;
            for (int x = left; x < right && !any; x++) any = inked(x, y);
            lines += any && !inLine;
            inLine = any;
        }
        return lines;
    }

    // The pixels of the hint field, between the first two separators, row by
    // row; empty when the separators are not found.
    std::vector<unsigned long> hintField() const
    {
        constexpr int separatorMargin = 4;
        const std::vector<int> found = separators();
        std::vector<unsigned long> pixels;
        if (found.size() < 2) return pixels;
        for (int y = top; y < picture.height; y++) {
            for (int x = found[0] + separatorMargin; x < found[1] - separatorMargin; x++) {
                pixels.push_back(picture.at(x, y));
            }
        }
        return pixels;
    }
};

// The status bar along the bottom of a picture of the program's window, at
// most height rows high: it starts at the first of those rows that shows the
// bar's background (its colour in the bottom row) across its ends and middle.
inline TStatusBar statusBarOf(const TWindowPicture& picture, int height)
{
    const unsigned long background = picture.at(picture.width / 2, picture.height - 1);
    int top = picture.height - height;
    const auto plain = [&](int y) {
        return picture.at(0, y) == background && picture.at(picture.width / 2, y) == background &&
               picture.at(picture.width - 1, y) == background;
    };
    while (top < picture.height - 1 && !plain(top)) top++;
    return TStatusBar{picture, top, background};
}

}  // namespace vornik::test

#pragma once
// Where the program's default layout puts the edit area, and how tests that
// read the program's window tell a model's pixels from the area's background.
#include <cstdlib>

namespace vornik::test {

// The edit area lies right of the left column (x 275) and below the menu bar
// (y 34); its view starts below the session panel's tab bar (y 76); the
// canvas ends at the status bar.
constexpr int editAreaLeft = 280;
constexpr int editAreaTop = 80;
constexpr int editAreaMargin = 6;
constexpr int statusBarHeight = 40;
// The document information mark stands in the area's lower right corner,
// within this many pixels of both edges; it is no part of the model.
constexpr int docMarkReach = 48;
// A pixel differs from the background when one channel differs by more.
constexpr int backgroundTolerance = 24;

inline bool differs(unsigned long a, unsigned long b)
{
    for (int shift : {0, 8, 16}) {
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > backgroundTolerance) return true;
    }
    return false;
}

// Whether a pixel of an area ending at right and bottom lies on the document
// information mark.
inline bool onDocMark(int x, int y, int right, int bottom)
{
    return x >= right - docMarkReach && y >= bottom - docMarkReach;
}

}  // namespace vornik::test

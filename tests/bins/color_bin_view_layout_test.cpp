// The colour bin window's layout and the colour number the user types over
// its colour label.
#include <gtest/gtest.h>

#include <string>

#include "bins/color_bin_number.h"
#include "bins/color_bin_view_layout.h"

namespace {

TEST(ColorBinViewLayout, TheBarSharesItsWidthBetweenTheWorkColourAndTheRecentColours)
{
    TColorBinViewLayout layout;
    layout.compute(275, 275, true, 18, 21);
    // Room for six recent cells at a width of 275.
    EXPECT_EQ(layout.recentCount, 6);
    EXPECT_EQ(layout.workCell.width, 97);
    // An id is also the index of its rect, which the lookup of the first recent cell below depends
    // on.
    EXPECT_EQ(layout.rects.size(), size_t(6 + 1 + 6 + 1));
    // Hit testing uses the rects shrunk by one pixel.
    const TRect first = layout.rects[colorBinFirstRecentId];
    // The recent cells start where the work cell ends, at 14 + 97 = 111, and the shrinking moves
    // the left edge to 112. The pixel at 111 therefore hits nothing.
    EXPECT_EQ(first.x, 14 + 97 + 1);
    EXPECT_EQ(first.width, 23);
    EXPECT_EQ(layout.hitTest(first.x, first.y), colorBinFirstRecentId);
    EXPECT_EQ(layout.hitTest(first.x - 1, first.y), colorBinNoHot);
    EXPECT_EQ(layout.barRect.y, 275 - 40);
    EXPECT_EQ(layout.colourTextY, 275 - 60);
    // A floating window's tabs start below its title bar.
    EXPECT_EQ(layout.rects[0].y, 8 + 16 + 1);
    // The third argument tells whether the window floats. Docked, the 16 pixels for the title bar
    // fall away and the tabs move from 25 up to 9.
    layout.compute(275, 275, false, 18, 21);
    EXPECT_EQ(layout.rects[0].y, 8 + 1);
}

TEST(ColorBinViewLayout, RecentCellsSkipTheNewestEntryWhenItIsTheWorkColour)
{
    TColorBinViewLayout layout;
    layout.compute(275, 275, false, 18, 21);
    EXPECT_EQ(layout.recentIndex(colorBinFirstRecentId, false), 0);
    // With the newest entry skipped, each cell shows the entry one further on.
    EXPECT_EQ(layout.recentIndex(colorBinFirstRecentId, true), 1);
    EXPECT_EQ(layout.recentIndex(colorBinFirstRecentId + 5, false), 5);
    // Ids outside the recent cells give -1, which must not be used as an index.
    EXPECT_EQ(layout.recentIndex(colorBinWorkCellId, false), -1);
    EXPECT_EQ(layout.recentIndex(layout.labelId(), false), -1);
}

TEST(ColorBinNumber, TypedCharactersFollowTheDecimalOrHexForm)
{
    struct TCase {
        const char* typed;
        const char* text;
    };
    // An x counts only straight after a single 0, and letters as digits only after 0x. So "a0x"
    // loses its a, "00x" its x and "12f" its f. The prefix is kept in lower case and hex digits in
    // upper case.
    const TCase cases[] = {
        {"15", "15"},      {"0xf", "0xF"},   {"0XaB", "0xAB"}, {"a0x", "0x"},
        {"1x", "1"},       {"00x", "00"},    {"12f", "12"},    {"0x1x", "0x1"},
    };
    for (const TCase& c : cases) {
        TWideString text;
        for (const char* p = c.typed; *p; ++p) appendColorNumberChar(text, static_cast<char32_t>(*p));
        EXPECT_EQ(text, TWideString(c.text)) << c.typed;
    }
}

TEST(ColorBinNumber, HexNeedsTheZeroXPrefix)
{
    EXPECT_EQ(parseColorNumber(TWideString("15")), 15u);
    EXPECT_EQ(parseColorNumber(TWideString("0xF")), 15u);
    EXPECT_EQ(parseColorNumber(TWideString(" 0x2FF0000 ")), 0x2FF0000u);
    // Text that is no number gives 0, the same result as a typed 0.
    EXPECT_EQ(parseColorNumber(TWideString("junk")), 0u);
}

}  // namespace

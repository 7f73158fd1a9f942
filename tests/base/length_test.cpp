/*
 * Checks TLength: parsing a number with a unit, writing it as text, converting between ldu, mm and
 * percent, and raising a value to a minimum. The expected numbers rest on 1 ldu being 0.4 mm.
 */
#include <gtest/gtest.h>

#include "base/length.h"
#include "base/wide_string.h"

namespace {

TEST(Length, ParseReadsNumberAndUnit)
{
    struct Case {
        const char* text;
        int unit;
        double value;
    };
    // A number without a unit, or with an unknown one such as cm, is taken as ldu without
    // conversion. A unit without a number gives 0 in that unit.
    const Case cases[] = {
        {" 12.5 MM ", TLength::mm, 12.5},
        {"50%", TLength::percent, 50},
        {"7", TLength::ldu, 7},
        {"3cm", TLength::ldu, 3},
        {"-1,5mm", TLength::mm, -1.5},
        {"mm", TLength::mm, 0},
    };
    for (const Case& c : cases) {
        // Starts at 99 percent so that a unit or value left unchanged shows up.
        TLength length(TLength::percent, 99);
        TWideString text(c.text);
        length.parse(text, TLength());
        EXPECT_EQ(length.unit, c.unit) << c.text;
        EXPECT_EQ(length.value, c.value) << c.text;
    }
    // An empty text keeps the unit and takes the default converted into it.
    TLength inMM(TLength::mm, 1);
    TWideString blank("  ");
    inMM.parse(blank, TLength(TLength::ldu, 10));
    EXPECT_EQ(inMM.unit, TLength::mm);
    EXPECT_EQ(inMM.value, 4);
    // parse trims the caller's text in place, so the two spaces are gone.
    EXPECT_EQ(blank.text, L"");
}

TEST(Length, TextForms)
{
    EXPECT_EQ(TLength(TLength::mm, 2.5).toText(3, true, true, true).text, L"2.5mm");
    EXPECT_EQ(TLength(TLength::ldu, 20).toText(3, true, true, true).text, L"20");
    EXPECT_EQ(TLength(TLength::percent, 50).toText(3, true, true, true).text, L"50%");
    EXPECT_EQ(TLength(TLength::mm, 2.5).toText(3, true, true, false).text, L"2.5");
    // 2.5 mm / 0.4 = 6.25 ldu, written without a unit. toTextAs puts a space before "mm" where
    // toText does not.
    EXPECT_EQ(TLength(TLength::mm, 2.5).toTextAs(TLength::ldu, 3, true, true, true).text, L"6.25");
    EXPECT_EQ(TLength(TLength::ldu, 10).toTextAs(TLength::mm, 3, true, true, true).text, L"4 mm");
}

TEST(Length, Conversions)
{
    EXPECT_EQ(TLength(TLength::ldu, 10).getRoundedMM(), 4);
    EXPECT_EQ(TLength(TLength::mm, 3).getRoundedMM(), 3);
    // A percentage is taken of the reference length: half of 200 ldu is 100 ldu, or 40 mm.
    // getAsVal below takes its reference as a plain number already in the target unit.
    EXPECT_EQ(TLength(TLength::percent, 50).getAs(TLength::mm, TLength(TLength::ldu, 200)), 40);
    EXPECT_EQ(TLength(TLength::mm, 2).getAs(TLength::ldu, TLength(TLength::ldu, 200)), 5);
    EXPECT_EQ(TLength(TLength::percent, 50).getAsVal(TLength::mm, 30), 15);
    EXPECT_EQ(TLength(TLength::ldu, 5).getAsVal(TLength::mm, 30), 2);
    // An unknown unit converts with factor 1 and has an empty name.
    EXPECT_EQ(TLength::factor(TLength::ldu, 7), 1.0);
    EXPECT_STREQ(TLength::unitName(9), "");
}

TEST(Length, SetMaxAndEnsureAtLeast)
{
    TLength length(TLength::mm, 0.2);
    // The minimum of 1 ldu is 0.4 mm, more than 0.2, so the value is raised but stays in mm.
    length.ensureAtLeast(TLength(TLength::ldu, 1));
    EXPECT_EQ(length.unit, TLength::mm);
    EXPECT_DOUBLE_EQ(length.value, 0.4);
    TLength two(TLength::ldu, 2);
    two.ensureAtLeast(TLength(TLength::ldu, 1));
    EXPECT_EQ(two.value, 2);

    EXPECT_TRUE(two.setMax(3));
    EXPECT_EQ(two.value, 3);
    // The result is true only when the value was raised, so an equal or smaller one gives false.
    EXPECT_FALSE(two.setMax(3));
    EXPECT_FALSE(two.setMax(1));
}

}  // namespace

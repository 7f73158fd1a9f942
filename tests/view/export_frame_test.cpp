// The export frame's text form and its fitting into a view.
#include <gtest/gtest.h>

#include <string>

#include "view/export_frame.h"

namespace {

TEST(ExportFrame, ReadsItsTextForms)
{
    struct Case {
        const char* text;
        bool ok;
        int kind, width, height;
        double ratio;
    };
    // The separator picks the kind: a colon an aspect, x or X a size, none a plain ratio. The kind
    // is set even when reading fails, a negative side reads as 0, and the ratio is then 0.
    const Case cases[] = {
        {"16:9", true, efkAspect, 16, 9, 16.0 / 9.0},
        {"1024X768", true, efkSize, 1024, 768, 1024.0 / 768.0},
        {"1920x1080", true, efkSize, 1920, 1080, 1920.0 / 1080.0},
        {"1.5", true, efkRatio, 0, 0, 1.5},
        {"0x100", false, efkSize, 0, 100, 0.0},
        {"100x0", false, efkSize, 100, 0, 0.0},
        {"-4:3", false, efkAspect, 0, 3, 0.0},
        {"4:-3", false, efkAspect, 4, 0, 0.0},
        {"-2", false, efkRatio, 0, 0, 0.0},
        {"nonsense", false, efkRatio, 0, 0, 0.0},
        {"nan", false, efkRatio, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        // A new frame starts as 1920x1080, so the zeros expected of the failing rows also show
        // that the old values were overwritten.
        TExportFrame frame;
        EXPECT_EQ(frame.fromText(c.text), c.ok) << c.text;
        EXPECT_EQ(frame.kind, c.kind) << c.text;
        EXPECT_EQ(frame.width, c.width) << c.text;
        EXPECT_EQ(frame.height, c.height) << c.text;
        EXPECT_DOUBLE_EQ(frame.ratio, c.ratio) << c.text;
    }
}

TEST(ExportFrame, WritesItsTextForms)
{
    TExportFrame frame;
    EXPECT_EQ(frame.toText(), "1920x1080");
    ASSERT_TRUE(frame.fromText("16:9"));
    EXPECT_EQ(frame.toText(), "16:9");
    // A plain ratio keeps two decimals at most, without trailing zeros.
    const char* const ratios[][2] = {{"1.5", "1.5"}, {"1.85", "1.85"}, {"2", "2"}, {"2.0", "2"}, {"1.777", "1.78"},
                                     {"10", "10"}};
    // "10" guards the trimming: zeros may go only after the decimal point, or 10 would become 1.
    for (const auto& ratio : ratios) {
        ASSERT_TRUE(frame.fromText(ratio[0])) << ratio[0];
        EXPECT_EQ(frame.toText(), ratio[1]) << ratio[0];
    }
}

TEST(ExportFrame, FitsIntoARectangle)
{
    struct Case {
        const char* what;
        const char* frame;
        TRect rect;
        bool atOrigin;
        int margin;
        bool needed;
        TRect out;
    };
    // The first row leaves 500 - 2 x 4 = 492 for the height, so the width is 492 x 16 / 9, cut to
    // 874, and the left edge (1000 - 874) / 2 = 63. At the origin the rectangle's own 7, 9 is
    // ignored; away from it the position is added, 100 + 63 = 163.
    const Case cases[] = {
        {"wide viewport", "16:9", TRect(7, 9, 1000, 500), true, 4, true, TRect(63, 4, 874, 492)},
        {"tall viewport", "1920x1080", TRect(0, 0, 400, 800), true, 4, true, TRect(4, 290, 392, 220)},
        {"away from the origin", "16:9", TRect(100, 50, 1000, 500), false, 4, true, TRect(163, 54, 874, 492)},
        {"same ratio without margin", "2:1", TRect(0, 0, 1000, 500), true, 0, false, TRect()},
        {"no ratio", "0x5", TRect(0, 0, 1000, 500), true, 4, false, TRect()},
        {"no height", "16:9", TRect(0, 0, 1000, 0), true, 4, false, TRect()},
    };
    for (const Case& c : cases) {
        TExportFrame frame;
        // The result is ignored on purpose: "0x5" fails to read and leaves a ratio of 0, which
        // fitToRect has to refuse.
        frame.fromText(c.frame);
        TRect out;
        EXPECT_EQ(frame.fitToRect(c.rect, c.atOrigin, c.margin, 0.01, out), c.needed) << c.what;
        if (c.needed) { EXPECT_EQ(out, c.out) << c.what; }
    }
}

}  // namespace

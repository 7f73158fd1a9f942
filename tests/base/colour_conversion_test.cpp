/*
 * Checks the conversions between RGB and HSL against tables of worked values and then against each
 * other. Channels, saturation and lightness run from 0 to 1, hue in degrees up to 360. Results
 * come back through reference parameters, which stand last in rgbToHsl but first in hslToRgb.
 */
#include "base/colour_conversion.h"

#include <gtest/gtest.h>

TEST(ColourConversion, RgbToHslTable)
{
    struct Case {
        float r, g, b;
        float h, s, l;
    };
    // Pure red is reported as 360, not 0. Channels are cut to whole 8-bit steps first: 0.5 * 255 =
    // 127.5 counts as 127, so the grey's lightness is 127/255 and that of the last colour (255 +
    // 127) / 510.
    const Case cases[] = {
        {1, 0, 0, 360, 1, 0.5f},
        {0, 1, 0, 120, 1, 0.5f},
        {0, 0, 1, 240, 1, 0.5f},
        {0.5f, 0.5f, 0.5f, 0, 0, 127.0f / 255.0f},
        {1, 1, 0, 60, 1, 0.5f},  // red and green share the maximum: green's formula
        {1, 0, 1, 300, 1, 0.5f}, // blue's formula wins over red's
        {1, 1, 1, 0, 0, 1},
        {0, 0, 0, 0, 0, 0},
        {1, 0.5f, 0.5f, 360, 1, 382.0f / 510.0f},
    };
    for (const Case& c : cases) {
        // No valid result is -1, so an output left unwritten shows.
        float h = -1, s = -1, l = -1;
        rgbToHsl(c.r, c.g, c.b, h, s, l);
        EXPECT_NEAR(h, c.h, 1e-4) << c.r << " " << c.g << " " << c.b;
        EXPECT_NEAR(s, c.s, 1e-4) << c.r << " " << c.g << " " << c.b;
        EXPECT_NEAR(l, c.l, 1e-6) << c.r << " " << c.g << " " << c.b;
    }
    // Out-of-range input is clamped rather than converted undefined.
    float h, s, l;
    // 2 counts as 1, and both -1 and the NaN as 0, which makes pure red.
    rgbToHsl(2.0f, -1.0f, 0.0f / 0.0f, h, s, l);
    EXPECT_EQ(h, 360.0f);
}

TEST(ColourConversion, HslToRgbTable)
{
    struct Case {
        float h, s, l;
        float r, g, b;
    };
    // Hues 0 and 360 both mean red. For {30, 1, 0.75} the channels span 0.5 to 1, and green lies
    // 30/60 of the way up: 0.75.
    const Case cases[] = {
        {360, 1, 0.5f, 1, 0, 0}, {0, 1, 0.5f, 1, 0, 0},    {120, 1, 0.5f, 0, 1, 0},
        {240, 1, 0.5f, 0, 0, 1}, {0, 0, 0.3f, 0.3f, 0.3f, 0.3f}, {60, 1, 0.25f, 0.5f, 0.5f, 0},
        {30, 1, 0.75f, 1, 0.75f, 0.5f},
    };
    for (const Case& c : cases) {
        float r = -1, g = -1, b = -1;
        hslToRgb(r, g, b, c.h, c.s, c.l);
        EXPECT_NEAR(r, c.r, 1e-6) << c.h << " " << c.s << " " << c.l;
        EXPECT_NEAR(g, c.g, 1e-6) << c.h << " " << c.s << " " << c.l;
        EXPECT_NEAR(b, c.b, 1e-6) << c.h << " " << c.s << " " << c.l;
    }
}

TEST(ColourConversion, HueToChannelWrapsOnce)
{
    // Between 0 and 60 degrees the channel climbs from the low to the high value: 390 - 360 = 30
    // gives 30/60.
    EXPECT_FLOAT_EQ(hueToChannel(0, 1, 390), 0.5f);  // 30
    EXPECT_FLOAT_EQ(hueToChannel(0, 1, -330), 0.5f); // 30
    EXPECT_FLOAT_EQ(hueToChannel(0, 1, 100), 1);
    // On the way down from 180 to 240: (240 - 210) / 60 = 0.5.
    EXPECT_FLOAT_EQ(hueToChannel(0, 1, 210), 0.5f);
    EXPECT_FLOAT_EQ(hueToChannel(0.2f, 1, 300), 0.2f);
}

TEST(ColourConversion, RoundTrips)
{
    // Every 8-bit colour on a coarse lattice survives RGB -> HSL -> RGB within
    // half a step of 8 bits.
    for (int r = 0; r <= 255; r += 15)
        for (int g = 0; g <= 255; g += 17)
            for (int b = 0; b <= 255; b += 51) {
                // The steps 15, 17 and 51 divide 255, so both ends of each channel are tried.
                const float rf = r / 255.0f, gf = g / 255.0f, bf = b / 255.0f;
                float h, s, l, r2, g2, b2;
                rgbToHsl(rf, gf, bf, h, s, l);
                hslToRgb(r2, g2, b2, h, s, l);
                ASSERT_NEAR(r2, rf, 0.5f / 255) << r << " " << g << " " << b;
                ASSERT_NEAR(g2, gf, 0.5f / 255) << r << " " << g << " " << b;
                ASSERT_NEAR(b2, bf, 0.5f / 255) << r << " " << g << " " << b;
            }
    // HSL -> RGB -> HSL gives back the hue and saturation of saturated colours.
    for (float hue = 15; hue < 360; hue += 30) {
        float r, g, b, h, s, l;
        hslToRgb(r, g, b, hue, 1.0f, 0.5f);
        rgbToHsl(r, g, b, h, s, l);
        // One 8-bit step of a channel moves the hue by about 60/255 = 0.24 degrees, hence the wide
        // tolerance.
        EXPECT_NEAR(h, hue, 0.5f) << hue;
        EXPECT_NEAR(s, 1.0f, 1e-6) << hue;
        EXPECT_NEAR(l, 0.5f, 1.0f / 255) << hue;
    }
}

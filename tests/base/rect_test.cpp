/*
 * Checks an integer rectangle held as x, y, width and height: overlap, fitting to an aspect ratio,
 * edge picking, vertex output and text form. Integer rounding decides many of the expected values,
 * so the tables pin results down to the pixel. Output arguments are often preset to odd values, so
 * that one left unwritten shows up.
 */
#include "base/rect.h"

#include <gtest/gtest.h>

#include "base/wide_string.h"

TEST(Rect, Intersects)
{
    struct Case {
        TRect a, b;
        bool hit;
    };
    // Overlap needs a shared area, so an empty rectangle hits nothing even inside another. The
    // loop swaps the two because the answer may not depend on their order.
    const Case cases[] = {
        {{0, 0, 10, 10}, {10, 0, 5, 5}, false}, // touching
        {{0, 0, 10, 10}, {9, 9, 5, 5}, true},
        {{0, 0, 10, 10}, {0, 10, 5, 5}, false},
        {{0, 0, 10, 10}, {2, 2, 1, 1}, true},
        {{0, 0, 10, 10}, {-5, -5, 3, 3}, false},
        {{0, 0, 0, 0}, {0, 0, 10, 10}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.intersects(c.b), c.hit);
        EXPECT_EQ(c.b.intersects(c.a), c.hit);
    }
}

TEST(Rect, SetFromPoints)
{
    TRect r;
    // The two points may be any opposite corners: x is min(10, 2) = 2 and the width is 10 - 2 = 8.
    r.setFromPoints(10, 5, 2, 9);
    EXPECT_EQ(r, TRect(2, 5, 8, 4));
}

TEST(Rect, FitAspect)
{
    struct Case {
        TRect in;
        bool centre;
        double ratio;
        TRect out;
    };
    // The ratio is width over height, and the side that is too long shrinks. For 100 x 100 at
    // ratio 2 the height becomes 100 / 2 = 50, and centring moves y by (100 - 50) / 2 = 25. For
    // 100 x 33 at ratio 3 the width becomes 99, and the half pixel left over is dropped.
    const Case cases[] = {
        {{0, 0, 100, 100}, true, 2, {0, 25, 100, 50}},
        {{0, 0, 100, 100}, false, 2, {0, 0, 100, 50}},
        {{0, 0, 100, 100}, true, 0.5, {25, 0, 50, 100}},
        {{10, 10, 100, 33}, true, 3, {10, 10, 99, 33}},
        {{0, 0, 101, 100}, true, 2, {0, 25, 101, 50}},  // 25.5 truncated
        {{0, -7, 100, 101}, true, 2, {0, 18, 100, 50}}, // -7 + 25
        {{0, 0, 100, 0}, true, 2, {50, 0, 0, 0}},       // height 0: width 0 too
        {{0, 0, 100, 100}, true, 0, {50, 0, 0, 100}},   // ratio 0 is safe
    };
    for (const Case& c : cases) {
        TRect r = c.in;
        r.fitAspect(c.centre, c.ratio);
        EXPECT_EQ(r, c.out) << c.in.x << "," << c.in.y << "," << c.in.width << ","
                            << c.in.height << " ratio " << c.ratio;
    }
}

TEST(Rect, SetGrownFitted)
{
    TRect r;
    // Growing by 5 on each side gives (5, 5, 90, 50). Ratio 2 then cuts the height to 45, and the
    // spare 5 moves y by 2.
    r.setGrownFitted({10, 10, 80, 40}, 5, 2);
    EXPECT_EQ(r, TRect(5, 7, 90, 45));
}

TEST(Rect, NearestEdge)
{
    struct Case {
        TRect r;
        int px, py;
        int dist, edge;
    };
    // Points outside count by their distance as well: y = -3 is 3 away from the top, edge 2.
    const Case cases[] = {
        {{0, 0, 100, 50}, 2, 25, 2, 0},   {{0, 0, 100, 50}, 98, 20, 5, 1},
        {{0, 0, 100, 50}, 50, -3, 3, 2},  {{0, 0, 100, 50}, 50, 53, 3, 3},
        {{0, 0, 100, 100}, 50, 50, 50, 1}, // all equal: edge 1
        {{0, 0, 101, 51}, 50, 0, 0, 2},    // integer halves
    };
    for (const Case& c : cases) {
        int dist = -1, edge = -1;
        c.r.nearestEdge(c.px, c.py, dist, edge);
        EXPECT_EQ(dist, c.dist) << c.px << "," << c.py;
        EXPECT_EQ(edge, c.edge) << c.px << "," << c.py;
    }
}

TEST(Rect, EdgeHitTest)
{
    struct Case {
        TRect r;
        int px, py, margin;
        int xs, ys;
        bool hit;
    };
    // xs and ys name the side that was hit: -1 left or top, 1 right or bottom, 0 neither. The
    // margin reaches to both sides of an edge, so -2 hits and -4 misses with margin 3.
    const Case cases[] = {
        {{0, 0, 100, 50}, -2, 20, 3, -1, 0, true},
        {{0, 0, 100, 50}, 101, 49, 3, 1, 1, true},
        {{0, 0, 100, 50}, 50, 20, 3, 0, 0, false},
        {{0, 0, 100, 50}, -4, 20, 3, 0, 0, false},
        {{0, 0, 4, 50}, 2, 20, 3, -1, 0, true}, // both edges apply: the first wins
    };
    for (const Case& c : cases) {
        // Both must be set to 0 on a miss too.
        int xs = 9, ys = 9;
        EXPECT_EQ(c.r.edgeHitTest(c.px, c.py, xs, ys, c.margin), c.hit);
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(ys, c.ys);
    }
}

TEST(Rect, CornersAndTexQuad)
{
    const TRect r(10, 20, 30, 40);
    float c[8];
    r.getCorners(2, false, c);
    // The far corners are the last pixels inside, grown by 2: 10 + 30 - 1 + 2 = 41.
    const float expected[8] = {8, 18, 41, 18, 41, 61, 8, 61};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(c[i], expected[i]);
    r.getCorners(0, true, c);
    const float atOrigin[8] = {0, 0, 29, 0, 29, 39, 0, 39};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(c[i], atOrigin[i]);

    float buf[32] = {};
    int index = 16;
    r.addTexQuad(index, buf);
    EXPECT_EQ(index, 32);
    // Four vertices of x, y, u, v, going down the left side first. The far side is 10 + 30 = 40,
    // without the -1 of getCorners.
    const float quad[16] = {10, 20, 0, 0, 10, 60, 0, 1, 40, 60, 1, 1, 40, 20, 1, 0};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(buf[16 + i], quad[i]) << i;
    EXPECT_EQ(buf[15], 0);
}

TEST(Rect, TextConversion)
{
    const TRect defs(1, 2, 3, 4);
    struct Case {
        const char* text;
        TRect out;
    };
    // A number that is missing or unreadable takes the default of its own position, and reading
    // goes on after it: "x 8" still sets y.
    const Case cases[] = {
        {"5 6", {5, 6, 3, 4}},
        {"  7   8 9 10 11", {7, 8, 9, 10}},
        {"", {1, 2, 3, 4}},
        {"x 8", {1, 8, 3, 4}},
    };
    for (const Case& c : cases) {
        TRect r;
        strToRect(r, TWideString(c.text), defs);
        EXPECT_EQ(r, c.out) << c.text;
    }
    EXPECT_EQ(rectToStr({-1, 0, 640, 480}).toUTF8(), "-1 0 640 480");
    TRect back;
    strToRect(back, rectToStr({-1, 0, 640, 480}), defs);
    EXPECT_EQ(back, TRect(-1, 0, 640, 480));
}

/*
 * Pins down the edge results of small integer, angle and random-number helpers, mostly through
 * tables of inputs and expected values. The arc test runs the inside check and the fraction over
 * the same rows, so the two cannot drift apart. The random test depends on the C library's shared
 * generator and therefore seeds it itself.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "base/number_helpers.h"

namespace {

TEST(NextPow2, SmallestPowerOfTwoAtLeastTwo)
{
    // Inputs below 2, negative ones too, give 2. An exact power is returned unchanged, which
    // matters for 1 << 30, as doubling it would overflow a 32-bit int.
    const int cases[][2] = {{-5, 2}, {0, 2}, {1, 2}, {2, 2}, {3, 4}, {5, 8}, {1024, 1024},
                            {1025, 2048}, {1 << 30, 1 << 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(nextPow2(c[0]), c[1]) << c[0];
    }
}

TEST(IntPow, PowerIsNPlusOne)
{
    // The base is multiplied by itself n more times, so n = 7 gives 10 to the 8th. An n of 0 or
    // less returns the base unchanged.
    EXPECT_DOUBLE_EQ(intPow(7, 10.0), 1e8);
    EXPECT_DOUBLE_EQ(intPow(0, 10.0), 10.0);
    EXPECT_DOUBLE_EQ(intPow(-3, 10.0), 10.0);
    EXPECT_DOUBLE_EQ(intPow(2, -2.0), -8.0);
}

TEST(DigitCount, CountsDigitsAndOptionalSign)
{
    EXPECT_EQ(digitCount(0, true), 1);
    EXPECT_EQ(digitCount(9, false), 1);
    EXPECT_EQ(digitCount(10, false), 2);
    EXPECT_EQ(digitCount(-120, true), 4);
    EXPECT_EQ(digitCount(-120, false), 3);
    EXPECT_EQ(digitCount(INT_MAX, false), 10);
    // INT_MIN has no positive counterpart in int, so negating it first would overflow; the result
    // is ten digits plus the sign.
    EXPECT_EQ(digitCount(INT_MIN, true), 11);
}

TEST(WrapIndex, BringsTheSumIntoRange)
{
    // Columns are index, step, count and result. In the last row the plain int sum would overflow;
    // the true sum 4294967294 leaves 2 when divided by 7.
    const int cases[][4] = {{0, -1, 5, 4}, {4, 3, 5, 2}, {2, -12, 5, 0}, {1, 1, 5, 2},
                            {0, 0, 1, 0},  {3, -3, 5, 0}, {0, -5, 5, 0}, {INT_MAX, INT_MAX, 7, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(wrapIndex(c[0], c[1], c[2]), c[3]) << c[0] << " " << c[1] << " " << c[2];
    }
    // A count of 0 or less is a caller's mistake; it must not divide by zero.
    EXPECT_EQ(wrapIndex(3, 1, 0), 0);
}

TEST(CycleIndex, StepsWithWrapAround)
{
    EXPECT_EQ(cycleIndex(4, 1, 5), 0);
    EXPECT_EQ(cycleIndex(2, 1, 5), 3);
    EXPECT_EQ(cycleIndex(0, -1, 5), 4);
    // A step of 0 moves back by one, just like a negative step.
    EXPECT_EQ(cycleIndex(0, 0, 5), 4);
    EXPECT_EQ(cycleIndex(3, 0, 5), 2);
}

TEST(AngleArc, InsideTestAndFraction)
{
    // Both ends lie outside the arc. The fraction is -1 at or before the start and 1 at or past
    // the end. For 5.5 -> 0.5 the arc is 2*pi - 5, about 1.283 long, so angle 6.0 lies 0.5 /
    // 1.283, about 0.39, of the way along.
    struct Case {
        bool decreasing;
        double angle, start, end;
        bool inside;
        double fraction;
    };
    const Case cases[] = {
        // Increasing arc across 2*pi: 5.5 -> 0.5.
        {false, 6.0, 5.5, 0.5, true, 0.5 / (2 * M_PI - 5.0)},
        {false, 5.5, 5.5, 0.5, false, -1.0},
        {false, 5.5 + (2 * M_PI - 5.0), 5.5, 0.5, false, 1.0},
        {false, 5.0, 5.5, 0.5, false, -1.0},
        // Plain increasing arc 1 -> 2.
        {false, 1.5, 1.0, 2.0, true, 0.5},
        {false, 2.5, 1.0, 2.0, false, 1.0},
        // Decreasing arc 2 -> 1.
        {true, 1.25, 2.0, 1.0, true, 0.75},
        {true, 2.0, 2.0, 1.0, false, -1.0},
        {true, 0.5, 2.0, 1.0, false, 1.0},
        // Decreasing arc 0.5 -> 5.5 (crosses 0); the start is raised by a turn.
        {true, 0.25, 0.5, 5.5, true, 0.25 / (2 * M_PI - 5.0)},
        // Negative start of an increasing arc is raised with the angle.
        {false, -0.5, -1.0, 0.0, true, 0.5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isAngleInArc(c.decreasing, c.angle, c.start, c.end), c.inside)
            << c.decreasing << " " << c.angle << " " << c.start << " " << c.end;
        EXPECT_NEAR(getArcFraction(c.decreasing, c.angle, c.start, c.end), c.fraction, 1e-12)
            << c.decreasing << " " << c.angle << " " << c.start << " " << c.end;
    }
}

TEST(AngleArc, HugeAndInfiniteAnglesEnd)
{
    // Adding whole turns until the angle is in range would never end here: at 1e300 a step of 2*pi
    // is lost in rounding, and infinity stays infinity.
    EXPECT_FALSE(isAngleInArc(false, 0.0, -INFINITY, 1.0));
    EXPECT_FALSE(isAngleInArc(true, 0.0, 1.0, -1e300));
    EXPECT_FALSE(isAngleInArc(false, NAN, 1.0, 2.0));
    EXPECT_EQ(getArcFraction(false, 0.0, -1e300, 1.0), 1.0);
}

TEST(Rand64, CombinesFiveRandResults)
{
    // Seeding twice with the same value replays the same five results, the first going to the
    // highest shift. Where rand() yields more than 15 bits the shifted parts overlap, so they must
    // be added, not ORed.
    std::srand(1234);
    uint64_t expected = 0;
    for (int shift : {60, 45, 30, 15, 0}) {
        expected += static_cast<uint64_t>(std::rand()) << shift;
    }
    std::srand(1234);
    uint64_t value = 0;
    rand64(value);
    EXPECT_EQ(value, expected);
    uint64_t next = 0;
    rand64(next);
    EXPECT_NE(next, value);
}

}  // namespace

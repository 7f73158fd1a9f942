#include "base/point_welder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "base/point_welder_2f.h"

namespace {

struct TAdd {
    TVec3f p;
    bool added;
    int index;
};

void runSequence(TPointWelder& w, const std::vector<TAdd>& seq)
{
    for (size_t i = 0; i < seq.size(); ++i) {
        const TAdd& a = seq[i];
        int index = -7;
        EXPECT_EQ(w.add(a.p, index), a.added) << "step " << i;
        EXPECT_EQ(index, a.index) << "step " << i;
    }
}

} // namespace

TEST(PointWelder, Presets)
{
    const TPointWelder loose;
    EXPECT_EQ(loose.scale(), 10);
    EXPECT_EQ(loose.tolerance(), 0.005625f);
    const TPointWelder exact(true);
    EXPECT_EQ(exact.scale(), 1000);
    EXPECT_EQ(exact.tolerance(), 0.0f);
}

TEST(PointWelder, MergesWithinTheCell)
{
    TPointWelder w;
    runSequence(w, {
                       {{0, 0, 0}, true, 0},
                       {{0, 0, 0}, false, 0},      // the same point again
                       {{0.04f, 0, 0}, false, 0},  // same cell, squared distance 0.0016
                       {{0.06f, 0, 0}, true, 1},   // closer than 0.075 but the next cell
                       {{0.07f, 0, 0}, false, 1},
                       {{0, 0.0749f, 0}, true, 2}, // rounds to the next cell in y
                       {{0, 0.04f, 0.04f}, false, 0},
                   });
    EXPECT_EQ(w.count(), 3);
    EXPECT_EQ(w.point(1).x, 0.06f);
}

TEST(PointWelder, ToleranceEdge)
{
    // 0.075 apart (squared 0.005625 against the float tolerance 0.0056250002):
    // the test is strict in double precision, so these weld only just.
    TPointWelder w;
    int index = -1;
    EXPECT_TRUE(w.add({-0.04f, 0, 0}, index));
    EXPECT_FALSE(w.add({0.035f, 0, 0}, index)); // 0.075 apart in float: welds
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(w.add({0.045f, 0, 0}, index)); // 0.085 apart: new point
    EXPECT_EQ(index, 1);
}

TEST(PointWelder, NewestPointOfTheCellWins)
{
    TPointWelder w;
    runSequence(w, {
                       {{-0.04f, 0, 0}, true, 0},
                       {{0.04f, 0, 0}, true, 1}, // squared distance 0.0064
                       {{0, 0, 0}, false, 1},    // near both: the one stored last
                   });
}

TEST(PointWelder, ExactPresetNeverMerges)
{
    TPointWelder w(true);
    runSequence(w, {
                       {{1, 2, 3}, true, 0},
                       {{1, 2, 3}, true, 1},
                   });
}

TEST(PointWelder, NegativeAndFarCoordinates)
{
    TPointWelder w;
    runSequence(w, {
                       {{-5, -7, -9}, true, 0},
                       {{-5.01f, -7, -9}, false, 0},
                       {{5, 7, 9}, true, 1},
                       // Beyond the field widths cells share keys; the distance
                       // test still keeps the points apart.
                       {{0, 0, 102.4f}, true, 2},
                       {{0, 0, -102.4f}, true, 3},
                       {{0, 0, 102.41f}, false, 2},
                       {{1e30f, 0, 0}, true, 4},
                       {{NAN, 0, 0}, true, 5},
                       {{-1e30f, 0, 0}, true, 6},
                   });
}

TEST(PointWelder, MatchesBruteForceSameCellRule)
{
    // A cloud with many near-duplicates against a direct reading of the rule:
    // the newest stored point of the same cell within the tolerance.
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> grid(-20, 20);
    std::uniform_real_distribution<float> jitter(-0.05f, 0.05f);
    TPointWelder w;
    std::vector<TVec3f> stored;
    const auto cell = [](float v) { return static_cast<long>(std::roundf(10.0f * v)); };
    for (int n = 0; n < 4000; ++n) {
        const TVec3f p(grid(rng) * 0.1f + jitter(rng), grid(rng) * 0.1f + jitter(rng),
                       grid(rng) * 0.1f + jitter(rng));
        int expected = -1;
        for (int i = static_cast<int>(stored.size()) - 1; i >= 0 && expected < 0; --i) {
            const TVec3f& q = stored[i];
            if (cell(q.x) != cell(p.x) || cell(q.y) != cell(p.y) || cell(q.z) != cell(p.z))
                continue;
            const double dx = double(p.x) - q.x, dy = double(p.y) - q.y, dz = double(p.z) - q.z;
            if (double(0.005625f) > dx * dx + dy * dy + dz * dz) expected = i;
        }
        int index = -1;
        const bool added = w.add(p, index);
        if (expected < 0) {
            expected = static_cast<int>(stored.size());
            stored.push_back(p);
        }
        ASSERT_EQ(added, expected == static_cast<int>(stored.size()) - 1 && index == expected &&
                             stored.size() == static_cast<size_t>(w.count()))
            << n;
        ASSERT_EQ(index, expected) << n;
    }
    EXPECT_EQ(w.count(), static_cast<int>(stored.size()));
}

TEST(PointWelder2f, WeldsTextureCoordinates)
{
    TPointWelder2f w(65535, 0.0001);
    EXPECT_EQ(w.scale(), 65535);
    int index = -1;
    EXPECT_TRUE(w.add({0.5f, 0.5f}, index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(w.add({0.500001f, 0.5f}, index));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(w.add({0.5f, 0.6f}, index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(w.add({-0.5f, 0.5f}, index));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(w.count(), 3);
    EXPECT_EQ(w.point(1).v, 0.6f);

    // Per-component tolerance, strict.
    TPointWelder2f coarse(1, 0.25);
    EXPECT_TRUE(coarse.add({0.1f, 0.1f}, index));
    EXPECT_FALSE(coarse.add({0.3f, 0.3f}, index));
    EXPECT_TRUE(coarse.add({0.1f, 0.4f}, index)); // v differs by 0.3
}

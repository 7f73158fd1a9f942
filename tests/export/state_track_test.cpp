// The state tracks of an export: one entry per frame in run-length form over
// lists of distinct values, compared to 7 decimals.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "export/state_track.h"
#include "export/state_values.h"

namespace state_track_test {

TEST(StateTrack, RunsOfEqualValuesAreKeptAsRepeats)
{
    struct Case {
        std::vector<int> frames;
        std::vector<int> entries;
        std::vector<bool> newRuns;
    } cases[] = {
        {{0, 0, 0, 1}, {0, -2, 1}, {true, false, false, true}},
        {{0, 1, 0}, {0, 1, 0}, {true, true, true}},
        {{2, 2, 2, 2}, {2, -3}, {true, false, false, false}},
        {{1, 1, 0, 0, 1}, {1, -1, 0, -1, 1}, {true, false, true, false, true}},
    };
    for (const Case& c : cases) {
        TStateTrack track;
        std::vector<bool> newRuns;
        for (int value : c.frames) newRuns.push_back(track.append(value));
        EXPECT_EQ(track.entries, c.entries);
        EXPECT_EQ(newRuns, c.newRuns);
        EXPECT_EQ(track.expand(), c.frames);
        EXPECT_EQ(track.frameCount(), static_cast<int>(c.frames.size()));
    }
}

TEST(StateTrack, ExpandingStopsAfterTheFramesAskedFor)
{
    TStateTrack track;
    for (int value : {3, 3, 3, 4}) track.append(value);
    EXPECT_EQ(track.expand(1), std::vector<int>{3});
    EXPECT_EQ(track.expand(2), (std::vector<int>{3, 3}));
    EXPECT_EQ(track.expand(9), (std::vector<int>{3, 3, 3, 4}));
}

TEST(StateTrack, ValuesEqualTo7DecimalsShareOneEntry)
{
    TStateValues<double> reals;
    TStateTrack realTrack;
    for (double value : {1.0, 1.00000001, 1.0000001, 1.0}) reals.addTo(realTrack, value);
    EXPECT_EQ(reals.values, (std::vector<double>{1.0, 1.0000001}));
    EXPECT_EQ(realTrack.expand(), (std::vector<int>{0, 0, 1, 0}));

    // Colours are told apart by their hue only.
    TStateValues<std::array<float, 4>> colours;
    EXPECT_EQ(colours.indexOf({1.0f, 0.5f, 0.0f, 1.0f}), 0);
    EXPECT_EQ(colours.indexOf({1.0f, 0.5f, 0.0f, 0.2f}), 0);
    EXPECT_EQ(colours.indexOf({1.0f, 0.6f, 0.0f, 1.0f}), 1);

    TStateValues<std::array<double, 3>> vectors;
    EXPECT_EQ(vectors.indexOf({1.0, 2.0, 3.0}), 0);
    EXPECT_EQ(vectors.indexOf({1.00000000001, 2.0, 3.0}), 0);
    EXPECT_EQ(vectors.values[0][0], 1.0);
}

}  // namespace state_track_test

// The state tracks of an export: one entry per frame in run-length form over
// lists of distinct values, compared to 7 decimals, and what the records of
// lights and of the output camera tell of what changes.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "export/export_light_state.h"
#include "export/export_output_camera_state.h"
#include "export/state_track.h"
#include "export/state_values.h"

namespace state_track_test {

// Covers three layers that build on one another: a track that stores one index per frame as runs,
// lists of distinct values that hand out those indices, and the light and camera records that
// sample a frame at a time and afterwards mark in a TExportPropSupport what changes. The tests
// feed frames in order, then compare the stored entries, the expanded frames or the marked kinds.
// Sampling has to be finished before marking, since the marks depend on the whole sequence.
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
    // An entry of zero or more starts a run with that index, and a negative one counts the further
    // frames of the run. Frames 0 0 0 1 thus become 0, -2, 1: one frame of 0, two more of it, then
    // 1. A value that comes back later starts a new run, and append answers true only on a frame
    // that starts one.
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
    // The limit may fall inside a run: of the three frames stored as 3, -2 only two come out.
    EXPECT_EQ(track.expand(2), (std::vector<int>{3, 3}));
    // A limit beyond the end adds no frames; four were stored, so four come back.
    EXPECT_EQ(track.expand(9), (std::vector<int>{3, 3, 3, 4}));
}

TEST(StateTrack, ValuesEqualTo7DecimalsShareOneEntry)
{
    TStateValues<double> reals;
    TStateTrack realTrack;
    // 1.00000001 differs from 1.0 in the 8th decimal and shares index 0, while 1.0000001 differs
    // in the 7th and gets index 1. The last 1.0 finds index 0 again although another value came
    // between.
    for (double value : {1.0, 1.00000001, 1.0000001, 1.0}) reals.addTo(realTrack, value);
    EXPECT_EQ(reals.values, (std::vector<double>{1.0, 1.0000001}));
    EXPECT_EQ(realTrack.expand(), (std::vector<int>{0, 0, 1, 0}));

    // Colours are told apart by their hue only.
    TStateValues<std::array<float, 4>> colours;
    EXPECT_EQ(colours.indexOf({1.0f, 0.5f, 0.0f, 1.0f}), 0);
    // Only the fourth component differs here, and it takes no part in the comparison.
    EXPECT_EQ(colours.indexOf({1.0f, 0.5f, 0.0f, 0.2f}), 0);
    EXPECT_EQ(colours.indexOf({1.0f, 0.6f, 0.0f, 1.0f}), 1);

    TStateValues<std::array<double, 3>> vectors;
    EXPECT_EQ(vectors.indexOf({1.0, 2.0, 3.0}), 0);
    EXPECT_EQ(vectors.indexOf({1.00000000001, 2.0, 3.0}), 0);
    // The list keeps the value that came first; a later match does not overwrite it.
    EXPECT_EQ(vectors.values[0][0], 1.0);
}

}  // namespace state_track_test

namespace state_records_test {

// The kinds a light's record marks as changing, for the frames given as
// (enabled, x position) pairs.
std::vector<int> neededOfLight(const std::vector<std::pair<bool, double>>& frames)
{
    TExportLightState state(nullptr);
    for (const auto& [enabled, x] : frames) {
        TExportLightSample light;
        light.enabled = enabled;
        light.position[0] = x;
        state.sample(light);
    }
    TExportPropSupport props;
    props.init(nullptr);
    state.markNeeded(props);
    std::vector<int> kinds;
    for (int kind = 0; kind < epCount; ++kind) {
        if (props.needed[kind]) kinds.push_back(kind);
    }
    return kinds;
}

TEST(ExportStateRecords, ALightMarksOnlyWhatReallyChanges)
{
    struct Case {
        const char* name;
        std::vector<std::pair<bool, double>> frames;
        std::vector<int> needed;
    } cases[] = {
        {"still", {{true, 1.0}, {true, 1.0}, {true, 1.0}}, {}},
        {"moving", {{true, 1.0}, {true, 2.0}}, {epLightPosition}},
        {"moving less than the 7th decimal", {{true, 1.0}, {true, 1.00000001}}, {}},
        // Two frames of two runs: the track has two entries only.
        {"switched off once in two frames", {{true, 1.0}, {false, 1.0}}, {}},
        {"switched off and on", {{true, 1.0}, {false, 1.0}, {true, 1.0}}, {epLightEnabled}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(neededOfLight(c.frames), c.needed);
    }
}

TEST(ExportStateRecords, TheOutputCameraIsWrittenWhenTheChoiceMatters)
{
    struct Case {
        const char* name;
        int cameras;
        std::vector<int> choices;
        bool used;
        bool needed;
    } cases[] = {
        {"no animation", 0, {0}, false, false},
        {"the first of two throughout", 2, {0, 0, 0}, false, false},
        {"the second of two", 2, {1, 1}, true, false},
        {"a single camera", 1, {0, 0}, true, false},
        {"switching", 2, {0, 1, 0}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TExportOutputCameraState state;
        state.cameraCount = c.cameras;
        // The choices 0, 0 count as used with one camera but not with two. A steady choice of 1
        // among two is used yet not needed, because nothing changes over time.
        for (int choice : c.choices) state.sample(choice);
        EXPECT_EQ(state.isUsed(), c.used);
        TExportPropSupport props;
        props.init(nullptr);
        state.markNeeded(props);
        EXPECT_EQ(props.needed[epOutputCamera], c.needed);
    }
}

}  // namespace state_records_test

/*
 * Gives a frame gate made-up times and checks when the next picture is due. While work goes on,
 * the wait is at least as long as the last frame took. Times are offsets from one instant, so
 * nothing sleeps.
 */
#include "base/progress_frame_gate.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using TClock = TProgressFrameGate::TClock;

TEST(ProgressFrameGateTest, APictureOfResultsWaitsAsLongAsTheLastFrameTookWhileWorkGoesOn)
{
    const TClock::time_point end = TClock::now();
    TProgressFrameGate gate;
    EXPECT_TRUE(gate.due(end, true)) << "before any frame";
    gate.frameDrawn(1500ms, end);
    struct Case {
        TClock::duration after;
        bool workPending;
        bool due;
        const char* what;
    } cases[] = {
        {0ms, true, false, "right after a slow frame"},
        {1499ms, true, false, "not yet as long as it took"},
        {1500ms, true, true, "as long as it took"},
        {0ms, false, true, "the workers are done: the last results at once"},
    };
    for (const Case& c : cases) EXPECT_EQ(gate.due(end + c.after, c.workPending), c.due) << c.what;
    // The new 5 ms replace the 1500 ms, but the wait then comes from progressFrameInterval.
    gate.frameDrawn(5ms, end + 2s);
    EXPECT_FALSE(gate.due(end + 2s + 5ms, true)) << "a quick frame says nothing of the next one";
    EXPECT_TRUE(gate.due(end + 2s + progressFrameInterval, true)) << "pictures of results a few times a second";
}

}  // namespace

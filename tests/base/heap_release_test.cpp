/*
 * Feeds a sequence of frames to one TIdleHeapRelease and counts how often its callback runs.
 */
#include "base/heap_release.h"

#include <gtest/gtest.h>

namespace {

struct TFrameCase {
    // A running total that is compared with its value at the last release, so 3 releases once and
    // a later frame with 3 does not.
    int changeCount;
    bool workPending;
    int releasesAfter;
    const char* what;
};

TEST(IdleHeapReleaseTest, ReleasesOnceEachTimeTheWorkersFallIdleAfterNewResults)
{
    int releases = 0;
    TIdleHeapRelease heap([&releases] { releases++; });
    // The rows share one object, so their order matters.
    const TFrameCase frames[] = {
        {0, false, 0, "nothing handled yet"},
        {2, true, 0, "a model still loading"},
        {3, true, 0, "more results, still loading"},
        {3, false, 1, "the workers fell idle"},
        {3, false, 1, "a later frame with nothing new"},
        {4, true, 1, "an edit's preparation running"},
        {5, false, 2, "idle again after it"},
        {5, true, 2, "results waiting, no new batch handled"},
        {5, false, 2, "the same batches as at the last release"},
    };
    for (const TFrameCase& frame : frames) {
        heap.afterFrame(frame.changeCount, frame.workPending);
        EXPECT_EQ(releases, frame.releasesAfter) << frame.what;
    }
}

}  // namespace

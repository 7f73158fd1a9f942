// The work throttle: a fence after every chunk of indices, a wait on the one
// before it, larger chunks once a frame has drawn many, a small frame split
// into chunks of its own, a frame that gives way to waiting input, nothing
// left pending at a frame's end, and nothing at all without sync objects; the
// platform check switches it on where the driver has them and the shutdown
// off again.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <chrono>

#include "render/gl_work_throttle.h"
#include "render_test_fixture.h"
#include "support/gl_test_context.h"

namespace {

using vornik::test::GLRenderManagerFixture;
using vornik::test::TGLTestContext;

constexpr int64_t chunk = TGLWorkThrottle::smallChunkIndices;
constexpr int64_t largeChunk = TGLWorkThrottle::largeChunkIndices;

class GLWorkThrottleTest : public GLRenderManagerFixture {
protected:
    void SetUp() override
    {
        GLRenderManagerFixture::SetUp();
        TGLTestContext::takeErrors();
    }
};

TEST_F(GLWorkThrottleTest, EveryChunkSetsAFenceAndWaitsForTheOneBefore)
{
    TGLWorkThrottle throttle;
    throttle.setAvailable(true);
    ASSERT_TRUE(throttle.isAvailable());
    // Draws of a third of a chunk: the third reaches it.
    const int64_t draw = chunk / 3 + 1;
    for (int i = 0; i < 2; i++) throttle.beforeDraw(draw);
    EXPECT_EQ(throttle.fencesSet, 0);
    throttle.beforeDraw(draw);
    EXPECT_EQ(throttle.fencesSet, 1);
    EXPECT_EQ(throttle.waits, 0);
    for (int i = 0; i < 3; i++) throttle.beforeDraw(draw);
    EXPECT_EQ(throttle.fencesSet, 2);
    EXPECT_EQ(throttle.waits, 1);

    // A frame's end drops the pending fence and what was counted towards the next.
    throttle.beforeDraw(draw);
    throttle.endFrame();
    throttle.beforeDraw(chunk - 1);
    EXPECT_EQ(throttle.fencesSet, 2);
    throttle.beforeDraw(1);
    EXPECT_EQ(throttle.fencesSet, 3);
    EXPECT_EQ(throttle.waits, 1);
    throttle.setAvailable(false);
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(GLWorkThrottleTest, AFrameThatHasDrawnManyIndicesGoesOnInLargerChunks)
{
    TGLWorkThrottle throttle;
    throttle.setAvailable(true);
    throttle.beforeDraw(TGLWorkThrottle::smallChunksUpTo);
    EXPECT_EQ(throttle.fencesSet, 1);
    // A small chunk more no longer sets a fence; the large one does.
    throttle.beforeDraw(chunk);
    EXPECT_EQ(throttle.fencesSet, 1);
    throttle.beforeDraw(largeChunk - chunk);
    EXPECT_EQ(throttle.fencesSet, 2);
    // The next frame starts with small chunks again.
    throttle.endFrame();
    throttle.beforeDraw(chunk);
    EXPECT_EQ(throttle.fencesSet, 3);
    throttle.setAvailable(false);
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(GLWorkThrottleTest, AFrameExpectedToDrawFewIndicesIsSplitIntoChunksOfItsOwn)
{
    constexpr int64_t perFrame = TGLWorkThrottle::chunksPerFrame;
    constexpr int64_t least = TGLWorkThrottle::leastChunkIndices;
    struct TCase {
        const char* what;
        int64_t expected;
        int64_t chunkSize;
    };
    const TCase cases[] = {
        {"a small frame", 20 * least, 20 * least / perFrame},
        {"a frame of a few hundred indices", 300, least},
        {"a large frame", 4 * perFrame * chunk, chunk},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TGLWorkThrottle throttle;
        throttle.setAvailable(true);
        throttle.beginFrame(c.expected);
        throttle.beforeDraw(c.chunkSize - 1);
        EXPECT_EQ(throttle.fencesSet, 0);
        throttle.beforeDraw(1);
        EXPECT_EQ(throttle.fencesSet, 1);
        // The next frame, not begun with an expectation, has the small chunks.
        throttle.endFrame();
        throttle.beforeDraw(chunk - 1);
        EXPECT_EQ(throttle.fencesSet, 1);
        throttle.beforeDraw(1);
        EXPECT_EQ(throttle.fencesSet, 2);
        throttle.setAvailable(false);
    }
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(GLWorkThrottleTest, AFrameGivesWayToWaitingInputOnlyWhereAllowedAndOnceItHasDrawnLongEnough)
{
    using namespace std::chrono_literals;
    struct Case {
        const char* what;
        bool checkSet;     // the shell has told how to look
        bool inputWaits;   // what the look finds
        bool allowed;      // the window drawing allows giving way
        bool movesToo;     // and asks for moves of the pointer too
        bool longEnough;   // the frame has drawn as long as it must before
        bool givesWay;
    } cases[] = {
        {"a key waits in a long frame that allows it", true, true, true, false, true, true},
        {"a key or a move waits, where moves count too", true, true, true, true, true, true},
        {"nothing waits", true, false, true, false, true, false},
        {"the frame has not drawn long enough", true, true, true, false, false, false},
        {"the window does not allow it", true, true, false, false, true, false},
        {"no way to look at the input", false, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TGLWorkThrottle throttle;
        throttle.setAvailable(true);
        int looks = 0;
        bool movesAsked = false;
        if (c.checkSet) {
            throttle.setInputCheck([&](bool movesToo) {
                looks++;
                movesAsked = movesToo;
                return c.inputWaits;
            });
        }
        throttle.giveWayAfter = c.longEnough ? 0ms : 1h;
        throttle.lookInterval = 0ms;
        if (c.allowed) throttle.startGivingWay(c.movesToo);
        EXPECT_EQ(throttle.beforeDraw(1), !c.givesWay) << "the draw goes ahead";
        EXPECT_EQ(throttle.gaveWay(), c.givesWay);
        // Once it gave way the frame no longer asks, and every draw is skipped.
        EXPECT_EQ(throttle.beforeDraw(1), !c.givesWay);
        EXPECT_EQ(looks, c.givesWay ? 1 : (c.checkSet && c.allowed && c.longEnough ? 2 : 0));
        EXPECT_EQ(movesAsked, c.movesToo && looks > 0);
        EXPECT_EQ(throttle.stopGivingWay(), c.givesWay);
        // The next frame draws again.
        EXPECT_FALSE(throttle.gaveWay());
        EXPECT_TRUE(throttle.beforeDraw(1));
        throttle.setAvailable(false);
    }
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(GLWorkThrottleTest, WithoutSyncObjectsNothingIsSet)
{
    TGLWorkThrottle throttle;
    throttle.setAvailable(false);
    throttle.beforeDraw(3 * chunk);
    EXPECT_FALSE(throttle.isAvailable());
    EXPECT_EQ(throttle.fencesSet, 0);
}

TEST_F(GLWorkThrottleTest, ThePlatformCheckSwitchesItOnAndTheShutdownOff)
{
    ASSERT_TRUE(render.checkPlatform());
    EXPECT_EQ(render.workThrottle.isAvailable(), render.glVersionAtLeast(3, 2) || GLEW_ARB_sync);
    render.workThrottle.beforeDraw(chunk);
    render.shutdown();
    EXPECT_FALSE(render.workThrottle.isAvailable());
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

}  // namespace

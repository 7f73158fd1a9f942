#include <gtest/gtest.h>

#include <wx/app.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "app/shell/main_frame.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "support/scoped_global.h"
#include "support/toolkit_app.h"

namespace {

// Every test of this program, the window state tests beside these included,
// runs with the toolkit up.
class ToolkitUp : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display"; }
};

const auto* const toolkit = ::testing::AddGlobalTestEnvironment(new ToolkitUp);

// An event that counts its destruction and can report itself invalid.
class CountedEvent : public TEvent {
public:
    CountedEvent(int channel, std::atomic<int>& destroyed, bool valid = true)
        : TEvent(channel), destroyed(destroyed), valid(valid)
    {
    }
    ~CountedEvent() override { ++destroyed; }
    bool isValid() const override { return valid; }

    std::atomic<int>& destroyed;
    bool valid;
};

// Notes on which thread each event arrives.
class ThreadRecorder : public TEventListener {
public:
    void onEvent(TEvent* event) override
    {
        ++received;
        if (std::this_thread::get_id() != guiThread) {
            ++offThread;
        }
    }
    std::thread::id guiThread = std::this_thread::get_id();
    int received = 0;
    int offThread = 0;
};

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hubSubscribe(&recorder, 131);
    }
    void TearDown() override
    {
        delete frame;
    }

    // Runs the toolkit's pending events until the condition holds (5 s at most).
    template <class Condition>
    bool processUntil(Condition condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            wxTheApp->ProcessPendingEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Posts count events from each of threadCount threads (every third invalid).
    void postFromThreads(int threadCount, int count)
    {
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads.emplace_back([this, count] {
                for (int i = 0; i < count; ++i) {
                    hub.post(new CountedEvent(131, destroyed, i % 3 != 0), true, true);
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
    }

    TEventHub hub;
    ThreadRecorder recorder;
    std::atomic<int> destroyed{0};
    TMainFrame* frame = nullptr;
    vornik::test::TScopedGlobal<TEventHub> useHub{eventHub, &hub};
};

TEST_F(MainFrameTest, PostsBeforeTheFrameExistsAreDropped)
{
    ASSERT_EQ(mainFrame, nullptr);
    postFromThreads(2, 10);
    EXPECT_EQ(destroyed, 20);
    processUntil([] { return true; });
    EXPECT_EQ(recorder.received, 0);
}

TEST_F(MainFrameTest, ThreadPostsAreDispatchedOnTheGuiThread)
{
    frame = new TMainFrame(nullptr);
    EXPECT_EQ(mainFrame, frame);
    postFromThreads(4, 30);
    // Invalid events are destroyed without dispatch, the others after it.
    EXPECT_TRUE(processUntil([this] { return destroyed == 120; }));
    EXPECT_EQ(recorder.received, 80);
    EXPECT_EQ(recorder.offThread, 0);

    // The GUI thread may use the queued path too (application activation does).
    hub.post(new CountedEvent(131, destroyed), true, true);
    EXPECT_EQ(recorder.received, 80);  // not before the toolkit dispatches it
    EXPECT_TRUE(processUntil([this] { return destroyed == 121; }));
    EXPECT_EQ(recorder.received, 81);
}

TEST_F(MainFrameTest, DestroyedFrameTakesNoMorePosts)
{
    frame = new TMainFrame(nullptr);
    // Queued but never dispatched: destroyed together with the frame.
    postFromThreads(1, 9);
    delete frame;
    frame = nullptr;
    EXPECT_EQ(mainFrame, nullptr);
    EXPECT_EQ(destroyed, 9);

    postFromThreads(3, 5);
    EXPECT_EQ(destroyed, 24);
    processUntil([] { return true; });
    EXPECT_EQ(recorder.received, 0);
}

TEST_F(MainFrameTest, PostsRacingTheFramesDestructionAreNotLost)
{
    constexpr int dispatchedWhilePosting = 100;
    frame = new TMainFrame(nullptr);
    std::atomic<bool> stop{false};
    std::atomic<int> posted{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            while (!stop) {
                hub.post(new CountedEvent(131, destroyed), true, true);
                ++posted;
            }
        });
    }
    // The toolkit's own dispatch runs until the frame's queue is empty, which
    // four threads posting faster than one thread dispatches never let it
    // be: the test could then run, and the queue grow, for as long as the
    // posting threads were faster. The frame dispatches one queued event a
    // call: a hundred of them while the threads go on posting.
    while (posted <= 200) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    wxEvtHandler* queue = frame;
    for (int i = 0; i < dispatchedWhilePosting; ++i) queue->ProcessPendingEvents();
    delete frame;
    frame = nullptr;
    stop = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Every event was either dispatched and destroyed, dropped, or destroyed
    // with the frame's queue: none is leaked and none reached a gone frame.
    EXPECT_EQ(destroyed, posted);
    EXPECT_EQ(recorder.received, dispatchedWhilePosting);
    EXPECT_EQ(recorder.offThread, 0);
}

TEST_F(MainFrameTest, EventsOfADisabledHubAreDestroyed)
{
    frame = new TMainFrame(nullptr);
    postFromThreads(1, 3);
    hub.disable();
    EXPECT_TRUE(processUntil([this] { return destroyed == 3; }));
    EXPECT_EQ(recorder.received, 0);
    hub.post(new CountedEvent(131, destroyed), true, true);
    EXPECT_EQ(destroyed, 4);
}

}  // namespace

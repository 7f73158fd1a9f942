#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/event.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "support/scoped_global.h"

namespace {

using Calls = std::vector<std::string>;

// Writes "name:channel" into a shared journal for every event it receives and
// then runs an optional action (set handled, leave, post ...).
class Listener : public TEventListener {
public:
    Listener(std::string name, Calls& journal) : name(std::move(name)), journal(journal) {}

    void onEvent(TEvent* event) override
    {
        journal.push_back(name + ":" + std::to_string(event->channel));
        if (action) {
            action(event);
        }
    }

    std::string name;
    Calls& journal;
    std::function<void(TEvent*)> action;
};

// An event of its own group that counts its destruction and can turn invalid.
class TestEvent : public TEvent {
public:
    TestEvent(int channel, int group, int* destroyed = nullptr)
        : TEvent(channel), group(group), destroyed(destroyed)
    {
    }
    ~TestEvent() override
    {
        if (destroyed) {
            ++*destroyed;
        }
    }
    int getGroup() const override { return group; }
    bool isValid() const override { return valid; }

    int group;
    int* destroyed;
    bool valid = true;
};

class EventHubTest : public ::testing::Test {
protected:
    void SetUp() override { eventHub = hub.get(); }
    void TearDown() override
    {
        hub.reset();
        EXPECT_EQ(eventHub, nullptr);
    }

    std::unique_ptr<TEventHub> hub = std::make_unique<TEventHub>();
    Calls journal;
};

TEST(HubChannelGroups, TableBoundaries)
{
    const int cases[][2] = {{0, 0},   {1, 0},    {2, 1},    {5, 1},    {6, 3},    {8, 4},
                            {9, 26},  {12, 26},  {13, 14},  {16, 27},  {17, 5},   {33, 5},
                            {34, 6},  {35, 24},  {36, 25},  {37, 7},   {43, 7},   {44, 8},
                            {46, 9},  {47, 10},  {51, 11},  {57, 12},  {59, 13},  {60, 20},
                            {64, 15}, {66, 16},  {84, 16},  {85, 17},  {94, 17},  {95, 19},
                            {117, 19}, {118, 23}, {120, 21}, {127, 21}, {128, 22}, {138, 22},
                            {139, 28}, {140, 28}};
    for (const auto& c : cases) {
        EXPECT_EQ(hubChannelGroups[c[0]], c[1]) << "channel " << c[0];
    }
    for (int channel = 0; channel < hubChannelCount; ++channel) {
        EXPECT_NE(hubChannelGroups[channel], 2);
        EXPECT_NE(hubChannelGroups[channel], 18);
    }
}

TEST_F(EventHubTest, DeliveryOrderChannelOneThenChannelThenClass)
{
    Listener all("all", journal), second("second", journal), first("first", journal);
    Listener byClass("class", journal), other("other", journal);
    hubSubscribeToClass(&byClass, 7);
    hubSubscribe(&first, 40);
    hubSubscribe(&second, 40);
    hubSubscribe(&all, hubChannelAll);
    hubSubscribe(&other, 41);

    TestEvent event(40, 7);
    hub->post(&event);
    EXPECT_EQ(journal, (Calls{"all:40", "first:40", "second:40", "class:40"}));

    // Channel 1 itself and channel 0: no second stage.
    journal.clear();
    TestEvent onAll(hubChannelAll, 7);
    hub->post(&onAll);
    TestEvent onZero(0, 7);
    hub->post(&onZero);
    EXPECT_EQ(journal, (Calls{"all:1", "class:1", "all:0", "class:0"}));
}

TEST_F(EventHubTest, SubscriptionsAreNotDuplicated)
{
    Listener both("both", journal), twice("twice", journal);
    hubSubscribe(&both, hubChannelAll);
    hubSubscribe(&both, 50);
    hubSubscribe(&twice, 50);
    hubSubscribe(&twice, 50);

    TEvent event(50);
    hub->post(&event);
    EXPECT_EQ(journal, (Calls{"both:50", "both:50", "twice:50"}));

    // Leaving and coming back before the next compaction: one new entry.
    journal.clear();
    hub->unsubscribeAll(&twice);
    hubSubscribe(&twice, 50);
    hubSubscribe(&twice, 50);
    event.handled = false;
    hub->post(&event);
    hub->pump();
    hub->post(&event);
    EXPECT_EQ(journal, (Calls{"both:50", "both:50", "twice:50", "both:2", "both:50", "both:50",
                              "twice:50"}));
}

// Every editing session of a document subscribes: a hundred thousand
// listeners subscribe, half of them leave, and after the compaction those
// that stayed are still found (once each) when they subscribe again. A search
// of the whole list for every subscription made this take minutes.
TEST_F(EventHubTest, AHundredThousandListenersSubscribeLeaveAndComeBack)
{
    constexpr int listenerCount = 100000;
    constexpr int channel = 50;
    std::vector<int> received(listenerCount, 0);
    struct Counting : TEventListener {
        int* count = nullptr;
        void onEvent(TEvent*) override { ++*count; }
    };
    std::vector<Counting> listeners(listenerCount);
    for (int i = 0; i < listenerCount; i++) {
        listeners[i].count = &received[i];
        hubSubscribe(&listeners[i], channel);
        hubSubscribeToClass(&listeners[i], hubGroupPlain);
    }
    for (int i = 0; i < listenerCount; i += 2) hub->unsubscribeAll(&listeners[i]);
    hub->compact();
    for (int i = 0; i < listenerCount; i++) hubSubscribe(&listeners[i], channel);
    TEvent event(channel);
    hub->post(&event);
    for (int i = 0; i < listenerCount; i++) {
        // Those that stayed: the channel and the group; those that left: the channel only.
        ASSERT_EQ(received[i], i % 2 == 0 ? 1 : 2) << i;
    }
    for (Counting& listener : listeners) hub->unsubscribeAll(&listener);
}

// Each listener keeps where its entries stand; a compaction that moves them
// must move those records too, or leaving afterwards silences a neighbour and
// a second subscription duplicates the entry. A copy starts unsubscribed, and
// leaving one hub keeps the listener on another.
TEST_F(EventHubTest, ListenersFindTheirEntriesAfterCompactionsOnEveryHub)
{
    Listener first("first", journal), moved("moved", journal), last("last", journal);
    for (Listener* listener : {&first, &moved, &last}) {
        hubSubscribe(listener, 50);
        hubSubscribeToClass(listener, hubGroupPlain);
    }
    hub->unsubscribeAll(&first);
    hub->compact();  // moved and last now stand one place earlier
    hubSubscribe(&moved, 50);
    hub->unsubscribeAll(&last);
    hubSubscribe(&first, 50);
    TEvent event(50);
    hub->post(&event);
    EXPECT_EQ(journal, (Calls{"moved:50", "first:50", "moved:50"}));

    journal.clear();
    Listener copy(moved);
    copy.name = "copy";
    hub->unsubscribeAll(&copy);
    TEventHub other;
    other.subscribe(&moved, 50);
    other.subscribe(&copy, 50);
    hub->unsubscribeAll(&moved);
    event.handled = false;
    hub->post(&event);
    event.handled = false;
    other.post(&event);
    EXPECT_EQ(journal, (Calls{"first:50", "moved:50", "copy:50"}));
    other.unsubscribeAll(&moved);
    other.unsubscribeAll(&copy);
}

TEST_F(EventHubTest, GroupSubscriptionCoversTheGroupsChannels)
{
    Listener groupSeven("g7", journal);
    hubSubscribeGroup(&groupSeven, 7);
    for (int channel : {36, 37, 40, 43, 44}) {
        TEvent event(channel);
        hub->post(&event);
    }
    EXPECT_EQ(journal, (Calls{"g7:37", "g7:40", "g7:43"}));
}

TEST_F(EventHubTest, HandledFlagEndsTheDispatch)
{
    Listener all("all", journal), taker("taker", journal), later("later", journal);
    Listener byClass("class", journal);
    hubSubscribe(&all, hubChannelAll);
    hubSubscribe(&taker, 60);
    hubSubscribe(&later, 60);
    hubSubscribeToClass(&byClass, 20);
    taker.action = [](TEvent* event) { event->handled = true; };

    TestEvent event(60, 20);
    hub->post(&event);
    EXPECT_EQ(journal, (Calls{"all:60", "taker:60"}));

    // A listener of channel 1 that takes the event ends it before the channel.
    journal.clear();
    taker.action = nullptr;
    all.action = [](TEvent* event) { event->handled = true; };
    event.handled = false;
    hub->post(&event);
    EXPECT_EQ(journal, (Calls{"all:60"}));
}

TEST_F(EventHubTest, ListenersMaySubscribeLeaveAndPostDuringADispatch)
{
    auto doomed = std::make_unique<Listener>("doomed", journal);
    Listener killer("killer", journal), joiner("joiner", journal), poster("poster", journal);
    hubSubscribe(&killer, 70);
    hubSubscribe(doomed.get(), 70);
    hubSubscribe(&poster, 70);
    killer.action = [&](TEvent* event) {
        if (event->channel == 70) {
            doomed.reset();
            hubSubscribe(&joiner, 70);  // appended to the list being walked
        }
    };
    poster.action = [&](TEvent* event) {
        if (event->channel == 70) {
            TEvent nested(71);
            hub->post(&nested);
        }
    };
    hubSubscribe(&killer, 71);

    TEvent event(70);
    hub->post(&event);
    EXPECT_EQ(journal, (Calls{"killer:70", "poster:70", "killer:71", "joiner:70"}));

    // After the idle tick the lists are compacted; the survivors keep their order.
    hub->pump();
    journal.clear();
    event.handled = false;
    hub->post(&event);
    EXPECT_EQ(journal, (Calls{"killer:70", "poster:70", "killer:71", "joiner:70"}));
}

TEST_F(EventHubTest, DeferredEventsWaitForTheIdleTick)
{
    Listener idle("idle", journal), worker("worker", journal);
    hubSubscribe(&idle, hubChannelIdleTick);
    hubSubscribe(&worker, 80);
    hubSubscribe(&worker, 81);
    int destroyed = 0;
    EXPECT_TRUE(hub->post(new TestEvent(80, 16, &destroyed), true));
    auto* invalid = new TestEvent(81, 16, &destroyed);
    hub->post(invalid, true);
    hub->post(new TestEvent(81, 16, &destroyed), true);
    invalid->valid = false;
    EXPECT_TRUE(journal.empty());

    // An event deferred while the queue is processed waits for the next tick.
    worker.action = [&](TEvent* event) {
        if (event->channel == 80) {
            hub->post(new TestEvent(82, 16, &destroyed), true);
        }
    };
    hubSubscribe(&worker, 82);
    hub->pump();
    EXPECT_EQ(journal, (Calls{"idle:2", "worker:80", "worker:81"}));
    EXPECT_EQ(destroyed, 3);
    journal.clear();
    hub->pump();
    EXPECT_EQ(journal, (Calls{"idle:2", "worker:82"}));
    EXPECT_EQ(destroyed, 4);

    // Events still queued when the hub goes are destroyed without dispatch.
    journal.clear();
    hub->post(new TestEvent(80, 16, &destroyed), true);
    hub.reset();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(destroyed, 5);
}

TEST_F(EventHubTest, DisabledHubIgnoresEverything)
{
    auto listener = std::make_unique<Listener>("listener", journal);
    hubSubscribe(listener.get(), 90);
    hub->disable();
    EXPECT_FALSE(hub->isActive());

    Listener late("late", journal);
    hubSubscribe(&late, 90);
    int destroyed = 0;
    TestEvent immediate(90, 17, &destroyed);
    EXPECT_FALSE(hub->post(&immediate));
    EXPECT_FALSE(hub->post(new TestEvent(90, 17, &destroyed), true));
    EXPECT_FALSE(hub->post(new TestEvent(90, 17, &destroyed), true, true));
    hub->pump();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(destroyed, 2);
    // Leaving a disabled hub does not touch it.
    listener.reset();
}

TEST_F(EventHubTest, WrappersDoNothingWithoutAHub)
{
    Listener listener("listener", journal);
    {
        vornik::test::TScopedGlobal noHub(eventHub, nullptr);
        hubSubscribe(&listener, 90);
        hubSubscribeGroup(&listener, 17);
        hubSubscribeToClass(&listener, 17);
    }
    TestEvent event(90, 17);
    EXPECT_TRUE(hub->post(&event));
    EXPECT_FALSE(hub->post(nullptr));
    EXPECT_FALSE(hub->post(nullptr, true));
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventHubTest, UnsweptListsCannotBeSubscribed)
{
    // Channel 0 and groups 0 and 1 are never swept when a listener leaves, so a
    // subscription there would outlive its listener.
    {
        Listener gone("gone", journal);
        hub->subscribe(&gone, 0);
        hub->subscribeToClass(&gone, 0);
        hub->subscribeToClass(&gone, 1);
        hub->subscribe(&gone, hubChannelCount);
        hub->subscribeToClass(&gone, hubGroupCount);
    }
    TestEvent groupZero(0, 0);
    TestEvent groupOne(5, 1);
    TestEvent outOfRange(500, 99);
    hub->post(&groupZero);
    hub->post(&groupOne);
    hub->post(&outOfRange);
    EXPECT_TRUE(journal.empty());
}

// Stands in for the main frame: collects the events handed to it.
class Sink : public TThreadEventSink {
public:
    void queueThreadEvent(TEvent* event) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.emplace_back(event);
    }
    std::mutex mutex;
    std::vector<std::unique_ptr<TEvent>> events;
};

TEST_F(EventHubTest, CrossThreadPostsGoToTheRegisteredSink)
{
    Listener listener("listener", journal);
    hubSubscribe(&listener, 131);
    int destroyed = 0;
    EXPECT_FALSE(hub->post(new TestEvent(131, 22, &destroyed), true, true));
    EXPECT_EQ(destroyed, 1);  // no sink yet: dropped

    Sink sink;
    setThreadEventSink(&sink);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                hub->post(new TestEvent(131, 22, &destroyed), true, true);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_TRUE(hub->post(new TestEvent(131, 22, &destroyed), true, true));
    setThreadEventSink(nullptr);
    EXPECT_FALSE(hub->post(new TestEvent(131, 22, &destroyed), true, true));
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(sink.events.size(), 201u);
    EXPECT_TRUE(journal.empty());  // the hub never dispatches them itself
    sink.events.clear();
    EXPECT_EQ(destroyed, 203);
}

}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "base/env_man_event.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "base/option_event.h"
#include "support/scoped_global.h"

namespace {

struct Received {
    int group;
    int channel;
    int value;
};

// Records what arrives, reading the payload by the event's group as every
// listener of the system does.
class Recorder : public TEventListener {
public:
    void onEvent(TEvent* event) override
    {
        int value = -1;
        if (event->getGroup() == TOptionEvent::group) {
            value = static_cast<TOptionEvent*>(event)->option;
        } else if (event->getGroup() == TEnvManEvent::group) {
            value = static_cast<TEnvManEvent*>(event)->value;
        }
        received.push_back({event->getGroup(), event->channel, value});
    }

    std::vector<Received> received;
};

class NotificationEventsTest : public ::testing::Test {
protected:
    TEventHub hub;
    vornik::test::TScopedGlobal<TEventHub> useHub{eventHub, &hub};
};

TEST_F(NotificationEventsTest, OptionEventReachesSubscribersOfItsChannelGroup)
{
    Recorder byChannelGroup;
    Recorder byClass;
    hubSubscribeGroup(&byChannelGroup, TOptionEvent::group);
    hubSubscribeToClass(&byClass, TOptionEvent::group);

    TOptionEvent event(5);
    EXPECT_EQ(event.channel, hubChannelCommonOption);
    EXPECT_FALSE(event.handled);
    hub.post(&event);

    ASSERT_EQ(byChannelGroup.received.size(), 1u);
    EXPECT_EQ(byChannelGroup.received[0].group, 24);
    EXPECT_EQ(byChannelGroup.received[0].channel, 35);
    EXPECT_EQ(byChannelGroup.received[0].value, 5);
    ASSERT_EQ(byClass.received.size(), 1u);
    EXPECT_EQ(byClass.received[0].value, 5);
}

// The envMan notifications use four channels; a listener of the group must get
// every one of them, with the number posted on it, also when deferred.
TEST_F(NotificationEventsTest, EnvManEventsOnEachChannelOfTheGroup)
{
    Recorder listener;
    hubSubscribeGroup(&listener, TEnvManEvent::group);

    const int channels[] = {9, 10, 11, 12};
    for (int channel : channels) {
        TEnvManEvent event(channel, channel * 10);
        hub.post(&event);
    }
    hub.post(new TEnvManEvent(11, 5), true);  // the activation notification
    hub.pump();

    ASSERT_EQ(listener.received.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(listener.received[i].group, 26);
        EXPECT_EQ(listener.received[i].channel, channels[i]);
        EXPECT_EQ(listener.received[i].value, channels[i] * 10);
    }
    EXPECT_EQ(listener.received[4].channel, 11);
    EXPECT_EQ(listener.received[4].value, 5);
}

}  // namespace

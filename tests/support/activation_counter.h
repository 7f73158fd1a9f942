#pragma once
// TActivationCounter: counts the application's activation notices on the
// event hub, which redraw every window and offer the changed files.
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "base/hub_channel.h"

namespace vornik::test {

class TActivationCounter : public TEventListener {
public:
    TActivationCounter() { hubSubscribe(this, hubChannelAppActivated); }
    void onEvent(TEvent*) override { ++count; }
    int count = 0;
};

}  // namespace vornik::test

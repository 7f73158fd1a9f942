#pragma once
// Notifications of the event hub (event_hub.h). Every event class derives from
// TEvent, adds its payload and reports its group, which tells a listener how to
// read that payload.
#include <cstdint>

#include "base/hub_channel.h"

// Groups (event classes) 0..28.
constexpr int hubGroupCount = 29;
constexpr int hubGroupPlain = 2;  // the payload-less TEvent

class TEvent {
public:
    explicit TEvent(int channel = 0) : channel(channel) {}

    // The group of the event's class; 2 for the plain event.
    virtual int getGroup() const;
    virtual ~TEvent() = default;
    // Whether an event waiting in a queue still makes sense (for instance
    // because the object it concerns still exists); true for the plain event.
    virtual bool isValid() const;

    bool handled = false;  // set by a listener to end the current dispatch stage
    int32_t channel;       // 0..140
};

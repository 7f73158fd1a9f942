#pragma once
// TItemGroupEvent: the hub event of a group (group 7, channels 37 to 43). The
// group is not owned.
#include <cstdint>

#include "base/event.h"
#include "base/wide_string.h"

class TEditManagerSession;
class TItemGroup;

// The event group (class id) of the group events.
constexpr int itemGroupEventGroup = 7;

class TItemGroupEvent : public TEvent {
public:
    TItemGroupEvent(int channel, TItemGroup* group) : TEvent(channel), group(group) {}

    int getGroup() const override;
    // The session of the event's group; null without a group.
    TEditManagerSession* getSession() const;

    TItemGroup* group;
    TWideString name;         // channel 41: the old name
    uint32_t layerBits = 1;   // channel 42: the new mask
    bool allLayers = false;
};

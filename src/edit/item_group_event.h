#pragma once
// TItemGroupEvent: the hub event of a runtime group (group 7, channels 37 to
// 43). The group is not owned.
#include "base/event.h"

class TItemGroup;

// The group is being dissolved.
constexpr int hubChannelGroupDissolved = 38;
// The group manager retires the group.
constexpr int hubChannelGroupRetired = 43;

class TItemGroupEvent : public TEvent {
public:
    TItemGroupEvent(int channel, TItemGroup* group) : TEvent(channel), group(group) {}

    int getGroup() const override;

    TItemGroup* group;
};

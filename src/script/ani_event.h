#pragma once
// TAniEvent: the hub event of the animation channels (group 22, channels 128
// to 137) that the animation manager and the animations post: the animation
// it concerns, not owned. On the removal notice the animation still exists
// while the event is delivered; it goes right after.
#include "base/event.h"

class TAnimation;

// The event group of the animation events.
constexpr int aniEventGroup = 22;

class TAniEvent : public TEvent {
public:
    TAniEvent(int channel, TAnimation* animation) : TEvent(channel), animation(animation) {}

    int getGroup() const override;

    TAnimation* animation;   // null when the notice names none (no current animation)
};

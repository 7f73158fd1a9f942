#include "base/env_man_event.h"

TEnvManEvent::TEnvManEvent(int channel, int32_t value) : TEvent(channel), value(value) {}

int TEnvManEvent::getGroup() const
{
    return group;
}

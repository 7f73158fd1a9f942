/*
 * Ties the event to the common-option channel and reports its fixed group.
 */
#include "base/option_event.h"

TOptionEvent::TOptionEvent(int32_t option) : TEvent(hubChannelCommonOption), option(option) {}

int TOptionEvent::getGroup() const
{
    return group;
}

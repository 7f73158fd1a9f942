#pragma once
// TWorkPartEvent: the hub event of the work part and work colour notifications
// (group 20, channels 60 to 63). Work part and colour are not owned.
#include "base/event.h"

// The event class of the work part and work colour notifications.
constexpr int workPartEventGroup = 20;

class TLDrawColor;
class TWorkPart;

class TWorkPartEvent : public TEvent {
public:
    TWorkPartEvent(int channel, TWorkPart* workPart, TLDrawColor* colour, bool flag)
        : TEvent(channel), workPart(workPart), colour(colour), flag(flag) {}

    int getGroup() const override;

    TWorkPart* workPart;
    TLDrawColor* colour;
    bool flag;
};

#pragma once
// TWorkPartEvent: the hub event of the work part and work colour notifications
// (group 20, channels 60 to 63). Work part and colour are not owned.
#include "base/event.h"

class TLDrawColor;
class TWorkPart;

// The work part changed: the new work part and the caller's flag.
constexpr int hubChannelWorkPart = 60;
// The work colour changed: the new colour, flag clear.
constexpr int hubChannelWorkColor = 61;
// A part was used: its descriptor and the colour it was used with.
constexpr int hubChannelPartUsed = 62;
// A colour was applied to lines.
constexpr int hubChannelColorUsed = 63;

class TWorkPartEvent : public TEvent {
public:
    TWorkPartEvent(int channel, TWorkPart* workPart, TLDrawColor* colour, bool flag)
        : TEvent(channel), workPart(workPart), colour(colour), flag(flag) {}

    int getGroup() const override;

    TWorkPart* workPart;
    TLDrawColor* colour;
    bool flag;
};

#pragma once
// The part bin's hub notifications (channels 51 to 59) and their three event
// classes. Every pointer of a payload is not owned; the events are posted
// immediately, on the poster's stack.
#include "base/event.h"

class TLDSubFile;
class TPartBinGroup;
class TPartBinView;
struct TPartBinUseRec;

constexpr int partBinEventGroup = 11;
constexpr int partBinWinEventGroup = 12;
constexpr int partBinGroupEventGroup = 13;

// The window switches a channel 57 notification names; the two countdown
// switches share one.
enum TPartBinIndication : int { pbiUnofficial = 1, pbiTemplate = 2, pbiHelp = 3, pbiCountdown = 4 };

// What a favourites or history notification did.
enum TPartBinUseAction : int { pbuaNone = 0, pbuaCleared = 1, pbuaAdded = 2, pbuaRemoved = 3 };

class TPartBinEvent : public TEvent {
public:
    explicit TPartBinEvent(int channel, int action = pbuaNone, TPartBinUseRec* useRec = nullptr,
                           TLDSubFile* subFile = nullptr)
        : TEvent(channel), action(action), useRec(useRec), subFile(subFile) {}

    int getGroup() const override;

    int action;
    TPartBinUseRec* useRec;
    TLDSubFile* subFile;
};

class TPartBinWinEvent : public TEvent {
public:
    TPartBinWinEvent(int channel, TPartBinView* view, int detail) : TEvent(channel), view(view), detail(detail) {}

    int getGroup() const override;

    TPartBinView* view;
    int detail;
};

class TPartBinGroupEvent : public TEvent {
public:
    TPartBinGroupEvent(int channel, TPartBinGroup* group) : TEvent(channel), group(group) {}

    int getGroup() const override;

    TPartBinGroup* group;
};

#pragma once
// TColorBinEvent: the hub event of the colour bin's notifications (group 10,
// channels 47 to 50). Always posted immediately; the record and the group it
// names are not owned.
#include "base/event.h"

class TColorBinGroup;
class TColorBinUseRec;

constexpr int colorBinEventGroup = 10;

// What happened to a favourites or history list.
enum TColorBinEventAction : int { cbeaNone = 0, cbeaCleared = 1, cbeaAdded = 2, cbeaRemoved = 3 };

// The code an event names when it names no removed colour.
constexpr int colorBinNoCode = 16;

class TColorBinEvent : public TEvent {
public:
    TColorBinEvent(int channel, int action, TColorBinUseRec* useRec = nullptr, int colorCode = colorBinNoCode,
                   TColorBinGroup* group = nullptr)
        : TEvent(channel), action(action), useRec(useRec), colorCode(colorCode), group(group)
    {
    }

    int getGroup() const override;

    int action;                 // TColorBinEventAction
    TColorBinUseRec* useRec;    // with cbeaAdded: the new or used record
    int colorCode;              // with cbeaRemoved: the removed colour's code
    TColorBinGroup* group;      // channel 49: the group that changed
};

#pragma once
// TSrcWinEvent: the hub event of the source windows (group 23): channel 118
// the active source window changed (first: the one before, second: the new
// one, code: the active window kind), channel 119 a window's setting changed
// (first and second: the window, code: the setting). Windows are not owned.
#include "base/event.h"

class TSrcWin;

// The window kind the active source window event carries.
constexpr int srcWinEventKind = 6;

// The setting codes of channel 119.
enum TSrcWinOptionCode : int {
    swoTextFormat = 0, swoSyncHotLines = 1, swoFollowSel = 2, swoShowCurStep = 3, swoFollowStep = 4,
    swoScroll2Shadow = 5
};

class TSrcWinEvent : public TEvent {
public:
    TSrcWinEvent(int channel, TSrcWin* first, TSrcWin* second, int code)
        : TEvent(channel), first(first), second(second), code(code) {}
    int getGroup() const override;

    TSrcWin* first;
    TSrcWin* second;
    int code;
};

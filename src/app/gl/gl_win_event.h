#pragma once
// TGLWinEvent: a notification about two OpenGL-drawn windows: the pointer
// went from the first to the second (either may be null), an object drag
// started over the second, or an object was dropped on the second.
#include "base/event.h"

class TGLWin;

class TGLWinEvent : public TEvent {
public:
    static constexpr int group = 14;

    TGLWinEvent(int channel, TGLWin* first, TGLWin* second) : TEvent(channel), first(first), second(second) {}

    int getGroup() const override;

    TGLWin* first;
    TGLWin* second;
};

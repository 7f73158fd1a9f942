#pragma once
// TGLWinEvent: a notification about two OpenGL-drawn windows: the pointer
// went from the first to the second (either may be null), an object drag
// started over the second, or an object was dropped on the second.
#include "base/event.h"

class TGLWin;

// The window under the pointer changed: first the old one, second the new one.
constexpr int hubChannelHotWinChanged = 13;
// An object drag started; second is the window under the pointer.
constexpr int hubChannelDragStarted = 14;
// A dragged object was dropped; second is the window that took it.
constexpr int hubChannelDragDropped = 15;

class TGLWinEvent : public TEvent {
public:
    static constexpr int group = 14;

    TGLWinEvent(int channel, TGLWin* first, TGLWin* second) : TEvent(channel), first(first), second(second) {}

    int getGroup() const override;

    TGLWin* first;
    TGLWin* second;
};

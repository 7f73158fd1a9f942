#include "app/gl/x_input_waiting.h"

#include <GL/glew.h>
// After GLEW, which stands in for GL/gl.h.
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/extensions/XI2.h>

namespace {

struct TQueueScan {
    int inputExtension;
    bool movesToo;
    bool found = false;
};

bool isAwaited(const XEvent& event, const TQueueScan& scan)
{
    // A window manager's message is a close asked for, or a ping that tells
    // it whether the program still answers.
    if (event.type == KeyPress || event.type == ButtonPress || event.type == ClientMessage) return true;
    if (event.type == MotionNotify) return scan.movesToo;
    // The toolkit takes its keys, buttons and moves as XInput 2 events; their
    // type is known before their data is fetched.
    if (event.type != GenericEvent || event.xcookie.extension != scan.inputExtension) return false;
    const int kind = event.xcookie.evtype;
    if (kind == XI_Motion || kind == XI_TouchUpdate) return scan.movesToo;
    return kind == XI_KeyPress || kind == XI_ButtonPress || kind == XI_TouchBegin;
}

// Called for each queued event; takes none of them.
Bool noteAwaited(Display*, XEvent* event, XPointer scanned)
{
    auto* scan = reinterpret_cast<TQueueScan*>(scanned);
    if (isAwaited(*event, *scan)) scan->found = true;
    return False;
}

}  // namespace

bool TXInputWaiting::operator()(bool movesToo)
{
    Display* display = glXGetCurrentDisplay();
    if (!display) return false;
    if (inputExtension < 0) {
        int firstEvent = 0;
        int firstError = 0;
        if (!XQueryExtension(display, "XInputExtension", &inputExtension, &firstEvent, &firstError)) {
            inputExtension = 0;
        }
    }
    // Reads what reached the connection without waiting for more.
    if (XEventsQueued(display, QueuedAfterReading) == 0) return false;
    TQueueScan scan{inputExtension, movesToo};
    XEvent unused;
    XCheckIfEvent(display, &unused, noteAwaited, reinterpret_cast<XPointer>(&scan));
    return scan.found;
}

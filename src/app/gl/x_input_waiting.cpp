#include "app/gl/x_input_waiting.h"

#include <GL/glew.h>
// After GLEW, which stands in for GL/gl.h.
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/extensions/XI2.h>

namespace {

struct TQueueScan {
    int inputExtension;
    bool pressFound = false;
};

bool isPress(const XEvent& event, int inputExtension)
{
    if (event.type == KeyPress || event.type == ButtonPress) return true;
    // The toolkit takes its keys and buttons as XInput 2 events; their type
    // is known before their data is fetched.
    if (event.type != GenericEvent || event.xcookie.extension != inputExtension) return false;
    const int kind = event.xcookie.evtype;
    return kind == XI_KeyPress || kind == XI_ButtonPress || kind == XI_TouchBegin;
}

// Called for each queued event; takes none of them.
Bool notePress(Display*, XEvent* event, XPointer scanned)
{
    auto* scan = reinterpret_cast<TQueueScan*>(scanned);
    if (isPress(*event, scan->inputExtension)) scan->pressFound = true;
    return False;
}

}  // namespace

bool TXInputWaiting::operator()()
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
    TQueueScan scan{inputExtension};
    XEvent unused;
    XCheckIfEvent(display, &unused, notePress, reinterpret_cast<XPointer>(&scan));
    return scan.pressFound;
}

#pragma once
// A plain window of another client on the shared X display, in the top-left
// corner away from the program under test, that takes the keyboard focus the
// way a click on another program's window does: the program loses the focus
// and is activated again when it gets the focus back.
// Its macros (None, Bool, Status ...) reach every header included after it.
#include <X11/Xlib.h>

namespace vornik::test {

class TOtherWindow {
public:
    TOtherWindow()
    {
        display = XOpenDisplay(nullptr);
        if (!display) return;
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, size, size, 0, 0, 0);
        XSelectInput(display, window, StructureNotifyMask);
        XMapWindow(display, window);
        // The focus can be given to a window only once it is on screen.
        XEvent event;
        do {
            XNextEvent(display, &event);
        } while (event.type != MapNotify);
    }
    ~TOtherWindow()
    {
        if (!display) return;
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }
    TOtherWindow(const TOtherWindow&) = delete;
    TOtherWindow& operator=(const TOtherWindow&) = delete;

    bool isOpen() const { return display != nullptr; }

    // Takes the keyboard focus; true once the server says it has it.
    bool takeFocus()
    {
        if (!display) return false;
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XSync(display, False);
        Window focused = 0;
        int revert = 0;
        XGetInputFocus(display, &focused, &revert);
        return focused == window;
    }

private:
    static constexpr unsigned size = 100;
    Display* display = nullptr;
    Window window = 0;
};

}  // namespace vornik::test

#pragma once
// Whether a running program's event loop answers: a window manager's ping
// (_NET_WM_PING) sent to its main window, which the toolkit answers from the
// loop that serves all its input and drawing, by sending the message back to
// the root window. A program busy on its main thread, or stuck there, answers
// only once it comes back to its loop; a modal dialog's loop answers as well,
// as the program still takes input there.
#include <poll.h>

#include <chrono>

// Last: its macros (None, Bool, Status ...) would reach the headers above.
#include <X11/Xlib.h>

namespace vornik::test {

class TProgramPing {
public:
    explicit TProgramPing(unsigned long window) : window(window)
    {
        display = XOpenDisplay(nullptr);
        if (!display) return;
        // The answer goes to the root window for its structure's listeners,
        // which are told of every window's moves as well; those are read and
        // dropped.
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        protocols = XInternAtom(display, "WM_PROTOCOLS", False);
        ping = XInternAtom(display, "_NET_WM_PING", False);
    }
    ~TProgramPing()
    {
        if (display) XCloseDisplay(display);
    }
    TProgramPing(const TProgramPing&) = delete;
    TProgramPing& operator=(const TProgramPing&) = delete;

    // Whether the answer to a new ping came within the limit. A stall of
    // the machine does not count against it: when a short wait for the
    // answer took much longer than asked, the program stood still as long
    // as this process did, and the limit grows by as much.
    bool answers(std::chrono::milliseconds limit)
    {
        if (!display) return false;
        const long stamp = ++sent;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(ping);
        event.xclient.data.l[1] = stamp;
        event.xclient.data.l[2] = static_cast<long>(window);
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            while (XPending(display) > 0) {
                XNextEvent(display, &event);
                if (isAnswer(event, stamp)) return true;
            }
            const auto before = std::chrono::steady_clock::now();
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, int(pollSlice.count()));
            const auto overrun = std::chrono::steady_clock::now() - before - pollSlice;
            if (overrun > stall) deadline += overrun;
        }
        return false;
    }

private:
    bool isAnswer(const XEvent& event, long stamp) const
    {
        return event.type == ClientMessage && event.xclient.message_type == protocols &&
               static_cast<Atom>(event.xclient.data.l[0]) == ping && event.xclient.data.l[1] == stamp;
    }

    static constexpr std::chrono::milliseconds pollSlice{50};
    static constexpr std::chrono::milliseconds stall{250};
    Display* display = nullptr;
    unsigned long window = 0;
    Atom protocols = 0;
    Atom ping = 0;
    long sent = 0;
};

}  // namespace vornik::test

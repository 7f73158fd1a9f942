#pragma once
// A virtual X server of the test program's own.
//
// Tests that drive the real program send pointer and key input, read the
// clipboard and move the focus. On a display shared with other tests, that
// input goes to whichever window has the focus, so such tests could only run
// one at a time. With a display each, they run side by side.
#include <sys/types.h>

namespace vornik::test {

class TOwnDisplay {
public:
    // Starts Xvfb on the first free display number and points DISPLAY at it,
    // for this process and every program it starts. Without Xvfb, or when it
    // does not come up, DISPLAY stays as it was.
    TOwnDisplay();
    // Ends the server.
    ~TOwnDisplay();
    TOwnDisplay(const TOwnDisplay&) = delete;
    TOwnDisplay& operator=(const TOwnDisplay&) = delete;

    bool isRunning() const { return server > 0; }

private:
    pid_t server = -1;
};

}  // namespace vornik::test

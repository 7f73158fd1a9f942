#include "support/own_display.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vornik::test {

namespace {

// The screen the real program's tests were written for.
const char* const screenSize = "1280x1024x24";

// Reads the display number Xvfb writes once it accepts connections; empty when
// it ended first.
std::string readDisplayNumber(int fd)
{
    std::string number;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n') number += c;
    return number;
}

}  // namespace

TOwnDisplay::TOwnDisplay()
{
    int ready[2];
    if (pipe(ready) != 0) return;
    const std::string fd = std::to_string(ready[1]);
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        // Xvfb's own messages stay out of the test's output.
        if (!std::freopen("/dev/null", "w", stderr)) _exit(1);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screenSize, "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(1);
    }
    close(ready[1]);
    const std::string number = child > 0 ? readDisplayNumber(ready[0]) : std::string();
    close(ready[0]);
    if (number.empty()) {
        if (child > 0) waitpid(child, nullptr, 0);
        return;
    }
    server = child;
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

TOwnDisplay::~TOwnDisplay()
{
    if (server <= 0) return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

}  // namespace vornik::test

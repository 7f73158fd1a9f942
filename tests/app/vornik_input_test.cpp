// The real program under real pointer input from the X server: a button
// pressed over the colour bin and released over the part bin leaves the
// release with the colour bin, and the divider of the default layout dragged
// from x 275 to x 375 is written back to main.cfg when the program is closed
// the way a window manager closes it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/test_data.h"

// Last: its macros (None, Bool, Status ...) would reach the headers above.
#include <X11/Xlib.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The output of a shell command.
std::string commandOutput(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
    return out;
}

bool xdotool(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

// Waits (at most a minute) until the condition holds.
bool waitFor(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// The program running under a scratch home, its dialogs answered "cancel".
class TRunningProgram {
public:
    explicit TRunningProgram(const fs::path& home) : home(home)
    {
        // The environment is made before the fork: the child only execs.
        std::vector<std::string> settings{"HOME=" + home.string(), "VORNIK_DIALOG_ANSWERS=/dev/null"};
        for (char** variable = environ; *variable; ++variable) {
            if (std::strncmp(*variable, "HOME=", 5) != 0) settings.emplace_back(*variable);
        }
        std::vector<char*> envp;
        for (std::string& setting : settings) envp.push_back(setting.data());
        envp.push_back(nullptr);
        const std::string output = (home / "output.txt").string();
        char* argv[] = {const_cast<char*>(VORNIK_PROGRAM), nullptr};
        pid = fork();
        if (pid == 0) {
            if (!std::freopen(output.c_str(), "w", stdout) || !std::freopen(output.c_str(), "a", stderr)) _exit(1);
            execve(VORNIK_PROGRAM, argv, envp.data());
            _exit(1);
        }
    }
    ~TRunningProgram()
    {
        if (pid > 0 && !ended) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    TRunningProgram(const TRunningProgram&) = delete;
    TRunningProgram& operator=(const TRunningProgram&) = delete;

    // The main window once it is on screen and its canvas takes input; 0
    // when it did not come.
    unsigned long waitForWindow()
    {
        const std::string found = commandOutput("timeout 60 xdotool search --sync --onlyvisible --pid " +
                                                std::to_string(pid) + " 2>/dev/null | head -1");
        window = std::strtoul(found.c_str(), nullptr, 10);
        if (window == 0) return 0;
        // Input is taken once OpenGL runs.
        if (!waitFor([this] { return log().find("Initializing render manager | done") != std::string::npos; })) {
            return 0;
        }
        const std::string geometry = commandOutput("xdotool getwindowgeometry --shell " + std::to_string(window));
        std::sscanf(geometry.c_str() + geometry.find("X="), "X=%d", &left);
        std::sscanf(geometry.c_str() + geometry.find("Y="), "Y=%d", &top);
        // Without a window manager the keyboard focus is given by hand.
        xdotool("windowfocus --sync " + std::to_string(window));
        return window;
    }

    // A pointer move to the canvas point (x, y from the canvas's top-left
    // corner), then the button actions given.
    bool pointer(int x, int y, const std::string& actions = std::string())
    {
        return xdotool("mousemove --sync " + std::to_string(left + x) + " " + std::to_string(top + y) + " " +
                       actions);
    }

    // Asks the main window to close as a window manager does and waits for
    // the program to end; its exit status.
    int close()
    {
        Display* display = XOpenDisplay(nullptr);
        if (!display) return -1;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
        XCloseDisplay(display);
        int status = 0;
        if (waitpid(pid, &status, 0) != pid) return -1;
        ended = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The text of the run's log file.
    std::string log() const
    {
        const fs::path logs = home / ".vornik" / "logs";
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(logs, error)) return readText(entry.path());
        return {};
    }

    fs::path home;
    pid_t pid = -1;
    bool ended = false;
    unsigned long window = 0;
    int left = 0;
    int top = 0;
};

TEST(VornikInput, APressKeepsThePointerAndADraggedDividerIsSaved)
{
    vornik::test::TempDir home;
    TRunningProgram program(home.path());
    ASSERT_NE(program.waitForWindow(), 0u) << readText(home.path() / "output.txt");

    // The default layout below the 34-pixel menu bar: the colour bin takes the
    // first 250 rows of the left column (y 34 to 284), the part bin the rest,
    // the edit area lies right of x 275.
    ASSERT_TRUE(program.pointer(100, 100, "mousedown 1"));
    ASSERT_TRUE(program.pointer(100, 400, "mouseup 1"));
    const char* const captured =
        "Pointer released over \"partBin\", the release went to \"colBin\" where it was pressed.";
    EXPECT_TRUE(waitFor([&] { return program.log().find(captured) != std::string::npos; }));

    // The start menu, centred in the canvas while no model is open, covers the
    // divider's middle: the divider is taken above it.
    const int dividerY = 120;
    ASSERT_TRUE(program.pointer(275, dividerY, "mousedown 1"));
    for (int x = 295; x <= 375; x += 20) ASSERT_TRUE(program.pointer(x, dividerY));
    ASSERT_TRUE(program.pointer(375, dividerY, "mouseup 1"));

    ASSERT_EQ(program.close(), 0) << readText(home.path() / "output.txt");
    const std::string config = readText(home.path() / ".vornik" / "main.cfg");
    const size_t layout = config.find("\nmainLayout=");
    ASSERT_NE(layout, std::string::npos) << config;
    EXPECT_EQ(config.compare(layout + std::strlen("\nmainLayout="), 8, "[ver 375"), 0)
        << config.substr(layout, 80);
}

}  // namespace

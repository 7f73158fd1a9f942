#pragma once
// The real vornik program run under a scratch home on the shared X display,
// driven by real pointer input from xdotool and watched through its log. The
// program is named by VORNIK_PROGRAM, which the test program defines.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/images/png_writer.h"
#include "support/byte_files.h"
#include "support/shader_cache_seed.h"

// Last: the X headers' macros (None, Bool, Status ...) would reach the headers above.
#include "support/window_picture.h"

extern char** environ;

namespace vornik::test {

// The output of a shell command.
inline std::string commandOutput(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
    return out;
}

inline bool xdotool(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

// Waits (at most the limit, a minute unless told) until the condition holds.
// A stall of the machine does not count against the limit: when a short
// sleep between two looks took seconds, the program stood still as long as
// the test did, and the wait is longer by as much.
inline bool waitFor(const std::function<bool()>& condition,
                    std::chrono::steady_clock::duration limit = std::chrono::minutes(1))
{
    constexpr std::chrono::milliseconds pollPause{50};
    constexpr std::chrono::seconds stall{2};
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        const auto before = std::chrono::steady_clock::now();
        if (before > deadline) return false;
        std::this_thread::sleep_for(pollPause);
        const auto overrun = std::chrono::steady_clock::now() - before - pollPause;
        if (overrun > stall) deadline += overrun;
    }
    return true;
}

// Writes the picture as a PNG file; false when it is empty or could not be
// written.
inline bool savePicture(const TWindowPicture& shown, const std::filesystem::path& path)
{
    if (shown.pixels.empty()) return false;
    std::vector<uint8_t> rgb;
    rgb.reserve(shown.pixels.size() * 3);
    for (unsigned long pixel : shown.pixels) {
        for (int shift : {16, 8, 0}) rgb.push_back(static_cast<uint8_t>(pixel >> shift));
    }
    return savePNGFile(path.string(), shown.width, shown.height, rgb.data(), nullptr);
}

// The program running under a scratch home, its dialogs answered from a
// file of scripted answers ("cancel" to every one by default).
class TRunningProgram {
public:
    // arguments: the program's command line arguments; answers: the file of
    // scripted dialog answers.
    explicit TRunningProgram(const std::filesystem::path& home, const std::vector<std::string>& arguments = {},
                             const std::filesystem::path& answers = "/dev/null")
        : home(home)
    {
        // The logs of earlier runs in the same home stay beside this run's.
        std::error_code error;
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(logFolder(), error)) {
            earlierLogs.push_back(entry.path());
        }
        // The environment is made before the fork: the child only execs.
        // The caches (Mesa's compiled shaders) lie in the home too, as a
        // user's do: Mesa reads the home from the password file, not from
        // HOME.
        seedShaderCache(cacheFolder());
        std::vector<std::string> settings{"HOME=" + home.string(), "VORNIK_DIALOG_ANSWERS=" + answers.string(),
                                          "XDG_CACHE_HOME=" + cacheFolder().string()};
        for (char** variable = environ; *variable; ++variable) {
            const std::string_view setting(*variable);
            if (!setting.starts_with("HOME=") && !setting.starts_with("VORNIK_DIALOG_ANSWERS=") &&
                !setting.starts_with("XDG_CACHE_HOME=")) {
                settings.emplace_back(setting);
            }
        }
        std::vector<char*> envp;
        for (std::string& setting : settings) envp.push_back(setting.data());
        envp.push_back(nullptr);
        const std::string output = (home / "output.txt").string();
        std::vector<std::string> words{VORNIK_PROGRAM};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        pid = fork();
        if (pid == 0) {
            if (!std::freopen(output.c_str(), "w", stdout) || !std::freopen(output.c_str(), "a", stderr)) _exit(1);
            execve(VORNIK_PROGRAM, argv.data(), envp.data());
            _exit(1);
        }
    }
    ~TRunningProgram()
    {
        if (pid > 0 && !ended) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        keepShaderCache(cacheFolder());
    }
    TRunningProgram(const TRunningProgram&) = delete;
    TRunningProgram& operator=(const TRunningProgram&) = delete;

    // The main window once it is on screen and its canvas takes input; 0
    // when it did not come.
    unsigned long waitForWindow()
    {
        // Input is taken once OpenGL runs. The splash window of the same
        // process is gone by then, so the search below cannot find it.
        if (!waitFor([this] { return logHas("Initializing render manager | done"); })) {
            reportStall("OpenGL did not start");
            return 0;
        }
        const std::string found = commandOutput("timeout 60 xdotool search --sync --onlyvisible --pid " +
                                                std::to_string(pid) + " 2>/dev/null | head -1");
        window = std::strtoul(found.c_str(), nullptr, 10);
        if (window == 0) {
            reportStall("no window of the program came on screen");
            return 0;
        }
        const std::string geometry = commandOutput("xdotool getwindowgeometry --shell " + std::to_string(window));
        if (std::sscanf(geometry.c_str(), "WINDOW=%*u X=%d Y=%d", &left, &top) != 2) return 0;
        // Without a window manager the keyboard focus is given by hand.
        if (!xdotool("windowfocus --sync " + std::to_string(window))) return 0;
        return window;
    }

    // Writes why the program is not where the test waits for it, with what
    // each of its threads is doing and the end of its log, for the failure the
    // test then reports. The main thread comes first: a report cut short
    // still shows where the program's events stand.
    void reportStall(const std::string& what) const
    {
        const std::string log = this->log();
        const size_t tail = log.size() > stallLogTail ? log.size() - stallLogTail : 0;
        const std::string threads = commandOutput("timeout 60 gdb -p " + std::to_string(pid) +
                                                  " -batch -ex 'set print frame-arguments none' -ex 'thread apply all bt 20' 2>&1 | grep -E '^(Thread|#)'");
        // gdb names the main thread "Thread 1 (...)"; its frames run to the
        // next thread's line.
        const size_t mainBegin = threads.find("Thread 1 (");
        const size_t next = mainBegin == std::string::npos ? mainBegin : threads.find("\nThread ", mainBegin);
        const std::string mainThread = mainBegin == std::string::npos
                                           ? std::string()
                                           : threads.substr(mainBegin, next == std::string::npos ? next : next + 1 - mainBegin);
        const std::string windows = commandOutput("for w in $(timeout 10 xdotool search --pid " + std::to_string(pid) +
                                                  "); do xdotool getwindowname $w getwindowgeometry $w; done 2>&1");
        std::fprintf(stderr, "%s.\nIts main thread:\n%s\nThe end of its log:\n%s\nIts windows, shown or not:\n%s\nIts threads:\n%s\n",
                     what.c_str(), mainThread.c_str(), log.substr(tail).c_str(), windows.c_str(), threads.c_str());
    }

    // A pointer move to the canvas point (x, y from the canvas's top-left
    // corner), then the button actions given.
    bool pointer(int x, int y, const std::string& actions = std::string())
    {
        const int screenX = left + x;
        const int screenY = top + y;
        // A synchronised move to where the pointer already is waits for a
        // motion that never comes, about 15 seconds, before the actions run.
        if (pointerIsAt(screenX, screenY)) return actions.empty() || xdotool(actions);
        return xdotool("mousemove --sync " + std::to_string(screenX) + " " + std::to_string(screenY) + " " + actions);
    }

    // pointer, then a pause: the canvas hands moves over on its input
    // timer, while a press or release goes at once, so a press right after a
    // move would come before the move.
    bool pointerThenPause(int x, int y, const std::string& actions = std::string())
    {
        constexpr std::chrono::milliseconds inputTimerPause{300};
        const bool done = pointer(x, y, actions);
        std::this_thread::sleep_for(inputTimerPause);
        return done;
    }

    // A drag with the left button from one canvas point to another: pressed
    // at the first, moved in steps along the second's row and let go there,
    // each move waiting for the input timer.
    bool dragAlongRow(int fromX, int fromY, int toX, int toY, int steps)
    {
        if (!pointerThenPause(fromX, fromY, "mousedown 1")) return false;
        for (int step = 1; step <= steps; step++) {
            if (!pointerThenPause(fromX + (toX - fromX) * step / steps, toY)) return false;
        }
        return pointerThenPause(toX, toY, "mouseup 1");
    }

    // Whether the pointer is at the screen point.
    static bool pointerIsAt(int screenX, int screenY)
    {
        const std::string where = commandOutput("xdotool getmouselocation --shell");
        const size_t xAt = where.find("X=");
        const size_t yAt = where.find("Y=");
        if (xAt == std::string::npos || yAt == std::string::npos) return false;
        return std::atoi(where.c_str() + xAt + 2) == screenX && std::atoi(where.c_str() + yAt + 2) == screenY;
    }

    // The main window's picture; empty when the server has none.
    TWindowPicture picture() const
    {
        TWindowPicture picture;
        takePicture(picture);
        return picture;
    }

    // The same into a picture whose pixels are kept from an earlier one of the
    // same size: a test that waits for a settled picture takes several a
    // second, and a fresh block of that size is fresh memory each time under
    // the sanitizers (its pages were half of the test program's time).
    void takePicture(TWindowPicture& picture) const { takeWindowPicture(window, picture); }

    // The processor time all the program's threads have used so far, in
    // clock ticks; -1 once it has gone.
    long cpuTicks() const
    {
        // The fields after the command name start with the state; the user
        // and system times are the 12th and 13th.
        std::istringstream fields(fieldsAfterName("/proc/" + std::to_string(pid) + "/stat"));
        std::string skipped;
        for (int field = 0; field < userTimeField; field++) fields >> skipped;
        long user = 0;
        long system = 0;
        return fields >> user >> system ? user + system : -1;
    }

    // True while one of the program's threads is running or waits for a
    // processor: on a machine busier than it has processors, a program that
    // has not drawn yet uses little time only because it does not get any.
    bool anyThreadRunnable() const
    {
        std::error_code error;
        const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
        for (const std::filesystem::directory_entry& task : std::filesystem::directory_iterator(tasks, error)) {
            if (fieldsAfterName(task.path() / "stat").starts_with(" R")) return true;
        }
        return false;
    }

    // The fields of a process's or thread's stat file after its command
    // name, which sits in parentheses and may hold spaces; empty once the
    // process has gone.
    static std::string fieldsAfterName(const std::filesystem::path& statFile)
    {
        const std::string stat = readBytes(statFile);
        const size_t nameEnd = stat.rfind(')');
        return nameEnd == std::string::npos ? std::string() : stat.substr(nameEnd + 1);
    }

    // The picture once the program has done what its input asked: it stays
    // the same over a pause in which the program hardly used the processor
    // and at whose end none of its threads waits to run
    // (a frame of a large model takes longer than the pause under the
    // sanitizers, and meanwhile the old frame stays on screen), and it passes
    // the check, when one is given. The last picture when that does not come
    // within the limit.
    TWindowPicture settledPicture(const std::function<bool(const TWindowPicture&)>& shows = {},
                                  std::chrono::steady_clock::duration limit = std::chrono::minutes(1)) const
    {
        const long ticksPerSecond = sysconf(_SC_CLK_TCK);
        const long busyTicks = ticksPerSecond * settlePause.count() / busyShare / 1000;
        TWindowPicture last = picture();
        TWindowPicture next;
        long ticks = cpuTicks();
        waitFor(
            [&] {
                std::this_thread::sleep_for(settlePause);
                takePicture(next);
                const long nextTicks = cpuTicks();
                const bool idle = nextTicks >= 0 && nextTicks - ticks < busyTicks && !anyThreadRunnable();
                const bool same = !next.pixels.empty() && next.pixels == last.pixels;
                std::swap(last, next);
                ticks = nextTicks;
                return idle && same && (!shows || shows(last));
            },
            limit);
        return last;
    }

    // Where the window, the pointer and the keyboard focus are now, for a
    // failure message when input seems not to arrive.
    std::string describeScreen() const
    {
        return "window " + std::to_string(window) + " taken at " + std::to_string(left) + ", " +
               std::to_string(top) + "; now:\n" +
               commandOutput("xdotool getwindowgeometry " + std::to_string(window) +
                             " getmouselocation getwindowfocus 2>&1");
    }

    // Asks the main window to close as a window manager does and waits for
    // the program to end; its exit status. A program that has not ended a
    // minute later is killed (status -1): a test never waits for ever. A
    // program that did not end cleanly has its threads, its log's end or its
    // own output written out for the test's failure.
    int close()
    {
        int status = 0;
        pid_t result = 0;
        if (requestClose()) {
            waitFor([&] {
                result = waitpid(pid, &status, WNOHANG);
                return result != 0;
            });
        }
        if (result == 0) {
            reportStall("the program did not end within a minute of its window's close");
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        ended = true;
        if (result != pid) return -1;
        const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (exitStatus != 0) reportEnd(status);
        return exitStatus;
    }

    // Writes how the program ended, and the end of what it wrote on its
    // standard output and error (a sanitizer's report goes there).
    void reportEnd(int status) const
    {
        const std::string how = WIFSIGNALED(status) ? "was ended by signal " + std::to_string(WTERMSIG(status))
                                                     : "ended with status " + std::to_string(WEXITSTATUS(status));
        const std::string output = readBytes(home / "output.txt");
        const size_t tail = output.size() > stallLogTail ? output.size() - stallLogTail : 0;
        std::fprintf(stderr, "The program %s. The end of its output:\n%s\n", how.c_str(), output.substr(tail).c_str());
    }

    // One close request to the main window; false without a display.
    bool requestClose() const { return requestCloseOf(window); }

    // One close request to a window of the display, as a window manager's
    // close button sends it; false without a display.
    static bool requestCloseOf(unsigned long window)
    {
        Display* display = XOpenDisplay(nullptr);
        if (!display) return false;
        // A window that is gone already is no reason to stop the test.
        const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XSync(display, False);
        XSetErrorHandler(previous);
        XCloseDisplay(display);
        return true;
    }

    // Saves what the main window shows as a PNG file named name in the folder
    // VORNIK_SCREENSHOT_DIR, when that is set; false when it is not or the
    // window could not be read or written.
    bool screenshot(const std::string& name) const
    {
        const char* folder = std::getenv("VORNIK_SCREENSHOT_DIR");
        if (!folder || !*folder || window == 0) return false;
        return savePicture(picture(), std::filesystem::path(folder) / name);
    }

    // The text of the run's log file: the one that was not there when the
    // program started. A later start in the same home finds the logs of the
    // earlier runs first as often as not, which hold all the lines a test
    // waits for: it went on with the splash window for the main window.
    // Tests poll the log many times a second while it grows to megabytes:
    // each call reads only what the program wrote since the last.
    const std::string& log() const
    {
        if (logPath.empty()) logPath = newLogFile();
        if (!logPath.empty()) {
            std::ifstream in(logPath, std::ios::binary);
            in.seekg(std::streamoff(logText.size()));
            logText += readBytes(in);
        }
        return logText;
    }

    std::filesystem::path logFolder() const { return home / ".vornik" / "logs"; }
    std::filesystem::path cacheFolder() const { return cacheFolderOf(home); }

    // Whether the run's log file holds the text.
    bool logHas(const std::string& text) const { return log().find(text) != std::string::npos; }

    // The log file of this run once the program has made it; empty before.
    std::filesystem::path newLogFile() const
    {
        std::error_code error;
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(logFolder(), error)) {
            if (std::find(earlierLogs.begin(), earlierLogs.end(), entry.path()) == earlierLogs.end()) return entry.path();
        }
        return {};
    }

    // How long a settled picture stays the same, and the share (1 / n) of it
    // the program may spend on the processor meanwhile: its timers take a
    // few hundredths, drawing takes all of it.
    static constexpr std::chrono::milliseconds settlePause{400};
    static constexpr long busyShare = 4;
    // The fields of /proc/<pid>/stat between the command name and the user time.
    static constexpr int userTimeField = 11;
    // How much of the log's end a stall report shows.
    static constexpr size_t stallLogTail = 4000;

    std::filesystem::path home;
    std::vector<std::filesystem::path> earlierLogs;
    mutable std::filesystem::path logPath;
    mutable std::string logText;   // what log() has read of it so far
    pid_t pid = -1;
    bool ended = false;
    unsigned long window = 0;
    int left = 0;
    int top = 0;
};

}  // namespace vornik::test

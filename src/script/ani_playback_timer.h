#pragma once
// TAniPlaybackTimer: the thread that turns wall-clock time into playback
// ticks, at most one a frame period, each posted across to the GUI thread.
// A tick that arrives late is still one step: frames are never skipped.
#include <atomic>
#include <thread>

class TAniPlaybackTimer {
public:
    // Starts the thread at the rate.
    explicit TAniPlaybackTimer(int fps);
    // Stops and joins the thread.
    ~TAniPlaybackTimer();
    TAniPlaybackTimer(const TAniPlaybackTimer&) = delete;
    TAniPlaybackTimer& operator=(const TAniPlaybackTimer&) = delete;

    const int fps;

private:
    void run();

    std::atomic<bool> running{true};
    std::thread thread;
};

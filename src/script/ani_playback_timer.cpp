/*
 * A worker thread polls the steady clock and posts a tick event whenever the frame index changes,
 * until the destructor clears the flag and joins it.
 */
#include "script/ani_playback_timer.h"

#include <chrono>

#include "base/event.h"
#include "base/event_hub.h"
#include "base/hub_channel.h"

namespace {

constexpr auto playbackPoll = std::chrono::milliseconds(1);
constexpr long long tickMsPerSecond = 1000;

}  // namespace

TAniPlaybackTimer::TAniPlaybackTimer(int fps) : fps(fps), thread([this] { run(); }) {}

TAniPlaybackTimer::~TAniPlaybackTimer()
{
    running = false;
    if (thread.joinable()) thread.join();
}

void TAniPlaybackTimer::run()
{
    const auto start = std::chrono::steady_clock::now();
    long long last = -1;
    while (running) {
        std::this_thread::sleep_for(playbackPoll);
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        // Counting from the start keeps rounding errors from adding up: at 25 fps, 39 ms gives
        // index 0 and 40 ms gives 1.
        const long long index = elapsed * fps / tickMsPerSecond;
        if (index == last) continue;
        last = index;
        // The hub takes the event and hands it to the GUI thread.
        if (eventHub) eventHub->post(new TEvent(hubChannelPlaybackTick), true, true);
    }
}

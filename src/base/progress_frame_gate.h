#pragma once
// When a window that shows the workers' results as they come is drawn again.
//
// While a model's parts are still being prepared, every batch of results asks
// for a new picture. With a slow renderer (software OpenGL drawing a large
// model) such pictures follow each other back to back and take the processor
// from the very workers whose results they show, so the complete picture
// comes later. A picture of results is therefore due only once as much time
// has passed since the last frame as that frame took: drawing takes at most
// half the time while work goes on. A quick frame says nothing of the next
// one, which may show the whole model where it showed nothing (the window's
// first frame): pictures of results come at most a few times a second, and a
// model prepared within that time is shown whole at once. Once the workers
// are done, the last results are shown at once.
#include <chrono>

// The shortest time from one frame to a picture of results after it.
inline constexpr std::chrono::milliseconds progressFrameInterval{250};

class TProgressFrameGate {
public:
    using TClock = std::chrono::steady_clock;

    // A frame that took `took` ended at `end`.
    void frameDrawn(TClock::duration took, TClock::time_point end);
    // Whether a picture of new results may be drawn now; workPending tells
    // whether the workers still have work or results wait.
    bool due(TClock::time_point now, bool workPending) const;

private:
    TClock::duration lastFrame{};
    TClock::time_point lastEnd{};
};

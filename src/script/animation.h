#pragma once
// TAnimation: one named animation that a script registers. Only the state that
// decides whether an animation currently drives the model is kept here.
#include "base/wide_string.h"

class TAnimation {
public:
    explicit TAnimation(bool interactive) : interactive(interactive) {}
    TAnimation(const TAnimation&) = delete;
    TAnimation& operator=(const TAnimation&) = delete;
    virtual ~TAnimation() = default;

    const bool interactive;  // the user points at and clicks the model while it plays
    bool active = false;     // between a successful start and the stop

    // Used by the session panel
    int getFPS() const { return fps; }
    // fps x length in seconds.
    int getFrameCount() const;
    // The frame count - 1, but at least 1: positions are divided by it.
    int getLastFrame() const;
    // The length as minutes and seconds: "%im%02is".
    TWideString formatLength() const;
    // The time of the current frame (of frame 0 before playback): minutes,
    // seconds and hundredths, "%im%02is.%02i".
    TWideString formatFrameTime() const;

    TWideString name;
    int fps = 25;
    int lengthSecs = 0;
    int curFrame = -1;          // -1 before playback
    int subSteps = 1;           // sub-steps per frame
    int intStart = -1;          // the playback interval's frames; negative: open
    int intEnd = -1;
    bool loop = false;
};

#pragma once
// TAnimation: one named animation that a script registers. Only the state that
// decides whether an animation currently drives the model is kept here.
#include "base/wide_string.h"
class TEditManagerSession;

class TAnimation {
public:
    explicit TAnimation(bool interactive) : interactive(interactive) {}
    TAnimation(const TAnimation&) = delete;
    TAnimation& operator=(const TAnimation&) = delete;
    virtual ~TAnimation() = default;

    const bool interactive;  // the user points at and clicks the model while it plays
    bool active = false;     // between a successful start and the stop
    TEditManagerSession* session = nullptr;   // the session whose model it animates; not owned


    // Who set the frame rate: the default (none), the script, the user or
    // the exporter.
    enum TFpsKind : int { fkDefault = 0, fkScript = 1, fkUser = 2 };
    // The rate (rate > 0 with a kind) or, with kind 0, the manager's
    // default; at most 100. A playback interval keeps its time: its frames
    // are scaled to the new rate, and one that would shrink to a single frame
    // is dropped.
    void setFPS(int rate, int kind);

    // Used by the session panel
    // The own rate when one was set or while playing, else the default.
    int getFPS() const;
    // fps x length in seconds.
    int getFrameCount() const;
    // The frame count - 1, but at least 1: positions are divided by it.
    int getLastFrame() const;
    // The length as minutes and seconds: "%im%02is".
    TWideString formatLength() const;
    // The time of the current frame (of frame 0 before playback): minutes,
    // seconds and hundredths, "%im%02is.%02i".
    TWideString formatFrameTime() const;
    // Only while active: the frame and sub-step, clamped into the interval
    // (the whole animation where it is open); posts the playback position.
    bool seek(int frame, int subStep);
    // The interval's first and last frame, each clamped into the animation
    // and put in order; negative values open that end.
    void setInterval(int first, int last);
    // Moves a closed interval to start at the frame, keeping its length and
    // staying inside the animation.
    void moveInterval(int start);

    TWideString name;
    int fps = 25;
    int fpsKind = fkDefault;
    int lengthSecs = 0;
    int curFrame = -1;          // -1 before playback
    int curSubStep = 0;
    int subSteps = 1;           // sub-steps per frame
    int intStart = -1;          // the playback interval's frames; negative: open
    int intEnd = -1;
    bool loop = false;
};

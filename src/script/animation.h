#pragma once
// TAnimation: one named animation that a script registers. Only the state that
// decides whether an animation currently drives the model is kept here.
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
};

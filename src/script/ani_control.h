#pragma once
// TAniControl: a set of model items that behaves as one clickable object while
// an interactive animation plays; the pointer entering, leaving, moving over
// and clicking it run the script events set on it.
struct TInputState;

class TAniControl {
public:
    explicit TAniControl(int number) : number(number) {}
    TAniControl(const TAniControl&) = delete;
    TAniControl& operator=(const TAniControl&) = delete;
    virtual ~TAniControl() = default;

    // Runs the enter (true) or leave (false) event.
    virtual void fireFocusEvent(bool entered);
    // Runs the down, up or move event of a pointer event; true when it was consumed.
    virtual bool dispatchEvent(TInputState& state);

    const int number;      // position in the animation's control list
    bool enabled = true;   // a disabled control runs no events
};

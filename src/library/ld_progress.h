#pragma once
// TLDProgress: the progress of a long library run on the GUI thread as the
// user sees it, with a position out of a maximum, a message and a way for the
// user to stop the run. The shell's progress dialog implements it; the
// library gets one from its environment (TLDEnvironment::createProgress).
#include "base/wide_string.h"

class TLDProgress {
public:
    virtual ~TLDProgress() = default;

    // Starts at position 0.
    virtual void start(const TWideString& title, const TWideString& message, int maximum) = 0;
    // Advances by n, at least by 1, within 0..maximum, showing the message;
    // cancelled gets whether the user asked to stop.
    virtual void step(bool& cancelled, const TWideString& message, int n) = 0;
    // Moves to the position (with the message when given); cancelled gets
    // whether the user asked to stop, also when the position stood still.
    // True while below the maximum.
    virtual bool setPos(int newPos, bool& cancelled, const TWideString& message) = 0;
    virtual bool setPos(int newPos, bool& cancelled) = 0;
    // The position becomes the maximum.
    virtual void finish() = 0;
    virtual int currentPosition() const = 0;
};

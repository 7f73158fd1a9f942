#pragma once
// Wall-clock stopwatches and the stopwatch stack of the GUI thread.
#include <chrono>

// A stopwatch in milliseconds on the real-time clock.
class TTimer {
public:
    // Stores the current time as the start.
    void start();
    // Milliseconds since the start.
    double getElapsedMS() const;
    // Sets the start back to the epoch.
    void reset();

private:
    std::chrono::system_clock::time_point startTime{};
};

// Starts a stopwatch on top of the stack. The stack is not locked: pushes and
// pops happen on the GUI thread only.
void pushTimer();
// Milliseconds since the matching pushTimer; removes that stopwatch. 0 when the
// stack is empty.
double popTimer();

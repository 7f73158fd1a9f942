#pragma once
// Running the toolkit's events from a test: once, or until a condition holds.
// For test programs that brought the toolkit up (support/toolkit_app.h).
#include <wx/app.h>
#include <wx/log.h>

#include <chrono>
#include <thread>

namespace vornik::test {

// Runs the toolkit's pending events once; the toolkit sends what it queued
// for the X server.
inline void pumpToolkit()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
}

// Runs the toolkit's pending and idle events until the condition holds;
// false when it still does not after 10 s.
template <class Condition>
bool processToolkitUntil(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        pumpToolkit();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The toolkit's own log messages go to the error output: a message box would
// wait for an answer nobody gives.
inline void logToolkitToStderr()
{
    static const bool redirected = [] {
        delete wxLog::SetActiveTarget(new wxLogStderr);
        return true;
    }();
    (void)redirected;
}

}  // namespace vornik::test

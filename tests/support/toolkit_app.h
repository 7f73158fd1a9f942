#pragma once
// The toolkit brought up once for a test program whose tests create windows
// (needs the test display). A toolkit assertion fails the running test
// instead of opening a message box. The toolkit stays up until the program
// ends; tests call ensureToolkit in their set-up.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace vornik::test {

inline void failOnToolkitAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                                const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line) << "wxWidgets assertion in " << func.utf8_str().data() << ": "
                                                 << cond.utf8_str().data() << " " << msg.utf8_str().data();
}

// How often the toolkit's start is tried, and the pause between tries: on a
// machine running several whole test runs at once, a test program now and
// then found the shared X server not taking its connection for a moment.
inline constexpr int toolkitStartTries = 5;
inline constexpr std::chrono::seconds toolkitStartPause{2};

// True when the toolkit is up (false: no display).
inline bool ensureToolkit()
{
    static const bool started = [] {
        // Another piece of the test program may have brought it up already.
        if (wxTheApp) return true;
        wxSetAssertHandler(failOnToolkitAssert);
        static int argc = 1;
        static char name[] = "vornik_test";
        static char* argv[] = {name, nullptr};
        for (int attempt = 1; attempt <= toolkitStartTries; attempt++) {
            wxApp::SetInstance(new wxApp);
            bool up = false;
            {
                // A start that fails logs why, and the toolkit keeps the
                // message for a message box that the next start, which finds
                // the display, would open and wait on for good. Each failed
                // try is said below instead.
                wxLogNull quiet;
                up = wxEntryStart(argc, argv);
            }
            if (up) return wxTheApp->CallOnInit();
            std::fprintf(stderr, "The toolkit did not start (try %d of %d).\n", attempt, toolkitStartTries);
            if (attempt < toolkitStartTries) std::this_thread::sleep_for(toolkitStartPause);
        }
        return false;
    }();
    return started;
}

}  // namespace vornik::test

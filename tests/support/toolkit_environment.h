#pragma once
// TToolkitEnvironment: the toolkit application around every test of a
// program (it needs a display: the tests run under Xvfb). A toolkit assertion
// fails the running test instead of opening a message box. Including this
// header registers it, once per program however many files
// include it. Header-only: only programs that link the toolkit include it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/init.h>

#include "support/toolkit_app.h"

namespace vornik::test {

class TToolkitEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (wxTheApp) return;
        // A failed assertion here would only skip the tests, and CTest counts a
        // skipped test as passed: without a display the program fails as a whole.
        if (!ensureToolkit()) {
            std::fprintf(stderr, "The toolkit could not start: no display.\n");
            std::exit(EXIT_FAILURE);
        }
        started = true;
    }
    void TearDown() override
    {
        if (!started) return;
        started = false;
        wxTheApp->OnExit();
        wxEntryCleanup();
    }

private:
    bool started = false;
};

inline const bool toolkitEnvironmentRegistered =
    (::testing::AddGlobalTestEnvironment(new TToolkitEnvironment), true);

}  // namespace vornik::test

#pragma once
// TToolkitEnvironment: the toolkit application around every test of a
// program (it needs a display: the tests run under Xvfb). A toolkit assertion
// fails the running test instead of opening a message box. Including this
// header registers it, once per program however many files
// include it. Header-only: only programs that link the toolkit include it.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>

#include "support/toolkit_app.h"

namespace vornik::test {

class TToolkitEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (wxTheApp) return;
        ASSERT_TRUE(ensureToolkit()) << "no display";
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

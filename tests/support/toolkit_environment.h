#pragma once
// TToolkitEnvironment: the toolkit application around every test of a
// program (it needs a display: the tests run under Xvfb). A toolkit assertion
// fails the running test instead of opening a message box. Registering it in
// Including this header registers it, once per program however many files
// include it. Header-only: only programs that link the toolkit include it.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>

namespace vornik::test {

class TToolkitEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (wxTheApp) return;
        wxSetAssertHandler(failOnAssert);
        static int argc = 1;
        static char name[] = "vornik_test";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "no display";
        ASSERT_TRUE(wxTheApp->CallOnInit());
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
    static void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                             const wxString& msg)
    {
        ADD_FAILURE_AT(file.utf8_str().data(), line)
            << "wxWidgets assertion in " << func.utf8_str().data() << ": " << cond.utf8_str().data() << " "
            << msg.utf8_str().data();
    }

    bool started = false;
};

inline const bool toolkitEnvironmentRegistered =
    (::testing::AddGlobalTestEnvironment(new TToolkitEnvironment), true);

}  // namespace vornik::test

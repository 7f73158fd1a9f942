#pragma once
// The toolkit application around all tests of one program (needs a display):
// declare `const auto* const toolkit = vornik::test::addToolkitEnvironment("name");`
// once in the program. A toolkit assertion fails the running test instead of
// opening a message box. Header-only: only programs that link the toolkit
// include it.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <chrono>
#include <thread>

namespace vornik::test {

inline void failOnToolkitAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                                const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wxWidgets assertion in " << func.utf8_str().data() << ": " << cond.utf8_str().data() << " "
        << msg.utf8_str().data();
}

class TToolkitEnvironment : public ::testing::Environment {
public:
    explicit TToolkitEnvironment(const char* programName) : programName(programName) {}
    void SetUp() override
    {
        wxSetAssertHandler(failOnToolkitAssert);
        // The toolkit's own messages go to the error output, never to a box.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        static int argc = 1;
        static char* argv[] = {const_cast<char*>(programName), nullptr};
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "no display";
        ASSERT_TRUE(wxTheApp->CallOnInit());
    }
    void TearDown() override
    {
        wxTheApp->OnExit();
        wxEntryCleanup();
    }

private:
    const char* programName;
};

inline ::testing::Environment* addToolkitEnvironment(const char* programName)
{
    return ::testing::AddGlobalTestEnvironment(new TToolkitEnvironment(programName));
}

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

}  // namespace vornik::test

// The message box start-up shows before any window or manager exists.
#include <wx/msgdlg.h>

#include <cstdio>
#include <cstdlib>

#include "app/env_manager.h"

namespace {

// Set when dialogs are answered from a file of scripted answers (unattended
// runs); a box is then written to standard error only.
const char* const scriptedAnswersVariable = "VORNIK_DIALOG_ANSWERS";

}  // namespace

void TEnvManager::showStartupMessage(const TWideString& text)
{
    // The log may not exist yet: standard error keeps a trace of the message.
    std::fprintf(stderr, "%s\n", text.toUTF8().c_str());
    std::fflush(stderr);
    if (std::getenv(scriptedAnswersVariable)) return;
    wxMessageDialog box(nullptr, wxString::FromUTF8(text.toUTF8().c_str()), "Message", wxOK);
    box.ShowModal();
}

// envMan's part in start-up: the command-line names it keeps, and the message
// box start-up shows before any window or manager exists.
#include <wx/msgdlg.h>

#include <cstdio>
#include <cstdlib>

#include "app/env_manager.h"
#include "render/gl_win.h"

namespace {

// Set when dialogs are answered from a file of scripted answers (unattended
// runs); a box is then written to standard error only.
const char* const scriptedAnswersVariable = "VORNIK_DIALOG_ANSWERS";

}  // namespace

void TEnvManager::init(const TWideStringList& files)
{
    cmdLineFiles.clear();
    cmdLineFiles.addStrings(files);
}

void TEnvManager::destroyWindows()
{
    activeWin = nullptr;
    hotWin = nullptr;
    dragPanel = nullptr;
    redrawQueue.clear();
    dockedPanels.clear();
    closedWindows.clear();
    windows.clear();
}

void TEnvManager::showStartupMessage(const TWideString& text)
{
    // The log may not exist yet: standard error keeps a trace of the message.
    std::fprintf(stderr, "%s\n", text.toUTF8().c_str());
    std::fflush(stderr);
    if (std::getenv(scriptedAnswersVariable)) return;
    wxMessageDialog box(nullptr, wxString::FromUTF8(text.toUTF8().c_str()), "Message", wxOK);
    box.ShowModal();
}

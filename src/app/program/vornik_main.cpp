// Entry point of the editor: answers --help and --version, registers the
// upper folders' line classes and property dialogs, then hands the command
// line to the toolkit, which runs TMainApp.
#include <malloc.h>
#include <wx/app.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/dialogs/items/props_dlg_registration.h"
#include "app/program/main_app.h"
#include "base/program_version.h"
#include "edit/editor_line_hooks.h"
#include "edit/group_meta_registration.h"
#include "flex/flex_content_registration.h"
#include "flex/flex_meta_registration.h"
#include "snap/snap_meta_registration.h"
#include "view/gl_marker_drawer.h"

namespace {

// Closes the program once the first frame is on screen: a smoke run that
// shows what the platform check found and shuts down again. It is taken off
// the command line before the toolkit sees it, since the program declares
// input files only.
const char* const exitAfterFirstFrameOption = "--exit-after-first-frame";
// Answered here, before the toolkit opens the display: they need none.
const char* const helpOptions[] = {"--help", "-h"};
const char* const versionOption = "--version";
// Ends the options: what follows is a file name, whatever it looks like.
const char* const endOfOptions = "--";

// What a question on the command line asks for.
enum TCommandLineQuestion : int { clqNone = 0, clqHelp, clqVersion };

const char* const usageText =
    "Usage: %s [option...] [file...]\n"
    "An editor for LDraw models: opens the LDraw files named (.ldr, .mpd, .dat), or hands them to the\n"
    "copy of the program that already runs.\n"
    "\n"
    "Options:\n"
    "  -h, --help                 show this help and exit\n"
    "      --version              show the version and exit\n"
    "      --exit-after-first-frame\n"
    "                             close once the first frame showing the opened model whole is on\n"
    "                             screen, and write how long the start and the shutdown took\n";

// The first question among the options; clqNone when there is none.
TCommandLineQuestion questionOf(int argc, char** argv)
{
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], endOfOptions) == 0) break;
        for (const char* help : helpOptions) {
            if (std::strcmp(argv[i], help) == 0) return clqHelp;
        }
        if (std::strcmp(argv[i], versionOption) == 0) return clqVersion;
    }
    return clqNone;
}

// Set for unattended runs whose dialogs are answered from a file: a toolkit
// assertion then ends the run with its text instead of waiting in a box.
const char* const scriptedAnswersVariable = "VORNIK_DIALOG_ANSWERS";
constexpr int assertExitCode = 3;

// The malloc arenas the threads share. With one for each thread that
// allocated, the library's workers each kept what their loads and meshes had
// freed, and a small model's start peaked 2 MB higher; four keep the start as
// quick as with one for each.
constexpr int mallocArenas = 4;

void exitOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    std::fprintf(stderr, "wxWidgets assertion in %s (%s:%d): %s %s\n", func.utf8_str().data(),
                 file.utf8_str().data(), line, cond.utf8_str().data(), msg.utf8_str().data());
    std::fflush(stderr);
    std::_Exit(assertExitCode);
}

}  // namespace

int main(int argc, char** argv)
{
    switch (questionOf(argc, argv)) {
        case clqHelp:
            std::printf(usageText, vornik::programCommandName);
            return EXIT_SUCCESS;
        case clqVersion:
            std::printf("%s %s\n", vornik::programCommandName, vornik::programVersion);
            return EXIT_SUCCESS;
        default:
            break;
    }
    const TMainApp::TClock::time_point started = TMainApp::TClock::now();
    mallopt(M_ARENA_MAX, mallocArenas);
    // The line factory builds these folders' metas only once they are registered.
    registerSnapMetas();
    registerFlexMetas();
    registerGroupMetas();
    // Path and spring sub-files get their generators only once these are registered.
    registerFlexContentHandlers();
    // What the line model asks of the editor and the views.
    registerEditorLineHooks();
    registerGLMarkerDrawer();
    // Line classes open their property dialogs through the shell's runners.
    registerPropsDlgs();
    if (std::getenv(scriptedAnswersVariable)) wxSetAssertHandler(exitOnAssert);
    bool exitAfterFirstFrame = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; i++) {
        if (i > 0 && std::strcmp(argv[i], exitAfterFirstFrameOption) == 0) {
            exitAfterFirstFrame = true;
        } else {
            args.push_back(argv[i]);
        }
    }
    args.push_back(nullptr);
    int count = static_cast<int>(args.size()) - 1;
    // The toolkit owns the application object from here and deletes it.
    wxApp::SetInstance(new TMainApp(exitAfterFirstFrame, started));
    return wxEntry(count, args.data());
}

#include "app/program/main_app.h"

#include <wx/cmdline.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "app/dialogs/kit/splash_dlg.h"
#include "app/dialogs/kit/standard_dialog_bodies.h"
#include "app/gl/gl_canvas.h"
#include "app/ipc/single_instance.h"
#include "app/program/app_shutdown.h"
#include "app/program/app_startup.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "base/event_hub.h"
#include "base/logger.h"
#include "base/path_utils.h"
#include "base/program_version.h"
#include "base/sanitizer_build.h"
#include "bins/part_bin_manager.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "library/ld_library_manager.h"
#include "snap/snap_info_generator_task.h"

namespace {

// The sanitizers check for leaks and races as the process ends, so their
// builds free everything first.
constexpr bool freesEverythingAtExit = sanitizerBuild;

// The longest the work the first frame does not need (the inventories and
// the part bin) waits, from the window's first frame, for the frame that
// shows the model the start opened: a model that takes longer to load whole
// shares the program with that work from then on.
constexpr auto deferredWorkLimit = std::chrono::seconds(2);

const wxCmdLineEntryDesc cmdLineDesc[] = {
    {wxCMD_LINE_PARAM, nullptr, nullptr, "Input file", wxCMD_LINE_VAL_STRING,
     wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE},
    wxCMD_LINE_DESC_END,
};

double millisecondsSince(TMainApp::TClock::time_point from)
{
    return std::chrono::duration<double, std::milli>(TMainApp::TClock::now() - from).count();
}

// The process's resident memory (VmRSS); 0 when it cannot be read.
long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::strtol(line.c_str() + std::strlen("VmRSS:"), nullptr, 10);
    }
    return 0;
}

// Whether the frame just shown is complete: the files of the command line
// have been handed to the editor, and the shown session's model is loaded
// and its picture waits for no part.
bool frameIsComplete()
{
    if (envMan && !envMan->cmdLineFiles.isEmpty()) return false;
    if (!editMan) return true;
    const TEditManagerSession* shown = editMan->curSession;
    if (shown && (shown->isLoading() || shown->waiting)) return false;
    return editMan->isCurrentModelWhole();
}

TWideString fromToolkit(const wxString& text)
{
    return TWideString(std::string(text.utf8_str()), true);
}

// The display variables that are set, as "NAME=value" joined by ", "; empty
// when none is.
std::string displaySettings()
{
    std::string settings;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        if (!settings.empty()) settings += ", ";
        settings += std::string(name) + "=\"" + value + "\"";
    }
    return settings;
}

}  // namespace

wxBEGIN_EVENT_TABLE(TMainApp, wxApp)
    EVT_IDLE(TMainApp::onIdle)
wxEND_EVENT_TABLE()

TMainApp::TMainApp(bool exitAfterFirstFrame, TClock::time_point started)
    : exitAfterFirstFrame(exitAfterFirstFrame), started(started)
{
}

bool TMainApp::Initialize(int& argc, wxChar** argv)
{
    // The toolkit's own complaint would go to a message box, which cannot
    // come up without a display; the user reads a plain line instead.
    {
        wxLogNull quiet;
        if (wxApp::Initialize(argc, argv)) return true;
    }
    const std::string settings = displaySettings();
    if (settings.empty()) {
        std::fprintf(stderr, "%s: no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set.\n",
                     vornik::programCommandName);
    } else {
        std::fprintf(stderr, "%s: cannot open the display (%s).\n", vornik::programCommandName, settings.c_str());
    }
    std::fflush(stderr);
    return false;
}

void TMainApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    parser.SetDesc(cmdLineDesc);
    parser.SetSwitchChars("-");
}

// The toolkit's own handler is not called: it reads its default switches,
// which the program does not declare, and asserts on the missing "verbose".
bool TMainApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    for (size_t i = 0; i < parser.GetParamCount(); i++) fileList->add(fromToolkit(parser.GetParam(i)));
    return true;
}

bool TMainApp::OnInit()
{
    wxImage::AddHandler(new wxICOHandler());
    SetAppName(wxString::FromUTF8(vornik::programTitle()));
    showSplash();
    fileList = std::make_unique<TWideStringList>();
    if (!wxApp::OnInit()) {
        fileList.reset();
        return false;
    }
    TWideString appFolder = extractFileDir(fromToolkit(wxStandardPaths::Get().GetExecutablePath()), true);
    const TStartupResult result = appStartup(appFolder, *fileList);
    fileList.reset();
    if (result == srHandedOver) {
        // The running copy took the names: this start did its work and ends
        // with success, without a window or an event loop (OnRun).
        closeSplash();
        handedOver = true;
        return true;
    }
    if (result != srReady) return false;
    // The inventories' validation and the part bin's synchronisation wait
    // for the first complete frame (frameShown) or for the limit (onIdle).
    if (partBinMan) partBinMan->holdSync();
    closeSplash();
    Bind(wxEVT_ACTIVATE_APP, &TMainApp::onActivateApp, this);
    Bind(wxEVT_ACTIVATE, &TMainApp::onActivateWindow, this);
    createMainFrame();
    idleState = isFrameShown;
    envMan->onMainFrameShown();
    return true;
}

void TMainApp::createMainFrame()
{
    // The frame makes its canvas and takes its saved size and title itself.
    frame = new TMainFrame(nullptr);
    canvas = frame->getCanvas();
    canvas->onFrameShown = [this]() { frameShown(); };
    frame->Show();
}

void TMainApp::onIdle(wxIdleEvent&)
{
    if (idleState == isFrameShown) {
        idleState = isRunning;
        // OpenGL starts on the first idle event, once the window is on screen.
        frame->startOpenGL();
        // Without OpenGL no frame ever comes: the program cannot be used.
        if (!canvas->isReady()) endWithoutOpenGL();
    }
    if (!deferredWorkBegun && firstFrame && TClock::now() - *firstFrame >= deferredWorkLimit) beginDeferredWork();
    // Later starts are answered once this one is complete.
    if (idleState == isRunning) serveInstanceRequests();
    // The damaged files found while starting are told together, over the
    // main window; one found later is told when it has been set aside.
    if (idleState == isRunning && envMan) envMan->tellSetAsideFiles();
    if (eventHub) eventHub->pump();
    // What the events just handled logged reaches the file together, before
    // the program waits for the next one.
    flushLog();
}

void TMainApp::endWithoutOpenGL()
{
    openGLFailed = true;
    const std::string settings = displaySettings();
    std::fprintf(stderr, "%s: OpenGL could not be started on the display (%s); the log tells why.\n",
                 vornik::programCommandName, settings.c_str());
    std::fflush(stderr);
    logText(nullptr, logLevelError, "OpenGL could not be started, nothing can be drawn: the program ends.");
    showMessageBox(TWideString("OpenGL could not be started on this display, so nothing can be drawn. The program "
                               "ends; its log tells why."),
                   TWideString(vornik::programTitle().c_str()), false);
    frame->Close(true);
}

void TMainApp::onActivateApp(wxActivateEvent& event)
{
    // The toolkit goes on with its own handling.
    event.Skip();
    if (envMan) envMan->setAppActive(event.GetActive());
}

void TMainApp::onActivateWindow(wxActivateEvent& event)
{
    event.Skip();
    if (envMan) envMan->setTopWindowActive(event.GetEventObject(), event.GetActive());
}

void TMainApp::frameShown()
{
    // A frame drawn while the model still loads shows the loading label, not
    // the model: the start is shown with the first frame that shows it whole.
    if (!firstFrame) firstFrame = TClock::now();
    if (!frameIsComplete()) return;
    canvas->onFrameShown = nullptr;
    const double elapsed = millisecondsSince(started);
    if (logAdmits(logLevelInfo)) logMsg(nullptr, logLevelInfo, "First complete frame shown after %.1f ms.", elapsed);
    // The smoke run ends here, without the work that waited for this frame.
    if (exitAfterFirstFrame) {
        endSmokeRun(elapsed);
    } else if (!deferredWorkBegun) {
        beginDeferredWork();
    }
}

void TMainApp::beginDeferredWork()
{
    deferredWorkBegun = true;
    // The part bin's synchronisation that waited reads the inventories as
    // loading; the end of their validation synchronises it again.
    if (libMan) libMan->loadInventories(true);
    if (partBinMan) partBinMan->releaseSync();
    // Building the library's snap information takes every worker for
    // seconds: started with the model's loads, it held up their first frame.
    // The parts loaded before it ends are loaded again with it.
    if (libMan && libMan->generatesDefaultShadow) startSnapShadowGeneration(*libMan);
}

void TMainApp::endSmokeRun(double startMilliseconds)
{
    const long resident = residentKilobytes();
    std::printf("First complete frame after %.1f ms, resident memory %ld kB\n", startMilliseconds, resident);
    std::fflush(stdout);
    closeRequested = TClock::now();
    // Work the start left to the library's workers (the part bin's render
    // preparation) would otherwise keep asking for frames of a large model,
    // and those redraws hold off the close for seconds: the canvas draws
    // nothing more.
    canvas->holdFrames();
    TMainFrame* shown = frame;
    shown->CallAfter([shown]() { shown->Close(true); });
}

void TMainApp::reportShutdown() const
{
    if (!exitAfterFirstFrame) return;
    std::printf("Shutdown took %.1f ms\n", millisecondsSince(closeRequested));
    std::fflush(stdout);
}

int TMainApp::OnRun()
{
    if (handedOver) return EXIT_SUCCESS;
    const int loopCode = wxApp::OnRun();
    const int exitCode = openGLFailed ? EXIT_FAILURE : loopCode;
    if (freesEverythingAtExit) return exitCode;
    appShutdownBeforeExit();
    reportShutdown();
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

int TMainApp::OnExit()
{
    // A start that handed over made no manager to shut down.
    if (!handedOver) {
        appShutdown();
        reportShutdown();
    }
    return wxApp::OnExit();
}

#pragma once
// TMainApp: the toolkit's application object. It tells the user plainly when
// the toolkit finds no display, declares the command line (input files
// only), runs the core start-up, creates and shows the main
// frame, starts the program's work on the first idle event (or, when OpenGL
// does not start there, says so and ends), holds the part bin's
// synchronisation back until the first frame that shows the opened model
// whole (two seconds after the first frame at most), pumps the event
// hub on every idle event, tells envMan when the application is activated or
// deactivated and runs the shutdown when the event loop ends.
#include <wx/app.h>

#include <chrono>
#include <memory>
#include <optional>

#include "base/wide_string_list.h"

class TMainFrame;
class TGLCanvas;

class TMainApp : public wxApp {
public:
    using TClock = std::chrono::steady_clock;

    // exitAfterFirstFrame: a smoke run that closes the program once its first
    // frame showing the opened model whole is on screen and writes to standard
    // output how long the start (from started) and the shutdown took and the
    // memory in use after the start.
    TMainApp(bool exitAfterFirstFrame, TClock::time_point started);

    // The toolkit's start, which opens the display; false (after a line on
    // standard error naming the display) when there is none to open.
    bool Initialize(int& argc, wxChar** argv) override;
    // True when the program runs on; also after a start that handed its
    // names to the running copy, whose OnRun then ends at once with success.
    bool OnInit() override;
    // Runs the event loop; where nothing checks the process's memory at its
    // end, the shutdown follows here and the process ends without freeing it.
    int OnRun() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

private:
    // Where the program is between showing its window and running.
    enum TIdleState : int { isStarting = 0, isFrameShown = 1, isRunning = 2 };

    void onIdle(wxIdleEvent& event);
    // The application gained or lost the focus: envMan is told.
    void onActivateApp(wxActivateEvent& event);
    // One of the program's top-level windows gained or lost the focus, which
    // reaches the application when the window leaves it: envMan is told.
    void onActivateWindow(wxActivateEvent& event);
    // The main frame with its canvas, shown.
    void createMainFrame();
    // A frame was shown: the first that shows the opened model whole begins
    // the deferred work, or, in the smoke run, ends the run.
    void frameShown();
    // What a start does not need for its first frame, which waits for it:
    // validating the inventories (reading their cache files, checking them
    // against the library) and synchronising the part bin.
    void beginDeferredWork();
    // The smoke run's figures, then the close.
    void endSmokeRun(double startMilliseconds);
    // OpenGL did not start: the user is told on standard error, in the log
    // and in a message, and the program ends with a failure.
    void endWithoutOpenGL();
    // The smoke run's shutdown figure.
    void reportShutdown() const;

    // The command-line names; exists only while OnInit runs.
    std::unique_ptr<TWideStringList> fileList;
    TMainFrame* frame = nullptr;
    TGLCanvas* canvas = nullptr;
    int idleState = isStarting;
    bool openGLFailed = false;
    // When the window's first frame was shown: the deferred work begins
    // deferredWorkLimit after it at the latest.
    std::optional<TClock::time_point> firstFrame;
    bool deferredWorkBegun = false;
    // The start handed its names to the running copy: no loop, no shutdown.
    bool handedOver = false;
    bool exitAfterFirstFrame;
    TClock::time_point started;
    TClock::time_point closeRequested;

    wxDECLARE_EVENT_TABLE();
};

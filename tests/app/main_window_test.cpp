// The main frame and its OpenGL canvas on the test display: the context
// starts on Mesa without a failure logged, frames report their time in the
// status line, pointer events become coalesced records for envMan, key
// events become key records with their full characters, and the frame closes
// only when envMan lets it.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/gl/gl_canvas.h"
#include "app/gl/gl_drop_target.h"
#include "app/gl/gl_win.h"
#include "app/shell/action.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/hot_key.h"
#include "app/shell/input_event.h"
#include "app/shell/input_state.h"
#include "app/shell/main_frame.h"
#include "app/shell/session_host.h"
#include "base/env_man_event.h"
#include "base/event_hub.h"
#include "base/program_version.h"
#include "library/ld_job_result.h"
#include "library/ld_library_manager.h"
#include "render/render_manager.h"
#include "script/ani_manager.h"
#include "support/byte_files.h"
#include "support/scoped_global.h"
#include "support/scoped_log.h"
#include "support/test_data.h"
#include "support/toolkit_environment.h"
#include "support/toolkit_events.h"

namespace {

using vornik::test::processToolkitUntil;
using vornik::test::TScopedGlobal;

// Keeps every record the canvas hands over and answers the close question.
class RecordingEnvManager : public TEnvManager {
public:
    void onMouse(TInputState& state) override
    {
        state.hint = hint;
        state.position = position;
        pointer.push_back(state);
    }
    void onKey(TInputEvent& event) override
    {
        keys.push_back(event);
        movesBeforeKey.push_back(pointer.size());
    }
    bool dropFiles(const TWideStringList& names, bool isDrop) override
    {
        for (int i = 0; i < names.count(); ++i) dropped.push_back(names[i].toUTF8());
        droppedAsDrop = isDrop;
        return true;
    }

    std::vector<TInputState> pointer;
    std::vector<TInputEvent> keys;
    std::vector<size_t> movesBeforeKey;  // pointer records delivered before each key
    TWideString hint;
    TWideString position;
    std::vector<std::string> dropped;
    bool droppedAsDrop = false;
};

// A window that draws nothing, to wait for the workers' results.
class TResultsWin : public TGLWin {
public:
    void releaseGL() override {}
    void render() override {}
};

// Answers the question about unsaved files and notes how it was asked.
class RecordingSessions : public TSessionHost {
public:
    bool hasCurrentSession() const override { return current; }
    bool currentFileName(bool withFolder, TWideString& name) const override
    {
        if (!current) return false;
        name = withFolder ? folder + fileName : fileName;
        return true;
    }
    void openFileByName(const TWideString&) override {}
    bool closeAllSessions(TSessionCloseMode mode, bool& cancelled) override
    {
        modes.push_back(mode);
        cancelled = mode == scmMayCancel && userCancels;
        return !cancelled;
    }

    std::vector<TSessionCloseMode> modes;
    bool userCancels = false;
    bool current = false;
    TWideString folder;
    TWideString fileName;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vornik::test::logToolkitToStderr();
        ASSERT_TRUE(log.open(TWideString(logPath.string().c_str(), true)));
    }
    void TearDown() override
    {
        delete frame;
        processToolkitUntil([] { return true; });
    }

    // A shown frame whose canvas started OpenGL (startGL false: not yet).
    void makeFrame(bool startGL = true)
    {
        frame = new TMainFrame(nullptr);
        frame->SetClientSize(400, 300);
        frame->Show();
        canvas = frame->getCanvas();
        ASSERT_TRUE(processToolkitUntil([this] { return canvas->IsShownOnScreen(); }));
        if (!startGL) return;
        frame->startOpenGL();
        ASSERT_TRUE(canvas->isReady());
        canvas->SetFocus();
        ASSERT_TRUE(processToolkitUntil([this] { return canvas->HasFocus(); }));
    }

    // The canvas takes pointer input only with the keyboard focus, which
    // another test program's window on the shared display may take at any
    // time: the focus is asked for again right before each event, with no
    // toolkit events run in between.
    void focusCanvas()
    {
        canvas->SetFocus();
        ASSERT_TRUE(canvas->HasFocus());
    }

    // A synthetic pointer event at (x, y) in the canvas's window pixels.
    void pointer(wxEventType type, int x, int y, bool leftHeld = false, bool shift = false)
    {
        focusCanvas();
        wxMouseEvent event(type);
        event.SetEventObject(canvas);
        event.m_x = x;
        event.m_y = y;
        event.m_leftDown = leftHeld;
        event.SetShiftDown(shift);
        canvas->GetEventHandler()->ProcessEvent(event);
    }

    void wheel(int x, int y, int rotation, wxMouseWheelAxis axis = wxMOUSE_WHEEL_VERTICAL)
    {
        focusCanvas();
        wxMouseEvent event(wxEVT_MOUSEWHEEL);
        event.SetEventObject(canvas);
        event.m_x = x;
        event.m_y = y;
        event.m_wheelDelta = wheelDelta;
        event.m_wheelRotation = rotation;
        event.m_wheelAxis = axis;
        canvas->GetEventHandler()->ProcessEvent(event);
    }

    std::string logText()
    {
        return vornik::test::readBytes(logPath);
    }

    static constexpr int wheelDelta = 120;
    vornik::test::TempDir temp;
    std::filesystem::path logPath = temp / "log.txt";
    vornik::test::TScopedLog log;
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    RecordingEnvManager env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TRenderManager render;
    TScopedGlobal<TRenderManager> useRender{renMan, &render};
    TMainFrame* frame = nullptr;
    TGLCanvas* canvas = nullptr;
};

TEST_F(MainWindowTest, StartsOpenGLAndShowsTheRenderTime)
{
    makeFrame();
    const wxString sample = frame->renderTimeShown();
    canvas->Refresh(false);
    ASSERT_TRUE(processToolkitUntil([&] { return frame->renderTimeShown() != sample; }));
    EXPECT_TRUE(frame->renderTimeShown().Matches("* ms (*fps)")) << frame->renderTimeShown();
    EXPECT_EQ(frame->GetToolTipText(), wxString());
    const std::string text = logText();
    EXPECT_EQ(text.find("Could not create OpenGL context."), std::string::npos);
    EXPECT_EQ(text.find("GLEW failed"), std::string::npos);
    EXPECT_EQ(text.find("Could not force OpenGL"), std::string::npos);
}

TEST_F(MainWindowTest, RequestedVersionIsMetByAHigherOneAndAnImpossibleOneFailsCleanly)
{
    struct Case {
        const char* name;
        int major;
        int minor;
        bool ready;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        // The compatibility profile of Mesa is newer than 2.1: the request is met.
        {"lower than the driver's", 2, 1, true,
         {"Main.cfg requests to use OpenGL version 2.1, will try to force it."},
         {"Could not force OpenGL", "Could not create OpenGL context."}},
        {"beyond any driver", 9, 9, false, {"Could not create OpenGL context."}, {"GLEW failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        render.reqVersionMajor = c.major;
        render.reqVersionMinor = c.minor;
        makeFrame(false);
        frame->startOpenGL();
        EXPECT_EQ(canvas->isReady(), c.ready);
        EXPECT_EQ(frame->GetToolTipText(), c.ready ? wxString() : wxString("FATAL: OpenGL not available."));
        const std::string text = logText();
        for (const std::string& line : c.present) EXPECT_NE(text.find(line), std::string::npos) << line;
        for (const std::string& line : c.absent) EXPECT_EQ(text.find(line), std::string::npos) << line;
        delete frame;
        frame = nullptr;
        processToolkitUntil([] { return true; });
    }
}

TEST_F(MainWindowTest, WithoutOpenGLInputIsIgnoredAndOnlyTheBackgroundTimerRuns)
{
    render.reqVersionMajor = 9;
    makeFrame(false);
    frame->startOpenGL();
    pointer(wxEVT_LEFT_DOWN, 10, 10, true);
    EXPECT_TRUE(env.pointer.empty());
    EXPECT_FALSE(canvas->hasPendingMove());
    EXPECT_FALSE(frame->inputTimerRuns());
    EXPECT_TRUE(frame->backgroundTimerRuns());
}

// The library's results reach the GUI thread as they come, through the waker
// the frame hands the library once it runs, not only on the timer's ticks;
// the frame takes the waker back when it goes.
TEST_F(MainWindowTest, TheFrameDrainsTheLibrarysResultsWhenWokenUntilItGoes)
{
    TLDLibraryManager library;
    TScopedGlobal<TLDLibraryManager> useLibrary(libMan, &library);
    makeFrame();
    ASSERT_TRUE(library.resultWaker);
    library.initialised = true;
    library.postNotification(jrColorAdded);
    ASSERT_FALSE(library.jobResults.isEmpty());
    EXPECT_TRUE(processToolkitUntil([&library] {
        std::lock_guard lock(library.resultMutex);
        return library.jobResults.isEmpty();
    }));
    delete frame;
    frame = nullptr;
    EXPECT_FALSE(library.resultWaker);
}

// Once the workers have nothing left, the window waiting for their results is
// drawn before the tick that took the last of them in returns, not at a later
// frame tick of the toolkit.
TEST_F(MainWindowTest, TheWorkersLastResultsAreDrawnBeforeTheTickReturns)
{
    TLDLibraryManager library;
    TScopedGlobal<TLDLibraryManager> useLibrary(libMan, &library);
    makeFrame();
    int frames = 0;
    canvas->onFrameShown = [&frames] { frames++; };
    canvas->Refresh(false);
    ASSERT_TRUE(processToolkitUntil([&frames] { return frames > 0; }));
    TGLWin* waiting = env.addGLWin(std::make_unique<TResultsWin>());
    waiting->waitsForJobResults = true;
    waiting->redrawPending = false;
    frames = 0;

    env.resultsUnshown = true;
    env.onBackgroundTick();
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(env.resultsUnshown);
    canvas->onFrameShown = nullptr;
}

TEST_F(MainWindowTest, MovesWaitForTheInputTimerAndAddUp)
{
    makeFrame();
    const int height = canvas->GetClientSize().GetHeight();
    pointer(wxEVT_MOTION, 5, 5);
    ASSERT_TRUE(processToolkitUntil([this] { return env.pointer.size() == 1; }));
    for (int i = 0; i < 10; ++i) pointer(wxEVT_MOTION, 10 + i, 20 + i, false, i == 3);
    // Recorded, not delivered: the timer has not run in between.
    EXPECT_EQ(env.pointer.size(), 1u);
    EXPECT_TRUE(canvas->hasPendingMove());
    ASSERT_TRUE(processToolkitUntil([this] { return env.pointer.size() == 2; }));
    const TInputState& move = env.pointer[1];
    EXPECT_EQ(move.kind, ptrMotion);
    EXPECT_EQ(move.x, 19);
    EXPECT_EQ(move.y, height - 29);
    // The position before the first undelivered move, so a drag loses nothing.
    EXPECT_EQ(move.prevX, 5);
    EXPECT_EQ(move.prevY, height - 5);
    EXPECT_EQ(move.canvasHeight, height);
    EXPECT_TRUE(move.shiftDown);  // seen by one of the skipped moves
    EXPECT_FALSE(canvas->hasPendingMove());

    // A move to where the pointer is already is no move.
    pointer(wxEVT_MOTION, 19, 29);
    EXPECT_FALSE(canvas->hasPendingMove());
}

TEST_F(MainWindowTest, APressIsDeliveredAtOnceAndDropsThePendingMove)
{
    makeFrame();
    const int height = canvas->GetClientSize().GetHeight();
    env.hint = TWideString("Drag & drop");
    env.position = TWideString("1; 2; 3");
    pointer(wxEVT_MOTION, 30, 40);
    pointer(wxEVT_MOTION, 31, 41);
    pointer(wxEVT_LEFT_DOWN, 50, 60, true);
    ASSERT_EQ(env.pointer.size(), 1u);
    EXPECT_EQ(env.pointer[0].kind, ptrLeftDown);
    EXPECT_EQ(env.pointer[0].x, 50);
    EXPECT_EQ(env.pointer[0].y, height - 60);
    EXPECT_TRUE(env.pointer[0].leftDown);
    EXPECT_FALSE(canvas->hasPendingMove());
    canvas->flushPendingMove();
    EXPECT_EQ(env.pointer.size(), 1u);
    // The status line shows the texts the handler wrote, the ampersand as it is.
    EXPECT_EQ(frame->hintShown(), wxString("Drag & drop"));
    EXPECT_EQ(frame->positionShown(), wxString("1; 2; 3"));
}

// A key pressed right after a move, before the input timer ran, comes after
// that move: what the key does happens where the pointer went.
TEST_F(MainWindowTest, AKeyComesAfterTheMoveBeforeIt)
{
    makeFrame();
    const int height = canvas->GetClientSize().GetHeight();
    pointer(wxEVT_MOTION, 30, 40);
    ASSERT_TRUE(canvas->hasPendingMove());
    wxKeyEvent press(wxEVT_KEY_DOWN);
    press.SetEventObject(canvas);
    press.m_keyCode = WXK_F1;
    canvas->GetEventHandler()->ProcessEvent(press);
    ASSERT_EQ(env.keys.size(), 1u);
    EXPECT_EQ(env.movesBeforeKey[0], 1u);
    ASSERT_EQ(env.pointer.size(), 1u);
    EXPECT_EQ(env.pointer[0].kind, ptrMotion);
    EXPECT_EQ(env.pointer[0].x, 30);
    EXPECT_EQ(env.pointer[0].y, height - 40);
    EXPECT_FALSE(canvas->hasPendingMove());
}

TEST_F(MainWindowTest, WheelTurnsGiveTheirSignOnly)
{
    makeFrame();
    struct Case {
        const char* name;
        int x;
        int rotation;
        wxMouseWheelAxis axis;
        int kind;   // of the delivered record; ptrNone: nothing delivered
        int wheel;
    };
    const Case cases[] = {
        {"three notches away", 10, 3 * wheelDelta, wxMOUSE_WHEEL_VERTICAL, ptrWheel, 1},
        {"one notch towards", 10, -wheelDelta, wxMOUSE_WHEEL_VERTICAL, ptrWheel, -1},
        {"less than a notch, pointer still", 10, wheelDelta / 2, wxMOUSE_WHEEL_VERTICAL, ptrNone, 0},
        {"sideways, pointer still", 10, wheelDelta, wxMOUSE_WHEEL_HORIZONTAL, ptrNone, 0},
    };
    pointer(wxEVT_LEFT_UP, 10, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.pointer.clear();
        wheel(c.x, 10, c.rotation, c.axis);
        if (c.kind == ptrNone) {
            EXPECT_TRUE(env.pointer.empty());
            EXPECT_FALSE(canvas->hasPendingMove());
            continue;
        }
        ASSERT_EQ(env.pointer.size(), 1u);
        EXPECT_EQ(env.pointer[0].kind, c.kind);
        EXPECT_EQ(env.pointer[0].wheel, c.wheel);
    }
}

TEST_F(MainWindowTest, NothingIsRecordedWhileRoutingOrSuspended)
{
    makeFrame();
    pointer(wxEVT_MOTION, 30, 40);
    ASSERT_TRUE(canvas->hasPendingMove());
    // A dialog opened by an input handler is running.
    env.inputDepth = 1;
    canvas->flushPendingMove();
    EXPECT_TRUE(env.pointer.empty());
    pointer(wxEVT_LEFT_DOWN, 50, 60, true);
    EXPECT_TRUE(env.pointer.empty());
    EXPECT_FALSE(canvas->hasPendingMove());
    EXPECT_FALSE(canvas->getCurrentState().leftDown);
    env.inputDepth = 0;

    // The application went inactive.
    pointer(wxEVT_MOTION, 70, 80);
    canvas->setInputEnabled(false);
    EXPECT_FALSE(canvas->hasPendingMove());
    pointer(wxEVT_LEFT_DOWN, 50, 60, true);
    pointer(wxEVT_MOTION, 90, 90);
    EXPECT_TRUE(env.pointer.empty());
    EXPECT_FALSE(canvas->hasPendingMove());
    canvas->setInputEnabled(true);
    pointer(wxEVT_LEFT_DOWN, 50, 60, true);
    EXPECT_EQ(env.pointer.size(), 1u);
}

// Without a window manager the toolkit may report a deactivation and never
// the activation after it: the user's focus, press or key on the canvas then
// counts as the activation. The event itself is not taken; input resumes
// with the activation notification, as after the toolkit's own. Moves and
// the wheel, which reach windows in the background too, do not count.
TEST_F(MainWindowTest, TheUsersReturnToTheCanvasActivatesTheApplication)
{
    makeFrame();
    const auto key = [this] {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.SetEventObject(canvas);
        event.m_keyCode = WXK_F1;
        canvas->GetEventHandler()->ProcessEvent(event);
    };
    const auto focus = [this] {
        wxFocusEvent event(wxEVT_SET_FOCUS, canvas->GetId());
        event.SetEventObject(canvas);
        canvas->GetEventHandler()->ProcessEvent(event);
    };
    struct Case {
        const char* name;
        std::function<void()> input;
        bool activates;
    };
    const Case cases[] = {
        {"move", [this] { pointer(wxEVT_MOTION, 70, 80); }, false},
        {"wheel", [this] { wheel(70, 80, wheelDelta); }, false},
        {"left press", [this] { pointer(wxEVT_LEFT_DOWN, 50, 60, true); }, true},
        {"right press", [this] { pointer(wxEVT_RIGHT_DOWN, 50, 60); }, true},
        {"key", key, true},
        {"focus", focus, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.setAppActive(false);
        ASSERT_FALSE(env.appActive);
        c.input();
        EXPECT_TRUE(env.pointer.empty());
        EXPECT_TRUE(env.keys.empty());
        EXPECT_EQ(env.appActive, c.activates);
        // The idle tick delivers the activation, if one was announced.
        hub.pump();
        pointer(wxEVT_LEFT_DOWN, 50, 60, true);
        EXPECT_EQ(env.pointer.size(), c.activates ? 1u : 0u);
        env.pointer.clear();
        env.setAppActive(true);
        hub.pump();
    }
}

// A dialog opened while a button is held takes the button's release: the
// canvas must not keep the button held, neither when the dialog opens nor
// after it, when the canvas has the keyboard again.
TEST_F(MainWindowTest, ADialogLeavesNoButtonHeld)
{
    makeFrame();
    pointer(wxEVT_LEFT_DOWN, 50, 60, true);
    pointer(wxEVT_MOTION, 70, 80, true);
    ASSERT_TRUE(canvas->getCurrentState().leftDown);
    ASSERT_TRUE(canvas->hasPendingMove());
    env.enterModal();
    EXPECT_FALSE(canvas->getCurrentState().leftDown);
    EXPECT_FALSE(canvas->hasPendingMove());
    env.endModal();
    EXPECT_FALSE(canvas->getCurrentState().leftDown);
    EXPECT_TRUE(processToolkitUntil([this] { return canvas->HasFocus(); }));
}

// Runs xdotool on the test display; true when it succeeded.
bool xdotool(const std::string& arguments)
{
    return std::system(("xdotool " + arguments).c_str()) == 0;
}

// Real input through the X server: a click lands as a press and a release at
// the pointer's place, y counted from the bottom; a typed euro sign arrives
// whole; Shift held on the keyboard counts even when the toolkit's key event
// does not carry it.
TEST_F(MainWindowTest, RealInputArrivesAsRecords)
{
    makeFrame();
    // Away from the corner where the other test programs' windows open.
    const wxPoint place(760, 560);
    frame->Move(place);
    frame->Raise();
    ASSERT_TRUE(processToolkitUntil([&] { return frame->GetScreenPosition() == place; }));
    const int height = canvas->GetClientSize().GetHeight();
    const wxPoint at = canvas->GetScreenPosition() + wxPoint(50, 60);
    ASSERT_TRUE(xdotool("mousemove --sync " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1"));
    ASSERT_TRUE(processToolkitUntil([this] { return env.pointer.size() >= 2 && env.pointer.back().kind == ptrLeftUp; }));
    const TInputState& press = env.pointer[env.pointer.size() - 2];
    EXPECT_EQ(press.kind, ptrLeftDown);
    EXPECT_TRUE(press.leftDown);
    EXPECT_EQ(press.x, 50);
    EXPECT_EQ(press.y, height - 60);
    EXPECT_FALSE(env.pointer.back().leftDown);

    // The keys are sent to the frame's window itself: the X focus belongs to
    // whichever test program's window took it last.
    frame->SetTitle("vornik key test " + std::to_string(getpid()));
    vornik::test::pumpToolkit();
    // xdotool maps the euro sign to a spare key only while it types it: the
    // program must read the key while that lasts, so it runs alongside,
    // waiting until the new title has reached the X server.
    ASSERT_TRUE(std::system(("timeout 20 xdotool search --sync --name 'vornik key test " + std::to_string(getpid()) +
                             "' type --window %1 --delay 200 'a€' &")
                                .c_str()) == 0);
    const auto typed = [this](char32_t c) {
        for (const TInputEvent& key : env.keys) {
            if (key.kind == iekCharacter && key.character == c) return true;
        }
        return false;
    };
    ASSERT_TRUE(processToolkitUntil([&] { return typed(U'a') && typed(U'€'); })) << [&] {
        std::string got;
        for (const TInputEvent& key : env.keys) got += std::to_string(key.kind) + ":" + std::to_string(key.character) + " ";
        return got;
    }();
    // The letter's key press comes as a hot key candidate before its character.
    EXPECT_EQ(env.keys.front().kind, iekKeyDown);
    EXPECT_EQ(env.keys.front().upperCharacter, U'A');

    ASSERT_TRUE(xdotool("keydown shift"));
    wxKeyEvent unshifted(wxEVT_KEY_DOWN);
    unshifted.m_keyCode = WXK_F1;
    TInputEvent key;
    ASSERT_TRUE(processToolkitUntil([&] { return TGLCanvas::makeInputEvent(unshifted, kdDown, 0, 0, key) && key.shiftDown; }));
    EXPECT_EQ(key.hotKey, 507);
    ASSERT_TRUE(xdotool("keyup shift"));
}

TEST(MainFrame, RenderTimeTexts)
{
    const std::pair<double, const char*> cases[] = {
        {0.0, "<1 ms (>1000 fps)"}, {0.4, "<1 ms (>1000 fps)"}, {1.0, "1 ms (~1000 fps)"},
        {16.2, "17 ms (~61 fps)"},   {250.0, "250 ms (~4 fps)"},
    };
    for (const auto& [ms, text] : cases) EXPECT_EQ(renderTimeText(ms), wxString(text)) << ms;
}

TEST_F(MainWindowTest, CloseGoesAheadOnlyWhenEnvManLetsIt)
{
    makeFrame();
    EXPECT_TRUE(frame->inputTimerRuns());
    EXPECT_TRUE(frame->backgroundTimerRuns());
    RecordingSessions sessions;
    env.sessionHost = &sessions;
    // The user cancels saving: the frame and its canvas stay as they were.
    sessions.userCancels = true;
    EXPECT_FALSE(frame->Close(false));
    EXPECT_EQ(sessions.modes, std::vector<TSessionCloseMode>{scmMayCancel});
    EXPECT_EQ(frame->getCanvas(), canvas);
    EXPECT_TRUE(canvas->isReady());
    processToolkitUntil([] { return true; });
    EXPECT_EQ(mainFrame, frame);
    EXPECT_TRUE(frame->IsShown());

    // A close that cannot be refused still offers the unsaved files, in the
    // mode where cancelling does not keep the program open.
    EXPECT_TRUE(frame->Close(true));
    EXPECT_EQ(sessions.modes, (std::vector<TSessionCloseMode>{scmMayCancel, scmFinal}));
    EXPECT_EQ(frame->getCanvas(), nullptr);
    EXPECT_EQ(envMan->glCanvas, nullptr);
    EXPECT_FALSE(frame->inputTimerRuns());
    // The toolkit destroys the frame at its next idle time.
    ASSERT_TRUE(processToolkitUntil([] { return mainFrame == nullptr; }));
    frame = nullptr;
    env.sessionHost = nullptr;
}

TEST_F(MainWindowTest, AQueuedCloseRunsAfterItsCaller)
{
    makeFrame();
    RecordingSessions sessions;
    env.sessionHost = &sessions;
    frame->requestClose();
    EXPECT_TRUE(sessions.modes.empty());
    ASSERT_TRUE(processToolkitUntil([] { return mainFrame == nullptr; }));
    EXPECT_EQ(sessions.modes, std::vector<TSessionCloseMode>{scmMayCancel});
    frame = nullptr;
    env.sessionHost = nullptr;
}

TEST_F(MainWindowTest, EnvMansActionsSwitchTheCaptionAndCloseTheFrame)
{
    makeFrame(false);
    TAction* hideTitleBar = env.findAction(TWideString("envMan_flipHideMainTitleBar"));
    ASSERT_NE(hideTitleBar, nullptr);
    EXPECT_NE(frame->GetWindowStyleFlag() & wxCAPTION, 0);
    for (const bool captionShown : {false, true}) {
        EXPECT_TRUE(hideTitleBar->execute(1));
        EXPECT_EQ((frame->GetWindowStyleFlag() & wxCAPTION) != 0, captionShown);
    }
    RecordingSessions sessions;
    env.sessionHost = &sessions;
    EXPECT_TRUE(env.findAction(TWideString("envMan_exit"))->execute(1));
    // The close runs after the action, and asks about unsaved files first.
    EXPECT_TRUE(sessions.modes.empty());
    ASSERT_TRUE(processToolkitUntil([] { return mainFrame == nullptr; }));
    EXPECT_EQ(sessions.modes, std::vector<TSessionCloseMode>{scmMayCancel});
    frame = nullptr;
    env.sessionHost = nullptr;
}

TEST_F(MainWindowTest, FrameTakesItsSavedStateAndTitleFromTheEnvironment)
{
    TAppEnvironment environment(TWideString("/inst/"));
    TScopedGlobal<TAppEnvironment> useEnvironment(appEnv, &environment);
    environment.titlePostFix = TWideString("(test)");
    TWinState& state = environment.mainWinState;
    state.rect = TRect(30, 40, 500, 400);
    state.hasRect = true;
    state.maximised = false;
    frame = new TMainFrame(nullptr);
    EXPECT_EQ(state.window, frame);
    EXPECT_TRUE(state.applied);
    EXPECT_EQ(frame->GetSize(), wxSize(500, 400));
    EXPECT_TRUE(frame->GetTitle().EndsWith(" (test)")) << frame->GetTitle();
    // A renamed file, another current session or the absolute-name setting
    // builds the title again.
    const std::pair<int, int> retitles[] = {{20, 0}, {68, 0}, {hubChannelEnvManSetting, envSettingAbsFileNameInTitle}};
    for (const auto& [channel, value] : retitles) {
        environment.titlePostFix = TWideString("#") + TWideString(channel);
        TEnvManEvent event(channel, value);
        hub.post(&event);
        EXPECT_TRUE(frame->GetTitle().EndsWith(" #" + std::to_string(channel))) << frame->GetTitle();
    }

    frame->SetSize(60, 70, 520, 410);
    delete frame;
    frame = nullptr;
    // Captured on the way out, and the record lets go of the window.
    EXPECT_EQ(state.window, nullptr);
    EXPECT_EQ(state.rect, TRect(60, 70, 520, 410));
}

TEST_F(MainWindowTest, TheTitleNamesTheCurrentSessionsFileWithOrWithoutItsFolder)
{
    TAppEnvironment environment(TWideString("/inst/"));
    TScopedGlobal<TAppEnvironment> useEnvironment(appEnv, &environment);
    RecordingSessions sessions;
    env.sessionHost = &sessions;
    frame = new TMainFrame(nullptr);
    const std::string program = vornik::programTitle();
    struct Case {
        bool current;
        const char* fileName;
        bool withFolder;
        std::string title;
    };
    const Case cases[] = {
        {false, "car.ldr", true, program},
        {true, "car.ldr", true, "/models/car.ldr - " + program},
        {true, "car.ldr", false, "car.ldr - " + program},
        {true, "", false, "[New file] - " + program},
    };
    for (const Case& c : cases) {
        sessions.current = c.current;
        sessions.folder = TWideString(c.fileName[0] ? "/models/" : "");
        sessions.fileName = TWideString(c.fileName);
        env.useAbsFileNameInTitleBar = c.withFolder;
        TEnvManEvent event(hubChannelEnvManSetting, envSettingAbsFileNameInTitle);
        hub.post(&event);
        EXPECT_EQ(frame->GetTitle().utf8_string(), c.title);
    }
    delete frame;
    frame = nullptr;
    env.sessionHost = nullptr;
}

TEST_F(MainWindowTest, StatusTextsChangeOnlyWhenTheyDiffer)
{
    makeFrame(false);
    TInputState state;
    state.hint = TWideString("Resize views.");
    state.position = TWideString("1.5; 2; 3");
    frame->updateStatus(state);
    EXPECT_EQ(frame->hintShown(), wxString("Resize views."));
    EXPECT_EQ(frame->positionShown(), wxString("1.5; 2; 3"));
    // The same texts again are not set again: what stands in the fields stays.
    wxWindow::FindWindowByName("ID_STATICTEXT1", frame)->SetLabel("other");
    wxWindow::FindWindowByName("ID_STATICTEXT5", frame)->SetLabel("other");
    frame->updateStatus(state);
    EXPECT_EQ(frame->hintShown(), wxString("other"));
    EXPECT_EQ(frame->positionShown(), wxString("other"));
}

TEST_F(MainWindowTest, KeysScriptsWatchAreReportedOnBothTransitions)
{
    makeFrame();
    TAniManager animations;
    const int f1 = str2HotKey(TWideString("F01"));
    animations.monitorKey(f1);
    const auto f1Down = [&animations] { return animations.getMonitoredKeyStates().at(0) != 0; };
    const auto key = [this](wxEventType type, int code) {
        wxKeyEvent event(type);
        event.SetEventObject(canvas);
        event.m_keyCode = code;
        canvas->GetEventHandler()->ProcessEvent(event);
    };
    // Not monitoring: the press is a hot key candidate, the release is not seen.
    key(wxEVT_KEY_DOWN, WXK_F1);
    ASSERT_EQ(env.keys.size(), 1u);
    EXPECT_EQ(env.keys[0].hotKey, f1);
    EXPECT_FALSE(f1Down());

    canvas->setKeyMonitoring(true);
    key(wxEVT_KEY_DOWN, WXK_F1);
    EXPECT_TRUE(f1Down());
    key(wxEVT_KEY_UP, WXK_F1);
    EXPECT_FALSE(f1Down());
    // A key the scripts do not watch still reaches envMan.
    key(wxEVT_KEY_DOWN, WXK_F2);
    EXPECT_EQ(env.keys.size(), 2u);

    canvas->setKeyMonitoring(false);
    key(wxEVT_KEY_DOWN, WXK_F1);
    EXPECT_EQ(env.keys.size(), 3u);
}

TEST_F(MainWindowTest, DroppedFilesGoToEnvMan)
{
    makeFrame(false);
    wxArrayString names;
    names.Add("/models/a.ldr");
    names.Add(wxString::FromUTF8("/models/b\xc3\xa9.mpd"));
    ASSERT_NE(canvas->GetDropTarget(), nullptr);
    EXPECT_TRUE(static_cast<wxFileDropTarget*>(canvas->GetDropTarget())->OnDropFiles(0, 0, names));
    EXPECT_EQ(env.dropped, (std::vector<std::string>{"/models/a.ldr", "/models/b\xc3\xa9.mpd"}));
    EXPECT_TRUE(env.droppedAsDrop);
}

TEST_F(MainWindowTest, FrameFollowsEnvManSettings)
{
    makeFrame(false);
    auto* hint = static_cast<wxStaticText*>(wxWindow::FindWindowByName("ID_STATICTEXT1", frame));
    ASSERT_NE(hint, nullptr);
    const int defaultSize = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize();
    // Built at construction with the setting off: twice the default size.
    EXPECT_EQ(hint->GetFont().GetPointSize(), 2 * defaultSize);

    env.smallHintFont = true;
    TEnvManEvent changed(hubChannelEnvManSetting, envSettingSmallHintFont);
    hub.post(&changed);
    EXPECT_EQ(hint->GetFont().GetPointSize(), defaultSize);
    env.smallHintFont = false;
    hub.post(&changed);
    EXPECT_EQ(hint->GetFont().GetPointSize(), 2 * defaultSize);

    env.hideMainTitleBar = true;
    frame->applyTitleBarSetting();
    EXPECT_EQ(frame->GetWindowStyleFlag() & wxCAPTION, 0);
    env.hideMainTitleBar = false;
    frame->applyTitleBarSetting();
    EXPECT_NE(frame->GetWindowStyleFlag() & wxCAPTION, 0);
}

TEST_F(MainWindowTest, CursorKindsOutsideTheTableChangeNothing)
{
    makeFrame(false);
    frame->setCursorKind(ckHand);
    const wxCursor hand = canvas->GetCursor();
    EXPECT_TRUE(hand.IsOk());
    frame->setCursorKind(ckCount);
    frame->setCursorKind(-1);
    EXPECT_TRUE(canvas->GetCursor().IsSameAs(hand));
    frame->setCursorKind(ckDefault);
    EXPECT_FALSE(canvas->GetCursor().IsOk());
}

}  // namespace

// GLEW's header goes before any other GL header.
#include <GL/glew.h>

#include "app/gl/gl_canvas.h"

#include <wx/dcclient.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <algorithm>

#include "app/gl/canvas_attributes.h"
#include "app/gl/x_input_waiting.h"
#include "app/shell/canvas_key_codes.h"
#include "app/shell/env_manager.h"
#include "app/shell/input_event.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_scripting.h"
#include "base/logger.h"
#include "base/timer.h"
#include "render/gl_context_lock.h"
#include "render/render_manager.h"

namespace {

// Control characters: the codes below the blank and DEL. Ctrl+A to Ctrl+Z
// and the keys Return, Tab, Backspace, Escape and Delete give them as
// characters; all of those act as key events.
constexpr char32_t firstTextChar = 32;
constexpr char32_t deleteChar = 127;
// Key events of this range carry their character (upper-cased).
constexpr char32_t firstKeyChar = 32;
constexpr char32_t lastKeyChar = 128;

// Hot keys are defined on ASCII letters only.
char32_t asciiUpper(char32_t c)
{
    return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
}

bool isModifierKey(int keyCode)
{
    return keyCode == WXK_SHIFT || keyCode == WXK_ALT || keyCode == WXK_CONTROL;
}

// The sign of the vertical wheel rotation; a turn below one notch gives 0.
int wheelSign(const wxMouseEvent& event)
{
    if (event.GetWheelDelta() == 0 || event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) return 0;
    return std::clamp(event.GetWheelRotation() / event.GetWheelDelta(), -1, 1);
}

// The kind of a pointer event other than a move (first match wins).
int pointerKind(const wxMouseEvent& event, int wheel)
{
    if (event.LeftDClick()) return ptrDoubleClick;
    if (event.LeftDown()) return ptrLeftDown;
    if (event.RightDown()) return ptrRightDown;
    if (event.MiddleDown()) return ptrMiddleDown;
    if (event.LeftUp()) return ptrLeftUp;
    if (event.RightUp()) return ptrRightUp;
    if (event.MiddleUp()) return ptrMiddleUp;
    if (wheel != 0) return ptrWheel;
    return ptrMotion;
}

void setModifiers(const wxKeyEvent& event, TInputEvent& input)
{
    // The toolkit sometimes leaves the shift flag clear on a shifted key.
    input.shiftDown = event.ShiftDown() || wxGetKeyState(WXK_SHIFT);
    input.ctrlDown = event.ControlDown();
    input.altDown = event.AltDown();
}

bool makeKeyInput(const wxKeyEvent& event, int direction, char32_t c, TInputEvent& input)
{
    if (isModifierKey(event.GetKeyCode())) return false;
    input.kind = direction > 0 ? iekKeyUp : iekKeyDown;
    if (c != 0) {
        input.specialKey = keyCodeToKeyIndex(static_cast<int>(c));
        const bool plain = input.specialKey == 0 && c >= firstKeyChar && c <= lastKeyChar;
        input.character = input.upperCharacter = plain ? asciiUpper(c) : 0;
    } else if (const char32_t keypad = keypadCharacter(event.GetKeyCode())) {
        input.specialKey = 0;
        input.character = input.upperCharacter = keypad;
    } else {
        input.specialKey = keyCodeToKeyIndex(event.GetKeyCode());
    }
    input.hotKey = input.computeHotKey();
    return input.hotKey != noHotKey;
}

bool makeCharInput(char32_t c, TInputEvent& input)
{
    // The blank is a named key too, but text input needs its character: a
    // key event of it still fires its hot key where no text takes it.
    if (c < firstTextChar || c == deleteChar) return false;
    input.kind = iekCharacter;
    input.character = c;
    input.upperCharacter = asciiUpper(c);
    input.specialKey = 0;
    input.hotKey = input.computeHotKey();
    return true;
}

}  // namespace

TGLCanvas* createGLCanvas(TMainFrame* frame)
{
    return new TGLCanvas(frame, canvasAttributes());
}

TGLCanvas::TGLCanvas(wxWindow* parent, const wxGLAttributes& attributes)
    : wxGLCanvas(parent, attributes, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "GLCanvas")
{
    Bind(wxEVT_PAINT, &TGLCanvas::onPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &TGLCanvas::onEraseBackground, this);
    Bind(wxEVT_SIZE, &TGLCanvas::onSize, this);
    // Double clicks of the other buttons, extra buttons and entering are not
    // taken; the next move reports where the pointer came in.
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_MIDDLE_DOWN,
          wxEVT_MIDDLE_UP, wxEVT_LEFT_DCLICK, wxEVT_MOUSEWHEEL}) {
        Bind(type, &TGLCanvas::onPointer, this);
    }
    Bind(wxEVT_LEAVE_WINDOW, &TGLCanvas::onPointerLeft, this);
    // Chosen once: a changed setting takes effect at the next start.
    if (envMan && envMan->fireHotKeyOnUp) {
        Bind(wxEVT_KEY_UP, &TGLCanvas::onKeyUp, this);
    } else {
        Bind(wxEVT_KEY_DOWN, &TGLCanvas::onKeyDown, this);
    }
    Bind(wxEVT_CHAR, &TGLCanvas::onChar, this);
    Bind(wxEVT_SET_FOCUS, &TGLCanvas::onFocus, this);
}

TGLCanvas::~TGLCanvas()
{
    if (context && makeContextCurrent()) {
        glContextEnter();
        if (renMan) renMan->shutdown();
        glContextLeave();
    }
    if (TMainFrame* owner = frame()) owner->canvasGone(this);
    if (envMan && envMan->glCanvas == this) envMan->glCanvas = nullptr;
}

TMainFrame* TGLCanvas::frame() const { return dynamic_cast<TMainFrame*>(GetParent()); }

bool TGLCanvas::makeContextCurrent()
{
    return context && IsShownOnScreen() && SetCurrent(*context);
}

bool TGLCanvas::makeContext()
{
    int major = 0;
    int minor = 0;
    const bool versionRequested = renMan && renMan->getRequestedVersion(major, minor);
    wxGLContextAttrs attributes;
    // The platform defaults ask for a direct context; without them the
    // toolkit may leave that choice unset and ask the X server for an
    // indirect one, which servers refuse today.
    attributes.PlatformDefaults();
    if (versionRequested) {
        if (logAdmits(logLevelInfo)) {
            logMsg(nullptr, logLevelInfo, "Main.cfg requests to use OpenGL version %i.%i, will try to force it.",
                   major, minor);
        }
        // A core profile would make every display list and immediate-mode
        // call fail: the drawing code needs the compatibility profile.
        attributes.CompatibilityProfile().OGLVersion(major, minor);
    }
    attributes.EndList();
    {
        // The toolkit would report a failure in a message box of its own,
        // which stops an unattended start; the failure is logged below.
        wxLogNull quiet;
        context = std::make_unique<wxGLContext>(this, nullptr, &attributes);
    }
    if (context->IsOK()) return true;
    logText(nullptr, logLevelError, "Could not create OpenGL context.");
    context.reset();
    return false;
}

bool TGLCanvas::makeNewContextCurrent()
{
    if (SetCurrent(*context)) return true;
    logText(nullptr, logLevelWarning,
            "Could not make the newly created OpenGL context current, will try alternative method.");
    // A canvas that has no window on the display yet gets one once its frame
    // is shown.
    if (wxWindow* top = wxGetTopLevelParent(this)) {
        top->Show();
        top->Raise();
    }
    if (SetCurrent(*context)) return true;
    logText(nullptr, logLevelError, "Fatal: Could not make the newly created OpenGL context current.");
    return false;
}

bool TGLCanvas::createContext()
{
    glReady = false;
    if (!makeContext() || !makeNewContextCurrent()) return false;
    glContextEnter();
    const GLenum glewResult = glewInit();
    // Under an EGL context (Wayland) GLEW finds no GLX display after it has
    // loaded every OpenGL entry point, which is all the program uses.
    if (glewResult != GLEW_OK && glewResult != GLEW_ERROR_NO_GLX_DISPLAY) {
        if (logAdmits(logLevelError)) {
            logMsg(nullptr, logLevelError, "FATAL: GLEW failed to initialize (%s), no OpenGL interface available.",
                   reinterpret_cast<const char*>(glewGetErrorString(glewResult)));
        }
        glContextLeave();
        return false;
    }
    glReady = renMan && renMan->checkPlatform();
    if (!glReady) {
        glContextLeave();
        return false;
    }
    // A long frame of the edit view gives way to the user's keys and clicks.
    renMan->workThrottle.setInputCheck(TXInputWaiting());
    int major = 0;
    int minor = 0;
    // A driver that gives more than asked for serves the request too.
    if (renMan->getRequestedVersion(major, minor) && !renMan->glVersionAtLeast(major, minor) &&
        logAdmits(logLevelError)) {
        logMsg(nullptr, logLevelError, "Could not force OpenGL %i.%i profile.", major, minor);
    }
    if (envMan) envMan->glCanvas = this;
    updateSize();
    SetFocus();
    inputSuspended = false;
    glContextLeave();
    return glReady;
}

void TGLCanvas::updateSize()
{
    const wxSize size = GetClientSize() * GetContentScaleFactor();
    width = size.GetWidth();
    height = size.GetHeight();
    if (envMan) envMan->setCanvasSize(width, height);
}

void TGLCanvas::requestPaint()
{
    if (paintRequested) return;
    paintRequested = true;
    Refresh(false);
}

void TGLCanvas::onPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    paintRequested = false;
    if (!glReady || framesHeld) return;
    pushTimer();
    // A context that will not become current still gets the render call:
    // the render manager copes, and the frame time stays honest.
    if (context) SetCurrent(*context);
    glContextEnter();
    if (renMan) renMan->renderFrame(width, height);
    SwapBuffers();
    glContextLeave();
    const double elapsed = popTimer();
    if (TMainFrame* owner = frame()) owner->showRenderTime(elapsed);
    if (envMan) envMan->afterFrame(elapsed);
    // Called through a copy: the call may clear the member.
    if (onFrameShown) {
        const std::function<void()> shown = onFrameShown;
        shown();
    }
}

void TGLCanvas::onEraseBackground(wxEraseEvent& event)
{
    // Once frames are drawn nothing may paint between them.
    if (!glReady) event.Skip();
}

void TGLCanvas::onSize(wxSizeEvent& event)
{
    event.Skip();
    if (glReady) {
        updateSize();
        if (envMan) envMan->refresh(-1);
    }
    if (TMainFrame* owner = frame()) owner->updateHintWrap();
}

bool TGLCanvas::makeInputEvent(const wxKeyEvent& event, int direction, int x, int y, TInputEvent& input)
{
    const wxChar unicode = event.GetUnicodeKey();
    const char32_t c = unicode == WXK_NONE ? 0 : static_cast<char32_t>(unicode);
    input.init();
    input.x = x;
    input.y = y;
    setModifiers(event, input);
    return direction == kdCharacter ? makeCharInput(c, input) : makeKeyInput(event, direction, c, input);
}

void TGLCanvas::onKeyInput(wxKeyEvent& event, int direction)
{
    // A key press goes on to the toolkit in every case: it makes the
    // character event that follows.
    if (direction == kdDown) event.Skip();
    if (inputSuspended) noteUserReturned();
    if (inputSuspended || !glReady) return;
    // A move that came before the key still waits for the input timer: it
    // goes first, so that the key acts where the pointer now is.
    flushPendingMove();
    const wxPoint at = wxGetMousePosition() - GetScreenPosition();
    TInputEvent input;
    if (!makeInputEvent(event, direction, at.x, at.y, input)) return;
    TShellScripting* scripting = TShellScripting::current();
    if (direction != kdCharacter && keyMonitoring && scripting &&
        scripting->setMonitoredKeyState(input.hotKey, direction == kdUp)) {
        return;
    }
    if (envMan) envMan->onKey(input);
}

void TGLCanvas::setKeyMonitoring(bool on)
{
    if (on == keyMonitoring) return;
    keyMonitoring = on;
    // The transition that does not fire hot keys.
    const wxEventTypeTag<wxKeyEvent>& type = envMan && envMan->fireHotKeyOnUp ? wxEVT_KEY_DOWN : wxEVT_KEY_UP;
    if (on) {
        Bind(type, &TGLCanvas::onMonitoredKey, this);
    } else {
        Unbind(type, &TGLCanvas::onMonitoredKey, this);
    }
}

void TGLCanvas::onMonitoredKey(wxKeyEvent& event)
{
    event.Skip();
    const bool fireOnUp = envMan && envMan->fireHotKeyOnUp;
    TInputEvent input;
    TShellScripting* scripting = TShellScripting::current();
    if (scripting && makeInputEvent(event, fireOnUp ? kdDown : kdUp, 0, 0, input)) {
        scripting->setMonitoredKeyState(input.hotKey, !fireOnUp);
    }
}

void TGLCanvas::onPointer(wxMouseEvent& event)
{
    // Moves and the wheel reach windows in the background too; a press
    // means the user came back.
    if (inputSuspended && event.ButtonDown()) noteUserReturned();
    if (inputSuspended || !glReady || !envMan) {
        event.Skip();
        return;
    }
    // A routing still in progress (a dialog opened by an input handler) or a
    // canvas without the keyboard: nothing is recorded and no button stays
    // held.
    if (envMan->inputDepth > 0 || !HasFocus()) {
        pendingMove = false;
        currentState.clearButtons();
        event.Skip();
        return;
    }
    recordPointer(event);
    const int kind = pointerKind(event, currentState.wheel);
    if (kind != ptrMotion) {
        currentState.kind = kind;
        // This event carries the latest position: a pending move is dropped.
        pendingMove = false;
        deliverCurrentState();
        return;
    }
    if (currentState.x == currentState.prevX && currentState.y == currentState.prevY) {
        currentState.kind = ptrNone;
        return;
    }
    currentState.kind = ptrMotion;
    recordMove();
}

void TGLCanvas::onPointerLeft(wxMouseEvent& event)
{
    event.Skip();
    // With a button held the canvas keeps getting the pointer's moves: a drag
    // goes on outside it.
    if (inputSuspended || !glReady || !envMan || event.ButtonIsDown(wxMOUSE_BTN_ANY)) return;
    // A move still waiting lies inside the canvas: it would bring the pointer back.
    pendingMove = false;
    envMan->pointerLeftCanvas();
}

void TGLCanvas::recordPointer(const wxMouseEvent& event)
{
    currentState.clearOutputs();
    currentState.altDown = event.AltDown();
    currentState.shiftDown = event.ShiftDown();
    currentState.ctrlDown = event.ControlDown();
    currentState.prevX = currentState.x;
    currentState.prevY = currentState.y;
    currentState.canvasHeight = height;
    currentState.x = event.GetX();
    currentState.y = height - event.GetY();
    currentState.wheel = wheelSign(event);
    currentState.leftDown = event.LeftIsDown();
    currentState.rightDown = event.RightIsDown();
    currentState.middleDown = event.MiddleIsDown();
}

void TGLCanvas::recordMove()
{
    if (!pendingMove) {
        pendingState = currentState;
        pendingMove = true;
        return;
    }
    // The first undelivered move keeps its previous position, so a drag adds
    // up the skipped moves; a button or modifier seen by any of them counts.
    pendingState.x = currentState.x;
    pendingState.y = currentState.y;
    pendingState.canvasHeight = currentState.canvasHeight;
    pendingState.leftDown |= currentState.leftDown;
    pendingState.rightDown |= currentState.rightDown;
    pendingState.middleDown |= currentState.middleDown;
    pendingState.shiftDown |= currentState.shiftDown;
    pendingState.ctrlDown |= currentState.ctrlDown;
    pendingState.altDown |= currentState.altDown;
}

void TGLCanvas::flushPendingMove()
{
    if (!pendingMove || inputSuspended || !envMan || envMan->inputDepth > 0) return;
    currentState = pendingState;
    // Cleared first: a handler that pumps events may record the next move.
    pendingMove = false;
    deliverCurrentState();
}

void TGLCanvas::deliverCurrentState()
{
    envMan->onMouse(currentState);
    if (TMainFrame* owner = frame()) owner->updateStatus(currentState);
}

void TGLCanvas::clearHeldButtons()
{
    currentState.clearButtons();
    pendingState.clearButtons();
    pendingMove = false;
}

void TGLCanvas::onFocus(wxFocusEvent& event)
{
    event.Skip();
    if (inputSuspended) noteUserReturned();
}

// The user's own input is taken as the activation the toolkit may not have
// reported: without a window manager, for one, a deactivation can come
// without the activation that follows it, and input would stay off. The
// event itself is not taken: input resumes, as after any activation, once
// every window was redrawn and changed files were offered for reload.
void TGLCanvas::noteUserReturned()
{
    if (envMan) envMan->setAppActive(true);
}

void TGLCanvas::setInputEnabled(bool on)
{
    clearHeldButtons();
    inputSuspended = !on;
    if (on) SetFocus();
}

void TGLCanvas::forgetWindow(const TGLWin* win)
{
    currentState.forgetWin(win);
    pendingState.forgetWin(win);
}

#pragma once
// TGLCanvas: the program's one OpenGL surface, filling the main frame above
// the status line. It makes the GL context when the main frame starts
// OpenGL, lets the render manager draw a frame on every paint and reports the
// time that took, and turns the toolkit's key and pointer events into the
// program's input records for envMan. Pointer moves are coalesced: only the
// latest one is kept and the main frame's input timer delivers it, while
// button and wheel events go out at once and drop a move still pending.
// Destroying it shuts the render manager's GL side down while the context is
// still there.
// GLEW's header goes before the toolkit's, which brings in the GL header.
#include <GL/glew.h>
#include <wx/glcanvas.h>

#include <functional>
#include <memory>

#include "app/shell/input_state.h"

class TGLWin;
class TMainFrame;
struct TInputEvent;

// Key event directions of makeInputEvent.
enum TKeyDirection : int { kdCharacter = 0, kdDown = -1, kdUp = 1 };

class TGLCanvas : public wxGLCanvas {
public:
    TGLCanvas(wxWindow* parent, const wxGLAttributes& attributes);
    ~TGLCanvas() override;
    TGLCanvas(const TGLCanvas&) = delete;
    TGLCanvas& operator=(const TGLCanvas&) = delete;

    // Makes the context, makes it current, starts GLEW and lets the render
    // manager check the platform; true when frames can be drawn. A failure is
    // logged and leaves the canvas ignoring input and paints.
    bool createContext();
    // Makes the canvas's context current; false before it exists or when the
    // toolkit refuses.
    bool makeContextCurrent();
    bool isReady() const { return glReady; }

    // Stores the client size and hands it to envMan.
    void updateSize();
    // Off while the application is inactive: input is ignored and the
    // recorded buttons and pending move are forgotten. While it is off, the
    // keyboard focus, a button press or a key reaching the canvas tells
    // envMan that the application is active again.
    void setInputEnabled(bool on);
    // Lets go of a window that envMan removes.
    void forgetWindow(const TGLWin* win);
    // While on, the keys animation scripts watch are reported on the key
    // transition that does not fire hot keys too.
    void setKeyMonitoring(bool on);
    // The input timer: delivers the pending move, if any, unless input is
    // suspended or envMan is routing.
    void flushPendingMove();
    // Forgets the held buttons of both records and the pending move (a modal
    // dialog opens or closes).
    void clearHeldButtons();

    // Fills the key record from a toolkit key event (direction: TKeyDirection)
    // at (x, y); false when the event makes no record.
    static bool makeInputEvent(const wxKeyEvent& event, int direction, int x, int y, TInputEvent& input);

    const TInputState& getCurrentState() const { return currentState; }
    bool hasPendingMove() const { return pendingMove; }

    // Asks the toolkit for a paint unless one is already on its way: a load
    // that opens a hundred thousand sub-models posts their events by the
    // hundred thousand, and each asked for the same paint again.
    void requestPaint();

    // Called after each frame that was drawn and shown.
    std::function<void()> onFrameShown;
    // No further frame is drawn; the GL side stays up for the shutdown.
    void holdFrames() { framesHeld = true; }

private:
    void onPaint(wxPaintEvent& event);
    bool paintRequested = false;
    void onEraseBackground(wxEraseEvent& event);
    void onSize(wxSizeEvent& event);
    void onPointer(wxMouseEvent& event);
    void onPointerLeft(wxMouseEvent& event);
    void onKeyDown(wxKeyEvent& event) { onKeyInput(event, kdDown); }
    void onKeyUp(wxKeyEvent& event) { onKeyInput(event, kdUp); }
    void onChar(wxKeyEvent& event) { onKeyInput(event, kdCharacter); }
    void onKeyInput(wxKeyEvent& event, int direction);
    void onMonitoredKey(wxKeyEvent& event);
    void onFocus(wxFocusEvent& event);
    // Input reached the canvas while the application counted as inactive.
    void noteUserReturned();
    // The context, once created; false when the toolkit found it unusable.
    bool makeContext();
    // Makes the new context current, trying once more with the frame shown
    // and raised.
    bool makeNewContextCurrent();
    // Records the event in currentState (kind excepted).
    void recordPointer(const wxMouseEvent& event);
    // Keeps a move for the input timer, merged into a pending one.
    void recordMove();
    // Hands currentState to envMan and shows its texts.
    void deliverCurrentState();
    TMainFrame* frame() const;

    bool glReady = false;
    bool inputSuspended = false;
    bool framesHeld = false;
    bool pendingMove = false;
    bool keyMonitoring = false;
    TInputState currentState;
    TInputState pendingState;
    std::unique_ptr<wxGLContext> context;
    int width = 0;
    int height = 0;
};

// The display attributes of the canvas (RGBA of 8 bits each, double
// buffered, 24-bit depth) and the canvas made with them in the frame.
TGLCanvas* createGLCanvas(TMainFrame* frame);

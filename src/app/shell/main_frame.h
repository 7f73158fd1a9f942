#pragma once
// TMainFrame: the program's only top-level window. It holds the OpenGL
// canvas and below it a one-line status panel (render time, hint, position),
// owns the 10 ms input timer and the 100 ms background timer, decides with
// envMan whether the program may close, follows envMan's title and hint
// settings, sets the canvas's pointer shape, and dispatches on the GUI thread
// the hub events that other threads post.
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "base/event_hub.h"
#include "base/event_listener.h"
#include "base/wide_string.h"

class TEvent;
class TGLCanvas;
struct TInputState;
class wxBoxSizer;
class wxPanel;
class wxStaticText;

// The toolkit event that carries a hub event to the GUI thread. It owns the hub
// event until the main frame takes it, so an event that never gets dispatched
// (the frame was destroyed with it still queued) is destroyed too.
class THubThreadEvent : public wxCommandEvent {
public:
    explicit THubThreadEvent(TEvent* hubEvent);
    ~THubThreadEvent() override;
    // A copy carries no hub event: there is only one owner.
    wxEvent* Clone() const override;
    // Hands the hub event over to the caller.
    TEvent* takeHubEvent();

private:
    TEvent* hubEvent;
};

// The program's own toolkit event type for hub events from other threads.
wxDECLARE_EVENT(hubThreadEventType, THubThreadEvent);

// Pointer shapes of setCursorKind.
enum TCursorKind : int {
    ckDefault = 0,
    ckArrow = 1,
    ckSizeWE = 2,
    ckSizeNS = 3,
    ckSizeNWSE = 4,
    ckSizeNESW = 5,
    ckHand = 6,
    ckWait = 7,
    ckDividerWE = 8,
    ckDividerNS = 9,
    ckDragHand = 10,
    ckSizeAll = 11,
    ckCount = 12
};

class TMainFrame : public wxFrame, public TEventListener, private TThreadEventSink {
public:
    TMainFrame(wxWindow* parent, wxWindowID id = wxID_ANY);
    // Stops the cross-thread posts before anything of the frame goes away.
    ~TMainFrame() override;

    // The application's first idle event: the canvas makes its GL context;
    // the input timer runs only when that worked, the background timer always.
    void startOpenGL();
    // Sets the canvas's pointer shape (TCursorKind); other values do nothing.
    void setCursorKind(int kind);
    // Shows the record's hint and position texts.
    void updateStatus(const TInputState& state);
    // Shows how long the last frame took to draw.
    void showRenderTime(double milliseconds);
    // Queues a close that may be refused, so that it runs after the handler
    // that asked for it.
    void requestClose();
    void updateTitle();
    // Builds the hint font for envMan's smallHintFont setting (force: even
    // when the setting did not change).
    void applyHintFont(bool force);
    void updateHintWrap();
    // Shows the caption bar exactly when envMan's hideMainTitleBar is off.
    void applyTitleBarSetting();
    void onEvent(TEvent* event) override;
    // The current modifier keys and pointer buttons are not tracked: every
    // flag is false.
    void queryKeyModifiers(bool& shift, bool& ctrl, bool& alt) const;
    void queryMouseButtons(bool& left, bool& right, bool& middle) const;

    // Which of the two timers run: both once OpenGL started, only the
    // background one when it could not.
    bool inputTimerRuns() const { return inputTimer.IsRunning(); }
    bool backgroundTimerRuns() const { return backgroundTimer.IsRunning(); }
    // The canvas; null once it is destroyed.
    TGLCanvas* getCanvas() const { return canvas; }
    // The canvas tells the frame that it goes.
    void canvasGone(const TGLCanvas* gone);
    // What the status panel shows.
    wxString renderTimeShown() const;
    wxString hintShown() const;
    wxString positionShown() const;

private:
    void buildStatusPanel(wxBoxSizer* frameColumn);
    // A caption over a value in a column of the status panel; value gets the
    // value's text.
    wxBoxSizer* valueColumn(const wxString& caption, const char* captionId, const wxString& sample,
                            const char* valueId, wxStaticText*& value);
    void onInputTimer(wxTimerEvent& event);
    void onBackgroundTimer(wxTimerEvent& event);
    // Hands the library's job results to the environment (its background tick).
    void drainJobResults();
    void onClose(wxCloseEvent& event);
    // Any thread: queues the event to this frame's event handler.
    void queueThreadEvent(TEvent* event) override;
    // GUI thread: posts the carried event on the hub when it is still valid,
    // then destroys it.
    void onThreadEvent(THubThreadEvent& event);

    TGLCanvas* canvas = nullptr;
    wxPanel* statusPanel = nullptr;
    wxStaticText* renderTimeValue = nullptr;
    wxStaticText* hintText = nullptr;
    wxStaticText* positionValue = nullptr;
    wxBoxSizer* renderTimeColumn = nullptr;
    wxBoxSizer* positionColumn = nullptr;
    wxTimer inputTimer;
    wxTimer backgroundTimer;
    TWideString lastHint{"?"};
    TWideString lastPosition{"?"};
    bool smallHintFontShown = false;
};

// The text of a frame time: "<1 ms (>1000 fps)" below a millisecond,
// otherwise "%i ms (~%i fps)" with the milliseconds rounded up.
wxString renderTimeText(double milliseconds);

// The process-wide main frame; null before it is built and once it is destroyed.
extern TMainFrame* mainFrame;

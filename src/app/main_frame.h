#pragma once
// TMainFrame: the program's only top-level window. It receives the hub events
// that other threads post and dispatches them on the GUI thread.
#include <wx/event.h>
#include <wx/frame.h>

#include "base/event_hub.h"
#include "base/event_listener.h"

class TEvent;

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

class TMainFrame : public wxFrame, public TEventListener, private TThreadEventSink {
public:
    TMainFrame(wxWindow* parent, wxWindowID id = wxID_ANY);
    // Stops the cross-thread posts before anything of the frame goes away.
    ~TMainFrame() override;

private:
    // Any thread: queues the event to this frame's event handler.
    void queueThreadEvent(TEvent* event) override;
    // GUI thread: posts the carried event on the hub when it is still valid,
    // then destroys it.
    void onThreadEvent(THubThreadEvent& event);
};

// The process-wide main frame; null before it is built and once it is destroyed.
extern TMainFrame* mainFrame;

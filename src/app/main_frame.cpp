/*
 * Carries hub events from other threads to the GUI thread: queueThreadEvent wraps one in a toolkit
 * event, the event loop delivers it, and onThreadEvent takes it out, posts it on the hub and
 * deletes it.
 */
#include "app/main_frame.h"

#include "base/event.h"

wxDEFINE_EVENT(hubThreadEventType, THubThreadEvent);

TMainFrame* mainFrame = nullptr;

THubThreadEvent::THubThreadEvent(TEvent* hubEvent)
    : wxCommandEvent(hubThreadEventType), hubEvent(hubEvent)
{
}

THubThreadEvent::~THubThreadEvent()
{
    delete hubEvent;
}

wxEvent* THubThreadEvent::Clone() const
{
    return new THubThreadEvent(nullptr);
}

TEvent* THubThreadEvent::takeHubEvent()
{
    // Cleared so that the destructor does not delete what the caller now owns.
    TEvent* taken = hubEvent;
    hubEvent = nullptr;
    return taken;
}

TMainFrame::TMainFrame(wxWindow* parent, wxWindowID id)
    : wxFrame(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
              "id")
{
    mainFrame = this;
    Bind(hubThreadEventType, &TMainFrame::onThreadEvent, this);
    // Posts from other threads are accepted only now that they can be handled.
    setThreadEventSink(this);
}

TMainFrame::~TMainFrame()
{
    // Waits for a cross-thread post in progress; later ones are dropped.
    setThreadEventSink(nullptr);
    mainFrame = nullptr;
}

void TMainFrame::queueThreadEvent(TEvent* event)
{
    wxQueueEvent(this, new THubThreadEvent(event));
}

void TMainFrame::onThreadEvent(THubThreadEvent& event)
{
    TEvent* hubEvent = event.takeHubEvent();
    if (hubEvent && hubEvent->isValid() && eventHub) {
        eventHub->post(hubEvent);
    }
    // Also reached for an event that became invalid or found no hub; deleting null does nothing.
    delete hubEvent;
}

#include "base/event_listener.h"

#include "base/event_hub.h"

void TEventListener::onEvent(TEvent* event) {}

TEventListener::~TEventListener()
{
    // During shutdown the hub is inactive and the lists are left alone, so the
    // managers can be destroyed in any order.
    if (eventHub && eventHub->isActive()) {
        eventHub->unsubscribeAll(this);
    }
}

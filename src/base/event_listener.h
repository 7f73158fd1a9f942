#pragma once
// The mixin base of every receiver of hub notifications.

class TEvent;

class TEventListener {
public:
    // Receives each event the listener subscribed to; the base does nothing.
    virtual void onEvent(TEvent* event);
    // Leaves the process-wide hub (while it exists and is active), so a listener
    // never needs to unsubscribe itself.
    virtual ~TEventListener();
};

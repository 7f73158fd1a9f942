#pragma once
// The mixin base of every receiver of hub notifications.
#include <cstddef>
#include <vector>

class TEvent;
struct THubListenerList;

class TEventListener {
public:
    TEventListener() = default;
    // A copy is a listener of its own: it starts with no subscriptions, and
    // assigning keeps the ones the target has.
    TEventListener(const TEventListener&) {}
    TEventListener& operator=(const TEventListener&) { return *this; }

    // Receives each event the listener subscribed to; the base does nothing.
    virtual void onEvent(TEvent* event);
    // Leaves the process-wide hub (while it exists and is active), so a listener
    // never needs to unsubscribe itself.
    virtual ~TEventListener();

    // Where one of the listener's active entries stands in a hub's list. The
    // hub keeps these up to date, so subscribing and leaving cost as much as
    // the listener's own subscriptions, however long the lists are.
    struct THubEntry {
        THubListenerList* list;
        int at;
    };

protected:
    // Room for the subscriptions the listener is about to make: a listener
    // made by the hundred thousand (an editing session per sub-model) then
    // grows its record of them once instead of doubling it up to size.
    void expectSubscriptions(std::size_t count) { hubEntries.reserve(count); }

private:
    friend class TEventHub;

    std::vector<THubEntry> hubEntries;
};

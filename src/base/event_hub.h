#pragma once
// The event hub: the one channel through which subsystems announce changes.
//
// A listener subscribes to channels, to every channel of a group, or to a group
// (event class) as such. An immediate post calls, synchronously and in
// subscription order, the listeners of channel 1, then those of the event's
// channel, then those of its group. A deferred post is dispatched at the next
// idle tick; a cross-thread post hands the event to the GUI thread through the
// registered thread event sink (the main frame).
//
// Everything but the cross-thread post runs on the GUI thread; the hub has no
// lock of its own.
#include <cstdint>
#include "base/event.h"
#include "base/grow_array.h"
#include "base/owning_array.h"

class TEventListener;

// A listener list with its parallel active flags (1 active, 0 inactive). Each
// listener records where its active entries stand, so the lists need no index
// of their own.
struct THubListenerList {
    TGrowArray<TEventListener*> listeners;
    TGrowArray<uint8_t> flags;
    // Entries marked inactive since the last compaction.
    int inactiveCount = 0;
};

// The group of every channel: hubSubscribeGroup subscribes to all channels
// whose entry equals the group.
extern const uint8_t hubChannelGroups[hubChannelCount];

// The receiver of cross-thread posts. It queues the event to the GUI thread,
// which posts it immediately when it is still valid and destroys it in every
// case. It must be safe to call from any thread.
class TThreadEventSink {
public:
    virtual void queueThreadEvent(TEvent* event) = 0;

protected:
    ~TThreadEventSink() = default;
};

// Registers the sink of cross-thread posts (null: none). The main frame sets
// itself once it can receive them and clears the registration when it is
// destroyed; a post running on another thread completes before the
// registration can change, so it never reaches a sink that is going away.
void setThreadEventSink(TThreadEventSink* sink);

class TEventHub {
public:
    // Active, every list empty.
    TEventHub();
    // Events still waiting in the deferred queue are destroyed undispatched.
    ~TEventHub();
    TEventHub(const TEventHub&) = delete;
    TEventHub& operator=(const TEventHub&) = delete;

    // Adds the listener to the channel's list (2..140) unless it already has an
    // active entry there; nothing while the hub is inactive.
    void subscribe(TEventListener* listener, int channel);
    // The same on the list of a group (2..28): the listener receives every event
    // whose getGroup is that group, on any channel.
    void subscribeToClass(TEventListener* listener, int group);
    // Marks every entry of the listener inactive; the entries are removed by the
    // next compaction. Safe during a dispatch.
    void unsubscribeAll(TEventListener* listener);
    // Removes the inactive entries, keeping the order of the others.
    void compact();

    // Immediate post (deferred false): dispatched before the call returns; the
    // poster keeps the event. Deferred post: the hub takes the heap event and
    // dispatches it at the next idle tick. Cross-thread post (both flags): the
    // hub takes the heap event and hands it to the GUI thread; without a thread
    // event sink the event is destroyed. A null event does nothing; an inactive
    // hub dispatches nothing and destroys the events handed to it. The result
    // is false when the event was dropped for one of these reasons.
    bool post(TEvent* event, bool deferred = false, bool crossThread = false);
    // Dispatches the deferred events in posting order, each only while it is
    // still valid, and destroys them.
    void processQueue();
    // The idle work: posts the idle tick (channel 2), dispatches the deferred
    // events and compacts the lists.
    void pump();

    bool isActive() const { return active; }
    // Shutdown: from now on posts and subscriptions are ignored and listeners
    // leave without touching the lists.
    void disable() { active = false; }

private:
    using TListenerList = THubListenerList;

    static void addListener(TListenerList& list, TEventListener* listener);
    // True when the list is one of this hub's.
    bool ownsList(const TListenerList* list) const;
    static void removeInactive(TListenerList& list);
    // Calls the active listeners in order; true when one set the handled flag.
    static bool dispatchList(const TListenerList& list, TEvent* event);
    void dispatch(TEvent* event);
    bool postCrossThread(TEvent* event);

    bool active = true;
    bool compactionRequested = false;
    bool queuePending = false;
    TListenerList channels[hubChannelCount];
    TListenerList groups[hubGroupCount];
    TOwningArray<TEvent> queue;  // deferred events, oldest first
};

// The process-wide hub; null before start-up created it and after shutdown
// destroyed it.
extern TEventHub* eventHub;

// Subscriptions on the process-wide hub; nothing while there is no hub.
void hubSubscribe(TEventListener* listener, int channel);
// Subscribes to every channel of the group, in ascending channel order.
void hubSubscribeGroup(TEventListener* listener, int group);
void hubSubscribeToClass(TEventListener* listener, int group);

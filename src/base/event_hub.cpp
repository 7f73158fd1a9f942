#include "base/event_hub.h"

#include <mutex>

#include "base/event_listener.h"

TEventHub* eventHub = nullptr;

// clang-format off
const uint8_t hubChannelGroups[hubChannelCount] = {
    0, 0,                                                        // 0-1
    1, 1, 1, 1,                                                  // 2-5
    3, 3,                                                        // 6-7
    4,                                                           // 8
    26, 26, 26, 26,                                              // 9-12
    14, 14, 14,                                                  // 13-15
    27,                                                          // 16
    5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,           // 17-33
    6,                                                           // 34
    24,                                                          // 35
    25,                                                          // 36
    7, 7, 7, 7, 7, 7, 7,                                         // 37-43
    8, 8,                                                        // 44-45
    9,                                                           // 46
    10, 10, 10, 10,                                              // 47-50
    11, 11, 11, 11, 11, 11,                                      // 51-56
    12, 12,                                                      // 57-58
    13,                                                          // 59
    20, 20, 20, 20,                                              // 60-63
    15, 15,                                                      // 64-65
    16, 16, 16, 16, 16, 16, 16, 16, 16, 16,                      // 66-75
    16, 16, 16, 16, 16, 16, 16, 16, 16,                          // 76-84
    17, 17, 17, 17, 17, 17, 17, 17, 17, 17,                      // 85-94
    19, 19, 19, 19, 19, 19, 19, 19, 19, 19,                      // 95-104
    19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19,          // 105-117
    23, 23,                                                      // 118-119
    21, 21, 21, 21, 21, 21, 21, 21,                              // 120-127
    22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22,                  // 128-138
    28, 28,                                                      // 139-140
};
// clang-format on

namespace {

// The registration of the cross-thread receiver. The mutex is held for the
// whole hand-over, so clearing the registration waits for a post in progress.
std::mutex threadSinkMutex;
TThreadEventSink* threadSink = nullptr;

bool validChannel(int channel)
{
    return channel >= 0 && channel < hubChannelCount;
}

bool validGroup(int group)
{
    return group >= 0 && group < hubGroupCount;
}

// The lists that unsubscribeAll sweeps: channel 0 is never dispatched and no
// event class uses groups 0 and 1, so nothing may subscribe there (an entry
// that is never swept would outlive its listener).
bool subscribableChannel(int channel)
{
    return channel >= hubChannelAll && channel < hubChannelCount;
}

bool subscribableGroup(int group)
{
    return group >= hubGroupPlain && group < hubGroupCount;
}

}  // namespace

void setThreadEventSink(TThreadEventSink* sink)
{
    std::lock_guard<std::mutex> lock(threadSinkMutex);
    threadSink = sink;
}

TEventHub::TEventHub() = default;

TEventHub::~TEventHub()
{
    // Events still waiting are destroyed undispatched, while the hub is whole.
    queue.clear();
    if (eventHub == this) {
        eventHub = nullptr;
    }
}

void TEventHub::addListener(TListenerList& list, TEventListener* listener)
{
    // An inactive entry left by unsubscribeAll stays until compaction; the new
    // active entry goes behind it. Only active entries are in the index, so
    // subscribing twice after leaving still gives one active entry.
    if (!list.activeAt.emplace(listener, list.listeners.count).second) {
        return;
    }
    list.listeners.add(listener);
    list.flags.add(1);
}

void TEventHub::subscribe(TEventListener* listener, int channel)
{
    if (active && listener && subscribableChannel(channel)) {
        addListener(channels[channel], listener);
    }
}

void TEventHub::subscribeToClass(TEventListener* listener, int group)
{
    if (active && listener && subscribableGroup(group)) {
        addListener(groups[group], listener);
    }
}

void TEventHub::deactivate(TListenerList& list, TEventListener* listener)
{
    const auto at = list.activeAt.find(listener);
    if (at == list.activeAt.end()) {
        return;
    }
    list.flags[at->second] = 0;
    list.activeAt.erase(at);
}

void TEventHub::unsubscribeAll(TEventListener* listener)
{
    // Channel 0 and groups 0 and 1 are never subscribed to.
    for (int channel = 1; channel < hubChannelCount; ++channel) {
        deactivate(channels[channel], listener);
    }
    for (int group = 2; group < hubGroupCount; ++group) {
        deactivate(groups[group], listener);
    }
    compactionRequested = true;
}

void TEventHub::removeInactive(TListenerList& list)
{
    int kept = 0;
    for (int i = 0; i < list.listeners.count; ++i) {
        if (list.flags[i] != 0) {
            list.listeners[kept] = list.listeners[i];
            list.flags[kept] = list.flags[i];
            list.activeAt[list.listeners[kept]] = kept;
            ++kept;
        }
    }
    list.listeners.count = kept;
    list.flags.count = kept;
}

void TEventHub::compact()
{
    for (int channel = 1; channel < hubChannelCount; ++channel) {
        removeInactive(channels[channel]);
    }
    for (int group = 2; group < hubGroupCount; ++group) {
        removeInactive(groups[group]);
    }
    compactionRequested = false;
}

bool TEventHub::dispatchList(const TListenerList& list, TEvent* event)
{
    // The count and the buffers are read again at every step: a listener may
    // subscribe (appending, perhaps reallocating) or leave (clearing its flag)
    // while the list is walked.
    for (int i = 0; i < list.listeners.count; ++i) {
        if (list.flags.items[i] == 0) {
            continue;
        }
        list.listeners.items[i]->onEvent(event);
        if (event->handled) {
            return true;
        }
    }
    return false;
}

void TEventHub::dispatch(TEvent* event)
{
    // A listener that sets the handled flag has taken the event: it ends its
    // stage and the later ones.
    if (dispatchList(channels[hubChannelAll], event)) {
        return;
    }
    if (event->channel > hubChannelAll && validChannel(event->channel) &&
        dispatchList(channels[event->channel], event)) {
        return;
    }
    const int group = event->getGroup();
    if (validGroup(group)) {
        dispatchList(groups[group], event);
    }
}

bool TEventHub::post(TEvent* event, bool deferred, bool crossThread)
{
    if (!event) {
        return false;
    }
    if (!active) {
        // A deferred or cross-thread event was handed to the hub.
        if (deferred) {
            delete event;
        }
        return false;
    }
    if (!deferred) {
        dispatch(event);
    } else if (crossThread) {
        return postCrossThread(event);
    } else {
        queue.add(std::unique_ptr<TEvent>(event));
        queuePending = true;
    }
    return true;
}

bool TEventHub::postCrossThread(TEvent* event)
{
    {
        std::lock_guard<std::mutex> lock(threadSinkMutex);
        if (threadSink) {
            threadSink->queueThreadEvent(event);
            return true;
        }
    }
    // No receiver yet (or any more): the event is dropped.
    delete event;
    return false;
}

void TEventHub::processQueue()
{
    // Events deferred by listeners during this pass wait for the next tick.
    TOwningArray<TEvent> events;
    events.swap(queue);
    queuePending = false;
    for (TEvent* event : events) {
        if (event->isValid()) {
            post(event);
        }
    }
}

void TEventHub::pump()
{
    TEvent idle(hubChannelIdle);
    post(&idle);
    if (queuePending) {
        processQueue();
    }
    if (compactionRequested) {
        compact();
    }
}

void hubSubscribe(TEventListener* listener, int channel)
{
    if (eventHub) {
        eventHub->subscribe(listener, channel);
    }
}

void hubSubscribeGroup(TEventListener* listener, int group)
{
    if (!eventHub) {
        return;
    }
    for (int channel = 0; channel < hubChannelCount; ++channel) {
        if (hubChannelGroups[channel] == group) {
            eventHub->subscribe(listener, channel);
        }
    }
}

void hubSubscribeToClass(TEventListener* listener, int group)
{
    if (eventHub) {
        eventHub->subscribeToClass(listener, group);
    }
}

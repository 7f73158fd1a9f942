#include "base/event_hub.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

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

// The listener's record of its active entry on the list, or null. A record
// left by a hub destroyed under its listener may name a list at the same
// address; it counts only while that list really holds the listener there.
// A listener's records are ordered by list: a session subscribes to some
// fifty lists, and a search through its records for each of them took more
// than the subscriptions themselves.
std::vector<TEventListener::THubEntry>::iterator hubEntryPlace(std::vector<TEventListener::THubEntry>& entries,
                                                               const THubListenerList& list)
{
    return std::lower_bound(entries.begin(), entries.end(), &list,
                            [](const TEventListener::THubEntry& entry, const THubListenerList* wanted) {
                                return std::less<const THubListenerList*>()(entry.list, wanted);
                            });
}

TEventListener::THubEntry* findHubEntry(std::vector<TEventListener::THubEntry>& entries,
                                        const THubListenerList& list)
{
    const auto place = hubEntryPlace(entries, list);
    return place != entries.end() && place->list == &list ? &*place : nullptr;
}

bool holdsActiveAt(const THubListenerList& list, const TEventListener* listener, int at)
{
    return at >= 0 && at < list.listeners.count && list.listeners[at] == listener && list.flags[at] != 0;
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
    // active entry goes behind it. Leaving drops the listener's records, so
    // subscribing twice after leaving still gives one active entry.
    std::vector<TEventListener::THubEntry>& entries = listener->hubEntries;
    // Listeners mostly subscribe in channel order, which is the lists' order:
    // the record then goes to the end, with nothing to search.
    const bool behindAll = entries.empty() || std::less<const TListenerList*>()(entries.back().list, &list);
    const auto place = behindAll ? entries.end() : hubEntryPlace(entries, list);
    const bool recorded = place != entries.end() && place->list == &list;
    if (recorded && holdsActiveAt(list, listener, place->at)) {
        return;
    }
    const int at = list.listeners.add(listener);
    list.flags.add(1);
    if (recorded) {
        place->at = at;
    } else {
        entries.insert(place, {&list, at});
    }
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

bool TEventHub::ownsList(const TListenerList* list) const
{
    const std::less<const TListenerList*> before;
    return (!before(list, channels) && before(list, channels + hubChannelCount)) ||
           (!before(list, groups) && before(list, groups + hubGroupCount));
}

void TEventHub::unsubscribeAll(TEventListener* listener)
{
    // Only this hub's records are dropped: the listener may be on another
    // hub as well.
    std::vector<TEventListener::THubEntry>& entries = listener->hubEntries;
    size_t kept = 0;
    for (const TEventListener::THubEntry& entry : entries) {
        if (!ownsList(entry.list)) {
            entries[kept++] = entry;
        } else if (holdsActiveAt(*entry.list, listener, entry.at)) {
            entry.list->flags[entry.at] = 0;
            ++entry.list->inactiveCount;
        }
    }
    entries.resize(kept);
    compactionRequested = true;
}

void TEventHub::removeInactive(TListenerList& list)
{
    if (list.inactiveCount == 0) {
        return;
    }
    // The entries ahead of the first inactive one keep their places; every
    // later active entry moves, and its listener's record follows it.
    int kept = 0;
    while (kept < list.listeners.count && list.flags[kept] != 0) {
        ++kept;
    }
    for (int i = kept; i < list.listeners.count; ++i) {
        if (list.flags[i] == 0) {
            continue;
        }
        TEventListener* listener = list.listeners[i];
        list.listeners[kept] = listener;
        list.flags[kept] = 1;
        if (TEventListener::THubEntry* entry = findHubEntry(listener->hubEntries, list)) {
            entry->at = kept;
        }
        ++kept;
    }
    list.listeners.count = kept;
    list.flags.count = kept;
    list.inactiveCount = 0;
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
    TEvent idle(hubChannelIdleTick);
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

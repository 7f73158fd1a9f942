/*
 * Subscribes to a fixed range of hub channels on construction and flattens each event it receives
 * into an entry of one shared list. The query methods filter that list and return copies, so a
 * result stays as it was when more events arrive or the list is cleared. A hub has to be in place
 * before a recorder is built.
 */
#pragma once
// Records the session, work part and edit setting notifications of the hub
// (channels 60 to 84) in the order they arrive, with their payloads.
#include <vector>

#include "base/event_hub.h"
#include "base/event_listener.h"
#include "edit/session_event.h"
#include "edit/work_part_event.h"

namespace vornik::test {

class TSessionEventRecorder : public TEventListener {
public:
    static constexpr int firstChannel = 60;
    // Both ends belong to the range, as the constructor's loop runs up to and including this
    // channel.
    static constexpr int lastChannel = 84;

    struct TEntry {
        int channel;
        // The pointers are kept as they came and are not owned; after a session is gone they serve
        // for comparison at most.
        TEditManagerSession* session;
        TEditManagerSession* second;
        int a, b, c, d;
        int optionCode;
        bool flag;
        void* p2;
    };

    TSessionEventRecorder()
    {
        for (int channel = firstChannel; channel <= lastChannel; channel++) hubSubscribe(this, channel);
    }
    void onEvent(TEvent* event) override
    {
        if (const auto* session = dynamic_cast<const TSessionEvent*>(event)) {
            entries.push_back({event->channel, session->session, session->second, session->a, session->b, session->c,
                               session->d, session->optionCode, session->flag, session->p2});
            return;
        }
        // For an event of any other type the cast gives null and the flag is recorded as false.
        const auto* work = dynamic_cast<const TWorkPartEvent*>(event);
        entries.push_back({event->channel, nullptr, nullptr, 0, 0, 0, 0, 0, work && work->flag, nullptr});
    }
    std::vector<int> channels() const
    {
        std::vector<int> out;
        for (const TEntry& entry : entries) out.push_back(entry.channel);
        return out;
    }
    // The channels of the edit manager's own notices (68 to 71), in order.
    std::vector<int> managerChannels() const
    {
        std::vector<int> out;
        for (const TEntry& entry : entries) {
            // Relies on the channel numbers of these notices being consecutive, from the changed
            // notice up to the changing one.
            if (entry.channel >= hubChannelCurSessionChanged && entry.channel <= hubChannelCurSessionChanging) {
                out.push_back(entry.channel);
            }
        }
        return out;
    }
    // The entries of one channel.
    std::vector<TEntry> on(int channel) const
    {
        std::vector<TEntry> out;
        for (const TEntry& entry : entries) {
            if (entry.channel == channel) out.push_back(entry);
        }
        return out;
    }
    void clear() { entries.clear(); }

    std::vector<TEntry> entries;
};

}  // namespace vornik::test

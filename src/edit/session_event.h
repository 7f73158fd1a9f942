#pragma once
// TSessionEvent: the hub event of the edit manager's and the sessions' state
// changes (group 16, channels 66 to 84). Sessions are not owned; a queued event
// forgets the sessions that were closed before it is delivered.
#include <cstdint>

#include "app/shell/session_host.h"
#include "base/event.h"

class TEditManagerSession;

// The event group of the session events.
constexpr int sessionEventGroup = 16;
// The option code of an event that names none.
constexpr int sessionOptionNone = 13;

class TSessionEvent : public TEvent {
public:
    TSessionEvent(int channel, TEditManagerSession* session, TEditManagerSession* second = nullptr)
        : TEvent(channel), session(session), second(second) {}

    int getGroup() const override;
    // Drops the sessions that the edit manager no longer lists; an event that
    // named a session and lost it is no longer valid.
    bool isValid() const override;

    mutable TEditManagerSession* session;
    mutable TEditManagerSession* second;
    void* other = nullptr;
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    int32_t d = 0;
    void* p1 = nullptr;
    void* p2 = nullptr;
    void* p3 = nullptr;
    void* p4 = nullptr;
    int32_t optionCode = sessionOptionNone;
    bool flag = false;
};

#pragma once
// TSessionEvent: the hub event of the edit manager's and the sessions' state
// changes (group 16, channels 66 to 84). Sessions are not owned; a queued event
// forgets the sessions that were closed before it is delivered.
#include <cstdint>

#include "app/session_host.h"
#include "base/event.h"

class TEditManagerSession;

// The session started waiting for its file.
constexpr int hubChannelSessionWaiting = 66;
// The session became ready.
constexpr int hubChannelSessionReady = 67;
// Channel 68, the current session changed (session: the new one, second: the
// previous), is declared with the session host, whose shell follows it.
constexpr int hubChannelSessionCreated = 69;
// Channel 70, a session closed (session: the current one, second: the closed
// one), is declared with the session host too.
// The current session is about to change (session: the one being left).
constexpr int hubChannelCurSessionChanging = 71;
// The building step changed: C old step, D new step, flag: asked by the user.
constexpr int hubChannelSessionStep = 72;
constexpr int hubChannelSessionHint = 73;
// The pick mode changed: A old, B new.
constexpr int hubChannelSessionPickMode = 74;
constexpr int hubChannelSelGridPlacement = 75;
constexpr int hubChannelEditGrid = 76;
constexpr int hubChannelSteppingSelected = 77;
constexpr int hubChannelWorkPlacement = 78;
constexpr int hubChannelInsertSubFile = 79;
// The nesting exclusions (hidden lines) changed.
constexpr int hubChannelNestingExclusions = 80;
// The hot interaction object changed: P2 its item path.
constexpr int hubChannelHotIntObj = 81;
constexpr int hubChannelIntMode = 82;
// A session option changed: the option code.
constexpr int hubChannelSessionOption = 83;
constexpr int hubChannelGroupingLayer = 84;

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

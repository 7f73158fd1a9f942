#pragma once
// TContentHandlerEvent: a notice about a generated part's content handler. On
// hubChannelContentRegen it says that the handler's meta lines changed and
// are gathered again before their next use; the path points of that part then
// recompute what they derived from their neighbours.
#include "base/event.h"

class TContentHandler;

constexpr int contentHandlerEventGroup = 6;

class TContentHandlerEvent : public TEvent {
public:
    TContentHandlerEvent(int channel, TContentHandler* handler) : TEvent(channel), handler(handler) {}

    int getGroup() const override { return contentHandlerEventGroup; }

    TContentHandler* handler;  // not owned
};

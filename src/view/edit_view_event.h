#pragma once
// TEditViewEvent: what an edit view posts when one of its options changed
// (channels 85 to 94); the payload is the view.
#include "base/event.h"

class TEditView;

class TEditViewEvent : public TEvent {
public:
    static constexpr int group = 17;

    TEditViewEvent(int channel, TEditView* view) : TEvent(channel), view(view) {}
    int getGroup() const override { return group; }

    TEditView* view;   // not owned
};

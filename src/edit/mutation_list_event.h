#pragma once
// TMutationListEvent: the hub event of an applied or undone step (group 19,
// channels 95 to 117). The step is not owned.
#include "base/event.h"

// The event class of every undo step's notification.
constexpr int mutationListEventGroup = 19;

class TEditManagerSession;
class TLDSubFile;
class TMutationList;

class TMutationListEvent : public TEvent {
public:
    TMutationListEvent(int channel, TMutationList* step, bool applied)
        : TEvent(channel), step(step), applied(applied) {}

    int getGroup() const override;
    TEditManagerSession* getSession() const;
    bool concernsSubfile(TLDSubFile* subFile) const;

    TMutationList* step;
    bool applied;   // true for apply and redo, false for undo
};

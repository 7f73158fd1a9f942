#pragma once
// TPathPointStep: the step of PATH_POINT parameters (channel 104). While a
// handle drag runs it is live: applying it then only asks the views to redraw
// (a document event without file on channel 23), and the drag announces it
// once as a step when it ends.
#include "base/hub_channel.h"
#include "edit/mutation_list.h"

class TPathPointStep : public TMutationList {
public:
    explicit TPathPointStep(TEditManagerSession* session) : TMutationList(session, hubChannelChangePathPoint) {}

    void notify(bool applied) override;

    bool live = false;
};

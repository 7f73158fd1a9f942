#pragma once
// TAniHandlerUpdates: the generated parts (hoses, springs) whose lines the
// events of an animation moved or recoloured. Once the event is done each is
// prepared again from its changed lines, and the frame waits for them, so
// that it shows them already reshaped.
#include <vector>

#include "ldraw/documents/ani_update_queue.h"

class TAniHandlerUpdates : public TAniUpdateQueue {
public:
    // Becomes the process-wide queue.
    TAniHandlerUpdates();
    ~TAniHandlerUpdates() override;

    void queueHandlerUpdate(TContentHandler* handler) override;
    void forgetHandler(TContentHandler* handler) override;
    // Regenerates every queued part and waits until each is prepared.
    void process();

private:
    // Whether a part of the list still waits for or undergoes its preparation.
    bool anyPreparing() const;

    std::vector<TContentHandler*> queued;
    // The parts of the run under way, until they are prepared.
    std::vector<TContentHandler*> preparing;
};

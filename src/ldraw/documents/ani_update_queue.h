#pragma once
// TAniUpdateQueue: where a generated part whose lines an animation moved
// waits for the next frame to be regenerated. The animation manager fills
// it; the documents only hand their handlers in.
class TContentHandler;

class TAniUpdateQueue {
public:
    TAniUpdateQueue() = default;
    TAniUpdateQueue(const TAniUpdateQueue&) = delete;
    TAniUpdateQueue& operator=(const TAniUpdateQueue&) = delete;
    virtual ~TAniUpdateQueue() = default;

    // The handler is regenerated when the frame under way is done.
    virtual void queueHandlerUpdate(TContentHandler* handler) = 0;
    // The handler goes (its sub-file closes) before its turn came.
    virtual void forgetHandler(TContentHandler* handler) = 0;
};

// The process-wide queue; null while no animation manager exists.
extern TAniUpdateQueue* aniUpdateQueue;

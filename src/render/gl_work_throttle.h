#pragma once
// TGLWorkThrottle: keeps the drawing a frame hands the driver from running
// far ahead of what the driver has finished. A driver queues every draw until
// it gets to it; a software renderer keeps the binned triangles of each queued
// draw in memory, and with a large model its queue grew by a hundred megabytes
// and more while its threads rasterised. After every chunk of indices a fence
// marks the queue, and before the next fence is set the one before it must
// have passed: at most two chunks wait in the driver. Without sync objects
// (below GL 3.2 and without GL_ARB_sync) it does nothing.
//
// A frame's first chunks are small. A model of a few hundred parts fills the
// view with large triangles, each binned into many tiles, so that a chunk of
// them holds much of the driver's memory: with two chunks of the larger size
// waiting, the process peaked about 20 MB higher. Each fence holds the
// drawing up until the chunk before it is done, so that the smaller chunks
// cost such a frame up to a tenth more time. A large model's frame goes on in
// larger chunks: its many more fences would cost it more.
//
// A small model is drawn in chunks too. Its few triangles fill the view all
// the same, and binned whole they held about 8 MB of the driver's memory:
// a frame expected to draw few indices is split into `chunksPerFrame`.
//
// A frame may give way to the user: while a window allows it, its draws look
// now and then whether a key or a button press waits (the shell says how),
// or also a move of the pointer where the window asks for that, and once one
// does, the frame's remaining draws are skipped.
#include <chrono>
#include <cstdint>
#include <functional>

class TGLWorkThrottle {
public:
    // Indices drawn between two fences: the small chunks until a frame has
    // drawn `smallChunksUpTo` indices, the large ones after. Each fence ends
    // the driver's batch, and a software renderer then loads and stores its
    // whole frame once more: much smaller chunks cost time on large models,
    // much larger ones give back the memory.
    static constexpr int64_t smallChunkIndices = 150000;
    static constexpr int64_t largeChunkIndices = 300000;
    static constexpr int64_t smallChunksUpTo = 4000000;
    static constexpr int64_t chunksPerFrame = 8;
    static constexpr int64_t leastChunkIndices = 10000;

    // How long a wait may take: a fence that never passes (a hung device)
    // costs memory then, not the program.
    static constexpr uint64_t maxWaitNanoseconds = 1'000'000'000;

    // How long a frame draws before it gives way to waiting input, and how
    // often it looks after that: a key is answered within about a tenth of a
    // second, and a frame quicker than that is never cut short.
    static constexpr std::chrono::milliseconds giveWayDrawTime{80};
    static constexpr std::chrono::milliseconds inputLookInterval{10};

    TGLWorkThrottle() = default;
    TGLWorkThrottle(const TGLWorkThrottle&) = delete;
    TGLWorkThrottle& operator=(const TGLWorkThrottle&) = delete;

    // Whether the driver offers sync objects; the entry points are checked
    // here too. With the context current.
    void setAvailable(bool syncObjects);
    bool isAvailable() const { return available; }

    // Starts a frame expected to draw about that many indices; without it a
    // frame's first chunks are the small ones.
    void beginFrame(int64_t expectedIndices);
    // Called before a draw of that many indices; false when the frame gave
    // way, and the draw is to be skipped.
    bool beforeDraw(int64_t indices);
    // Drops the fence still waiting: the frame's end hands the rest over.
    // With the context current; also before the context goes.
    void endFrame();

    // Whether a key or a button press waits, or with the argument also a
    // move of the pointer; set by the shell, which knows the display. Without
    // it no frame gives way.
    using TInputWaiting = std::function<bool(bool movesToo)>;
    void setInputCheck(TInputWaiting check) { inputWaiting = std::move(check); }
    // Between these two, the frame drawn gives way to waiting input, with
    // movesToo to the pointer's moves as well; the second answers whether it
    // did.
    void startGivingWay(bool movesToo);
    bool stopGivingWay();
    // True once the frame drawn gave way: the draw loops stop.
    bool gaveWay() const { return gaveWayToInput; }

    std::chrono::milliseconds giveWayAfter = giveWayDrawTime;
    std::chrono::milliseconds lookInterval = inputLookInterval;

    // What the throttle did since it was made, for the tests.
    int fencesSet = 0;
    int waits = 0;

private:
    using TClock = std::chrono::steady_clock;
    // Asks the shell whether input waits, at most every `lookInterval`.
    void lookForInput();

    bool available = false;
    int64_t queued = 0;       // indices drawn since the last fence
    int64_t frameQueued = 0;  // indices drawn in this frame
    int64_t firstChunks = smallChunkIndices;   // the chunk of this frame's first indices
    void* pending = nullptr;  // the last fence set (a GLsync)
    TInputWaiting inputWaiting;
    bool mayGiveWay = false;
    bool givesWayToMoves = false;
    bool gaveWayToInput = false;
    TClock::time_point givingWayFrom;
    TClock::time_point lastLook;
};

/*
 * beforeDraw joins two separate mechanisms: it looks for waiting input, then counts indices and
 * sets fences. The counts last from beginFrame to endFrame, while the state of giving way lasts
 * from startGivingWay to stopGivingWay.
 */
#include "render/gl_work_throttle.h"

#include <GL/glew.h>

#include <algorithm>

void TGLWorkThrottle::setAvailable(bool syncObjects)
{
    if (!syncObjects) endFrame();
    available = syncObjects && glFenceSync && glClientWaitSync && glDeleteSync;
}

void TGLWorkThrottle::beginFrame(int64_t expectedIndices)
{
    // 400000 expected indices give chunks of 50000; 40000 would give 5000 and are raised to 10000.
    firstChunks = std::clamp(expectedIndices / chunksPerFrame, leastChunkIndices, smallChunkIndices);
}

bool TGLWorkThrottle::beforeDraw(int64_t indices)
{
    if (mayGiveWay && !gaveWayToInput) lookForInput();
    if (gaveWayToInput) return false;
    // Tested after the input, so that a frame can give way without sync objects too.
    if (!available) return true;
    queued += indices;
    frameQueued += indices;
    const int64_t chunk = frameQueued <= smallChunksUpTo ? firstChunks : largeChunkIndices;
    if (queued < chunk) return true;
    queued = 0;
    // The first fence of a frame finds none pending and waits for nothing; later ones wait for the
    // one before.
    if (pending) {
        // The flush bit makes sure the fence reaches the driver's queue, or
        // the wait could never end.
        glClientWaitSync(static_cast<GLsync>(pending), GL_SYNC_FLUSH_COMMANDS_BIT, maxWaitNanoseconds);
        glDeleteSync(static_cast<GLsync>(pending));
        waits++;
    }
    pending = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    fencesSet++;
    return true;
}

void TGLWorkThrottle::startGivingWay(bool movesToo)
{
    mayGiveWay = inputWaiting != nullptr;
    givesWayToMoves = movesToo;
    gaveWayToInput = false;
    givingWayFrom = lastLook = TClock::now();
}

bool TGLWorkThrottle::stopGivingWay()
{
    const bool gave = gaveWayToInput;
    mayGiveWay = gaveWayToInput = false;
    return gave;
}

void TGLWorkThrottle::lookForInput()
{
    const TClock::time_point now = TClock::now();
    // With the default times the first look comes after 80 ms, the next ones at least 10 ms apart.
    if (now - givingWayFrom < giveWayAfter || now - lastLook < lookInterval) return;
    lastLook = now;
    gaveWayToInput = inputWaiting(givesWayToMoves);
}

void TGLWorkThrottle::endFrame()
{
    queued = 0;
    frameQueued = 0;
    firstChunks = smallChunkIndices;
    if (!pending) return;
    glDeleteSync(static_cast<GLsync>(pending));
    pending = nullptr;
}

#include "render/gl_work_throttle.h"

#include <GL/glew.h>

void TGLWorkThrottle::setAvailable(bool syncObjects)
{
    if (!syncObjects) endFrame();
    available = syncObjects && glFenceSync && glClientWaitSync && glDeleteSync;
}

void TGLWorkThrottle::beforeDraw(int64_t indices)
{
    if (!available) return;
    queued += indices;
    frameQueued += indices;
    const int64_t chunk = frameQueued <= smallChunksUpTo ? smallChunkIndices : largeChunkIndices;
    if (queued < chunk) return;
    queued = 0;
    if (pending) {
        // The flush bit makes sure the fence reaches the driver's queue, or
        // the wait could never end.
        glClientWaitSync(static_cast<GLsync>(pending), GL_SYNC_FLUSH_COMMANDS_BIT, maxWaitNanoseconds);
        glDeleteSync(static_cast<GLsync>(pending));
        waits++;
    }
    pending = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    fencesSet++;
}

void TGLWorkThrottle::endFrame()
{
    queued = 0;
    frameQueued = 0;
    if (!pending) return;
    glDeleteSync(static_cast<GLsync>(pending));
    pending = nullptr;
}

// Drawing one frame: straight into the back buffer, or into the frame buffer
// that keeps the windows not flagged for redraw and is then copied whole.
#include <GL/glew.h>

#include "library/ld_library_manager.h"
#include "render/font_manager.h"
#include "render/render_host.h"
#include "render/render_manager.h"

namespace {

const char* const fboFailedText =
    "FBO initialization failed, option disabled. If you want to try it again re-enable the option in the "
    "OpenGL preferences menu.";

void drawWindows(bool redrawAll)
{
    if (TRenderHost* host = renderHost()) host->drawWindows(redrawAll);
    glFlush();
}

}  // namespace

void TRenderManager::renderFrame(int width, int height)
{
    // A canvas without area (minimised) has nothing to show; building a frame
    // buffer for it would fail and switch the frame-buffer method off.
    if (renderSuspendCnt > 0 || width <= 0 || height <= 0) return;
    // Glyphs laid out while no context was current reach their pages now,
    // before a window compiles them into a display list.
    if (fontMan) fontMan->syncGlyphTextures();
    if (frameRenderMethod != frmFBO) {
        drawWindows(true);
    } else if (!renderThroughFrameBuffer(width, height)) {
        setFrameRenderMethod(frmBasic);
        if (TRenderHost* host = renderHost()) host->showMessage(TWideString(fboFailedText));
        // The frame is still drawn, the basic way.
        if (frameBuffersAvailable) glBindFramebuffer(GL_FRAMEBUFFER, 0);
        drawWindows(true);
    }
    if (frameDrawn) frameDrawn();
}

bool TRenderManager::bindFrameBuffer(int width, int height, bool& rebuilt)
{
    const int samples = libMan ? libMan->getAASampleCount(libMan->aaKind) : 0;
    rebuilt = width != frameBuffer.width || height != frameBuffer.height || frameBuffer.frameBufferName == 0;
    if (rebuilt && !frameBuffer.init(width, height, samples, copyProgram != nullptr)) return false;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameBuffer.frameBufferName);
    return true;
}

bool TRenderManager::renderThroughFrameBuffer(int width, int height)
{
    bool rebuilt = false;
    if (!bindFrameBuffer(width, height, rebuilt)) return false;
    // A new buffer holds nothing yet, so every window is drawn into it.
    drawWindows(rebuilt);
    // Every window draws inside its own scissor rectangle; the copy takes all.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameBuffer.frameBufferName);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (!resolveFrame(0, 0, 0, 0, width, height)) {
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glEnable(GL_SCISSOR_TEST);
    return true;
}

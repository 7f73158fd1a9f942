#include "render/gl_kept_picture.h"

#include <GL/glew.h>

#include "render/gl_frame_buffer.h"
#include "render/render_manager.h"

namespace {

// The frame buffer bindings and the scissor test, as a copy found them.
class TBlitState {
public:
    TBlitState()
    {
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBinding);
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawBinding);
        glGetIntegerv(GL_READ_BUFFER, &readBuffer);
        glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
        scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        // A blit writes only inside the scissor box: the copies cover their
        // rectangles whole.
        glDisable(GL_SCISSOR_TEST);
    }
    TBlitState(const TBlitState&) = delete;
    TBlitState& operator=(const TBlitState&) = delete;
    ~TBlitState()
    {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBinding));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawBinding));
        glReadBuffer(static_cast<GLenum>(readBuffer));
        if (scissored) glEnable(GL_SCISSOR_TEST);
    }
    // The frame being drawn, as the source of a copy.
    void readFromFrame() const
    {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawBinding));
        // The window's own frame is read where it is drawn (its back buffer).
        glReadBuffer(drawBinding == 0 ? static_cast<GLenum>(drawBuffer) : GL_COLOR_ATTACHMENT0);
    }
    GLuint frame() const { return static_cast<GLuint>(drawBinding); }

private:
    GLint readBinding = 0;
    GLint drawBinding = 0;
    GLint readBuffer = GL_BACK;
    GLint drawBuffer = GL_BACK;
    bool scissored = false;
};

}  // namespace

bool TGLKeptPicture::ensureStore(int width, int height)
{
    if (frameBufferName != 0 && width == storeWidth && height == storeHeight) return true;
    release();
    if (!renMan || !renMan->frameBuffersAvailable || width <= 0 || height <= 0) return false;
    glGenFramebuffers(1, &frameBufferName);
    glGenTextures(1, &colourTextureName);
    // A texture, which the frame copy program puts back.
    allocColourTexture(colourTextureName, width, height, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameBufferName);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colourTextureName, 0);
    if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        release();
        return false;
    }
    storeWidth = width;
    storeHeight = height;
    return true;
}

bool TGLKeptPicture::keep(int x, int y, int width, int height)
{
    kept = false;
    TBlitState state;
    if (!ensureStore(width, height)) return false;
    state.readFromFrame();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameBufferName);
    // A multisampled frame is resolved on the way.
    if (state.frame() != renMan->frameBuffer.frameBufferName || !renMan->resolveFrame(x, y, 0, 0, width, height)) {
        glBlitFramebuffer(x, y, x + width, y + height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    kept = glGetError() == GL_NO_ERROR;
    return kept;
}

bool TGLKeptPicture::restore(int x, int y, int width, int height)
{
    if (!kept || width != storeWidth || height != storeHeight) return false;
    TBlitState state;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameBufferName);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, state.frame());
    // Into a multisampled frame, each pixel's samples all take the copy's value.
    if (!renMan || !renMan->copyPicture(colourTextureName, 0, 0, x, y, width, height)) {
        glBlitFramebuffer(0, 0, width, height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    kept = glGetError() == GL_NO_ERROR;
    return kept;
}

void TGLKeptPicture::release()
{
    if (frameBufferName != 0) glDeleteFramebuffers(1, &frameBufferName);
    if (colourTextureName != 0) glDeleteTextures(1, &colourTextureName);
    frameBufferName = colourTextureName = 0;
    storeWidth = storeHeight = 0;
    kept = false;
}

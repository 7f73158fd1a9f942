/*
 * Builds, reads back and deletes an off-screen frame buffer, and gives colour textures their
 * storage. A build makes the names, then the depth storage, then tries the colour as a texture if
 * asked, with a render buffer as the fallback; both colour paths attach the depth buffer last and
 * judge the result by the frame buffer's status. Steps are checked by clearing GL's pending errors
 * before them and reading them after. The names and the size held in the object link the steps,
 * and a build that fails once names are being made ends in a release.
 */
#include "render/gl_frame_buffer.h"

#include <GL/glew.h>

#include <cstdint>
#include <vector>

#include "base/log_section.h"
#include "base/logger.h"
#include "render/render_host.h"
#include "render/render_manager.h"

namespace {

constexpr unsigned rgbMask = 0xFFFFFF;

// Every GL error pending; the last one, 0 when none.
unsigned takeGLError()
{
    unsigned last = GL_NO_ERROR;
    // GL can hold several error flags, and each glGetError call hands out and clears just one, so
    // a single call could leave an old error for the next check to find.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) last = error;
    return last;
}

bool multisampleable(int samples)
{
    // The limit decides only whether multisampling is used: with a limit of 8, a request for 4
    // samples gives true and one for 0 gives false; with a limit of 0 the answer is false for any
    // request.
    return samples >= 1 && renMan && renMan->frameBuffersAvailable && renMan->maxMSAASamples > 0;
}

// GL's rows run from the bottom; a picture's from the top.
void flipRows(std::vector<uint8_t>& pixels, int rowBytes, int rows)
{
    std::vector<uint8_t> row(rowBytes);
    // Swaps rows from both ends towards the middle: with 5 rows, 0 and 4 change places, then 1 and
    // 3, and row 2 stays. With one row or none the loop does not run.
    for (int top = 0, bottom = rows - 1; top < bottom; top++, bottom--) {
        uint8_t* a = pixels.data() + static_cast<size_t>(top) * rowBytes;
        uint8_t* b = pixels.data() + static_cast<size_t>(bottom) * rowBytes;
        std::copy(a, a + rowBytes, row.data());
        std::copy(b, b + rowBytes, a);
        std::copy(row.begin(), row.end(), b);
    }
}

}  // namespace

void allocColourTexture(unsigned texture, int width, int height, int samples)
{
    const bool multisampled = samples > 0;
    const GLenum target = multisampled ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D;
    GLint bound = 0;
    // Each target has its own binding, so the query must match the target bound below; otherwise
    // the last line would put a texture of the wrong kind back.
    glGetIntegerv(multisampled ? GL_TEXTURE_BINDING_2D_MULTISAMPLE : GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(target, texture);
    if (multisampled) {
        // Fixed sample locations: the depth buffer beside it is a render buffer.
        glTexImage2DMultisample(target, samples, GL_RGBA8, width, height, GL_TRUE);
    } else {
        // The null pointer reserves storage without filling it: the texels are undefined until
        // something is drawn into them.
        glTexImage2D(target, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // One level, read texel by texel: without these it would be incomplete.
        glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, 0);
    }
    glBindTexture(target, static_cast<GLuint>(bound));
}

bool TGLFrameBuffer::init(int newWidth, int newHeight, int samples, bool sampledColour)
{
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Frame Buffer Object init");
    if (!renMan || !renMan->frameBuffersAvailable) {
        logText(&section, logLevelError, "Frame Buffer Objects are not supported, related features will not be used.");
        return false;
    }
    // Without this a second init would overwrite the names of the first build, and its GL objects
    // could no longer be deleted.
    release();
    // Set before any storage is made, since allocStorage and buildColourTexture take the size from
    // these members.
    width = newWidth;
    height = newHeight;
    if (!generateNames(&section)) return false;
    const bool multisampled = multisampleable(samples);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBufferName);
    unsigned error = allocStorage(GL_DEPTH_COMPONENT24, multisampled, samples);
    // Some drivers refuse a multisampled depth buffer; a plain one may do.
    if (error != GL_NO_ERROR) error = allocStorage(GL_DEPTH_COMPONENT24, false, 0);
    if (error != GL_NO_ERROR) {
        if (logAdmits(logLevelError)) {
            logMsg(&section, logLevelError, "Error #%i while setting up the depth buffer component.", error);
        }
        release();
        return false;
    }
    // When multisampling is not to be had, a request for 4 samples is passed on as 0, which
    // selects a plain texture. If no texture can be used, the render buffer named by generateNames
    // takes the colour.
    bool built = sampledColour && buildColourTexture(multisampled ? samples : 0);
    if (!built) built = buildColourBuffer(&section, multisampled, samples);
    // The draw passes switch multisampling on for their own drawing.
    glDisable(GL_MULTISAMPLE);
    if (!built) {
        release();
        section.success = false;
    }
    return built;
}

bool TGLFrameBuffer::generateNames(TLogContext* log)
{
    // Errors left by earlier drawing would otherwise be blamed on the name calls below.
    takeGLError();
    glGenFramebuffers(1, &frameBufferName);
    unsigned error = takeGLError();
    if (error == GL_NO_ERROR) {
        glGenRenderbuffers(1, &depthBufferName);
        error = takeGLError();
    }
    if (error == GL_NO_ERROR) {
        glGenRenderbuffers(1, &colourBufferName);
        error = takeGLError();
    }
    // A name of 0 counts as a failure even when GL reports no error; the release below then
    // deletes whichever names were made.
    if (error == GL_NO_ERROR && frameBufferName && depthBufferName && colourBufferName) return true;
    if (logAdmits(logLevelError)) {
        logMsg(log, logLevelError, "Error #%i in the glGenFramebuffers/glGenRenderbuffers stage.", error);
    }
    release();
    return false;
}

unsigned TGLFrameBuffer::allocStorage(unsigned format, bool multisampled, int samples) const
{
    // Clears old errors so that the answer speaks for this allocation alone; init relies on that
    // to decide on its second try for the depth buffer.
    takeGLError();
    if (multisampled) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    }
    return takeGLError();
}

bool TGLFrameBuffer::buildColourBuffer(TLogContext* log, bool multisampled, int samples)
{
    // init left the depth buffer bound, and allocStorage works on whichever render buffer is
    // bound: without this line the colour format would replace the depth storage.
    glBindRenderbuffer(GL_RENDERBUFFER, colourBufferName);
    const unsigned error = allocStorage(GL_RGBA8, multisampled, samples);
    if (error != GL_NO_ERROR) {
        if (logAdmits(logLevelError)) {
            logMsg(log, logLevelError, "Error #%i while setting up the colour buffer component.", error);
        }
        return false;
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameBufferName);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourBufferName);
    const unsigned status = attachDepth();
    // Returns with the frame buffer still bound for drawing, as init promises its caller.
    if (status == GL_FRAMEBUFFER_COMPLETE) return true;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (logAdmits(logLevelError)) {
        logMsg(log, logLevelError, "Error while attaching the render buffers, frame buffer status code #%i",
               static_cast<int>(status));
    }
    return false;
}

bool TGLFrameBuffer::buildColourTexture(int samples)
{
    takeGLError();
    const GLenum target = samples > 0 ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D;
    glGenTextures(1, &colourTextureName);
    allocColourTexture(colourTextureName, width, height, samples);
    // Storage errors are checked before anything is attached, so a refused texture goes straight
    // to the clean-up below.
    bool built = takeGLError() == GL_NO_ERROR;
    if (built) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameBufferName);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, target, colourTextureName, 0);
        built = attachDepth() == GL_FRAMEBUFFER_COMPLETE;
    }
    if (built) {
        // Set only on success, so it stays 0 whenever there is no colour texture.
        colourSamples = samples;
        return true;
    }
    // The colour goes into a render buffer instead, as on drivers without
    // such textures.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameBufferName);
    // Detaches the texture before it is deleted, leaving the colour attachment free for the render
    // buffer that buildColourBuffer puts there.
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, target, 0, 0);
    glDeleteTextures(1, &colourTextureName);
    colourTextureName = 0;
    takeGLError();
    return false;
}

unsigned TGLFrameBuffer::attachDepth() const
{
    // Works on the frame buffer bound for drawing, so both callers bind theirs and attach the
    // colour first; the status then covers colour and depth together.
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBufferName);
    return glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER);
}

void TGLFrameBuffer::release()
{
    // Names are deleted only when set and zeroed afterwards, so a second call, or one after a
    // half-finished build, does no harm.
    if (depthBufferName) glDeleteRenderbuffers(1, &depthBufferName);
    if (colourBufferName) glDeleteRenderbuffers(1, &colourBufferName);
    if (colourTextureName) glDeleteTextures(1, &colourTextureName);
    if (frameBufferName) glDeleteFramebuffers(1, &frameBufferName);
    depthBufferName = 0;
    colourBufferName = 0;
    colourTextureName = 0;
    colourSamples = 0;
    frameBufferName = 0;
}

bool TGLFrameBuffer::exportPNG(const std::string& fileName, bool alphaFromColour, unsigned transparentColour)
{
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "FBO PNG Export");
    if (!frameBufferName || width <= 0 || height <= 0) {
        section.success = false;
        return false;
    }
    const int rowBytes = width * 3;
    // The cast makes the product a size_t: 30000 x 30000 pixels need 2700000000 bytes, more than a
    // 32-bit int holds.
    std::vector<uint8_t> rgb(static_cast<size_t>(rowBytes) * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameBufferName);
    GLint alignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    // Rows must follow each other without padding: at a width of 5 a row has 15 bytes, but with an
    // alignment of 4 GL would step 16 and write past the end of the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    flipRows(rgb, rowBytes, height);
    std::vector<uint8_t> alpha;
    if (alphaFromColour) {
        alpha.resize(static_cast<size_t>(width) * height);
        // Bits above the 24 colour bits are dropped, since the colours built below have none:
        // 0xFF102030 becomes 0x102030 and matches a pixel with the bytes 0x10, 0x20, 0x30, which
        // gets alpha 0.
        const unsigned key = transparentColour & rgbMask;
        for (size_t i = 0; i < alpha.size(); i++) {
            const unsigned colour = (rgb[i * 3] << 16) | (rgb[i * 3 + 1] << 8) | rgb[i * 3 + 2];
            alpha[i] = colour == key ? 0 : 255;
        }
    }
    TRenderHost* host = renderHost();
    // Without alphaFromColour the alpha vector is empty, and a null pointer is passed in its
    // place.
    if (!host || !host->savePNGFile(fileName, width, height, rgb.data(), alphaFromColour ? alpha.data() : nullptr)) {
        if (logAdmits(logLevelError)) {
            logMsg(&section, logLevelError, "Could not create or write png file \"%s\"", fileName.c_str());
        }
        return false;
    }
    if (logAdmits(logLevelInfo)) {
        logMsg(&section, logLevelInfo, "\"%s\" successfully created and saved to disk.", fileName.c_str());
    }
    return true;
}

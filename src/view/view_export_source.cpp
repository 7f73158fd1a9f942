/*
 * Supplies an export job with what an edit view shows: dependencies, credits, cameras, lights,
 * animation frames and offscreen pictures. An animated export calls beginAnimation, then seeks and
 * samples each frame, and ends with endAnimation, which puts the frame rate back. The animation
 * pointer held in between decides whether cameras and lights come from the animation or from the
 * view. For pictures, openPicture makes the buffers, renderImage draws and writes a file, and
 * closePicture frees them.
 */
#include "view/view_export_source.h"

#include <GL/glew.h>

#include <algorithm>
#include <vector>

#include "app/shell/env_manager.h"
#include "base/logger.h"
#include "base/matrix.h"
#include "base/text_helpers.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_vocabulary.h"
#include "ldraw/documents/dependency_sink.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"
#include "render/gl_texture.h"
#include "render/image.h"
#include "render/render_host.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "script/camera_def.h"
#include "view/edit_view.h"

namespace {

// The anti-alias kind that multisamples.
constexpr int multisampleAAKind = 1;
// Restores the frame buffers and viewport the canvas drew with.
class TSavedTarget {
public:
    // The draw and read bindings are saved separately because renderImage points them at different
    // buffers while resolving.
    TSavedTarget()
    {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawBuffer);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBuffer);
        glGetIntegerv(GL_VIEWPORT, viewport);
    }
    // Runs on every way out of the enclosing scope, early returns included, so the canvas finds
    // its own target bound again.
    ~TSavedTarget()
    {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawBuffer));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBuffer));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }
    TSavedTarget(const TSavedTarget&) = delete;
    TSavedTarget& operator=(const TSavedTarget&) = delete;

private:
    GLint drawBuffer = 0;
    GLint readBuffer = 0;
    GLint viewport[4] = {};
};

TExportLightSample lightSample(const TLightDef& light, const void* subject)
{
    TExportLightSample sample;
    sample.subject = subject;
    sample.kind = light.kind;
    // The two arrays run in parallel: entry i of points is copied into entry i of targets.
    const TVec3d* points[] = {&light.position, &light.pointAt};
    double* targets[] = {sample.position, sample.pointAt};
    for (int i = 0; i < 2; ++i) {
        targets[i][0] = points[i]->x;
        targets[i][1] = points[i]->y;
        targets[i][2] = points[i]->z;
    }
    std::copy(light.colour, light.colour + 4, sample.rgba);
    sample.radius = light.radius;
    sample.falloff = light.falloff;
    sample.enabled = light.enabled;
    sample.castShadows = light.castShadows;
    return sample;
}

TExportCameraSample cameraSample(TCameraDef& camera, const void* subject, double aspect)
{
    // Must come before the fields and the up vector are read, and is the reason the camera is not
    // const.
    camera.update();
    TExportCameraSample sample;
    sample.subject = subject;
    sample.fov = camera.horFOV;
    TVec3d up;
    camera.getUp(up);
    const TVec3d* points[] = {&camera.eye, &camera.lookAt, &up};
    double* targets[] = {sample.eye, sample.lookAt, sample.up};
    for (int i = 0; i < 3; ++i) {
        targets[i][0] = points[i]->x;
        targets[i][1] = points[i]->y;
        targets[i][2] = points[i]->z;
    }
    sample.perspective = camera.perspective;
    sample.orthoWidth = camera.orthoWidth;
    sample.aspect = aspect;
    return sample;
}

}  // namespace

void TViewExportSource::gatherFrame(TDependencySink& sink)
{
    TEditManagerSession* session = view.session;
    TLDSubFile* subFile = session ? session->subFile : nullptr;
    if (!subFile) return;
    // The root, step limit and hidden mark are set before the walk, since gatherDependencies gets
    // nothing but the sink to learn them from.
    sink.rootSubFile = subFile;
    sink.stepLimit = session->getCurStepNr();
    sink.hiddenMark = session->hiddenItems.hiddenStamp();
    sink.addSubfile(subFile, nullptr);
    subFile->gatherDependencies(&sink);
}

std::string TViewExportSource::modelPath() const
{
    const TLDSubFile* subFile = view.session ? view.session->subFile : nullptr;
    return subFile ? subFile->name.toUTF8() : std::string();
}

void TViewExportSource::collectCredits(TWideStringList& lines, bool withUsedParts)
{
    TLDSubFile* subFile = view.session ? view.session->subFile : nullptr;
    if (!subFile) return;
    // The view's own sub-file comes first, so its credits head the text and those of the used
    // parts follow.
    std::vector<TLDSubFile*> credited{subFile};
    if (withUsedParts) {
        TGrowArray<TLDSubFile*> used;
        subFile->collectUsedParts(used, true, 0, true, 0, true);
        credited.insert(credited.end(), used.begin(), used.end());
    }
    for (size_t i = 0; i < credited.size(); ++i) {
        // A blank line separates two blocks; none precedes the first.
        if (i > 0) lines.add(TWideString());
        lines.add(TWideString("Credits for: ") + credited[i]->name);
        credited[i]->getCreditText(lines, false);
    }
}

bool TViewExportSource::findAnimation() { return aniMan && aniMan->getCurrent(); }

bool TViewExportSource::beginAnimation(int& frameCount, TWideString&)
{
    animation = aniMan ? aniMan->getCurrent() : nullptr;
    // An animation of another session, or a session outside animation mode, is refused. Clearing
    // the pointer makes the later calls treat the export as a still one.
    if (!animation || !view.session || animation->session != view.session ||
        view.session->interactionMode != imAni) {
        animation = nullptr;
        return false;
    }
    // Raised before the play mode changes and lowered only in endAnimation, so each successful
    // begin needs its end.
    animation->exporting = true;
    aniMan->setPlayMode(apmStopped, false);
    aniMan->setCurrent(animation, false);
    // A negative intStart means that no interval is set. Both ends count: 10 to 19 gives 19 - 10 +
    // 1 = 10 frames.
    const bool interval = animation->intStart >= 0;
    frameCount = interval ? animation->intEnd - animation->intStart + 1 : animation->getFrameCount();
    return true;
}

bool TViewExportSource::seekFrame(int frame, bool relative)
{
    if (!animation || !aniMan) return false;
    // Only the first seek after beginAnimation switches to the paused mode.
    if (!paused) {
        aniMan->setPlayMode(apmPaused, false);
        paused = true;
    }
    const bool moved = aniMan->seek(frame, false, relative);
    // The frame's picture is drawn from the scene as the frame left it.
    view.requestRedraw();
    return moved;
}

int TViewExportSource::animationFps() const { return animation ? animation->getFPS() : 0; }

bool TViewExportSource::animationHasInterval() const { return animation && animation->intStart >= 0; }

int TViewExportSource::overrideAnimationFps(int rate)
{
    if (!animation) return 0;
    // The animation's own rate is saved on the first override only. A second one would otherwise
    // save the export's rate, and endAnimation would restore that instead.
    if (!fpsOverridden) {
        ownFps = animation->fps;
        ownFpsKind = animation->fpsKind;
        fpsOverridden = true;
    }
    animation->setFPS(rate, TAnimation::fkUser);
    return animation->getFrameCount();
}

void TViewExportSource::endAnimation()
{
    // A second call, or one after a refused begin, does nothing.
    if (!animation) return;
    if (aniMan) aniMan->setPlayMode(apmStopped, false);
    if (fpsOverridden) animation->setFPS(ownFps, ownFpsKind);
    fpsOverridden = false;
    animation->exporting = false;
    animation = nullptr;
    paused = false;
}

void TViewExportSource::sampleCameras(std::vector<TExportCameraSample>& cameras, int& outputCamera)
{
    const TGLViewTransform& shown = view.viewTransform;
    // The cast avoids an integer division: 800 by 600 gives 1.33 instead of 1. A view without
    // height counts as square.
    const double aspect =
        shown.viewportHeight > 0 ? static_cast<float>(shown.viewportWidth) / shown.viewportHeight : 1.0;
    if (animation && !animation->cameras.empty()) {
        // The camera object's address serves as the subject, so samples of the same camera from
        // different frames can be matched.
        for (const auto& camera : animation->cameras) cameras.push_back(cameraSample(*camera, camera.get(), aspect));
        outputCamera = animation->outputCamera;
        return;
    }
    TCameraDef camera;
    view.storeCamera(camera);
    cameras.push_back(cameraSample(camera, &view, aspect));
    // No animation camera is chosen here; the single sample is the view's own camera.
    outputCamera = -1;
}

void TViewExportSource::sampleLights(std::vector<TExportLightSample>& lights)
{
    if (!animation) return;
    for (const auto& light : animation->lights) lights.push_back(lightSample(*light, light.get()));
}

TExportLightSample TViewExportSource::sampleDefaultLight()
{
    // Built from the view's light placement on each call; its null subject sets it apart from the
    // animation's lights.
    TLightDef light;
    light.setFromView(view.lightPlacement());
    return lightSample(light, nullptr);
}

int TViewExportSource::multisampleCount(int aaKind)
{
    // With 0, openPicture makes a plain buffer and needs no second one to resolve into.
    return libMan && aaKind == multisampleAAKind ? libMan->getAASampleCount(aaKind) : 0;
}

bool TViewExportSource::openPicture(const TExportPicture& asked)
{
    // Buffers of an earlier picture go first, so opening twice in a row does not leak them.
    closePicture();
    if (envMan && envMan->hasCanvas() && !envMan->makeGLCurrent()) return false;
    // Taken after the context is made current, because the bindings it reads belong to that
    // context.
    TSavedTarget savedTarget;
    picture = asked;
    // A multisampled picture needs both buffers, the second one single-sampled. If either fails,
    // both are released, so renderImage finds no picture open.
    if (buffer.init(asked.width, asked.height, asked.samples) &&
        (asked.samples <= 0 || resolved.init(asked.width, asked.height, 0))) {
        return true;
    }
    buffer.release();
    resolved.release();
    return false;
}

bool TViewExportSource::renderImage(const std::string& fileName)
{
    // No picture is open, or opening it failed.
    if (buffer.frameBufferName == 0) return false;
    if (envMan && envMan->hasCanvas() && !envMan->makeGLCurrent()) return false;
    TSavedTarget savedTarget;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, buffer.frameBufferName);
    const bool drawn = view.renderOffscreen(picture);
    const bool multisampled = picture.samples > 0;
    if (drawn && multisampled) {
        // The pixels of a multisampled buffer cannot be read back directly, so its colours are
        // first blitted into the plain buffer, which is then the one written.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, buffer.frameBufferName);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.frameBufferName);
        // An enabled scissor test would clip the blit to its box.
        glDisable(GL_SCISSOR_TEST);
        // Both rectangles have the same size, as OpenGL demands when it resolves samples.
        glBlitFramebuffer(0, 0, picture.width, picture.height, 0, 0, picture.width, picture.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    TGLFrameBuffer& written = multisampled ? resolved : buffer;
    return drawn && written.exportPNG(fileName, picture.transparent, picture.background);
}

void TViewExportSource::closePicture()
{
    // With nothing to free, the current context is left alone.
    if (buffer.frameBufferName == 0 && resolved.frameBufferName == 0) return;
    // The buffers are the canvas context's objects.
    if (envMan && envMan->hasCanvas()) envMan->makeGLCurrent();
    buffer.release();
    resolved.release();
}

bool TViewExportSource::writeTextureImage(const void* texture, const std::string& path, TWideString& errorText)
{
    const TImage* image = texture ? static_cast<const TGLTexture*>(texture)->image : nullptr;
    TRenderHost* host = renderHost();
    if (image && !image->isEmpty() && host) {
        // Widened before multiplying, so a large image does not overflow int.
        const size_t pixels = static_cast<size_t>(image->width) * image->height;
        std::vector<uint8_t> rgb(pixels * 3);
        std::vector<uint8_t> alpha(image->alpha ? pixels : 0);
        const int stride = image->bytesPerPixel();
        for (size_t i = 0; i < pixels; ++i) {
            // With 4 bytes per pixel, pixel 2 has its colours at bytes 8 to 10, which go to rgb 6
            // to 8, and its alpha at byte 11.
            std::copy_n(image->pixels.data + i * stride, 3, rgb.data() + i * 3);
            if (image->alpha) alpha[i] = image->pixels.data[i * stride + 3];
        }
        if (host->savePNGFile(path, image->width, image->height, rgb.data(), image->alpha ? alpha.data() : nullptr)) {
            return true;
        }
    }
    // A missing texture, an empty image, no render host and a failed save all end here with the
    // same text.
    errorText = TWideString(strFormat("Could not create or write \"%s\"", path.c_str()), true);
    return false;
}

/*
 * Keeps the settings, the choice of drawing method, the sample count, the image textures and the
 * shadow of the GL switches, and gives the GL objects up at the end. A change of method or sample
 * count is checked against what the platform check found, stored and announced by an event; a
 * frame buffer that no longer fits is dropped, and the next frame builds another. Changing the
 * method and dropping the frame buffer acquire the GL context themselves, while the switch
 * setters, freeTextures and shutdown need it current already.
 */
#include "render/render_manager.h"

#include <GL/glew.h>

#include <cmath>
#include <cstddef>

#include "base/event_hub.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/number_helpers.h"
#include "base/option_event.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"
#include "render/con_line_gs_program.h"
#include "render/con_line_vs_program.h"
#include "render/gl_frame_copy_program.h"
#include "render/font_manager.h"
#include "render/gl_box_painter.h"
#include "render/gl_context_lock.h"
#include "render/gl_mesh_buffer_store.h"
#include "render/gl_texture.h"
#include "render/hot_tracking_switches.h"
#include "render/library_renderer.h"
#include "render/render_host.h"
#include "render/render_setting_event.h"

TRenderManager* renMan = nullptr;

// The place in the list is the method's number in TFrameRenderMethod. settingsIO hands these words
// to the settings file, so a changed word would no longer match a saved one.
const char* const frameRenderMethodNames[frmCount] = {"basic", "FBO"};

namespace {

// The library setting number of its anti-alias mode.
constexpr int librarySettingAAKind = 9;
// The common option of the global hot tracking switch.
constexpr int optionGlobalHotTracking = 5;
constexpr int minSampleCount = 2;

}  // namespace

TRenderManager::TRenderManager() : probe(std::make_unique<TGLDriverProbe>())
{
    // The library reaches the driver's abilities and the GL context through the rendering core's implementation.
    TLibraryRenderer::install();
    for (TRenderMaterial& material : materials) {
        material.specular[0] = material.specular[1] = material.specular[2] = 0.0f;
        material.specular[3] = 1.0f;
    }
    setDefaults();
    hubSubscribe(this, hubChannelLibrarySetting);
    // The model's boxes draw through the rendering core's painter.
    TGLBoxPainter::installForProcess();
    // The model's meshes upload into the rendering core's buffer objects.
    TGLMeshBufferStore::installForProcess();
}

// The GL objects went with shutdown, while the context was current; what is
// left here is memory only.
TRenderManager::~TRenderManager() = default;

void TRenderManager::setDefaults()
{
    shadingEnabled = true;
    useVBO = true;
    allowHotTracking = true;
    polygonOffsetFactor = 1.0f;
    polygonOffsetUnits = 1.0f;
    frameRenderMethod = frmFBO;
    msaaSampleCnt = 4;
    reqVersionMajor = 0;
    reqVersionMinor = 0;
    for (int i = 0; i < renderMaterialCount; i++) setMaterialDefaults(i);
}

// Each current value is also passed as the default, which is how a missing key keeps it. Nothing
// is checked against the driver here; checkFrameBuffers does that for the method and the sample
// count.
void TRenderManager::settingsIO(TIniFile& file, bool load)
{
    TIniKeyList& keys = file.getKeyGroup(TWideString("rendering"))->keys;
    keys.boolIO(load, TWideString("shadingEnabled"), shadingEnabled, shadingEnabled);
    keys.boolIO(load, TWideString("useVBO"), useVBO, useVBO);
    keys.enumIO(load, TWideString("frameRenderMethod"), frameRenderMethod, frameRenderMethodNames, frmCount,
                frameRenderMethod);
    keys.boolIO(load, TWideString("allowHotTracking"), allowHotTracking, allowHotTracking);
    keys.intIO(load, TWideString("msaaSampleCnt"), msaaSampleCnt, msaaSampleCnt);
    keys.versionIO(load, TWideString("reqVersion"), reqVersionMajor, reqVersionMinor, reqVersionMajor,
                   reqVersionMinor);
}

bool TRenderManager::getRequestedVersion(int& major, int& minor) const
{
    // One positive part is enough, so 3.0 passes; 0.0 is refused and leaves both arguments
    // untouched.
    if (reqVersionMajor <= 0 && reqVersionMinor <= 0) return false;
    major = reqVersionMajor;
    minor = reqVersionMinor;
    return true;
}

void TRenderManager::setDriverProbe(std::unique_ptr<TGLDriverProbe> newProbe)
{
    if (newProbe) probe = std::move(newProbe);
}

// Asking about frmBasic has a side effect: it gives up the frame buffer, and setFrameRenderMethod
// relies on that when it leaves the frame-buffer method.
bool TRenderManager::isFrameRenderMethodAvailable(int method)
{
    switch (method) {
    case frmBasic:
        releaseFrameBuffer();
        return true;
    case frmFBO:
        return frameBuffersAvailable;
    default:
        return false;
    }
}

bool TRenderManager::setFrameRenderMethod(int method)
{
    if (method == frameRenderMethod || method < 0 || method >= frmCount) return false;
    if (method == frmFBO && (!blitAvailable || !frameBuffersAvailable)) return false;
    // Acquired before the availability question, because that question may delete GL objects. Each
    // way out from here on must hand the token back.
    const bool token = glContextAcquire();
    if (!isFrameRenderMethodAvailable(method)) {
        glContextRelease(token);
        return false;
    }
    // Every window is drawn again on envMan's answer to the setting notification.
    if (method != frmFBO && frameBuffersAvailable && glContextCount() > 0) {
        // Unbinding needs the context; without one there is nothing bound.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    }
    frameRenderMethod = method;
    postSettingChanged(renderSettingFrameMethod);
    glContextRelease(token);
    return true;
}

// Stops when the walk is back at the current method: without blitting, basic steps to FBO, skips
// it, comes back to basic and gives false.
bool TRenderManager::cycleFrameRenderMethod(int step)
{
    int method = frameRenderMethod;
    for (;;) {
        method = cycleIndex(method, step > 0 ? 1 : -1, frmCount);
        if (method == frameRenderMethod) return false;
        if (method != frmFBO || (blitAvailable && frameBuffersAvailable)) return setFrameRenderMethod(method);
    }
}

// Rounds down to a power of two, then halves until the driver's maximum holds. A count of 6 with a
// maximum of 8 becomes 4, 16 with a maximum of 4 becomes 4, and 0 becomes 2 even when the maximum
// is 0.
void TRenderManager::fitSampleCount(int& count) const
{
    int fitted = minSampleCount;
    while (fitted * 2 <= count) fitted *= 2;
    const int top = std::max(minSampleCount, maxMSAASamples);
    while (fitted > top) fitted /= 2;
    count = std::max(fitted, minSampleCount);
}

bool TRenderManager::setMSAAPower(double power)
{
    if (!frameBuffersAvailable || maxMSAASamples <= 0) return false;
    // The power may be fractional: 2.5 gives about 5.66, cut to 5 and then fitted to 4.
    int count = static_cast<int>(std::pow(2.0, power));
    fitSampleCount(count);
    if (count == msaaSampleCnt) return false;
    msaaSampleCnt = count;
    // bindFrameBuffer rebuilds only for another size or a missing buffer, so a changed sample
    // count has to drop the buffer here to take effect.
    if (frameRenderMethod == frmFBO) releaseFrameBuffer();
    postSettingChanged(renderSettingSampleCount);
    return true;
}

// Steps in powers of two and wraps at both ends. With a maximum of 8, 4 samples step up to 8, 8
// step up to 2, and 2 step down to 8.
bool TRenderManager::stepMSAA(int step)
{
    if (!frameBuffersAvailable || maxMSAASamples < 1) return false;
    const int power = static_cast<int>(std::log2(std::max(msaaSampleCnt, 1)));
    const int top = static_cast<int>(std::log2(maxMSAASamples));
    int next;
    if (step > 0) {
        next = power + 1 > top ? 1 : power + 1;
    } else {
        next = power >= 2 ? power - 1 : top;
    }
    return setMSAAPower(next);
}

void TRenderManager::postSettingChanged(int kind)
{
    TRenderSettingEvent event(kind);
    if (eventHub) eventHub->post(&event);
}

void TRenderManager::setAllowHotTracking(bool on)
{
    if (allowHotTracking == on) return;
    allowHotTracking = on;
    TOptionEvent event(optionGlobalHotTracking);
    if (eventHub) eventHub->post(&event);
}

bool TRenderManager::familyHotTracking(int family) const
{
    // A null table entry counts as off. The family number is not range-checked, so it must be a
    // valid index of the table.
    const THotTrackingSwitch own = hotTrackingSwitches[family];
    return allowHotTracking && own && own();
}

bool TRenderManager::partBinHotTracking() const
{
    return familyHotTracking(htfPartBin);
}

bool TRenderManager::colorBinHotTracking() const
{
    return familyHotTracking(htfColorBin);
}

bool TRenderManager::editHotTracking() const
{
    return familyHotTracking(htfEdit);
}

bool TRenderManager::menuHotTracking() const
{
    return familyHotTracking(htfMenu);
}

bool TRenderManager::sourceWinHotTracking() const
{
    return familyHotTracking(htfSourceWin);
}

// Found by the image's address, not its contents. The list holds pointers, so its growth moves no
// texture, and a result stays valid until its entry is removed, as freeTextures does.
TGLTexture* TRenderManager::getImageTexture(TImage* image)
{
    if (!image) return nullptr;
    for (const std::unique_ptr<TGLTexture>& texture : textures) {
        if (texture->image == image) return texture.get();
    }
    auto texture = std::make_unique<TGLTexture>();
    texture->init(image, true, false, false);
    textures.push_back(std::move(texture));
    return textures.back().get();
}

void TRenderManager::freeTextures()
{
    for (const std::unique_ptr<TGLTexture>& texture : textures) texture->release();
    textures.clear();
}

void TRenderManager::releaseFrameBuffer()
{
    if (frameBuffer.frameBufferName == 0 && frameBuffer.depthBufferName == 0 && frameBuffer.colourBufferName == 0) {
        return;
    }
    // Asking whether the basic method is available releases it too, from
    // wherever that is asked; the GL objects can only go with the context.
    const bool token = glContextAcquire();
    frameBuffer.release();
    glContextRelease(token);
}

// The holders of GL objects outside this class let go first, each only if it exists; the programs,
// the frame buffer and the textures follow. The ready flags fall together with their programs.
void TRenderManager::shutdown()
{
    TLogSection section(logLevelProgress, TLogSection::endDone, "Deinitializing render manager");
    if (fontMan) fontMan->resetGlyphs();
    if (TRenderHost* host = renderHost()) host->releaseWindowsGL();
    if (libMan) libMan->releaseRenderData();
    conLineVSProgram.reset();
    conLineGSProgram.reset();
    conLineVSProgramReady = false;
    conLineGSProgramReady = false;
    resolveProgram.reset();
    copyProgram.reset();
    workThrottle.setAvailable(false);
    releaseFrameBuffer();
    freeTextures();
    platformUsable = false;
}

void TRenderManager::onEvent(TEvent* event)
{
    if (event->channel != hubChannelLibrarySetting || event->getGroup() != ldEventGroup) return;
    // The cast relies on the group test above, so the two checks must stay in this order.
    if (static_cast<TLDEvent*>(event)->detail != librarySettingAAKind) return;
    releaseFrameBuffer();
    if (TRenderHost* host = renderHost()) host->refreshWindows();
}

void TRenderManager::setLighting(bool on)
{
    if (glLighting == on) return;
    glLighting = on;
    if (on) {
        glEnable(GL_LIGHTING);
    } else {
        glDisable(GL_LIGHTING);
    }
}

// Two-sided lighting lights back faces with reversed normals, which shows only while culling is
// off. Both GL settings share one shadow flag and so must change together.
void TRenderManager::setTwoSided(bool on)
{
    if (glTwoSided == on) return;
    glTwoSided = on;
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, on ? GL_TRUE : GL_FALSE);
    if (on) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
}

void TRenderManager::registerAttribute(int index)
{
    if (index < 0) return;
    const size_t slot = static_cast<size_t>(index);
    // Room for a few more, since a program's attributes usually come in a row.
    constexpr size_t spareFlags = 4;
    // Index 2 on an empty list grows it to 6 flags, so 3, 4 and 5 need no new room. A negative
    // index was turned away above, before the cast could make it a huge slot.
    if (attribArrayEnabled.size() <= slot) attribArrayEnabled.resize(slot + spareFlags, 0);
    attribArrayEnabled[slot] = 0;
}

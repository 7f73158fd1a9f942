// The platform check: what the driver offers, read once when the context is
// made, each missing feature switched off with a warning.
#include <GL/glew.h>

#include <string>

#include "base/log_section.h"
#include "base/logger.h"
#include "base/text_helpers.h"
#include "library/ld_library_manager.h"
#include "render/gl_support.h"
#include "render/render_light.h"
#include "render/render_manager.h"

namespace {

// Another depth, even a larger one, only draws a warning; the check goes on.
constexpr int requiredDepthBits = 24;
constexpr int minTextureSize = 256;
// Neighbouring bits alternate, and the odd rows hold the opposite bits, so the two rows together
// make a checkerboard that lets half of the pixels through.
constexpr uint32_t stippleEvenRow = 0x55555555u;
constexpr uint32_t stippleOddRow = 0xAAAAAAAAu;

void warn(TLogContext* log, const char* text)
{
    logText(log, logLevelWarning, text);
}

void inform(TLogContext* log, const char* text)
{
    logText(log, logLevelInfo, text);
}

// The version part of a GL version text: up to the first ':' or blank, and
// after the first '.' only digits ("4.6.0 Vendor" gives "4.6").
std::string versionPart(std::string text)
{
    const size_t end = text.find_first_of(": ");
    if (end != std::string::npos) text.erase(end);
    const size_t dot = text.find('.');
    if (dot != std::string::npos) {
        // The search starts after the first dot, so a second dot also ends the text. A text
        // without a dot is left as it is.
        const size_t other = text.find_first_not_of("0123456789", dot + 1);
        if (other != std::string::npos) text.erase(other);
    }
    return text;
}

TVersion parseVersion(const std::string& text)
{
    TVersion version;
    strToVersion(version, TWideString(text.c_str()));
    return version;
}

}  // namespace

// Folds a version into one number so that versions compare with plain operators, 3.0 ranking above
// 2.1. That holds only while the minor part stays below the weight of a major step.
int glVersionNumber(int major, int minor)
{
    return major * glVersionMajorWeight + minor;
}

// Works from the values it is given and asks the driver nothing itself. Frame buffer objects are
// core from GL 3.0; below that the ARB extension has to be there.
bool isFBOSupported(int major, int minor, bool arbFrameBufferObject, TLogContext* log)
{
    const bool supported = glVersionNumber(major, minor) >= glVersionNumber(3, 0) || arbFrameBufferObject;
    if (supported) {
        inform(log, "Frame Buffer Objects are supported.");
    } else {
        warn(log, "Frame Buffer Objects are not supported, related features will not be used.");
    }
    return supported;
}

// The order matters. The version comes first because the later steps compare against it; buffers,
// attribute arrays and shading are settled before the programs that depend on them are made. A
// version that is too old ends the check at once, with the later capabilities and the fixed GL
// state left untouched.
bool TRenderManager::checkPlatform()
{
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Initializing render manager");
    if (!readVersion(&section)) return false;
    checkBuffersAndLimits(&section);
    checkFrameBuffers(&section);
    checkVBO(&section);
    checkAttribArrays(&section);
    checkShading(&section);
    createConLinePrograms();
    createFrameCopyPrograms();
    // Sync objects are core from GL 3.2, and older contexts may offer them through the extension.
    workThrottle.setAvailable(glVersionAtLeast(3, 2) || probe->hasExtension("GL_ARB_sync"));
    setFixedState(&section);
    // Comes after the conditional-line programs have been made or given up, so the library's
    // choice is checked against the final result.
    if (libMan) libMan->validateConEdgeMethod();
    return platformUsable;
}

bool TRenderManager::readVersion(TLogContext* log)
{
    const std::string version = probe->getString(GL_VERSION);
    // Asked first so that the vendor and renderer texts are fetched only when the line will be
    // logged.
    if (logAdmits(logLevelInfo)) {
        logMsg(log, logLevelInfo, "OpenGL platform information: vendor \"%s\" renderer \"%s\" version \"%s\".",
               probe->getString(GL_VENDOR).c_str(), probe->getString(GL_RENDERER).c_str(), version.c_str());
    }
    const TVersion found = parseVersion(versionPart(version));
    glVersionMajor = found.major;
    glVersionMinor = found.minor;
    // This is the only step that can make the platform unusable; the later ones just switch single
    // features off or warn.
    platformUsable = glVersionAtLeast(1, 1);
    if (!platformUsable && logAdmits(logLevelError)) {
        logMsg(log, logLevelError,
               "Your OpenGL implementation (v%i.%i) is too old, this application at least needs version %i.%i, "
               "consider upgrading your VGA driver",
               glVersionMajor, glVersionMinor, 1, 1);
    }
    return platformUsable;
}

bool TRenderManager::glVersionAtLeast(int major, int minor) const
{
    return glVersionNumber(glVersionMajor, glVersionMinor) >= glVersionNumber(major, minor);
}

void TRenderManager::checkBuffersAndLimits(TLogContext* log)
{
    depthBits = probe->getInteger(GL_DEPTH_BITS);
    if (depthBits != requiredDepthBits && logAdmits(logLevelWarning)) {
        logMsg(log, logLevelWarning,
               "Context has been given %i bit depth buffer, though %i bit was requested. Be aware, this different "
               "value might 'hurt' performance and/or rendering quality.",
               depthBits, requiredDepthBits);
    }
    drawBuffer = probe->getInteger(GL_DRAW_BUFFER);
    // GL answers GL_BACK for a double-buffered window, but only while the window's own buffer is
    // the draw target. With a frame buffer object bound it would name an attachment instead, so
    // this must run before one is bound.
    doubleBuffered = drawBuffer == GL_BACK;
    if (!doubleBuffered) {
        warn(log, "Context doesn't seem to be double buffered, even while it was requested. Single buffering might "
                  "cause degraded quality and/or image flickering.");
    }
    maxTextureSize = probe->getInteger(GL_MAX_TEXTURE_SIZE);
    if (maxTextureSize < minTextureSize) {
        if (logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning,
                   "Max texture size of %i is too small for some of the default images (minimum is %i), they will "
                   "be scaled down. This will affect image quality.",
                   maxTextureSize, minTextureSize);
        }
    } else if (logAdmits(logLevelInfo)) {
        logMsg(log, logLevelInfo, "Max texture size is %i", maxTextureSize);
    }
    // Free texture sizes are core from GL 2.0, so the restriction applies only when both the
    // extension and that version are missing.
    powerOfTwoTextures = !probe->hasExtension("GL_ARB_texture_non_power_of_two") && !glVersionAtLeast(2, 0);
    if (powerOfTwoTextures) {
        warn(log, "The driver doesn't seem to support non power of two image sizes, a workaround will be used it "
                  "might cause minor loss of image quality though.");
    }
}

// Frame buffers and multisampling are judged apart. A 2.1 driver with the ARB extension has frame
// buffers but a maximum of 0 samples, and setMSAAPower and stepMSAA then refuse every change.
void TRenderManager::checkFrameBuffers(TLogContext* log)
{
    frameBuffersAvailable = isFBOSupported(glVersionMajor, glVersionMinor,
                                           probe->hasExtension("GL_ARB_framebuffer_object"), log);
    if (glVersionAtLeast(3, 0)) {
        maxMSAASamples = probe->getInteger(GL_MAX_SAMPLES);
        if (logAdmits(logLevelInfo)) {
            logMsg(log, logLevelInfo, "MSAA supported, max sample count: %i", maxMSAASamples);
        }
        // Brings the configured count within the driver's limit: 16 with a maximum of 8 becomes 8.
        fitSampleCount(msaaSampleCnt);
    } else {
        maxMSAASamples = 0;
        warn(log, "MSAA not available trough core functions, related features will not be used.");
    }
    blitAvailable = probe->hasExtension("GL_EXT_framebuffer_blit") || glVersionAtLeast(3, 0);
    if (!blitAvailable) warn(log, "glBlitFrameBuffer function is not available, related features will not be used.");
    if (frameRenderMethod == frmFBO && (!blitAvailable || !frameBuffersAvailable)) {
        if (logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning,
                   "Frame render method \"%s\" is not available, the \"%s\" method will be used instead.",
                   frameRenderMethodNames[frmFBO], frameRenderMethodNames[frmBasic]);
        }
        // Set directly, so no setting event is posted and no frame buffer is released, unlike a
        // change through setFrameRenderMethod. A later save of the settings writes the basic
        // method.
        frameRenderMethod = frmBasic;
    }
}

// Decides in two steps: the version or the extension says which set of functions to expect, then
// the entry points are counted. The user's useVBO setting is left alone; buffersWanted joins the
// two.
void TRenderManager::checkVBO(TLogContext* log)
{
    TGLEntryGroup group = TGLEntryGroup::coreBuffers;
    if (glVersionAtLeast(1, 5)) {
        vboAvailable = true;
        inform(log, "VBO supported (core).");
    } else if (probe->hasExtension("GL_ARB_vertex_buffer_object")) {
        group = TGLEntryGroup::arbBuffers;
        vboAvailable = true;
        warn(log, "VBO supported (ARB). Note: ARB usage might be unstable with 'buggy' drivers and or "
                  "implementations. Upgrading your drivers might fix this.");
    } else {
        vboAvailable = false;
        warn(log, "VBO not supported, LDraw rendering will be relatively slow. Upgrading your drivers might fix "
                  "this.");
        return;
    }
    // A single missing function rules out the whole group, since a call through a null entry point
    // would crash.
    if (probe->presentEntryPoints(group) < TGLDriverProbe::entryPointCount(group)) {
        vboAvailable = false;
        warn(log, "Invalid (nullptr) entry points detected for VBO functions. VBO will not be used. LDraw rendering "
                  "will be relatively slow. Upgrading your drivers might fix this.");
        return;
    }
    // Reached only when the ARB group is complete, so a partial set is never adopted.
    if (group == TGLEntryGroup::arbBuffers) probe->adoptARB(group);
}

void TRenderManager::checkAttribArrays(TLogContext* log)
{
    TGLEntryGroup group = TGLEntryGroup::coreAttribs;
    if (glVersionAtLeast(2, 0)) {
        inform(log, "Attribute arrays are supported (core).");
    } else if (probe->presentEntryPoints(TGLEntryGroup::arbAttribs) > 0) {
        // One ARB function is enough to choose this group, but the count below still wants all of
        // them. A partial set therefore ends with the warning about invalid entry points, and an
        // empty one with the warning that arrays are not supported.
        group = TGLEntryGroup::arbAttribs;
        warn(log, "Attribute arrays are supported (ARB). Note: ARB usage might be unstable with 'buggy' drivers and "
                  "or implementations. Upgrading your drivers might fix this.");
    } else {
        attribArraysUsable = false;
        warn(log, "Attribute arrays are not supported. Upgrading your drivers might fix this.");
        return;
    }
    attribArraysUsable = probe->presentEntryPoints(group) == TGLDriverProbe::entryPointCount(group);
    if (!attribArraysUsable) {
        warn(log, "Invalid (nullptr) entry points detected for Attribute array functions. Attribute arrays will not "
                  "be used. Upgrading your drivers might fix this.");
        return;
    }
    if (group == TGLEntryGroup::arbAttribs) probe->adoptARB(group);
}

void TRenderManager::checkShading(TLogContext* log)
{
    // Cleared before anything else, so that each early return below leaves shading fully off, also
    // when the check runs again after an earlier success.
    glslVersionMajor = 0;
    glslVersionMinor = 0;
    glslUsable = false;
    geometryShaderAvailable = false;
    if (!shadingEnabled) {
        warn(log, "Shading support has been disabled through the main.cfg file, skipping detection altogether.");
        return;
    }
    // Below GL 2.0 the ARB functions are the only way to shaders; from 2.0 on the core ones must
    // all be present, and the ARB ones are not tried instead.
    if (!glVersionAtLeast(2, 0)) {
        const TGLEntryGroup group = TGLEntryGroup::arbShaders;
        if (probe->presentEntryPoints(group) < TGLDriverProbe::entryPointCount(group)) {
            warn(log, "Shading not supported, some rendering options will be disabled. Upgrading your drivers might "
                      "fix this.");
            return;
        }
        warn(log, "Shading supported (ARB). Note: ARB usage might be unstable with 'buggy' drivers and or "
                  "implementations. Upgrading your drivers might fix this.");
    } else {
        const TGLEntryGroup group = TGLEntryGroup::coreShaders;
        if (probe->presentEntryPoints(group) < TGLDriverProbe::entryPointCount(group)) {
            warn(log, "Invalid (nullptr) entry points detected for shading functions. shading will not be used. "
                      "Upgrading your drivers might fix this.");
            return;
        }
        inform(log, "Shading supported (core).");
    }
    checkGLSL(log);
}

void TRenderManager::checkGLSL(TLogContext* log)
{
    std::string text = probe->getString(GL_SHADING_LANGUAGE_VERSION);
    // Drivers may put their own text after the number, so "4.60 Vendor" is cut to "4.60". A text
    // without a blank is parsed whole.
    const size_t blank = text.find(' ');
    if (blank != std::string::npos) text.erase(blank);
    const TVersion glsl = parseVersion(text);
    glslVersionMajor = glsl.major;
    glslVersionMinor = glsl.minor;
    if (logAdmits(logLevelInfo)) logMsg(log, logLevelInfo, "GLSL version: %i.%i", glslVersionMajor, glslVersionMinor);
    const int glslNumber = glVersionNumber(glslVersionMajor, glslVersionMinor);
    glslUsable = glslNumber > glVersionNumber(1, 1);
    if (!glslUsable) warn(log, "GLSL version is to low to be useful, shading will not be used.");
    // Needs a usable GLSL as well as the extension, so a driver that does not list the extension
    // gets no geometry shader, however new its GLSL is.
    geometryShaderAvailable =
        glslUsable && glslNumber > glVersionNumber(3, 0) && probe->hasExtension("GL_ARB_geometry_shader4");
    if (geometryShaderAvailable) {
        inform(log, "Geometry shader is supported.");
    } else {
        warn(log, "Geometry shader is not (fully) supported. Note: Vornik only supports geometry shaders through "
                  "core functions and requires 'ARB_geometry_shader4'.");
    }
}

// Brings GL and the shadow to the same starting point. The setters skip a call when the shadow
// already holds the wanted value, so a wrong flag here would stop a later switch from reaching GL.
void TRenderManager::setFixedState(TLogContext* log)
{
    glEnable(GL_DEPTH_TEST);
    glDepthTest = true;
    glShadeModel(GL_SMOOTH);
    // Only the shadow is written: a new context starts with its client arrays off, so this holds
    // for a context whose state nobody has changed yet. The texture, stipple, blend and wireframe
    // flags below rely on the same.
    glVertexArray = glColorArray = glNormalArray = glTexCoordArray = false;
    // Must come before applyMaterial(0), or GL would keep the shininess and specular colour from
    // before the user's tuning.
    loadMaterials();
    glEnable(GL_COLOR_MATERIAL);
    // The current colour supplies the ambient and diffuse parts, which is why applyMaterial sends
    // only shininess and specular.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    applyMaterial(0);
    maxLights = probe->getInteger(GL_MAX_LIGHTS);
    if (logAdmits(logLevelInfo)) logMsg(log, logLevelInfo, "Max number of lights: %i.", maxLights);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    // The highlight is added after texturing, so a dark texture does not dim it.
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    glFrontFace(GL_CCW);
    // Culling on and one-sided lighting are together what glTwoSided false stands for.
    glEnable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glLighting = false;
    glTwoSided = false;
    setupDefaultLight();
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    texEnvMode = GL_MODULATE;
    glTexture2D = false;
    for (int row = 0; row < stipplePatternRows; row++) {
        stipplePattern[row] = row % 2 == 0 ? stippleEvenRow : stippleOddRow;
    }
    // GL reads the pattern as bytes. All four bytes of a row are equal, so the byte order of the
    // machine makes no difference.
    glPolygonStipple(reinterpret_cast<const GLubyte*>(stipplePattern.data()));
    glStipple = glBlend = glWireframe = false;
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Stays on between frames and has no shadow flag; the frame copy switches it off for its own
    // work and must switch it on again.
    glEnable(GL_SCISSOR_TEST);
    // Sets only the amounts, without enabling the offset. They are read here once, so the settings
    // have to be loaded before the check for them to count.
    glPolygonOffset(polygonOffsetFactor, polygonOffsetUnits);
}

/*
 * Answers the library's questions and does its GL drawing through the current render manager.
 * While renMan is null the capability questions give false or 0, and colours are set without a
 * material or multiplier. A marker's display list is compiled when drawMarkerGL() first needs it
 * and deleted by releaseMarkerGL().
 */
#include "render/library_renderer.h"

#include <GL/glew.h>

#include "library/alt_ren_obj.h"
#include "library/ldraw_color.h"
#include "render/gl_colour.h"
#include "render/gl_context_lock.h"
#include "render/render_host.h"
#include "render/render_manager.h"
#include "render/render_setting_event.h"

namespace {

// The conditional edge methods drawn by shaders.
constexpr int conEdgeByVertexShader = 1;
constexpr int conEdgeByGeometryShader = 2;
// The render material of edges.
constexpr int plainMaterial = 0;
constexpr float markerLineWidth = 2.0f;

}  // namespace

void TLibraryRenderer::install()
{
    // Created at the first call and kept for the whole process, so repeated calls install the same
    // object and the pointer stays valid.
    static TLibraryRenderer renderer;
    TLDRenderer::install(&renderer);
}

bool TLibraryRenderer::platformUsable() const { return renMan && renMan->platformUsable; }

bool TLibraryRenderer::conEdgeShaderReady(int method) const
{
    if (!renMan) return false;
    switch (method) {
    case conEdgeByVertexShader: return renMan->glslUsable && renMan->conLineVSProgramReady;
    case conEdgeByGeometryShader: return renMan->geometryShaderAvailable && renMan->conLineGSProgramReady;
    default: return false;
    }
}

bool TLibraryRenderer::msaaAvailable() const
{
    return renMan && renMan->frameBuffersAvailable && renMan->msaaSampleCnt > 0;
}

bool TLibraryRenderer::bufferUseChange(const TEvent& event) const
{
    // The group is tested before the cast, because only an event of this group can be read as a
    // TRenderSettingEvent.
    if (event.getGroup() != TRenderSettingEvent::group) return false;
    const auto& change = static_cast<const TRenderSettingEvent&>(event);
    return change.setting == renderSettingVBO && renMan && renMan->vboAvailable;
}

int TLibraryRenderer::msaaSamples() const { return renMan ? renMan->msaaSampleCnt : 0; }

bool TLibraryRenderer::acquireContext() { return glContextAcquire(); }

// Takes back the token that acquireContext() returned, so the two calls belong in pairs.
void TLibraryRenderer::releaseContext(bool token) { glContextRelease(token); }

void TLibraryRenderer::applyColorGL(const TLDrawColor& color, bool edge, bool withAlpha)
{
    if (edge) {
        // Edges use the plain material and their own colour without a multiplier, whatever
        // material the faces have.
        if (renMan && renMan->curMaterial != plainMaterial) renMan->applyMaterial(plainMaterial);
        glColor3f(color.edgeRGBA[0], color.edgeRGBA[1], color.edgeRGBA[2]);
        return;
    }
    float multiplier = 1.0f;
    if (renMan) {
        if (color.renderMaterial != renMan->curMaterial) renMan->applyMaterial(color.renderMaterial);
        // The multiplier scales the colour but not the alpha: a red of 0.5 with a colorMul of 1.5
        // is sent as 0.75.
        multiplier = renMan->materials[color.renderMaterial].colorMul;
    }
    const float red = color.mainRGBA[0] * multiplier, green = color.mainRGBA[1] * multiplier,
                blue = color.mainRGBA[2] * multiplier;
    if (withAlpha) {
        glColor4f(red, green, blue, color.mainRGBA[3]);
    } else {
        // glColor3f sets the current alpha to 1, so a translucent colour comes out opaque on this
        // path.
        glColor3f(red, green, blue);
    }
}

TVec4f TLibraryRenderer::markerColourOf(int kind) const
{
    TRenderHost* host = renderHost();
    return host ? host->altRenObjColour(kind) : TVec4f();
}

void TLibraryRenderer::compileMarker(TAltRenObj& marker)
{
    // A rebuild reuses the list's name, and glNewList replaces the old contents. glGenLists gives
    // 0 on failure; rebuild then stays as it was and the next draw tries again.
    if (marker.displayList == 0) marker.displayList = glGenLists(1);
    if (marker.displayList == 0) return;
    const float h = static_cast<float>(TAltRenObj::halfSize);
    glNewList(marker.displayList, GL_COMPILE);
    glLineWidth(markerLineWidth);
    glBegin(GL_LINES);
    glVertex3f(-h, 0.0f, 0.0f);
    glVertex3f(h, 0.0f, 0.0f);
    glVertex3f(0.0f, -h, 0.0f);
    glVertex3f(0.0f, h, 0.0f);
    glVertex3f(0.0f, 0.0f, -h);
    glVertex3f(0.0f, 0.0f, h);
    glEnd();
    // The width changes are recorded in the list, so each call ends with a line width of 1 for
    // whatever is drawn next.
    glLineWidth(1.0f);
    glEndList();
    marker.rebuild = false;
}

void TLibraryRenderer::drawMarkerGL(TAltRenObj& marker, const TVec4f& colour)
{
    if (marker.rebuild || marker.displayList == 0) compileMarker(marker);
    if (marker.displayList == 0) return;
    // The colour is set outside the list, so a marker can change colour without being compiled
    // again.
    glColour(colour);
    glCallList(marker.displayList);
}

void TLibraryRenderer::releaseMarkerGL(TAltRenObj& marker)
{
    if (marker.displayList != 0) glDeleteLists(marker.displayList, 1);
}

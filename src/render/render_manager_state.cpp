// The GL state shadow: each switch goes to GL only when it differs from what
// the shadow last set, so draw code may ask for a state as often as it likes
// and never reads GL state back.
#include <GL/glew.h>

#include "render/render_manager.h"

namespace {

void applyCap(bool on, GLenum cap)
{
    if (on) {
        glEnable(cap);
    } else {
        glDisable(cap);
    }
}

void applyClientArray(bool on, GLenum array)
{
    if (on) {
        glEnableClientState(array);
    } else {
        glDisableClientState(array);
    }
}

void setCap(bool& shadow, bool on, GLenum cap)
{
    if (shadow == on) return;
    shadow = on;
    applyCap(on, cap);
}

void setClientArray(bool& shadow, bool on, GLenum array)
{
    if (shadow == on) return;
    shadow = on;
    applyClientArray(on, array);
}

}  // namespace

void TRenderManager::setDepthTest(bool on) { setCap(glDepthTest, on, GL_DEPTH_TEST); }

void TRenderManager::setStipple(bool on) { setCap(glStipple, on, GL_POLYGON_STIPPLE); }

void TRenderManager::setTexture2D(bool on) { setCap(glTexture2D, on, GL_TEXTURE_2D); }

void TRenderManager::setBlend(bool on) { setCap(glBlend, on, GL_BLEND); }

void TRenderManager::setWireframe(bool on)
{
    if (glWireframe == on) return;
    glWireframe = on;
    glPolygonMode(GL_FRONT_AND_BACK, on ? GL_LINE : GL_FILL);
}

void TRenderManager::setVertexArray(bool on) { setClientArray(glVertexArray, on, GL_VERTEX_ARRAY); }

void TRenderManager::setNormalArray(bool on) { setClientArray(glNormalArray, on, GL_NORMAL_ARRAY); }

void TRenderManager::setColorArray(bool on) { setClientArray(glColorArray, on, GL_COLOR_ARRAY); }

void TRenderManager::setTexCoordArray(bool on) { setClientArray(glTexCoordArray, on, GL_TEXTURE_COORD_ARRAY); }

void TRenderManager::setTexEnvMode(int mode)
{
    if (texEnvMode == mode) return;
    texEnvMode = mode;
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
}

void TRenderManager::applyStateShadow()
{
    applyCap(glDepthTest, GL_DEPTH_TEST);
    applyCap(glLighting, GL_LIGHTING);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, glTwoSided ? GL_TRUE : GL_FALSE);
    applyCap(!glTwoSided, GL_CULL_FACE);
    applyCap(glStipple, GL_POLYGON_STIPPLE);
    applyCap(glTexture2D, GL_TEXTURE_2D);
    applyCap(glBlend, GL_BLEND);
    glPolygonMode(GL_FRONT_AND_BACK, glWireframe ? GL_LINE : GL_FILL);
    applyClientArray(glVertexArray, GL_VERTEX_ARRAY);
    applyClientArray(glNormalArray, GL_NORMAL_ARRAY);
    applyClientArray(glColorArray, GL_COLOR_ARRAY);
    applyClientArray(glTexCoordArray, GL_TEXTURE_COORD_ARRAY);
    // Zero until the platform check has set a mode.
    if (texEnvMode != 0) glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, texEnvMode);
}

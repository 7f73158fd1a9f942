// The GL state shadow: each switch goes to GL only when it differs from what
// the shadow last set, so draw code may ask for a state as often as it likes
// and never reads GL state back.
#include <GL/glew.h>

#include "render/render_manager.h"

namespace {

void setCap(bool& shadow, bool on, GLenum cap)
{
    if (shadow == on) return;
    shadow = on;
    if (on) {
        glEnable(cap);
    } else {
        glDisable(cap);
    }
}

void setClientArray(bool& shadow, bool on, GLenum array)
{
    if (shadow == on) return;
    shadow = on;
    if (on) {
        glEnableClientState(array);
    } else {
        glDisableClientState(array);
    }
}

}  // namespace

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

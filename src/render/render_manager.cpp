#include "render/render_manager.h"

#include <GL/gl.h>

#include <cstddef>

#include "menu/menu_manager.h"

TRenderManager* renMan = nullptr;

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

void TRenderManager::applyMaterial(int index)
{
    if (index < 0 || index >= renderMaterialCount) return;
    curMaterial = index;
    const TRenderMaterial& material = materials[index];
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, material.shininess);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, material.specular);
}

void TRenderManager::registerAttribute(int index)
{
    if (index < 0) return;
    const size_t slot = static_cast<size_t>(index);
    // Room for a few more, since a program's attributes usually come in a row.
    constexpr size_t spareFlags = 4;
    if (attribArrayEnabled.size() <= slot) attribArrayEnabled.resize(slot + spareFlags, 0);
    attribArrayEnabled[slot] = 0;
}

bool TRenderManager::menuHotTracking() const { return allowHotTracking && menuMan && menuMan->hotTracking; }

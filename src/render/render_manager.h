#pragma once
// TRenderManager: the one owner of the OpenGL side of the program. Here: the
// shadow of the GL switches that drawing code flips, so that a switch is
// changed only when the shadow differs and GL state is never read back.
#include <array>

#include "render/render_material.h"

class TRenderManager {
public:
    TRenderManager() = default;
    TRenderManager(const TRenderManager&) = delete;
    TRenderManager& operator=(const TRenderManager&) = delete;
    virtual ~TRenderManager() = default;

    void setLighting(bool on);
    // Two-sided mode: face culling off and two-sided lighting on; off means
    // culling on and one-sided lighting.
    void setTwoSided(bool on);

    // GL state shadow; after the platform check depth test is on and the
    // others are off.
    bool glDepthTest = true;
    bool glLighting = false;
    bool glTwoSided = false;

    // What the platform check found, read by the library settings.
    bool platformUsable = false;          // the check ran and OpenGL can draw
    bool frameBuffersAvailable = false;
    bool glslUsable = false;
    bool geometryShaderAvailable = false;
    bool conLineVSProgramReady = false;   // the vertex-shader conditional-line program was built
    bool conLineGSProgramReady = false;   // the geometry-shader conditional-line program was built
    int msaaSampleCnt = 4;                // samples of the multisampled frame buffer

    // ---- Render materials ----
    // Makes the material (0..7) current: its shininess and specular colour for
    // front and back faces. Other indices change nothing.
    void applyMaterial(int index);
    std::array<TRenderMaterial, renderMaterialCount> materials = defaultRenderMaterials;
    // The last material given to applyMaterial.
    int curMaterial = 0;
};

// The process-wide render manager; null while none exists.
extern TRenderManager* renMan;

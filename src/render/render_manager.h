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

    // While above 0 renderFrame draws nothing (a script event is running).
    int renderSuspendCnt = 0;

    // What the platform check found.
    bool platformUsable = false;          // the check ran and OpenGL can draw
    int glVersionMajor = 0;
    int glVersionMinor = 0;
    bool vboAvailable = false;
    bool frameBuffersAvailable = false;
    bool blitAvailable = false;
    bool doubleBuffered = false;
    int drawBuffer = 0;                   // what GL reports for GL_DRAW_BUFFER
    int depthBits = 0;
    int maxMSAASamples = 0;               // 0 when multisampling is unavailable
    int maxLights = 0;
    int glslVersionMajor = 0;
    int glslVersionMinor = 0;
    bool geometryShaderAvailable = false;
    bool glslUsable = false;
    int maxTextureSize = 0;               // GL_MAX_TEXTURE_SIZE
    bool powerOfTwoTextures = false;      // textures must have power-of-two sides
    bool conLineVSProgramReady = false;   // the vertex-shader conditional-line program was built
    bool conLineGSProgramReady = false;   // the geometry-shader conditional-line program was built
    int msaaSampleCnt = 4;                // samples of the multisampled frame buffer
    bool useVBO = true;                   // keep vertices in GL buffer objects when VBOs are available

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

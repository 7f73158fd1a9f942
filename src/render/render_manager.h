#pragma once
// TRenderManager: the one owner of the OpenGL side of the program: what the
// platform check found out about the driver, the "rendering" settings, the
// frame buffer of the frame-buffer method, the render materials, the shadow
// of the GL switches (a switch is changed only when the shadow differs, GL
// state is never read back) and the textures made from GUI images. It draws
// every frame for the canvas and answers the hot tracking switches.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/event_listener.h"
#include "render/gl_driver_probe.h"
#include "render/gl_frame_buffer.h"
#include "render/gl_work_throttle.h"
#include "render/render_material.h"

class TConLineGSProgram;
class TConLineVSProgram;
class TGLFrameCopyProgram;
class TGLTexture;
class TImage;
class TIniFile;
class TLogContext;
class TWideString;

// The frame render methods: every window straight into the back buffer, or
// into a (multisampled) frame buffer that is blitted to the window.
enum TFrameRenderMethod : int {
    frmBasic = 0,
    frmFBO = 1,
    frmCount = 2
};

// Code names of the methods: main.cfg and the action's state text.
extern const char* const frameRenderMethodNames[frmCount];

constexpr int stipplePatternRows = 32;

class TRenderManager : public TEventListener {
public:
    // Defaults set, subscribed to the library setting channel.
    TRenderManager();
    TRenderManager(const TRenderManager&) = delete;
    TRenderManager& operator=(const TRenderManager&) = delete;
    ~TRenderManager() override;

    // ---- Settings ----
    void setDefaults();
    // Reads or writes the group "rendering"; a key missing on load leaves
    // the current value.
    void settingsIO(TIniFile& file, bool load);
    // The context version to ask for; false when none is configured.
    bool getRequestedVersion(int& major, int& minor) const;

    // ---- Platform check (the context current, the guard raised) ----
    // Fills the capabilities, logs them, sets the fixed GL state; the result
    // is whether OpenGL can draw at all.
    bool checkPlatform();
    // Replaces the driver probe (tests answer for a driver they cannot get).
    void setDriverProbe(std::unique_ptr<TGLDriverProbe> newProbe);
    // Whether the GL version found is at least major.minor.
    bool glVersionAtLeast(int major, int minor) const;

    // ---- Frames ----
    // Draws one frame into the current context; nothing while suspended.
    void renderFrame(int width, int height);
    // Binds the frame buffer of the frame-buffer method as the draw target,
    // built first when it has another size or none yet, with the samples of
    // the library's anti-aliasing; rebuilt says whether it was. False when it
    // cannot be built.
    bool bindFrameBuffer(int width, int height, bool& rebuilt);
    // Told after each frame renderFrame draws. The animations above the
    // rendering core count the frames drawn while one runs: the start-up sets
    // it once the managers exist.
    std::function<void()> frameDrawn;
    bool isFrameRenderMethodAvailable(int method);
    bool setFrameRenderMethod(int method);
    bool cycleFrameRenderMethod(int step);
    bool setMSAAPower(double power);
    bool stepMSAA(int step);
    // A power of two, at least 2 and at most the larger of 2 and the maximum.
    void fitSampleCount(int& count) const;
    // Posts the render setting event of the kind (0 VBO use, 1 frame method,
    // 2 sample count) on its channel.
    void postSettingChanged(int kind);

    // ---- Hot tracking ----
    // Posts the common-option event when the value changes.
    void setAllowHotTracking(bool on);
    // Each family's tracking: the global switch and the family's own, which
    // its manager reads (render/hot_tracking_switches.h).
    bool partBinHotTracking() const;
    bool colorBinHotTracking() const;
    bool editHotTracking() const;
    bool menuHotTracking() const;
    bool sourceWinHotTracking() const;

    // ---- Textures of GUI images ----
    // The cached texture of this image object, or a new one (not owning the
    // image; the GL object comes at the first draw). Null for a null image.
    TGLTexture* getImageTexture(TImage* image);
    // The texture of a GUI image file (a path the GUI theme resolved), loaded
    // once into the resource manager's store, colour-keyed with colorKey. A
    // missing image gives null, or with placeholder a blank stored image of
    // size x height (height = size when negative).
    TGLTexture* getResourceTexture(const TWideString& name, bool colorKey, bool placeholder, int size,
                                   int height = -1);
    void freeTextures();

    // ---- Materials and lights ----
    void setMaterialDefaults(int index);
    // Makes the material (0..7) current: its shininess and specular colour for
    // front and back faces. Other indices change nothing.
    void applyMaterial(int index);
    // Reads material.cfg of the configuration folder when it exists.
    void loadMaterials();
    // The key group of one material in the file.
    void materialIO(TIniFile& file, bool load, int index);

    // ---- GL state shadow ----
    void setDepthTest(bool on);
    void setLighting(bool on);
    // Two-sided mode: face culling off and two-sided lighting on; off means
    // culling on and one-sided lighting.
    void setTwoSided(bool on);
    void setStipple(bool on);
    void setTexture2D(bool on);
    void setBlend(bool on);
    // Polygon fill mode: lines (wireframe) or filled.
    void setWireframe(bool on);
    // The client arrays of the fixed-function pipeline.
    void setVertexArray(bool on);
    void setNormalArray(bool on);
    void setColorArray(bool on);
    void setTexCoordArray(bool on);
    // Sends every shadowed state to GL as the shadow holds it, for drawing
    // code that switched GL state directly and must leave it as the shadow
    // says, so that later drawing may trust the shadow again.
    void applyStateShadow();
    // GL_MODULATE or GL_DECAL.
    void setTexEnvMode(int mode);

    // With the context current and the guard raised, when the canvas goes:
    // every GL object is released and the platform is no longer usable.
    void shutdown();
    // Library anti-alias mode changed: the frame buffer is rebuilt.
    void onEvent(TEvent* event) override;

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
    std::array<uint32_t, stipplePatternRows> stipplePattern{};
    int drawBuffer = 0;                   // what GL reports for GL_DRAW_BUFFER
    int depthBits = 0;
    int maxMSAASamples = 0;               // 0 when multisampling is unavailable
    int maxLights = 0;
    TGLFrameBuffer frameBuffer;           // of the frame-buffer method
    int glslVersionMajor = 0;
    int glslVersionMinor = 0;
    bool geometryShaderAvailable = false;
    bool glslUsable = false;
    bool attribArraysUsable = false;      // vertex attribute arrays, needed by the shader programs
    std::vector<std::unique_ptr<TGLTexture>> textures;  // made from GUI images
    int maxTextureSize = 0;               // GL_MAX_TEXTURE_SIZE
    bool powerOfTwoTextures = false;      // textures must have power-of-two sides

    // The "rendering" settings.
    bool shadingEnabled = true;
    bool useVBO = true;
    // Buffer objects are drawn from: the driver has them and the user wants them.
    bool buffersWanted() const { return vboAvailable && useVBO; }
    int frameRenderMethod = frmFBO;
    bool allowHotTracking = true;
    float polygonOffsetFactor = 1.0f;
    float polygonOffsetUnits = 1.0f;
    int msaaSampleCnt = 4;                // samples of the multisampled frame buffer
    int reqVersionMajor = 0;
    int reqVersionMinor = 0;

    std::array<TRenderMaterial, renderMaterialCount> materials = defaultRenderMaterials;

    // GL state shadow; after the platform check depth test is on and the
    // others are off.
    bool glDepthTest = true;
    bool glLighting = false;
    bool glTwoSided = false;
    bool glStipple = false;
    bool glTexture2D = false;
    bool glVertexArray = false;
    bool glColorArray = false;
    bool glNormalArray = false;
    bool glTexCoordArray = false;
    bool glBlend = false;
    bool glWireframe = false;
    int texEnvMode = 0;                   // GL_MODULATE after the platform check

    // ---- Vertex attribute arrays of the shader programs ----
    // Makes the flags cover the index (growing to index + 4 entries when too
    // short) and marks its array as off.
    void registerAttribute(int index);
    // One byte per vertex attribute index: whether its array is switched on.
    std::vector<uint8_t> attribArrayEnabled;

    // The last material given to applyMaterial.
    int curMaterial = 0;
    // The conditional-line programs; null when unavailable.
    std::unique_ptr<TConLineVSProgram> conLineVSProgram;
    std::unique_ptr<TConLineGSProgram> conLineGSProgram;
    bool conLineVSProgramReady = false;   // the vertex-shader conditional-line program was built
    bool conLineGSProgramReady = false;   // the geometry-shader conditional-line program was built
    // Copy the frame buffer's colour and the kept pictures by drawing, from
    // a multisampled texture and from a plain one; both null when either is
    // unavailable.
    std::unique_ptr<TGLFrameCopyProgram> resolveProgram;
    std::unique_ptr<TGLFrameCopyProgram> copyProgram;
    // Draws the rectangle of the frame buffer's colour that starts at (fromX,
    // fromY) into the bound draw frame buffer at (x, y); false, drawing
    // nothing, when the colour is not in a texture or there is no program for
    // it: the caller blits then.
    bool resolveFrame(int fromX, int fromY, int x, int y, int width, int height) const;
    // The same for a plain texture of a picture.
    bool copyPicture(unsigned texture, int fromX, int fromY, int x, int y, int width, int height) const;
    // Bounds the drawing queued in the driver; the model passes report their draws.
    TGLWorkThrottle workThrottle;

private:
    // The global switch and the family's own (a THotTrackingFamily).
    bool familyHotTracking(int family) const;
    // The steps of the platform check, in order.
    bool readVersion(TLogContext* log);
    void checkBuffersAndLimits(TLogContext* log);
    void checkFrameBuffers(TLogContext* log);
    void checkVBO(TLogContext* log);
    void checkAttribArrays(TLogContext* log);
    void checkShading(TLogContext* log);
    void checkGLSL(TLogContext* log);
    // Makes the two conditional-line programs when shading and attribute
    // arrays allow them.
    void createConLinePrograms();
    // Makes the programs that copy frames when the driver has multisampled
    // textures and GLSL 1.30.
    void createFrameCopyPrograms();
    void setFixedState(TLogContext* log);
    // Draws the windows into the frame buffer and blits it; false when the
    // buffer cannot be built.
    bool renderThroughFrameBuffer(int width, int height);
    void releaseFrameBuffer();

    std::unique_ptr<TGLDriverProbe> probe;
};

// The process-wide render manager; null while none exists.
extern TRenderManager* renMan;

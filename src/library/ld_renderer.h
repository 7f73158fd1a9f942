#pragma once
// TLDRenderer: what the library asks of the rendering core: what the
// graphics driver offers for the settings the library validates, the GL
// context around the release of GL objects outside a paint, making a
// colour record the current OpenGL colour, and the colour and drawing of the
// markers shown for sub-files without a mesh. The rendering core implements it
// and installs its implementation when the render manager or the shell's
// environment comes up; the library reaches it only through the static
// calls below, which answer as if no driver were known while none is installed.
#include "base/vec4f.h"

class TAltRenObj;
class TEvent;
class TLDrawColor;

class TLDRenderer {
public:
    virtual ~TLDRenderer() = default;

    // The rendering core installs its implementation (null: none). The one
    // slot of the process is how the library, below the rendering core,
    // reaches it.
    static void install(TLDRenderer* renderer);

    // The graphics platform was checked and is usable.
    static bool isPlatformUsable();
    // The driver can draw conditional edges by the vertex shader (method 1)
    // or by the geometry shader (method 2).
    static bool isConEdgeShaderReady(int method);
    // Frame buffers with multisampling exist.
    static bool isMSAAAvailable();
    // The render setting change (hub channel 16) switched the use of buffer
    // objects while the driver offers them: meshes drawn so far keep the
    // storage they were uploaded to until their GL data is released.
    static bool isBufferUseChange(const TEvent& event);
    // The multisample count of the MSAA frame buffers; 0 when none.
    static int msaaSampleCount();
    // Makes the canvas's context current for GL work outside a paint; the
    // token for contextRelease (false: nothing was acquired).
    static bool contextAcquire();
    static void contextRelease(bool token);
    // The edge colour (with the plain material) or the main colour (with the
    // record's material and its colour multiplier) becomes the current
    // OpenGL colour; GUI thread, context current.
    static void applyColor(const TLDrawColor& color, bool edge, bool withAlpha);
    // The GUI theme's colour of the marker kind (TAltRenObjKind);
    // transparent black while none is installed.
    static TVec4f markerColour(int kind);
    // Draws the marker at the current matrix in the colour, compiling its
    // display list when it has none or must be rebuilt; GUI thread, context current.
    static void drawMarker(TAltRenObj& marker, const TVec4f& colour);
    // Deletes the marker's display list, when it has one (context current).
    static void releaseMarker(TAltRenObj& marker);

protected:
    virtual bool platformUsable() const = 0;
    virtual bool conEdgeShaderReady(int method) const = 0;
    virtual bool msaaAvailable() const = 0;
    virtual bool bufferUseChange(const TEvent& event) const = 0;
    virtual int msaaSamples() const = 0;
    virtual bool acquireContext() = 0;
    virtual void releaseContext(bool token) = 0;
    virtual void applyColorGL(const TLDrawColor& color, bool edge, bool withAlpha) = 0;
    virtual TVec4f markerColourOf(int kind) const = 0;
    virtual void drawMarkerGL(TAltRenObj& marker, const TVec4f& colour) = 0;
    virtual void releaseMarkerGL(TAltRenObj& marker) = 0;
};

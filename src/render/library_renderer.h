#pragma once
// TLibraryRenderer: the rendering core's side of what the library asks of
// it. It answers through the process-wide render manager (renMan) and the GL
// context guard as they stand at each call, so the library sees exactly the
// renderer the process has at that moment, also while tests swap it.
#include "library/ld_renderer.h"

class TLibraryRenderer final : public TLDRenderer {
public:
    // Installs the one implementation; the render manager and the shell's
    // environment call it as they are built, and so does every program that
    // registers the line classes without them.
    static void install();

protected:
    bool platformUsable() const override;
    bool conEdgeShaderReady(int method) const override;
    bool msaaAvailable() const override;
    bool bufferUseChange(const TEvent& event) const override;
    int msaaSamples() const override;
    bool acquireContext() override;
    void releaseContext(bool token) override;
    void applyColorGL(const TLDrawColor& color, bool edge, bool withAlpha) override;
    // Through the shell's render host; transparent black without one.
    TVec4f markerColourOf(int kind) const override;
    void drawMarkerGL(TAltRenObj& marker, const TVec4f& colour) override;
    void releaseMarkerGL(TAltRenObj& marker) override;

private:
    // The marker's three axis lines into its display list.
    static void compileMarker(TAltRenObj& marker);
};

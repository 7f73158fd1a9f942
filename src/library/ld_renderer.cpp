/*
 * Forwards each static call to the one installed renderer, or gives a neutral answer when there is
 * none: false, 0, a default colour or no action. Callers therefore need no check of their own.
 * Each call reads the slot once into a local pointer, so the null test and the forwarded call use
 * the same renderer even if install runs in between.
 */
#include "library/ld_renderer.h"

#include "base/installed_slot.h"

namespace {

// Written when the render manager or the environment comes up, read by the
// library from any thread.
TInstalledSlot<TLDRenderer*> installedRenderer;

}  // namespace

void TLDRenderer::install(TLDRenderer* renderer) { installedRenderer.install(renderer); }

bool TLDRenderer::isPlatformUsable()
{
    const TLDRenderer* renderer = installedRenderer.get();
    return renderer && renderer->platformUsable();
}

bool TLDRenderer::isConEdgeShaderReady(int method)
{
    const TLDRenderer* renderer = installedRenderer.get();
    return renderer && renderer->conEdgeShaderReady(method);
}

bool TLDRenderer::isMSAAAvailable()
{
    const TLDRenderer* renderer = installedRenderer.get();
    return renderer && renderer->msaaAvailable();
}

bool TLDRenderer::isBufferUseChange(const TEvent& event)
{
    const TLDRenderer* renderer = installedRenderer.get();
    return renderer && renderer->bufferUseChange(event);
}

int TLDRenderer::msaaSampleCount()
{
    const TLDRenderer* renderer = installedRenderer.get();
    return renderer ? renderer->msaaSamples() : 0;
}

bool TLDRenderer::contextAcquire()
{
    TLDRenderer* renderer = installedRenderer.get();
    // False can mean that no renderer is installed or that the renderer acquired nothing; the
    // caller cannot tell which.
    return renderer && renderer->acquireContext();
}

void TLDRenderer::contextRelease(bool token)
{
    // A false token is passed on as well, so telling it from a real one is left to releaseContext.
    if (TLDRenderer* renderer = installedRenderer.get()) renderer->releaseContext(token);
}

void TLDRenderer::applyColor(const TLDrawColor& color, bool edge, bool withAlpha)
{
    if (TLDRenderer* renderer = installedRenderer.get()) renderer->applyColorGL(color, edge, withAlpha);
}

TVec4f TLDRenderer::markerColour(int kind)
{
    const TLDRenderer* renderer = installedRenderer.get();
    return renderer ? renderer->markerColourOf(kind) : TVec4f();
}

void TLDRenderer::drawMarker(TAltRenObj& marker, const TVec4f& colour)
{
    if (TLDRenderer* renderer = installedRenderer.get()) renderer->drawMarkerGL(marker, colour);
}

void TLDRenderer::releaseMarker(TAltRenObj& marker)
{
    if (TLDRenderer* renderer = installedRenderer.get()) renderer->releaseMarkerGL(marker);
}

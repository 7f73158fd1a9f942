// The library settings menu: announcing changed settings, the option setters
// that ask the renderer what the graphics driver offers, and the values other
// subsystems derive from the options.
#include <cmath>
#include <numbers>

#include "base/event_hub.h"
#include "base/number_helpers.h"
#include "library/ld_editor_client.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"
#include "library/ld_renderer.h"

namespace {

constexpr int conEdgeMethodCount = 3;
constexpr int aaKindCount = 3;
constexpr int aaKindMSAA = 1;
constexpr int settingConEdgeMethod = 7;
constexpr int settingAAKind = 9;
// The field of view of the edit views when there is no edit manager.
constexpr double defHorFOV = 45.0;

// From the current value to the next (step above 0) or previous available one
// with wrap-around; -1 when the way leads back to the current value.
template <class Available>
int nextAvailable(int current, int step, int count, Available available)
{
    int value = current;
    for (int i = 0; i < count; i++) {
        value = cycleIndex(value, step, count);
        if (value == current) return -1;
        if (available(value)) return value;
    }
    return -1;
}

}  // namespace

void TLDLibraryManager::handleHotKey(TInputEvent& event) { actions.dispatchHotKey(event); }

void TLDLibraryManager::postSettingChanged(int setting)
{
    TLDEvent event(hubChannelLibrarySetting, nullptr, nullptr);
    event.detail = setting;
    if (eventHub) eventHub->post(&event);
}

bool TLDLibraryManager::isConEdgeMethodAvailable(int method) const
{
    switch (method) {
    case 0: return true;
    case 1:
    case 2: return TLDRenderer::isConEdgeShaderReady(method);
    default: return false;
    }
}

void TLDLibraryManager::validateConEdgeMethod()
{
    if (isConEdgeMethodAvailable(conEdgesRenderMethod)) return;
    drawConEdges = 0;
    conEdgesRenderMethod = 0;
}

bool TLDLibraryManager::setConEdgeMethod(int method)
{
    if (method == conEdgesRenderMethod || !isConEdgeMethodAvailable(method)) return false;
    conEdgesRenderMethod = method;
    postSettingChanged(settingConEdgeMethod);
    return true;
}

bool TLDLibraryManager::cycleConEdgeMethod(int step)
{
    const int method = nextAvailable(conEdgesRenderMethod, step, conEdgeMethodCount,
                                     [this](int value) { return isConEdgeMethodAvailable(value); });
    return method >= 0 && setConEdgeMethod(method);
}

bool TLDLibraryManager::isMSAAAvailable() const
{
    return TLDRenderer::isMSAAAvailable();
}

bool TLDLibraryManager::setAAKind(int kind)
{
    if (kind == aaKind || kind < 0 || kind >= aaKindCount) return false;
    if (kind == aaKindMSAA && !isMSAAAvailable()) return false;
    aaKind = kind;
    postSettingChanged(settingAAKind);
    return true;
}

bool TLDLibraryManager::cycleAAKind(int step)
{
    const int kind = nextAvailable(aaKind, step, aaKindCount,
                                   [this](int value) { return value != aaKindMSAA || isMSAAAvailable(); });
    return kind >= 0 && setAAKind(kind);
}

int TLDLibraryManager::getAASampleCount(int kind) const
{
    return kind == aaKindMSAA ? TLDRenderer::msaaSampleCount() : 0;
}

int TLDLibraryManager::calcEdgeMaxVisDist(int screenWidth, bool forPartBin) const
{
    const double multiplier = forPartBin ? edgeMaxVisPartBinScrWidthMul : edgeMaxVisEditScrWidthMul;
    const TLDEditorClient* editor = TLDEditorClient::current();
    const double fov = editor ? editor->horFOV() : defHorFOV;
    return -static_cast<int>(screenWidth * multiplier * 0.5 / std::tan(0.5 * fov * std::numbers::pi / 180.0));
}

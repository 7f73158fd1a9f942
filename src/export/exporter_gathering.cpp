// What the document walks hand an export job in each frame: the sub-files
// (named once, each before those that use it), meshes, colours, textures and
// the state records of the animated objects.
#include <algorithm>

#include "export/export_camera_state.h"
#include "export/export_gen_mesh_state.h"
#include "export/export_light_state.h"
#include "export/export_options.h"
#include "export/export_output_camera_state.h"
#include "export/export_ref_state.h"
#include "export/exporter.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "ldraw/documents/tex_map_projection.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

// Codes 16 and 24 (bit 3 aside): the colour the object inherits.
constexpr unsigned inheritedCodeMask = ~8u;
constexpr unsigned inheritedCode = 16;

// Clearing bit 3 turns 24 into 16 and leaves 16 as it is, while 25 becomes 17 and does not match.
// The colour must not be null.
bool isInherited(const TLDrawColor* colour) { return (colour->code & inheritedCodeMask) == inheritedCode; }

// Null when there is no library manager, so callers have to cope with a missing colour.
TLDrawColor* inheritedColour() { return libMan ? libMan->getInheritedColor() : nullptr; }

// Whether faces of the mesh take the colour of the line that places it.
bool inheritsColour(const TRenderData* mesh)
{
    // A null mesh ends the loop at once and gives false. Groups that are not faces are passed
    // over, and one inheriting face group is enough.
    for (int i = 0; mesh && i < mesh->groupCount(); ++i) {
        const TRenderGroup* group = mesh->group(i);
        if (group->isFace() && (static_cast<unsigned>(group->colour.code) & inheritedCodeMask) == inheritedCode) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Kind and subject must both match: the kind is what makes the cast to T valid. The first match is
// returned, so this suits subjects with one record per kind, not generated meshes, which may have
// several per line.
template <class T>
T* TExporter::findState(const void* subject, int kind) const
{
    for (const auto& state : states) {
        if (state->kind == kind && state->subject == subject) return static_cast<T*>(state.get());
    }
    return nullptr;
}

// Returns true the first time a sub-file is met in the current frame, false for null or a repeat.
// Naming is separate and lasts for the run: a sub-file named in an earlier frame keeps its name
// and place.
bool TExporter::addSubfile(TLDSubFile* subFile, TLDSubFile* parent)
{
    if (!subFile || std::find(subfiles.begin(), subfiles.end(), subFile) != subfiles.end()) return false;
    subfiles.push_back(subFile);
    if (std::find(exportNameFiles.begin(), exportNameFiles.end(), subFile) != exportNameFiles.end()) return true;
    const TWideString name = makeExportName(subFile, parent);
    const auto parentAt = std::find(exportNameFiles.begin(), exportNameFiles.end(), parent);
    // With no parent, or one not named yet, there is no place to insert before, so the sub-file
    // goes to the end.
    if (!parent || parentAt == exportNameFiles.end()) {
        exportNameFiles.push_back(subFile);
        exportNames.push_back(name);
        return true;
    }
    // Taken as a number before the insert below, which invalidates parentAt. Both lists get the
    // entry at the same position. With A named, B used by A gives B, A; then C used by A gives B,
    // C, A.
    const auto offset = parentAt - exportNameFiles.begin();
    exportNameFiles.insert(parentAt, subFile);
    exportNames.insert(exportNames.begin() + offset, name);
    return true;
}

void TExporter::addRenderData(TRenderData* renderData, TLDSubFile*)
{
    // A mesh met again is skipped whole, as its colours and textures were gathered the first time.
    if (!renderData || std::find(renderDatas.begin(), renderDatas.end(), renderData) != renderDatas.end()) return;
    renderDatas.push_back(renderData);
    for (int i = 0; i < renderData->groupCount(); ++i) {
        const TRenderGroup* group = renderData->group(i);
        if (!group->isFace()) continue;
        const void* texture = group->projection ? group->projection->texture.get() : nullptr;
        addColor(group->colour.color, texture, false);
    }
}

// Colour and texture are handled apart: a texture is still recorded when its colour is inherited
// or missing.
void TExporter::addColor(TLDrawColor* colour, const void* texture, bool force)
{
    if (force && !colour) colour = inheritedColour();
    const bool adds = colour && (force || !isInherited(colour));
    if (adds && std::find(colors.begin(), colors.end(), colour) == colors.end()) {
        // Inserting before the first code not below the new one keeps the list sorted: 7 added to
        // 1, 4, 15 lands before 15.
        const auto at = std::find_if(colors.begin(), colors.end(),
                                     [colour](const TLDrawColor* c) { return c->code >= colour->code; });
        colors.insert(at, colour);
    }
    if (texture && std::find(textures.begin(), textures.end(), texture) == textures.end()) textures.push_back(texture);
}

void TExporter::addRefState(TLDLine* line, bool visible)
{
    auto* state = findState<TExportRefState>(line, TExportState::skReference);
    if (!state) {
        states.push_back(std::make_unique<TExportRefState>(line));
        state = static_cast<TExportRefState*>(states.back().get());
    }
    state->sample(visible);
    addColor(line->hasColour() ? line->getColour() : nullptr, nullptr, false);
}

void TExporter::addGenMeshState(TLDLine* line, TRenderData* mesh, const std::string& key, bool visible)
{
    TLDrawColor* lineColour = line->hasColour() ? line->getColour() : nullptr;
    // A mesh without inheriting faces is sampled with no colour, so recolouring its line does not
    // show up as a change.
    const void* colour = inheritsColour(mesh) ? (lineColour ? lineColour : inheritedColour()) : nullptr;
    bool matched = false;
    // A line has one record per key. All of them are sampled in each call, the others as hidden,
    // so their tracks stay equally long; this relies on one call per line and frame.
    for (const auto& state : states) {
        if (state->kind != TExportState::skGenMesh || state->subject != line) continue;
        auto& shape = static_cast<TExportGenMeshState&>(*state);
        const bool same = shape.key == key;
        shape.sample(same && visible, same ? colour : nullptr);
        matched = matched || same;
    }
    if (matched) return;
    auto shape = std::make_unique<TExportGenMeshState>(TExportState::skGenMesh, line, key);
    shape->mesh = mesh;
    // Fills in the frames before the shape first appeared. A key first met when curFrame is 2 gets
    // two hidden samples, then its own.
    for (int frame = 0; frame < curFrame; ++frame) shape->sample(false, nullptr);
    shape->sample(visible, colour);
    states.push_back(std::move(shape));
}

void TExporter::addSkinRefsState(TLDLine* line, TLDSubFile*, const std::string& stateName,
                                 const std::vector<TMatrix>& placements, bool visible)
{
    // An animation job records the inherited colour even if no line names it, which needs force.
    if (animated) addColor(nullptr, nullptr, true);
    TLDrawColor* lineColour = line->hasColour() ? line->getColour() : nullptr;
    const void* colour = lineColour ? lineColour : inheritedColour();
    bool matched = false;
    for (const auto& state : states) {
        if (state->kind != TExportState::skSkinRefs || state->subject != line) continue;
        auto& shape = static_cast<TExportGenMeshState&>(*state);
        const bool same = shape.key == stateName;
        shape.sample(same && visible, same ? colour : nullptr);
        matched = matched || same;
    }
    if (!matched) {
        auto shape = std::make_unique<TExportGenMeshState>(TExportState::skSkinRefs, line, stateName);
        // Stored once, when the record is made. Later frames with the same state name do not
        // replace them, so the name has to stand for one set of placements.
        shape->placements = placements;
        for (int frame = 0; frame < curFrame; ++frame) shape->sample(false, nullptr);
        shape->sample(visible, colour);
        states.push_back(std::move(shape));
    }
    addColor(lineColour, nullptr, false);
}

void TExporter::addCameraState(const TExportCameraSample& camera)
{
    // Cameras leave no record when the properties were set up not to gather them.
    if (!props.gatherCameras) return;
    auto* state = findState<TExportCameraState>(camera.subject, TExportState::skCamera);
    if (!state) {
        states.push_back(std::make_unique<TExportCameraState>(camera.subject));
        state = static_cast<TExportCameraState*>(states.back().get());
    }
    state->sample(camera);
}

void TExporter::addLightState(const TExportLightSample& light)
{
    if (!props.gatherLights) return;
    auto* state = findState<TExportLightState>(light.subject, TExportState::skLight);
    if (!state) {
        states.push_back(std::make_unique<TExportLightState>(light.subject));
        state = static_cast<TExportLightState*>(states.back().get());
    }
    state->sample(light);
}

void TExporter::addOutputCameraState(int index, int cameraCount)
{
    // The index stays valid because records are appended to states and removed only by reset.
    if (outputCameraState < 0) {
        outputCameraState = static_cast<int>(states.size());
        states.push_back(std::make_unique<TExportOutputCameraState>());
    }
    auto& state = static_cast<TExportOutputCameraState&>(*states[static_cast<size_t>(outputCameraState)]);
    // Overwritten per call, so the count of the last sampled frame remains.
    state.cameraCount = cameraCount;
    state.sample(index);
}

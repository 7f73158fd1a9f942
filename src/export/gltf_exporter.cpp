// The glTF export's job: the template set loaded before the frames, then,
// after them, the node tree built from the gathered state records and the
// document and its files written.
#include "export/gltf_exporter.h"

#include <algorithm>

#include "base/logger.h"
#include "export/export_camera_state.h"
#include "export/export_feedback.h"
#include "export/export_gen_mesh_state.h"
#include "export/export_light_state.h"
#include "export/export_ref_state.h"
#include "export/export_seam.h"
#include "export/gltf_export_options.h"
#include "export/gltf_template_set.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

// The progress steps beyond the frames: loading the templates, then the six
// of the finish step.
constexpr int glTfExtraSteps = 7;
constexpr double halfTurnDegrees = 180.0;
// Codes 16 and 24 (bit 3 aside): the colour of the placing line.
constexpr unsigned glTfInheritedMask = ~8u;
constexpr unsigned glTfInheritedCode = 16;

// The placements a glTF animation carries; everything else that changes is
// reported as lost before the file is written.
constexpr int glTfAnimatedKinds[] = {epMeshPlacement, epCameraEye,      epCameraLookAt, epCameraUp,
                                     epLightPosition, epLightPointAt,   epCount};

bool inheritsFrom(const TLDrawColor* colour)
{
    // Clearing bit 3 folds 24 onto 16, while 16 stays 16 and a code such as 20 stays 20, so one
    // comparison covers both inherited codes.
    return colour && (colour->code & glTfInheritedMask) == glTfInheritedCode;
}

// The colour a line or group of colour colour takes under a parent of colour
// inherited: the parent's for 16 and 24 when there is one.
TLDrawColor* takenColour(TLDrawColor* colour, TLDrawColor* inherited)
{
    return inheritsFrom(colour) && inherited ? inherited : colour;
}

// Null for a line without a colour. References are then skipped, while generated meshes fall back
// to the inherited colour.
TLDrawColor* lineColour(const TLDLine* line) { return line->hasColour() ? line->getColour() : nullptr; }

TVec4f libraryRGBA(unsigned code)
{
    const TLDrawColor* colour = libMan ? libMan->getColor(static_cast<int>(code), true) : nullptr;
    if (!colour) return {};
    const float* c = colour->mainRGBA;
    return {c[0], c[1], c[2], c[3]};
}

}  // namespace

// The options are held by reference, in the member as well, so they must outlive the exporter.
TGlTfExporter::TGlTfExporter(const TGlTfExportOptions& glTfOptions, bool forAnimation)
    : TExporter(&glTfOptions, forAnimation), glTfOptions(glTfOptions)
{
    writer.clear();
}

TGlTfExporter::~TGlTfExporter() = default;

std::string TGlTfExporter::getLogName(bool) const { return "glTF export"; }

TWideString TGlTfExporter::getCaption(bool) const { return TWideString("glTF export"); }

int TGlTfExporter::getExtraStepCount() const { return glTfExtraSteps; }

// The array is handed out without a length; epCount closes it and has to stay last.
const int* TGlTfExporter::getSupportedProps() const { return glTfAnimatedKinds; }

bool TGlTfExporter::includesCameras() const { return glTfOptions.includesCameras(); }

bool TGlTfExporter::includesLights() const { return glTfOptions.includesLights(); }

void TGlTfExporter::reset()
{
    TExporter::reset();
    binSize = 0;
    accessorCount = 0;
    chunks.clear();
    meshes.clear();
    cameras.clear();
    lights.clear();
    nodes.clear();
    channels.clear();
    samplerTextures.clear();
    // Back to -1 along with the cleared node list: groupNode() creates a group only for a negative
    // index, and an old one would point at a node that is gone.
    rootNode = modelNode = camerasNode = lightsNode = -1;
    timesChunk = translationsChunk = rotationsChunk = -1;
}

bool TGlTfExporter::prepare(bool& cancelled)
{
    if (step(TWideString("Loading template files."))) cancelled = true;
    templates = std::make_unique<TGlTfTemplateSet>(glTfOptions.getTemplateDir(), glTfOptions.templateName);
    templates->loadColorOverrides(libraryRGBA);
    // A failed template load ends the preparation before the base class's part runs. Camera and
    // light templates are needed only when those are exported.
    if (!templates->loadMaterials(errorText, logContext())) return false;
    if (includesCameras() && !templates->loadCameras(errorText, logContext())) return false;
    if (includesLights() && !templates->loadLights(errorText, logContext())) return false;
    // Set before the base class's prepare() so that it already sees what is to be gathered.
    props.gatherCameras = includesCameras();
    props.gatherLights = includesLights();
    // A stop asked for here ends the export before anything was gathered.
    return cancelled || TExporter::prepare(cancelled);
}

bool TGlTfExporter::finish(bool& cancelled)
{
    writer.clear();
    writer.resetLevels();
    writer.open(L'{');
    if (step(TWideString("Converting data (could take awhile)."))) cancelled = true;
    // Parent -1 marks the top call, which creates the root and model nodes. The animation comes
    // after it because its keys belong to nodes that must exist by then.
    if (!cancelled && rootSubFile) buildNodes(rootSubFile, -1, nullptr);
    if (!cancelled && animated) buildAnimation();
    if (!cancelled && step(TWideString("Generating json."))) cancelled = true;
    // A stop is no failure: the result is true, cancelled tells the caller, and neither the
    // document nor its files are written.
    if (cancelled) return true;
    writeDocument();
    return writeFiles(cancelled);
}

// ---- Node tree ----

int TGlTfExporter::addNode(TGlTfNode node, int parent)
{
    nodes.push_back(std::move(node));
    const int index = static_cast<int>(nodes.size()) - 1;
    // Nodes refer to each other by index, since the vector may move its elements as it grows. A
    // parent is always added before its children, and a negative parent leaves the node without
    // one.
    if (parent >= 0) nodes[static_cast<size_t>(parent)].children.push_back(index);
    return index;
}

// Creates the group on first use and stores its index through the reference, so a scene without
// cameras or lights gets no empty group. It hangs under the root, beside the model node and
// outside its turn and scale, and therefore needs the root to exist.
int TGlTfExporter::groupNode(int& node, const wchar_t* name)
{
    if (node < 0) {
        TGlTfNode group;
        group.name = TWideString(name);
        node = addNode(std::move(group), rootNode);
    }
    return node;
}

// Scans all state records for lines that belong to the given sub-file and adds their nodes.
// addRefNode() calls back here for sub-models, so one referenced twice gets two subtrees, each
// with the colour passed down to it.
void TGlTfExporter::buildNodes(TLDSubFile* subFile, int parent, TLDrawColor* colour)
{
    const bool top = parent < 0;
    if (top) {
        TGlTfNode root;
        root.name = getRefNameOf(subFile, nullptr);
        rootNode = addNode(std::move(root), -1);
        // LDraw's Y axis points down and its unit is small: the model turns
        // about X and is scaled into the scene's units.
        TGlTfNode model;
        model.name = TWideString("Model");
        model.matrix.setRotate(true, halfTurnDegrees, 1.0, 0.0, 0.0);
        // With a scale of 0.01 the LDraw point (10, -24, 5) ends at (0.1, 0.24, -0.05).
        model.matrix.mulScaleAB(glTfOptions.scale, glTfOptions.scale, glTfOptions.scale);
        modelNode = addNode(std::move(model), rootNode);
        parent = modelNode;
    }
    for (const auto& state : states) {
        if (!state->isUsed()) continue;
        switch (state->kind) {
        case TExportState::skReference: {
            const auto& record = static_cast<const TExportRefState&>(*state);
            if (record.line->subFile == subFile) addRefNode(record, parent, colour);
            break;
        }
        case TExportState::skGenMesh: {
            const auto& record = static_cast<const TExportGenMeshState&>(*state);
            if (record.line->subFile == subFile) addGenMeshNode(record, parent, colour);
            break;
        }
        case TExportState::skSkinRefs: {
            const auto& record = static_cast<const TExportGenMeshState&>(*state);
            if (record.line->subFile == subFile) addSkinRefNodes(record, parent, colour);
            break;
        }
        case TExportState::skCamera:
            // Only the top call takes cameras and lights; the recursive calls walk the same
            // records and would add them again.
            if (top && includesCameras()) addCameraNode(static_cast<const TExportCameraState&>(*state));
            break;
        case TExportState::skLight:
            if (top && includesLights()) addLightNode(static_cast<const TExportLightState&>(*state));
            break;
        default: break;
        }
    }
}

// The matrix is to be used only when the result is true; the earlier tests can end the call before
// it is computed.
bool TGlTfExporter::seamOf(TLDSubFile* part, TMatrix& seam) const
{
    return glTfOptions.doSeams && part->usesFakeSeam() &&
           calcSeamMatrix(part->renderData.get(), seam, glTfOptions.seamSize);
}

void TGlTfExporter::addRefNode(const TExportRefState& record, int parent, TLDrawColor* inherited)
{
    TLDLine* line = record.line;
    TLDSubFile* used = line->getRefSubFile();
    TLDrawColor* colour = lineColour(line);
    const TMatrix* placement = line->getPosOri();
    // From here on the colour is not null: takenColour() replaces it only by an inherited colour
    // that exists.
    if (!used || !colour || !placement) return;
    colour = takenColour(colour, inherited);
    TGlTfNode node;
    node.stateRecord = &record;
    // The number is the index the node is about to get: with seven nodes present it is named
    // "node-7".
    node.name = TWideString("node-") + TWideString(static_cast<int>(nodes.size()));
    node.matrix = *placement;
    node.useTRS = animated;
    TRenderData* mesh = used->renderData.get();
    // A sub-file whose render data is among the gathered meshes becomes a leaf with a mesh; any
    // other is a sub-model and is descended into.
    const bool part = mesh && std::find(renderDatas.begin(), renderDatas.end(), mesh) != renderDatas.end();
    if (!part) {
        // The index is taken before descending, because the children need their parent in the
        // list.
        const int index = addNode(std::move(node), parent);
        buildNodes(used, index, colour);
        return;
    }
    TMatrix seam;
    // A node with separate translation, rotation and scale keeps the seam as its own scale beside
    // the unchanged placement. A plain matrix node has it multiplied in.
    if (node.useTRS && glTfOptions.doSeams && used->usesFakeSeam()) {
        if (!calcSeamScale(mesh, node.seamScale, glTfOptions.seamSize)) std::fill_n(node.seamScale, 3, 0.0);
    } else if (!node.useTRS && seamOf(used, seam)) {
        node.matrix.setMul(seam, *placement);
    }
    node.mesh = getPartMesh(used, colour);
    addNode(std::move(node), parent);
}

void TGlTfExporter::addGenMeshNode(const TExportGenMeshState& record, int parent, TLDrawColor* inherited)
{
    // A skin or section line has no colour of its own: its mesh takes the
    // colour of the reference that places the flexible part.
    TLDrawColor* colour = takenColour(lineColour(record.line), inherited);
    if (!colour) colour = inherited;
    if (!colour) return;
    // Unlike a reference's node, this one is given no placement: the mesh hangs directly under the
    // parent.
    TGlTfNode node;
    node.name = TWideString("node-") + TWideString(static_cast<int>(nodes.size()));
    const int metaId = record.line->getMetaId();
    const char* baseName = metaId == miPathSkin ? "pathMesh" : metaId == miSpringSection ? "springMesh" : "????";
    node.mesh = getMesh(record.mesh, colour, TWideString(baseName));
    addNode(std::move(node), parent);
}

void TGlTfExporter::addSkinRefNodes(const TExportGenMeshState& record, int parent, TLDrawColor* inherited)
{
    TLDSubFile* donor = record.line->getRefSubFile();
    TLDrawColor* colour = takenColour(lineColour(record.line), inherited);
    // Covers a line without a colour, which takenColour() returns as null. If nothing is inherited
    // either, there is no colour to build the mesh with and the line is skipped.
    if (!colour) colour = inherited;
    if (!donor || !colour) return;
    TGlTfNode group;
    group.name = TWideString("genRefs") + TWideString(static_cast<int>(nodes.size()));
    // Must be built before the group is moved into the list, which takes its name along. As the
    // sixth node the group is "genRefs5" and its first copy "genRefs5genRef-0".
    const TWideString prefix = group.name + TWideString("genRef-");
    const int groupIndex = addNode(std::move(group), parent);
    // Looked up once and shared by all copies, which differ only in name and matrix. The seam,
    // too, is the same for each and is computed once.
    const int mesh = getPartMesh(donor, colour);
    TMatrix seam;
    const bool seamed = seamOf(donor, seam);
    for (size_t i = 0; i < record.placements.size(); ++i) {
        TGlTfNode copy;
        copy.name = prefix + TWideString(static_cast<int>(i));
        copy.mesh = mesh;
        copy.matrix = record.placements[i];
        if (seamed) copy.matrix.setMul(seam, record.placements[i]);
        addNode(std::move(copy), groupIndex);
    }
}

void TGlTfExporter::addCameraNode(const TExportCameraState& record)
{
    // The group comes first because it may add a node itself, which would shift the number used in
    // the name below.
    const int group = groupNode(camerasNode, L"Cameras");
    TGlTfNode node;
    node.stateRecord = &record;
    node.name = TWideString("node-") + TWideString(static_cast<int>(nodes.size()));
    const std::vector<TMatrix> placements = cameraPlacements(record);
    // The first placement is the pose at rest; without any the node keeps its initial matrix.
    if (!placements.empty()) node.matrix = placements.front();
    // One changing track is enough to move the camera, so more than one entry in eye, up or
    // look-at selects separate translation and rotation. A still camera keeps the plain matrix.
    node.useTRS = record.eyes.count() > 1 || record.ups.count() > 1 || record.lookAts.count() > 1;
    node.camera = addCamera(record);
    addNode(std::move(node), group);
}

void TGlTfExporter::addLightNode(const TExportLightState& record)
{
    const int group = groupNode(lightsNode, L"Lights");
    TGlTfNode node;
    // The node points at the record instead of copying it, so the state records must live as long
    // as the nodes.
    node.stateRecord = &record;
    node.name = TWideString("node-") + TWideString(static_cast<int>(nodes.size()));
    const std::vector<TMatrix> placements = lightPlacements(record);
    if (!placements.empty()) node.matrix = placements.front();
    // A light has two tracks, its position and the point it is aimed at; a second entry in either
    // makes it a moving one.
    node.useTRS = record.positions.count() > 1 || record.pointAts.count() > 1;
    node.light = addLight(record);
    addNode(std::move(node), group);
}

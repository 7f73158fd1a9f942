// The Collada export's records: the parts, the parts placed per colour and
// the scene tree, made from what the frame gathered, then the document
// written and saved after the overwrite question.
#include "export/collada_exporter.h"

#include <algorithm>
#include <string>

#include "base/logger.h"
#include "export/collada_export_options.h"
#include "export/export_ref_state.h"
#include "export/export_text.h"
#include "export/xml_writer.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "ldraw/documents/sub_file_uses.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

constexpr int colladaNoAnimatedKinds[] = {epCount};
// The document's steps after the frame: converting, the head, the meshes,
// the scene, the file, and the close.
constexpr int colladaFinishSteps = 6;
constexpr unsigned colladaInheritedMask = ~8u;
constexpr unsigned colladaInheritedCode = 16;

bool colladaInherits(unsigned code) { return (code & colladaInheritedMask) == colladaInheritedCode; }

TLDrawColor* colladaInheritedColour() { return libMan ? libMan->getInheritedColor() : nullptr; }

bool colladaHasMesh(const TLDSubFile* subFile) { return subFile->renderData && hasPreparedMesh(subFile); }

// The colour of a face group as the part's geometries tell them apart: the
// inherited record for the faces that take the placing line's colour.
TLDrawColor* colladaGroupColour(const TRenderGroup& group)
{
    if (colladaInherits(static_cast<unsigned>(group.colour.code))) return colladaInheritedColour();
    return group.colour.color;
}

// A triangle with two corners in one place has no area: readers drop it
// or turn it into a line.
bool colladaDegenerate(const TRenderData& mesh, const uint32_t corners[3])
{
    const auto same = [&](uint32_t a, uint32_t b) {
        const TVec3f& p = mesh.positions[static_cast<int>(a)];
        const TVec3f& q = mesh.positions[static_cast<int>(b)];
        return p.x == q.x && p.y == q.y && p.z == q.z;
    };
    return same(corners[0], corners[1]) || same(corners[1], corners[2]) || same(corners[0], corners[2]);
}

// The geometries of a part of several colours are told apart by letters in
// the order the colours were met; beyond the alphabet, by Z and the number.
std::string colladaEntryLetter(size_t entry)
{
    constexpr size_t letters = 26;
    return entry < letters ? std::string(1, static_cast<char>('A' + entry)) : "Z" + std::to_string(entry);
}

// Names a reader might take for one of the fixed ids: the scene's and its
// nodes' ("ref" and a number), the materials' and the effects'.
bool colladaFixedIdLike(const std::string& name)
{
    if (name == "Scene" || name.rfind("ldrawMat-", 0) == 0 || name.rfind("ldrawEffect-", 0) == 0) return true;
    return name.size() > 3 && name.rfind("ref", 0) == 0 &&
           std::all_of(name.begin() + 3, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

TColladaExporter::TColladaExporter(const TColladaExportOptions& colladaOptions)
    : TExporter(&colladaOptions, false), colladaOptions(colladaOptions)
{
}

TColladaExporter::~TColladaExporter() = default;

int TColladaExporter::getExtraStepCount() const { return colladaFinishSteps; }

const int* TColladaExporter::getSupportedProps() const { return colladaNoAnimatedKinds; }

void TColladaExporter::reset()
{
    TExporter::reset();
    partRecs.clear();
    nodeRecs.clear();
    linesOf.clear();
    ancestors.clear();
    takenIds.clear();
}

std::string TColladaExporter::uniqueId(const std::string& candidate)
{
    std::string id = candidate;
    for (int n = 2; takenIds.count(id); ++n) id = candidate + "_" + std::to_string(n);
    takenIds.insert(id);
    return id;
}

void TColladaExporter::collectGeometries(TPartRec& part)
{
    const TRenderData& mesh = *part.subFile->renderData;
    for (int g = 0; g < mesh.groupCount(); ++g) {
        const TRenderGroup& group = *mesh.group(g);
        TLDrawColor* colour = colladaGroupColour(group);
        if (!group.isFace() || !colour) continue;
        const auto entry = static_cast<size_t>(
            std::find(part.geometryColours.begin(), part.geometryColours.end(), colour) - part.geometryColours.begin());
        for (int t = 0; t < group.triangleCount(); ++t) {
            uint32_t triangle[3];
            group.getTriangle(t, triangle);
            if (colladaDegenerate(mesh, triangle)) continue;
            if (entry == part.geometryColours.size()) {
                part.geometryColours.push_back(colour);
                part.geometryCorners.emplace_back();
            }
            part.geometryCorners[entry].insert(part.geometryCorners[entry].end(), triangle, triangle + 3);
        }
    }
}

int TColladaExporter::addPartRec(TLDSubFile* subFile)
{
    for (size_t i = 0; i < partRecs.size(); ++i) {
        if (partRecs[i].subFile == subFile) return static_cast<int>(i);
    }
    TPartRec part;
    part.subFile = subFile;
    // Ids are NCNames: a part name such as "3001.dat" starts with a digit.
    std::string name = xmlNcName(getRefNameOf(subFile, nullptr).toUTF8());
    if (colladaFixedIdLike(name)) name = "_" + name;
    part.name = uniqueId(name);
    collectGeometries(part);
    if (part.geometryColours.size() == 1) part.geometryNames.push_back(part.name);
    for (size_t i = 0; part.geometryColours.size() > 1 && i < part.geometryColours.size(); ++i) {
        part.geometryNames.push_back(uniqueId(part.name + "_" + colladaEntryLetter(i)));
    }
    partRecs.push_back(std::move(part));
    return static_cast<int>(partRecs.size() - 1);
}

int TColladaExporter::getNodeRec(int partIndex, TLDrawColor* colour)
{
    for (size_t i = 0; i < nodeRecs.size(); ++i) {
        if (nodeRecs[i].partIndex == partIndex && nodeRecs[i].colour == colour) return static_cast<int>(i);
    }
    TNodeRec node;
    node.partIndex = partIndex;
    node.colour = colour;
    node.name = uniqueId(partRecs[static_cast<size_t>(partIndex)].name + "-" + std::to_string(colour->code));
    nodeRecs.push_back(std::move(node));
    return static_cast<int>(nodeRecs.size() - 1);
}

void TColladaExporter::buildSceneTree(TLDSubFile* subFile, TSceneNode& parent, TLDrawColor* inherited)
{
    const auto lines = linesOf.find(subFile);
    if (lines == linesOf.end()) return;
    // A sub-model that places itself, however deep down, is placed once.
    ancestors.push_back(subFile);
    for (TLDLine* line : lines->second) {
        TLDSubFile* used = line->getRefSubFile();
        TLDrawColor* colour = line->hasColour() ? line->getColour() : nullptr;
        const TMatrix* placement = line->getPosOri();
        if (!used || !colour || !placement) continue;
        if (std::find(ancestors.begin(), ancestors.end(), used) != ancestors.end()) continue;
        if (colladaInherits(colour->code)) colour = inherited;
        if (!colour) continue;
        auto node = std::make_unique<TSceneNode>();
        node->placement = *placement;
        if (colladaHasMesh(used)) {
            node->nodeIndex = getNodeRec(addPartRec(used), colour);
        } else {
            buildSceneTree(used, *node, colour);
        }
        parent.children.push_back(std::move(node));
    }
    ancestors.pop_back();
}

void TColladaExporter::countMeshes()
{
    // A reader makes one mesh of each geometry and the material bound to it;
    // the same pair placed again is the same mesh.
    std::vector<std::pair<const std::string*, const TLDrawColor*>> pairs;
    triangleCount = 0;
    for (const TNodeRec& node : nodeRecs) {
        const TPartRec& part = partRecs[static_cast<size_t>(node.partIndex)];
        for (size_t i = 0; i < part.geometryNames.size(); ++i) {
            const TLDrawColor* entry = part.geometryColours[i];
            const auto pair = std::make_pair(&part.geometryNames[i], colladaInherits(entry->code) ? node.colour : entry);
            if (std::find(pairs.begin(), pairs.end(), pair) != pairs.end()) continue;
            pairs.push_back(pair);
            triangleCount += static_cast<int>(part.geometryCorners[i].size() / 3);
        }
    }
    meshCount = static_cast<int>(pairs.size());
}

bool TColladaExporter::finish(bool& cancelled)
{
    // A stop asked for before the file is written leaves no file: the job
    // then reports the export as cancelled.
    const auto stopped = [&](const char* message) { return cancelled = step(TWideString(message)); };
    if (stopped("Converting data (could take awhile).")) return true;
    for (const auto& state : states) {
        if (state->kind != TExportState::skReference) continue;
        TLDLine* line = static_cast<const TExportRefState&>(*state).line;
        if (line->subFile) linesOf[line->subFile].push_back(line);
    }
    // Fixed ids first, so that no part name takes one.
    takenIds.insert("Scene");
    TSceneNode root;
    buildSceneTree(rootSubFile, root, colladaInheritedColour());
    // A part placed with no colour to inherit takes the inherited record,
    // whose material is then written too.
    for (const TNodeRec& node : nodeRecs) addColor(node.colour, nullptr, true);
    countMeshes();

    TXmlWriter xml;
    if (stopped("Generating xml.")) return true;
    writeAsset(xml);
    writeMaterials(xml);
    if (stopped("Generating meshes (could take awhile).")) return true;
    writeGeometries(xml);
    if (stopped("Generating xml.")) return true;
    writeNodes(xml);
    writeScene(xml, root);
    xml.closeTag(TWideString("COLLADA"));
    if (stopped("Writing file.")) return true;
    if (!xml.fault().isEmpty()) {
        errorText = TWideString("The Collada document could not be made: ") + xml.fault();
        return false;
    }
    const bool written = writeTextFile(xml.lines(), outputPath, true);
    step(TWideString());
    if (written) {
        if (logAdmits(logLevelInfo)) {
            logMsg(logContext(), logLevelInfo, "\"%s\" successfully exported.", outputPath.c_str());
            logMsg(logContext(), logLevelInfo, "The document holds %i meshes with %i triangles.", meshCount,
                   triangleCount);
        }
        return true;
    }
    if (!errorText.isEmpty()) return false;
    if (logAdmits(logLevelInfo)) {
        logMsg(logContext(), logLevelInfo, "Export to \"%s\" not run, the existing file is kept.", outputPath.c_str());
    }
    cancelled = true;
    return true;
}

// The POV-Ray scene's model: the frame lookup tables of what changes, one
// declaration per sub-file holding its meshes and its placements, and the
// model root.
#include <algorithm>
#include <utility>

#include "export/export_camera_state.h"
#include "export/export_gen_mesh_state.h"
#include "export/export_light_state.h"
#include "export/export_output_camera_state.h"
#include "export/export_ref_state.h"
#include "export/povray_export_options.h"
#include "export/povray_exporter.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "ldraw/documents/tex_map_projection.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"
#include "render/gl_texture.h"

namespace {

// Clearing bit 8 folds codes 16 and 24 into one test: 24 & ~8 is 16, just like 16 & ~8, while 4 or
// 14 stay different.
constexpr unsigned povInheritedMask = ~8u;
constexpr unsigned povInheritedCode = 16;
const char* const textureOf16Comment = " //col 16 ref is not supported, could cause parsing error if really needed.";

// POV-Ray warns about a union of fewer than two objects; a union the scene
// writes holds at least two that always exist, filled up with this one,
// which no ray sees.
const char* const unionFillerName = "ldUnionFiller";
const char* const unionFillerDeclaration =
    "#declare ldUnionFiller=sphere {<0,0,0>, 0.0001 no_image no_shadow no_reflection no_radiosity}";
constexpr int unionLeast = 2;

// Run-length decoder that POV-Ray runs for each lookup. An entry of 0 or more is a value lasting
// one frame, and a negative entry repeats the value before it for that many more frames. With the
// entries 5, -3, 7 the frames 0 to 3 give 5 and frame 4 gives 7. bstIdx remembers the last value
// entry, since the loop may stop on a repeat count. The result is a position in a value table, or
// the value itself for on/off channels.
const char* const stateIndexMacro[] = {"#macro getStateIndex(id)",
                                       " #local fNr=0;",
                                       " #local curIdx=stateMapOfs[id];",
                                       " #local bstIdx=curIdx;",
                                       " #while (fNr<=frameNr)",
                                       "  #if (stateMap[curIdx]<0)",
                                       "   #local fNr=fNr-stateMap[curIdx];",
                                       "  #else",
                                       "   #local bstIdx=curIdx;",
                                       "   #local fNr=fNr+1;",
                                       "  #end",
                                       "  #local curIdx=curIdx+1;",
                                       " #end",
                                       " stateMap[bstIdx]",
                                       "#end"};

// A null colour counts as inherited, so callers may pass a record's colour without testing it
// first.
bool isInheritedColour(const TLDrawColor* colour) { return !colour || (colour->code & povInheritedMask) == povInheritedCode; }

// Returns null when the group takes its colour from whatever places it. The colour object is tried
// first; if it is missing or inherited, the numeric code decides, through the library when there
// is no object. Null also results when the library has to be asked and is not loaded, so such a
// group is written as inherited.
TLDrawColor* groupColour(const TRenderGroup& group)
{
    if (group.colour.color && !isInheritedColour(group.colour.color)) return group.colour.color;
    if (!isInheritedCode(static_cast<unsigned>(group.colour.code))) {
        return group.colour.color ? group.colour.color : (libMan ? libMan->getColor(group.colour.code, false) : nullptr);
    }
    return nullptr;
}

// Only face groups count, as lines are not exported. The answer decides whether texture_list
// entries are macro calls or plain texture identifiers.
bool hasTexturedGroups(const TRenderData& mesh)
{
    for (int i = 0; i < mesh.groupCount(); ++i) {
        if (mesh.group(i)->isFace() && mesh.group(i)->projection) return true;
    }
    return false;
}

template <class T>
std::vector<double> asNumbers(const std::vector<T>& values)
{
    return std::vector<double>(values.begin(), values.end());
}

// Keeps the order and length of the list, so that the indices in the colour track fit the codes as
// well as the materials. A null colour becomes 16.
std::vector<double> colourCodes(const std::vector<const void*>& colours)
{
    std::vector<double> codes;
    for (const void* colour : colours) {
        codes.push_back(colour ? static_cast<const TLDrawColor*>(colour)->code : povInheritedCode);
    }
    return codes;
}

// The one colour a record holds, null when it has none or several.
const void* singleColour(const TStateValues<const void*>& colours)
{
    // Null can mean no colour, several colours or one null colour; callers that must tell these
    // apart look at count() too.
    return colours.count() == 1 ? colours.values.front() : nullptr;
}

// With several colours the answer is true even if one of them is inherited, because the material
// statement is then a lookup that has to exist in every frame.
bool hasMaterial(const TStateValues<const void*>& colours)
{
    if (colours.count() == 0) return false;
    return colours.count() > 1 || !isInheritedColour(static_cast<const TLDrawColor*>(colours.values.front()));
}

}  // namespace

// Gives each property that changes a channel in stateMap and leaves -1 for the constant ones. It
// must run before anything asks channelsOf for an id, as the text functions choose between
// constant and lookup by that id alone. The slot numbers overlap between kinds of record, so an id
// array makes sense only together with its record's kind.
void TPovRayExporter::assignChannels()
{
    for (const auto& record : states) {
        TChannels ids;
        ids.fill(-1);
        switch (record->kind) {
        case TExportState::skReference: {
            const auto& ref = static_cast<const TExportRefState&>(*record);
            // On/off properties have no value list to count, so the number of runs tells whether
            // they change: a single run means the same state in all frames.
            if (ref.visibleRuns > 1) ids[slVisible] = stateMap.addBoolChannel(ref.visibleTrack);
            if (ref.placements.count() > 1) {
                ids[slPlacement] = stateMap.addMatrixChannel(ref.placementTrack, ref.placements.values);
            }
            if (ref.colours.count() > 1) {
                // The colour gets two channels over the same track: materials for the material
                // statement, and plain codes for the argument of a textured sub-file's macro.
                ids[slMaterial] = stateMap.addMaterialChannel(ref.colourTrack, ref.colours.values);
                ids[slCode] = stateMap.addNumChannel(ref.colourTrack, colourCodes(ref.colours.values));
            }
            break;
        }
        case TExportState::skGenMesh:
        case TExportState::skSkinRefs: {
            const auto& shape = static_cast<const TExportGenMeshState&>(*record);
            if (shape.visibleRuns > 1) ids[slVisible] = stateMap.addBoolChannel(shape.visibleTrack);
            if (shape.colours.count() > 1) {
                ids[slMaterial] = stateMap.addMaterialChannel(shape.colourTrack, shape.colours.values);
            }
            break;
        }
        case TExportState::skCamera: {
            const auto& camera = static_cast<const TExportCameraState&>(*record);
            const std::pair<const TStateValues<double>*, std::pair<const TStateTrack*, int>> numbers[] = {
                {&camera.fovs, {&camera.fovTrack, slFov}},
                {&camera.widths, {&camera.widthTrack, slWidth}},
                {&camera.heights, {&camera.heightTrack, slHeight}}};
            // The pairs tie each value list to its track and slot, so one loop handles all
            // numbers. A new camera number needs a line in the table and its own slot.
            for (const auto& n : numbers) {
                if (n.first->count() > 1) ids[n.second.second] = stateMap.addNumChannel(*n.second.first, n.first->values);
            }
            const std::pair<const TStateValues<std::array<double, 3>>*, std::pair<const TStateTrack*, int>> vectors[] = {
                {&camera.eyes, {&camera.eyeTrack, slEye}},
                {&camera.ups, {&camera.upTrack, slUp}},
                {&camera.lookAts, {&camera.lookAtTrack, slLookAt}}};
            for (const auto& v : vectors) {
                if (v.first->count() > 1) ids[v.second.second] = stateMap.addVecChannel(*v.second.first, v.first->values);
            }
            if (camera.projectionRuns > 1) ids[slProjection] = stateMap.addBoolChannel(camera.projectionTrack);
            break;
        }
        case TExportState::skLight: {
            const auto& light = static_cast<const TExportLightState&>(*record);
            if (light.enabledRuns > 1) ids[slEnabled] = stateMap.addBoolChannel(light.enabledTrack);
            if (light.positions.count() > 1) {
                ids[slPosition] = stateMap.addVecChannel(light.positionTrack, light.positions.values);
            }
            if (light.colours.count() > 1) ids[slColour] = stateMap.addColChannel(light.colourTrack, light.colours.values);
            if (light.types.count() > 1) {
                ids[slType] = stateMap.addNumChannel(light.typeTrack, asNumbers(light.types.values));
            }
            if (light.inners.count() > 1) ids[slInner] = stateMap.addNumChannel(light.innerTrack, light.inners.values);
            if (light.outers.count() > 1) ids[slOuter] = stateMap.addNumChannel(light.outerTrack, light.outers.values);
            if (light.pointAts.count() > 1) {
                ids[slPointAt] = stateMap.addVecChannel(light.pointAtTrack, light.pointAts.values);
            }
            if (light.shadowRuns > 1) ids[slShadow] = stateMap.addBoolChannel(light.shadowTrack);
            break;
        }
        case TExportState::skOutputCamera: {
            const auto& output = static_cast<const TExportOutputCameraState&>(*record);
            if (output.indices.count() > 1) {
                ids[slIndex] = stateMap.addNumChannel(output.indexTrack, asNumbers(output.indices.values));
            }
            break;
        }
        }
        channels[record.get()] = ids;
    }
}

// A record without an entry gets a shared array of -1, so all its properties are written as
// constants. The lookup avoids operator[], which would insert an entry and is not allowed in a
// const method.
const TPovRayExporter::TChannels& TPovRayExporter::channelsOf(const TExportState* state) const
{
    static const TChannels none = [] {
        TChannels ids;
        ids.fill(-1);
        return ids;
    }();
    const auto found = channels.find(state);
    return found == channels.end() ? none : found->second;
}

void TPovRayExporter::writeStateData()
{
    assignChannels();
    // Channels are assigned before this test, because they are what fills the map. For a still
    // view, or an animation in which nothing changes, no table or macro is written, and no lookup
    // refers to one.
    if (stateMap.isEmpty()) return;
    out.addSectionTitle("Frame dependend state lookup data", '=');
    // The two arrays work together: stateMapOfs[id] is the position in stateMap where the entries
    // of channel id begin. Both must precede the tables' getter macros in the scene, along with
    // getStateIndex.
    out.addIntArray("stateMap", stateMap.values);
    out.addBlankLines(1);
    out.addIntArray("stateMapOfs", stateMap.offsets);
    out.addBlankLines(1);
    for (const char* line : stateIndexMacro) out.addLine(line);
    out.addBlankLines(1);
    writeStateTables();
    // On/off channels need no table: the decoded entry is already the 0 or 1 that an #if tests.
    out.addLine("#macro getBoolState(id)", 1);
    out.addLine("getStateIndex(id)");
    out.addLine("#end", -1);
    out.addBlankLines(1);
    out.addBlankLines(1);
}

void TPovRayExporter::writeStateTables()
{
    // Builds the macro that turns a channel id into a table value: "num" gives getNumState, which
    // reads numState[getStateIndex(id)]. Raising the first letter by arithmetic requires the kind
    // to begin with a lowercase ASCII letter.
    const auto getter = [this](const std::string& kind) {
        std::string upper = kind;
        upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
        out.addLine("#macro get" + upper + "State(id)", 1);
        out.addLine(kind + "State[getStateIndex(id)]");
        out.addLine("#end", -1);
        out.addBlankLines(1);
    };
    std::vector<std::string> items;
    // Each table and its getter are written only when the table has values; an id for that kind of
    // value exists only then, so no lookup can miss its macro.
    if (stateMap.numbers.count() > 0) {
        items.clear();
        for (double value : stateMap.numbers.values) items.push_back(TPovLineWriter::numText(value));
        out.addArray("numState", items, TPovLineWriter::numbersPerLine);
        getter("num");
    }
    if (stateMap.vectors.count() > 0) {
        items.clear();
        for (const auto& value : stateMap.vectors.values) items.push_back(TPovLineWriter::vecText(value.data(), 3));
        out.addArray("vecState", items, TPovLineWriter::vectorsPerLine);
        getter("vec");
    }
    if (stateMap.colours.count() > 0) {
        items.clear();
        // Only the first three components are written, as red, green and blue.
        for (const auto& value : stateMap.colours.values) items.push_back(TPovLineWriter::vecText(value.data(), 3));
        out.addArray("colState", items, TPovLineWriter::vectorsPerLine);
        getter("col");
    }
    if (stateMap.matrices.count() > 0) {
        items.clear();
        for (const TMatrix& value : stateMap.matrices.values) items.push_back(TPovLineWriter::matrixText(value, true));
        // A matrix is stored as a row of 12 numbers in a two-dimensional array. The macro below
        // finds the row once, then picks its columns 0 to 11 one by one, because POV-Ray's matrix
        // statement wants them listed inside angle brackets.
        out.addArray("matrixState", items, TPovLineWriter::matrixRowsPerLine, 12);
        out.addLine("#macro getMatrixState(id)", 1);
        out.addLine("#local idx=getStateIndex(id);");
        std::string vector = "<";
        for (int i = 0; i < 12; ++i) vector += (i ? ",matrixState[idx][" : "matrixState[idx][") + std::to_string(i) + "]";
        out.addLine(vector + ">");
        out.addLine("#end", -1);
        out.addBlankLines(1);
    }
    if (stateMap.materials.count() > 0) {
        items.clear();
        for (const void* colour : stateMap.materials.values) {
            // The items are names, not numbers, so the materials they refer to have to be declared
            // before this array in the scene.
            items.push_back(matIdent(colour ? static_cast<const TLDrawColor*>(colour)->code : povInheritedCode));
        }
        out.addArray("materialState", items, TPovLineWriter::intsPerLine);
        getter("material");
    }
}

// exportNameFiles and exportNames run in parallel, so the position found in one is the name's
// position in the other. The result is empty for a file that is not exported, which
// writeRefPlacement takes as the sign to write nothing.
std::string TPovRayExporter::identOf(const TLDSubFile* subFile) const
{
    for (size_t i = 0; i < exportNameFiles.size(); ++i) {
        if (exportNameFiles[i] == subFile) return exportNames[i].toUTF8();
    }
    return std::string();
}

// Decides whether the sub-file is declared as a macro with a colour parameter or as a plain
// object. writeSubfile, writeRefPlacement and writeModel all ask here, so that declaration and use
// agree; a macro named without its argument would stop the parser.
bool TPovRayExporter::isTextured(const TLDSubFile* subFile) const
{
    for (const TRenderData* mesh : renderDatas) {
        if (mesh->owner == subFile && hasTexturedGroups(*mesh)) return true;
    }
    return false;
}

// The index is the number handed to the texture macro, so it follows the order of the gathered
// textures. It is -1 for a null or unknown texture, and the group is then treated as untextured.
int TPovRayExporter::textureIndex(const void* texture) const
{
    const auto at = std::find(textures.begin(), textures.end(), texture);
    return at == textures.end() ? -1 : static_cast<int>(at - textures.begin());
}

void TPovRayExporter::writeModel()
{
    out.addSectionTitle("LDraw data", '=');
    addCfgFileBlock("seams.pov");
    addInsertionPoint(pipBeforeSubFiles, beforePointBlanks, "", 0);
    // The filler must be declared before the first sub-file, since any union from here on may name
    // it.
    out.addLine(unionFillerDeclaration);
    out.addBlankLines(1);
    // POV-Ray resolves names while it parses, so the list has to hold a sub-file ahead of those
    // that place it. That is also why the last one is taken as the root below.
    for (size_t i = 0; i < exportNameFiles.size(); ++i) writeSubfile(exportNameFiles[i], exportNames[i].toUTF8());
    out.addBlankLines(1);
    out.addSectionTitle("Model root", '=');
    if (!exportNameFiles.empty()) {
        // A bare identifier is no statement POV-Ray takes; the object is.
        const TLDSubFile* root = exportNameFiles.back();
        // A textured root is a macro and gets 16, the inherited colour, since nothing above it
        // supplies one.
        out.addLine("object { " + identOf(root) + (isTextured(root) ? "(16)" : "") + " }");
    }
    addInsertionPoint(pipAfterSubFiles, afterPointBlanks, "", 0);
}

void TPovRayExporter::writeCredits(TLDSubFile* subFile)
{
    TWideStringList lines;
    subFile->getCreditText(lines, true);
    for (int i = 0; i < lines.count(); ++i) out.addLine("//" + lines[i].toUTF8());
    if (lines.count() > 0) out.addBlankLines(1);
}

// Takes the number of objects sure to be present in every frame: 0 adds two fillers, 1 adds one,
// and 2 or more adds none.
void TPovRayExporter::fillUnion(int definiteObjects)
{
    for (int i = definiteObjects; i < unionLeast; ++i) out.addLine(std::string("object { ") + unionFillerName + " }");
}

// A placement whose visibility has a channel may vanish in some frame and is not counted, even if
// it shows in most. A union with one mesh and one blinking reference therefore counts 1 and gets a
// filler. Counting too few only costs an unseen sphere, while counting too many brings the warning
// back.
int TPovRayExporter::definiteCount(const std::vector<const TExportState*>& placements) const
{
    int count = 0;
    for (const TExportState* record : placements) {
        const TChannels& ids = channelsOf(record);
        if (ids[slVisible] >= 0) continue;
        if (record->kind == TExportState::skReference) {
            const auto& ref = static_cast<const TExportRefState&>(*record);
            // The conditions mirror those under which writeRefPlacement writes an object; change
            // them together.
            if (ref.visibleRuns == 1 && ref.visibleTrack.entries.front() == 1 && !identOf(ref.line->getRefSubFile()).empty()) {
                count++;
            }
            continue;
        }
        const auto& shape = static_cast<const TExportGenMeshState&>(*record);
        const bool shown = shape.visibleRuns == 1 && shape.visibleTrack.entries.front() == 1;
        if (!shown) continue;
        // A skin record writes one object for each of its placements, so it can fill the union by
        // itself.
        count += record->kind == TExportState::skSkinRefs ? static_cast<int>(shape.placements.size()) : 1;
    }
    return count;
}

// Collects the sub-file's own meshes and the placements on its lines, then declares them under
// ident. A single mesh with no placements needs no union and is declared directly; everything
// else, including a file with nothing in it, becomes a union. The enclosing form depends on
// isTextured: a macro taking ldCode, or a #declare.
void TPovRayExporter::writeSubfile(TLDSubFile* subFile, const std::string& ident)
{
    std::vector<const TRenderData*> meshes;
    std::vector<const TExportState*> placements;
    const bool missing = subFile->state == sfMissing;
    if (!missing) {
        for (const TRenderData* mesh : renderDatas) {
            if (mesh->owner == subFile) meshes.push_back(mesh);
        }
        for (const auto& record : states) {
            // This relies on the enum listing the placing kinds first, up to skSkinRefs. The test
            // must stay ahead of the cast, as only for these kinds is the subject treated as a
            // line.
            const bool placing = record->kind <= TExportState::skSkinRefs;
            if (placing && static_cast<const TLDLine*>(record->subject)->subFile == subFile) {
                placements.push_back(record.get());
            }
        }
    }
    const bool textured = !missing && isTextured(subFile);
    // For a missing file both lists are empty, so 0 != 1 asks for a union, which fillUnion then
    // fills with two fillers. The name stays declared and references to it still parse.
    const bool needsUnion = !placements.empty() || meshes.size() + placements.size() != 1;
    out.addSectionTitle(subFile->name.toUTF8(), '-');
    if (missing) out.addComment("Unkown or missing LDRaw file.");
    else writeCredits(subFile);
    std::string prefix;
    if (textured) {
        out.addLine("#macro " + ident + "(ldCode)", 1);
        if (needsUnion) out.addLine("union {", 1);
    } else if (needsUnion) {
        out.addLine("#declare " + ident + "=union {", 1);
    } else {
        // The declaration is left to writeMesh, which puts this text in front of its opening line.
        // Exactly one mesh is written in this case, so the name is declared once.
        prefix = "#declare " + ident + "=";
    }
    for (const TRenderData* mesh : meshes) writeMesh(*mesh, prefix, subFile->usesFakeSeam());
    for (const TExportState* record : placements) {
        if (record->kind == TExportState::skReference) writeRefPlacement(static_cast<const TExportRefState&>(*record));
        if (record->kind == TExportState::skGenMesh) {
            writeGenMeshPlacement(static_cast<const TExportGenMeshState&>(*record));
        }
        if (record->kind == TExportState::skSkinRefs) {
            writeSkinRefsPlacement(static_cast<const TExportGenMeshState&>(*record));
        }
    }
    if (needsUnion) {
        // Each mesh counts as one sure object, because writeMesh writes a union even for a mesh
        // without polygons.
        fillUnion(static_cast<int>(meshes.size()) + definiteCount(placements));
        out.addCharLine('}', -1);
    }
    if (textured) out.addLine("#end", -1);
    out.addBlankLines(1);
}

// Writes one mesh2, or a filled union when there are no face groups. A first pass over the groups
// builds the list of distinct textures and notes each group's place in it; the lists of vertices,
// textures and faces then follow in the order POV-Ray reads them. The prefix is empty or the start
// of a #declare.
void TPovRayExporter::writeMesh(const TRenderData& mesh, const std::string& prefix, bool seams)
{
    const bool textured = hasTexturedGroups(mesh);
    struct TEntry {
        const TLDrawColor* colour;   // null for the inherited colour
        int texture;
    };
    std::vector<TEntry> list;
    // Position of each group in the texture list, or -1 for one that takes its material from the
    // object around the mesh. In an untextured mesh, groups coloured 4, 16, 4 and 14 give the list
    // 4, 14 and the positions 0, -1, 0, 1.
    std::vector<int> groupEntry(static_cast<size_t>(mesh.groupCount()), -1);
    int faceGroups = 0;
    int triangles = 0;
    bool untexturedFaces = false;
    for (int i = 0; i < mesh.groupCount(); ++i) {
        const TRenderGroup& group = *mesh.group(i);
        if (!group.isFace()) continue;
        faceGroups++;
        triangles += group.triangleCount();
        const TLDrawColor* colour = groupColour(group);
        const int texture = group.projection ? textureIndex(group.projection->texture.get()) : -1;
        // A single triangle without a texture is enough to require separate uv_indices below.
        // Empty groups are ignored, as they write no faces.
        if (texture < 0 && group.triangleCount() > 0) untexturedFaces = true;
        if (!colour && texture < 0) continue;
        if (!textured && !colour) continue;
        // Groups share an entry when colour and texture both match, so the same colour with two
        // images makes two entries. Colours are compared by pointer, so two objects with equal
        // codes stay separate.
        const auto same = [&](const TEntry& e) { return e.colour == colour && (!textured || e.texture == texture); };
        auto at = std::find_if(list.begin(), list.end(), same);
        if (at == list.end()) at = list.insert(list.end(), {colour, texture});
        groupEntry[static_cast<size_t>(i)] = static_cast<int>(at - list.begin());
    }
    // A mesh2 without faces is not valid, so a union of fillers takes its place. It carries the
    // prefix as well, otherwise the sub-file's name would stay undeclared.
    if (faceGroups == 0) {
        out.addLine(prefix + "union {", 1);
        out.addComment("subfile has no polygons, nothing to export");
        fillUnion(0);
        out.addCharLine('}', -1);
        return;
    }
    out.addLine(prefix + "mesh2 {", 1);
    // The bounding box is handed to the sfSeam call at the end of this mesh. The macro comes from
    // seams.pov, which writeModel copies in before the first sub-file.
    if (seams) {
        const TVec3d low = mesh.boundingBox.min;
        const TVec3d high = mesh.boundingBox.max;
        const double lowValues[] = {low.x, low.y, low.z};
        const double highValues[] = {high.x, high.y, high.z};
        out.addLocal("sfMin", TPovLineWriter::vecText(lowValues, 3));
        out.addLocal("sfMax", TPovLineWriter::vecText(highValues, 3));
    }
    // Writes the count, then the vectors with commas between them and none after the last. A line
    // is ended after vectorsPerLine items or at the end of the list, whichever comes first.
    const auto writeVectors = [this](const char* name, const TGrowArray<TVec3f>& vectors, int count) {
        std::vector<std::string> items;
        items.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            const float xyz[] = {vectors[i].x, vectors[i].y, vectors[i].z};
            items.push_back(TPovLineWriter::vecText(xyz, 3));
        }
        out.addLine(std::string(name) + " {", 1);
        out.addLine(std::to_string(count) + ",");
        std::string line;
        for (size_t i = 0; i < items.size(); ++i) {
            line += items[i];
            if (i + 1 < items.size()) line += ",";
            if (i + 1 == items.size() || (i + 1) % TPovLineWriter::vectorsPerLine == 0) {
                out.addLine(line);
                line.clear();
            }
        }
        out.addCharLine('}', -1);
    };
    writeVectors("vertex_vectors", mesh.positions, mesh.vertexCount);
    // There is one normal for each vertex in the same order, so no normal_indices are needed:
    // POV-Ray uses face_indices for them.
    writeVectors("normal_vectors", mesh.normals, mesh.vertexCount);
    if (mesh.texCoordCount > 0) writeUvVectors(mesh);
    if (!list.empty()) {
        out.addLine("texture_list {", 1);
        out.addLine(std::to_string(list.size()) + ",");
        for (size_t i = 0; i < list.size(); ++i) {
            const TEntry& e = list[i];
            std::string text;
            if (textured) {
                // A group without its own colour passes on ldCode, the parameter of the macro that
                // writeSubfile opens for a textured sub-file, so its colour is settled where the
                // sub-file is placed.
                const std::string code = e.colour ? std::to_string(e.colour->code) : std::string("ldCode");
                text = "texture {" + texMacroName(1) + "(" + code + ", " + std::to_string(e.texture) + ", false)}";
            } else {
                text = "texture {" + texIdent(e.colour->code) + "}";
            }
            out.addLine(text + (i + 1 < list.size() ? "," : ""));
        }
        out.addCharLine('}', -1);
    }
    // Writes every triangle of the face groups, either as face_indices or as uv_indices. Both runs
    // go through the groups in the same order, because POV-Ray matches the two lists by position.
    const auto writeFaces = [&](const char* name, bool uv) {
        out.addLine(std::string(name) + " {", 1);
        out.addLine(std::to_string(triangles) + ",");
        std::string line;
        int written = 0;
        for (int i = 0; i < mesh.groupCount(); ++i) {
            const TRenderGroup& group = *mesh.group(i);
            if (!group.isFace()) continue;
            const int entry = groupEntry[static_cast<size_t>(i)];
            const bool withUv = uv && group.projection && textureIndex(group.projection->texture.get()) >= 0;
            for (int t = 0; t < group.triangleCount(); ++t) {
                uint32_t corners[3];
                group.getTriangle(t, corners);
                // An untextured triangle still needs an entry to keep the lists in step. It points
                // to uv vector 0, since its own corner numbers may lie beyond the uv list.
                std::string item = uv && !withUv ? std::string("<0, 0, 0>")
                                                 : "<" + std::to_string(corners[0]) + ", " + std::to_string(corners[1]) +
                                                       ", " + std::to_string(corners[2]) + ">";
                // The texture number follows the corners, as in "<0, 1, 2>,1". A group at -1 gets
                // none, and POV-Ray then uses the texture of the object that holds the mesh.
                if (!uv && entry >= 0) item += "," + std::to_string(entry);
                line += item;
                if (++written < triangles) line += ",";
                if (written == triangles || written % TPovLineWriter::vectorsPerLine == 0) {
                    out.addLine(line);
                    line.clear();
                }
            }
        }
        out.addCharLine('}', -1);
    };
    writeFaces("face_indices", false);
    // When all faces are textured the list is left out and POV-Ray reads the uv vectors through
    // face_indices, which works because coordinates and vertices share their numbering.
    if (textured && untexturedFaces) writeFaces("uv_indices", true);
    if (seams) out.addLine("#if (doSeams) sfSeam(sfMin, sfMax) #end");
    out.addCharLine('}', -1);
}

// Works on a copy, as the mesh is const and its coordinates refer to the padded texture. texCoords
// must hold two floats for each of the texCoordCount corners.
void TPovRayExporter::writeUvVectors(const TRenderData& mesh)
{
    std::vector<float> uv(mesh.texCoords.begin(), mesh.texCoords.begin() + 2 * mesh.texCoordCount);
    // A texture padded to a power-of-two size holds the image in its corner:
    // the file gets the image's own coordinates.
    std::vector<bool> scaled(static_cast<size_t>(mesh.texCoordCount), false);
    for (int i = 0; i < mesh.groupCount(); ++i) {
        const TRenderGroup& group = *mesh.group(i);
        const TGLTexture* texture = group.isFace() && group.projection ? group.projection->texture.get() : nullptr;
        // A scale of 1 in both directions means that the image fills its texture, so nothing needs
        // changing.
        if (!texture || (texture->uScale >= 1.0f && texture->vScale >= 1.0f)) continue;
        for (int t = 0; t < group.triangleCount(); ++t) {
            uint32_t corners[3];
            group.getTriangle(t, corners);
            for (uint32_t corner : corners) {
                // Neighbouring triangles share corners, and each may be divided only once: with a
                // scale of 0.75, a u of 0.75 becomes 1, and a second division would make it 1.33.
                // Corners past the coordinate list are skipped.
                if (corner >= scaled.size() || scaled[corner]) continue;
                scaled[corner] = true;
                uv[2 * corner] /= texture->uScale;
                uv[2 * corner + 1] /= texture->vScale;
            }
        }
    }
    out.addLine("uv_vectors {", 1);
    out.addLine(std::to_string(mesh.texCoordCount) + ",");
    std::string line;
    for (int i = 0; i < mesh.texCoordCount; ++i) {
        // v is turned over because the image is counted from the opposite edge in POV-Ray, so 0.25
        // becomes 0.75. This comes after the scaling, since it is the image's own height that is
        // mirrored.
        const float pair[] = {uv[size_t(2 * i)], 1.0f - uv[size_t(2 * i + 1)]};
        line += TPovLineWriter::vecText(pair, 2);
        if (i + 1 < mesh.texCoordCount) line += ",";
        if (i + 1 == mesh.texCoordCount || (i + 1) % TPovLineWriter::uvsPerLine == 0) {
            out.addLine(line);
            line.clear();
        }
    }
    out.addCharLine('}', -1);
}

// Writes the object for one reference line, or nothing if it is never visible or its target is not
// exported. Constant and changing properties take the same path: a single value is passed on,
// otherwise null, and the channel id makes the text a lookup.
void TPovRayExporter::writeRefPlacement(const TExportRefState& state)
{
    const TChannels& ids = channelsOf(&state);
    if (state.visibleRuns == 0 || (state.visibleRuns == 1 && state.visibleTrack.entries.front() == 0)) return;
    TLDSubFile* target = state.line->getRefSubFile();
    const std::string ident = identOf(target);
    if (ident.empty()) return;
    // The opening line and the closing one at the end both depend on this flag, so that each #if
    // gets its #end.
    const bool conditional = ids[slVisible] >= 0;
    out.addLine(conditional ? "#if (" + boolStateExpr(true, ids[slVisible]) + ") object {" : "object {", 1);
    const void* colour = singleColour(state.colours);
    if (isTextured(target)) {
        // An inherited colour has no code known here, so 16 is passed. A changing colour passes a
        // lookup of the numeric code, not of the material, because the macro expects a number.
        const bool inherited = state.colours.count() == 0 ||
                               (colour && isInheritedColour(static_cast<const TLDrawColor*>(colour)));
        out.addLine(ident + (inherited ? std::string("(16)") + textureOf16Comment
                                       : "(" + materialStateExpr(colour, ids[slCode], true) + ")"));
    } else {
        out.addLine(ident);
    }
    if (state.placements.count() > 0) {
        const TMatrix* matrix = state.placements.count() == 1 ? &state.placements.values.front() : nullptr;
        out.addLine("matrix " + matrixStateExpr(matrix, ids[slPlacement]));
    }
    // POV-Ray applies modifiers in the order written, so a material placed after the matrix is not
    // transformed with the object. It reaches only the parts that have no texture of their own.
    if (hasMaterial(state.colours)) out.addLine("material {" + materialStateExpr(colour, ids[slMaterial], false) + "}");
    out.addLine(conditional ? "} #end" : "}", -1);
}

// The generated mesh belongs to this one line, so it is written in place without a name. It has no
// placement to apply, and an object is wrapped around it only when there is a material to add.
void TPovRayExporter::writeGenMeshPlacement(const TExportGenMeshState& state)
{
    const TChannels& ids = channelsOf(&state);
    if (!state.mesh || state.visibleRuns == 0 || (state.visibleRuns == 1 && state.visibleTrack.entries.front() == 0)) {
        return;
    }
    // Without a channel the record has passed the test above and is visible in all frames, so the
    // #if is left out.
    const bool conditional = ids[slVisible] >= 0;
    if (conditional) out.addLine("#if (" + boolStateExpr(true, ids[slVisible]) + ") ", 1);
    const bool material = hasMaterial(state.colours);
    if (material) out.addLine("object {", 1);
    writeMesh(*state.mesh, "", false);
    if (material) {
        out.addLine("material {" + materialStateExpr(singleColour(state.colours), ids[slMaterial], false) + "}");
        out.addCharLine('}', -1);
    }
    if (conditional) out.addLine("#end", -1);
}

// One line places its target many times here. All copies share the line's visibility and colour,
// so a single #if encloses them all and each repeats the same material text. The matrices do not
// change with the frame and are written as constants.
void TPovRayExporter::writeSkinRefsPlacement(const TExportGenMeshState& state)
{
    const TChannels& ids = channelsOf(&state);
    if (state.visibleRuns == 0 || (state.visibleRuns == 1 && state.visibleTrack.entries.front() == 0)) return;
    const std::string ident = identOf(state.line->getRefSubFile());
    const bool conditional = ids[slVisible] >= 0;
    if (conditional) out.addLine("#if (" + boolStateExpr(true, ids[slVisible]) + ") ", 1);
    const bool material = hasMaterial(state.colours);
    for (const TMatrix& placement : state.placements) {
        out.addLine("object {", 1);
        out.addLine(ident);
        out.addLine("matrix " + TPovLineWriter::matrixText(placement));
        if (material) out.addLine("material {" + materialStateExpr(singleColour(state.colours), ids[slMaterial], false) + "}");
        out.addCharLine('}', -1);
    }
    if (conditional) out.addLine("#end", -1);
}

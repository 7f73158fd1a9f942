// The glTF document: its top-level members in the order a reader meets them,
// the ".bin" file behind its buffer, and the files of one run written whole
// or not at all.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/program_version.h"
#include "base/quat.h"
#include "base/text_helpers.h"
#include "export/export_feedback.h"
#include "export/export_source.h"
#include "export/gltf_export_options.h"
#include "export/gltf_exporter.h"
#include "export/gltf_template_values.h"

namespace {

namespace fs = std::filesystem;

// Turns the collected nodes, meshes, materials and buffer chunks into glTF JSON and puts the
// resulting files on disk. writeDocument fills the shared writer with the members that describe
// the scene; writeFiles then adds accessors, buffer views and the buffer, closes the root object
// and writes the buffer file, the text file and the images in that order. Objects refer to one
// another by their position in an array, so the arrays must be written in the order in which the
// numbers were handed out. Finished files are noted in writtenFiles, which lets a stopped run
// delete them.
const char* const glTfVersion = "2.0";
const char* const glTfWriteError = "Could not create or write \"%s\"";
const char* const textureNotice =
    "The export contains textures, they will need postprocessing.\nThis is needed because glTF's doesn't support "
    "blending a background color with the texture.";
constexpr int glTfFloatComponent = 5126;
constexpr int glTfIndexComponent = 5125;
constexpr int glTfVertexTarget = 34962;
constexpr int glTfIndexTarget = 34963;
constexpr int glTfMatrixValues = 16;
// The translation sits in elements 12 to 14 of the sixteen, which is where glTF's column-major
// matrix has it too.
constexpr int glTfTranslationAt = 12;
constexpr int glTfQuatComponents = 4;
constexpr int glTfVec3Components = 3;
constexpr int glTfVec2Components = 2;

TWideString glTfText(const char* value) { return TWideString(value); }
// addKeyValue is also given ready-made JSON such as the arrays of glTfExactFloats, so a string
// value has to be quoted before it is passed on.
TWideString glTfQuoted(const char* value) { return TJsonWriter::quoted(TWideString(value)); }

const char* glTfAccessorType(int components)
{
    switch (components) {
    case 1: return "SCALAR";
    case glTfVec2Components: return "VEC2";
    case glTfVec3Components: return "VEC3";
    default: return "VEC4";
    }
}

// Accessor bounds must equal the buffer's floats exactly: each is written
// in the shortest form that reads back as the same float, whatever the
// locale.
TWideString glTfExactFloats(const float* values, int count)
{
    // The values 0.5 and -1 come out as "[0.5, -1]".
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        // The shortest form of a float, for instance -1.1754944e-38, takes far fewer than 32
        // characters, so to_chars does not run out of room.
        char number[32];
        const auto written = std::to_chars(number, number + sizeof number, values[i]);
        if (i > 0) text += ", ";
        // to_chars adds no terminating zero; the end of the number is known only from written.ptr.
        text.append(number, written.ptr);
    }
    return TWideString(text + "]", false);
}

}  // namespace

// Swaps the last extension only: "car.v2.gltf" with ".bin" gives "car.v2.bin" in the same folder.
std::string TGlTfExporter::outputFile(const char* extension) const
{
    return fs::path(outputPath).replace_extension(extension).string();
}

std::string TGlTfExporter::expandedBaseName() const { return fs::path(outputPath).stem().string(); }

// glTF refuses empty top-level arrays: a member with nothing to hold (no
// textures, no cameras, a model without faces) is left out.
void TGlTfExporter::writeDocument()
{
    writeAsset();
    if (includesCameras()) writeCameras();
    writeExtensions();
    writeScene();
    writeNodes();
    writeImages();
    // Has to come before writeTextures, which looks up its sampler numbers in the list that this
    // call fills.
    writeSamplers();
    writeTextures();
    writeMaterials();
    writeMeshes();
    // The channels written here come from buildAnimation, which must have run by now; their
    // accessors follow later, in writeFiles.
    if (animated) writeAnimations();
}

void TGlTfExporter::writeAsset()
{
    writer.openKey(glTfText("asset"), L'{');
    writer.addKeyValue(glTfText("generator"), glTfQuoted(vornik::programTitle().c_str()));
    writer.addKeyValue(glTfText("version"), glTfQuoted(glTfVersion));
    TWideStringList credits;
    collectCredits(credits, true);
    if (credits.count() > 0) {
        // glTF reserves "extras" for application data, so a reader that does not know the credits
        // can pass over them.
        writer.openKey(glTfText("extras"), L'{');
        writer.openKey(glTfText("LDrawSourceCredits"), L'[');
        for (int i = 0; i < credits.count(); ++i) {
            writer.nextItem();
            writer.addLine(TJsonWriter::quoted(credits[i]));
        }
        writer.close(L']');
        writer.close(L'}');
    }
    writer.close(L'}');
}

void TGlTfExporter::writeScene()
{
    writer.addKeyInt(glTfText("scene"), 0);
    writer.openKey(glTfText("scenes"), L'[');
    writer.open(L'{');
    writer.addKeyValue(glTfText("name"), glTfQuoted("Scene"));
    writer.openKey(glTfText("nodes"), L'[');
    writer.nextItem();
    // The scene names one root; other nodes are reached through "children". Without a recorded
    // root, node 0 takes its place.
    writer.addLine(TWideString(rootNode >= 0 ? rootNode : 0));
    writer.close(L']');
    writer.close(L'}');
    writer.close(L']');
}

// A node's position in this array is its number in "children", in the scene and in the animation
// targets, so the list must not be reordered or filtered here.
void TGlTfExporter::writeNodes()
{
    writer.openKey(glTfText("nodes"), L'[');
    for (const TGlTfNode& node : nodes) writeNode(node);
    writer.close(L']');
}

void TGlTfExporter::writeNode(const TGlTfNode& node)
{
    writer.open(L'{');
    writer.addKeyValue(glTfText("name"), TJsonWriter::quoted(node.name));
    // Zero is a valid index in glTF, so a negative number stands for "none" here and for the
    // camera and light below.
    if (node.mesh >= 0) writer.addKeyInt(glTfText("mesh"), node.mesh);
    if (node.camera >= 0) writer.addKeyInt(glTfText("camera"), node.camera);
    // glTF does not let an animation target a node that has a matrix. Such a node needs separate
    // rotation and translation, and buildAnimation gives keys to cameras and lights only where
    // this flag is set.
    if (node.useTRS) {
        TQuat rotation;
        rotation.setFromMatrixNorm(node.matrix);
        const double quat[glTfQuatComponents] = {rotation.x, rotation.y, rotation.z, rotation.w};
        writer.addKeyDoubles(glTfText("rotation"), quat, glTfQuatComponents);
        writer.addKeyDoubles(glTfText("translation"), node.matrix.m + glTfTranslationAt, glTfVec3Components);
        const double* s = node.seamScale;
        // Three zeros mean that no scale was set; the member is then left out and glTF's default
        // of 1, 1, 1 applies. One non-zero component is enough to write all three.
        if (s[0] != 0.0 || s[1] != 0.0 || s[2] != 0.0) writer.addKeyDoubles(glTfText("scale"), s, glTfVec3Components);
    } else {
        writer.addKeyDoubles(glTfText("matrix"), node.matrix.m, glTfMatrixValues);
    }
    if (node.light >= 0) {
        writer.openKey(glTfText("extensions"), L'{');
        writer.openKey(glTfText("KHR_lights_punctual"), L'{');
        writer.addKeyInt(glTfText("light"), node.light);
        writer.close(L'}');
        writer.close(L'}');
    }
    if (!node.children.empty()) {
        writer.openKey(glTfText("children"), L'[');
        for (int child : node.children) {
            writer.nextItem();
            writer.addLine(TWideString(child));
        }
        writer.close(L']');
    }
    writer.close(L'}');
}

void TGlTfExporter::writeMeshes()
{
    if (meshes.empty()) return;
    writer.openKey(glTfText("meshes"), L'[');
    for (const TGlTfMesh& mesh : meshes) {
        writer.open(L'{');
        writer.addKeyValue(glTfText("name"), TJsonWriter::quoted(mesh.name));
        writer.openKey(glTfText("primitives"), L'[');
        for (size_t p = 0; p < mesh.primitiveMaterials.size(); ++p) {
            const TGlTfMaterial& material = materials[mesh.primitiveMaterials[p]];
            writer.open(L'{');
            writer.openKey(glTfText("attributes"), L'{');
            writer.addKeyInt(glTfText("POSITION"), mesh.positionAccessor);
            writer.addKeyInt(glTfText("NORMAL"), mesh.normalAccessor);
            // The attribute needs both a texture that is among the exported ones and coordinates
            // in the mesh; either may be absent without the other.
            if (textureIndex(material.texture) >= 0 && mesh.texCoordAccessor >= 0)
                writer.addKeyInt(glTfText("TEXCOORD_0"), mesh.texCoordAccessor);
            writer.close(L'}');
            // Index accessors of a geometry are numbered consecutively, one per primitive: with a
            // first accessor of 3, the third primitive (p = 2) uses 5. Positions and normals are
            // shared by all primitives of the mesh.
            writer.addKeyInt(glTfText("indices"), mesh.firstIndexAccessor + static_cast<int>(p));
            writer.addKeyInt(glTfText("material"), mesh.primitiveMaterials[p]);
            writer.close(L'}');
        }
        writer.close(L']');
        writer.close(L'}');
    }
    writer.close(L']');
}

void TGlTfExporter::writeAccessors()
{
    if (chunks.empty()) return;
    writer.openKey(glTfText("accessors"), L'[');
    // An accessor's number is its place in this array. Geometry takes the first numbers and
    // addNodeKeys continues the same count, so all meshes must be added before the animation is
    // built, and these two loops must keep their order.
    for (size_t i = 0; i < chunks.size(); ++i) writeGeometryAccessors(chunks[i], static_cast<int>(i));
    for (const TGlTfChannel& channel : channels) writeChannelAccessors(channel);
    writer.close(L']');
}

void TGlTfExporter::writeGeometryAccessors(const TGlTfBufferChunk& chunk, int chunkIndex)
{
    // The index chunk is one buffer view with one accessor per primitive, told apart by byte
    // offset and count.
    if (chunk.kind == TGlTfBufferChunk::ckIndices) {
        for (int p = 0; p < chunk.accessorCount; ++p) {
            unsigned low = 0, high = 0;
            chunk.getIndexMinMax(p, low, high);
            writer.open(L'{');
            writer.addKeyInt(glTfText("bufferView"), chunkIndex);
            writer.addKeyInt(glTfText("byteOffset"), chunk.primitiveOffsets[static_cast<size_t>(p)]);
            writer.addKeyInt(glTfText("componentType"), glTfIndexComponent);
            writer.addKeyInt(glTfText("count"), chunk.primitiveCounts[static_cast<size_t>(p)]);
            writer.addKeyUInts(glTfText("min"), &low, 1);
            writer.addKeyUInts(glTfText("max"), &high, 1);
            writer.addKeyValue(glTfText("type"), glTfQuoted(glTfAccessorType(1)));
            writer.close(L'}');
        }
        return;
    }
    // Relies on the order of the kinds: those after ckIndices hold animation keys, and
    // writeChannelAccessors describes them channel by channel.
    if (chunk.kind > TGlTfBufferChunk::ckIndices) return;
    const int components = chunk.kind == TGlTfBufferChunk::ckTexCoords ? glTfVec2Components : glTfVec3Components;
    // Room for three components; texture coordinates use two, and only that many are written.
    float low[glTfVec3Components], high[glTfVec3Components];
    chunk.getMinMax(components, 0, 0, low, high);
    writer.open(L'{');
    writer.addKeyInt(glTfText("bufferView"), chunkIndex);
    writer.addKeyInt(glTfText("componentType"), glTfFloatComponent);
    writer.addKeyInt(glTfText("count"), chunk.count);
    writer.addKeyValue(glTfText("min"), glTfExactFloats(low, components));
    writer.addKeyValue(glTfText("max"), glTfExactFloats(high, components));
    writer.addKeyValue(glTfText("type"), glTfQuoted(glTfAccessorType(components)));
    writer.close(L'}');
}

// Writes the times accessor first and the values accessor second, matching the input and output
// numbers that addNodeKeys reserved for the channel.
void TGlTfExporter::writeChannelAccessors(const TGlTfChannel& channel)
{
    const TGlTfBufferChunk& times = chunks[static_cast<size_t>(channel.inputView)];
    const TGlTfBufferChunk& values = chunks[static_cast<size_t>(channel.outputView)];
    const int components = channel.path == TGlTfChannel::cpTranslation ? glTfVec3Components : glTfQuatComponents;
    const struct {
        const TGlTfBufferChunk& chunk;
        int view;
        int offset;
        int components;
    } accessors[] = {{times, channel.inputView, channel.inputOffset, 1},
                     {values, channel.outputView, channel.outputOffset, components}};
    for (const auto& accessor : accessors) {
        float low[glTfQuatComponents], high[glTfQuatComponents];
        accessor.chunk.getMinMax(accessor.components, static_cast<unsigned>(accessor.offset), channel.keyCount, low,
                                 high);
        writer.open(L'{');
        writer.addKeyInt(glTfText("bufferView"), accessor.view);
        // All channels share one chunk per kind of key, so the offset and the key count cut out
        // this channel's stretch.
        writer.addKeyInt(glTfText("byteOffset"), accessor.offset);
        writer.addKeyInt(glTfText("componentType"), glTfFloatComponent);
        writer.addKeyInt(glTfText("count"), channel.keyCount);
        writer.addKeyValue(glTfText("min"), glTfExactFloats(low, accessor.components));
        writer.addKeyValue(glTfText("max"), glTfExactFloats(high, accessor.components));
        writer.addKeyValue(glTfText("type"), glTfQuoted(glTfAccessorType(accessor.components)));
        writer.close(L'}');
    }
}

// Writes one view per chunk in the same order, which is why a chunk's index can serve as its
// "bufferView" number elsewhere.
void TGlTfExporter::writeBufferViews()
{
    if (chunks.empty()) return;
    writer.openKey(glTfText("bufferViews"), L'[');
    for (const TGlTfBufferChunk& chunk : chunks) {
        writer.open(L'{');
        writer.addKeyInt(glTfText("buffer"), 0);
        writer.addKeyInt(glTfText("byteOffset"), static_cast<int>(chunk.byteOffset));
        writer.addKeyInt(glTfText("byteLength"), chunk.byteLength);
        // A target tells the reader that the view holds vertices or indices; views with animation
        // keys have none.
        if (chunk.kind <= TGlTfBufferChunk::ckIndices)
            writer.addKeyInt(glTfText("target"), chunk.kind == TGlTfBufferChunk::ckIndices ? glTfIndexTarget : glTfVertexTarget);
        writer.close(L'}');
    }
    writer.close(L']');
}

void TGlTfExporter::writeBuffers()
{
    if (binSize == 0) return;
    writer.openKey(glTfText("buffers"), L'[');
    writer.open(L'{');
    writer.addKeyInt(glTfText("byteLength"), static_cast<int>(binSize));
    // Only the file name is written, so the reference is relative to the .gltf file and the two
    // can be moved together.
    writer.addKeyValue(glTfText("uri"),
                       TJsonWriter::quoted(TWideString(fs::path(outputFile(".bin")).filename().string(), true)));
    writer.close(L'}');
    writer.close(L']');
}

bool TGlTfExporter::writeBinFile()
{
    // With no buffer data there is no file, and that counts as success; writeBuffers leaves out
    // its member on the same condition.
    if (binSize == 0) return true;
    const std::string path = outputFile(".bin");
    const bool written = writeThroughTemporary(path, true, glTfWriteError,
                                               [this](const std::string& temporary) {
        FILE* out = std::fopen(temporary.c_str(), "wb");
        if (!out) return false;
        bool whole = true;
        // The chunks go out back to back without padding, so each chunk's byteOffset must equal
        // the summed lengths of those before it.
        for (const TGlTfBufferChunk& chunk : chunks) {
            const size_t length = static_cast<size_t>(chunk.byteLength);
            whole = whole && std::fwrite(chunk.bytes(), 1, length, out) == length;
        }
        // The close stands first so that it also happens after a failed write. Buffered data may
        // reach the disk only now, so its result counts as well.
        return std::fclose(out) == 0 && whole;
    });
    if (written) writtenFiles.push_back(path);
    return written;
}

void TGlTfExporter::removeWritten()
{
    // With an error code, remove does not throw on a file it cannot delete, and the loop goes on
    // to the rest.
    std::error_code error;
    for (const std::string& path : writtenFiles) fs::remove(path, error);
    writtenFiles.clear();
}

bool TGlTfExporter::writeFiles(bool& cancelled)
{
    writtenFiles.clear();
    // Whatever stops the run part way (the user, a declined question, a
    // write that failed) takes this run's files away again: the export is
    // there whole or not at all.
    const auto stopped = [&](bool ok) {
        removeWritten();
        // A cancelled run returns true with the flag set; false is kept for a failure that has its
        // message in errorText.
        if (ok) cancelled = true;
        return ok;
    };
    if (step(TWideString("Writing buffer file."))) return stopped(true);
    writeAccessors();
    writeBufferViews();
    writeBuffers();
    writer.close(L'}');
    // Checked before the first file is written, so there is nothing to take away and a plain
    // return is enough.
    if (!writer.fault().isEmpty()) {
        errorText = TWideString("The glTF document could not be written: ") + writer.fault();
        return false;
    }
    // A failed write that left no message is taken as the user declining to overwrite and counts
    // as a cancel. This holds only if errorText was empty when the run began.
    if (!writeBinFile()) return stopped(errorText.isEmpty());
    if (step(TWideString("Writing glTF file."))) return stopped(true);
    if (!writeTextFile(writer, outputPath, true)) return stopped(errorText.isEmpty());
    writtenFiles.push_back(outputPath);
    if (step(TWideString("Writing images files."))) return stopped(true);
    if (!writeImageFiles()) return stopped(errorText.isEmpty());
    // The last chance to cancel: the images are already on disk, and stopping here still removes
    // every file of the run.
    if (step(TWideString())) return stopped(true);
    // Emptying the list is what makes the files permanent, since removeWritten deletes whatever it
    // still names.
    writtenFiles.clear();
    if (!samplerTextures.empty() && feedback) feedback->showMessage(TWideString(textureNotice));
    return true;
}

bool TGlTfExporter::writeImageFiles()
{
    const std::string baseName = expandedBaseName();
    for (size_t i = 0; i < textures.size(); ++i) {
        const std::string path =
            (fs::path(destinationFolder()) / textureImageName(baseName, static_cast<int>(i))).string();
        const void* texture = textures[i];
        const bool written = writeThroughTemporary(path, glTfOptions.askOverwrite, glTfWriteError,
                                                   [&](const std::string& temporary) {
            return source && source->writeTextureImage(texture, temporary, errorText);
        });
        // Images finished earlier in the loop stay listed in writtenFiles, and the caller removes
        // them.
        if (!written) return false;
        writtenFiles.push_back(path);
    }
    return true;
}

// The glTF meshes: one per part and colour, their buffer chunks shared by
// every colour of the part, and their primitives' materials.
#include <algorithm>

#include "export/gltf_exporter.h"
#include "export/gltf_template_set.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "ldraw/documents/tex_map_projection.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

// Codes 16 and 24 (bit 3 aside): the mesh's own colour.
constexpr unsigned glTfMeshColourMask = ~8u;
constexpr unsigned glTfMeshColourCode = 16;

// Edge groups do not count, and neither does a face group without indices: at least one face group
// must have something to draw.
bool hasFaces(const TRenderData& geometry)
{
    if (geometry.vertexCount <= 0) return false;
    for (int i = 0; i < geometry.groupCount(); ++i) {
        const TRenderGroup* group = geometry.group(i);
        if (group->isFace() && group->indexCount > 0) return true;
    }
    return false;
}

// The record of a group's own colour: the library's for a colour the mesh
// build left unresolved.
TLDrawColor* groupColour(const TRenderGroup& group, TLDrawColor* meshColour)
{
    // 24 is 16 plus 8, so clearing the bit worth 8 makes both codes compare equal to 16.
    if ((static_cast<unsigned>(group.colour.code) & glTfMeshColourMask) == glTfMeshColourCode) return meshColour;
    if (group.colour.color) return group.colour.color;
    TLDrawColor* known = libMan ? libMan->getColor(group.colour.code, true) : nullptr;
    return known ? known : meshColour;
}

}  // namespace

// Uses the part's own render data as the key, so repeated uses of a part in one colour share a
// mesh. Returns -1 when there is nothing to draw.
int TGlTfExporter::getPartMesh(TLDSubFile* part, TLDrawColor* colour)
{
    if (!part) return -1;
    return getMesh(part->renderData.get(), colour, getRefNameOf(part, nullptr));
}

int TGlTfExporter::getMesh(TRenderData* geometry, TLDrawColor* colour, const TWideString& baseName)
{
    // A mesh without faces (edges only) would be a mesh without primitives,
    // which glTF does not allow: its nodes stay empty.
    if (!geometry || !hasFaces(*geometry)) return -1;
    // Without a colour the library's inherited one is used; if there is no library either, no mesh
    // is made.
    if (!colour && libMan) colour = libMan->getInheritedColor();
    if (!colour) return -1;
    for (size_t i = 0; i < meshes.size(); ++i) {
        // Both halves of the key are compared by address, so two separate colour records give two
        // meshes even if their contents are equal.
        if (meshes[i].geometry == geometry && meshes[i].color == colour) return static_cast<int>(i);
    }
    TGlTfMesh mesh;
    mesh.name = baseName + TWideString("-") + (colour ? colour->name : TWideString());
    mesh.geometry = geometry;
    mesh.color = colour;
    // Must run before the mesh is moved into the list, because it fills in the accessor numbers
    // and materials.
    addMeshChunks(geometry, mesh);
    meshes.push_back(std::move(mesh));
    return static_cast<int>(meshes.size()) - 1;
}

// Use the returned reference at once: adding another chunk may move the stored ones.
TGlTfBufferChunk& TGlTfExporter::addChunk()
{
    chunks.emplace_back();
    return chunks.back();
}

void TGlTfExporter::addMeshChunks(TRenderData* geometry, TGlTfMesh& mesh)
{
    auto first = std::find_if(chunks.begin(), chunks.end(),
                              [geometry](const TGlTfBufferChunk& chunk) { return chunk.geometry == geometry; });
    if (first == chunks.end()) {
        // The place is kept as an index because the additions below can invalidate iterators;
        // first is rebuilt from it afterwards.
        const size_t at = chunks.size();
        // binSize and accessorCount pass through these calls in turn, so their order settles where
        // the data lies and how the accessors are numbered.
        addChunk().initGeometry(geometry, TGlTfBufferChunk::ckPositions, binSize, accessorCount);
        addChunk().initGeometry(geometry, TGlTfBufferChunk::ckNormals, binSize, accessorCount);
        if (geometry->texCoordCount > 0)
            addChunk().initGeometry(geometry, TGlTfBufferChunk::ckTexCoords, binSize, accessorCount);
        addChunk().initGeometry(geometry, TGlTfBufferChunk::ckIndices, binSize, accessorCount);
        first = chunks.begin() + static_cast<std::ptrdiff_t>(at);
    }
    // The chunks of one geometry stand next to each other, so the walk ends at the first foreign
    // one. Nothing may be inserted between them.
    for (auto chunk = first; chunk != chunks.end() && chunk->geometry == geometry; ++chunk) {
        switch (chunk->kind) {
        case TGlTfBufferChunk::ckPositions: mesh.positionAccessor = chunk->firstAccessor; break;
        case TGlTfBufferChunk::ckNormals: mesh.normalAccessor = chunk->firstAccessor; break;
        case TGlTfBufferChunk::ckTexCoords: mesh.texCoordAccessor = chunk->firstAccessor; break;
        default: mesh.firstIndexAccessor = chunk->firstAccessor; break;
        }
    }
    // Adds one material index per face group, in group order; writeMeshes pairs entry p with index
    // accessor p. A second colour of the part reuses the chunks but gets its own list.
    for (int i = 0; i < geometry->groupCount(); ++i) {
        const TRenderGroup* group = geometry->group(i);
        if (!group->isFace()) continue;
        const TGLTexture* texture = group->projection ? group->projection->texture.get() : nullptr;
        mesh.primitiveMaterials.push_back(
            materials.add(groupColour(*group, mesh.color), texture, templates->overrides()));
    }
}

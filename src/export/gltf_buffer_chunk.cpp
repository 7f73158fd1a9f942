/*
 * Packs one kind of mesh data or animation keys into a byte range of the binary file and answers
 * bounds queries over it. The init methods note the caller's running byte offset as the chunk's
 * own and move it past the chunk, so the order of calls is the order of the ranges. The bytes
 * either stay in the mesh, behind a plain pointer, or live in the chunk's own vector; readers go
 * through bytes(), which prefers the vector unless it is empty.
 */
#include "export/gltf_buffer_chunk.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"

namespace {

constexpr int chunkVec3Bytes = 12;
constexpr int chunkVec2Bytes = 8;
constexpr int chunkIndexBytes = 4;
constexpr int chunkFloatBytes = 4;
constexpr int chunkTexCoordComponents = 2;
constexpr int chunkQuadCorners = 4;

}  // namespace

// Keeps only the pointer, so the mesh and its arrays must outlive the chunk unchanged. The owned
// bytes are cleared because bytes() would otherwise still return them.
void TGlTfBufferChunk::borrow(const void* from, int length)
{
    data = static_cast<const unsigned char*>(from);
    owned.clear();
    byteLength = length;
}

template <class T>
void TGlTfBufferChunk::own(std::vector<T> values)
{
    owned.resize(values.size() * sizeof(T));
    if (!values.empty()) std::memcpy(owned.data(), values.data(), owned.size());
    // No pointer into the owned bytes is kept: bytes() asks the vector each time, so a chunk can
    // be copied or moved as the list holding it grows.
    data = nullptr;
    byteLength = static_cast<int>(owned.size());
}

void TGlTfBufferChunk::initGeometry(TRenderData* mesh, TKind chunkKind, unsigned& binSize, int& accessors)
{
    geometry = mesh;
    kind = chunkKind;
    byteOffset = binSize;
    firstAccessor = accessors;
    accessorCount = 1;
    switch (chunkKind) {
    case ckPositions:
        count = mesh->vertexCount;
        borrow(mesh->positions.items, count * chunkVec3Bytes);
        break;
    case ckNormals:
        count = mesh->vertexCount;
        borrow(mesh->normals.items, count * chunkVec3Bytes);
        break;
    case ckTexCoords: {
        // Every attribute of a primitive covers every vertex: the untextured
        // vertices after the textured ones get (0, 0).
        count = mesh->vertexCount;
        if (mesh->texCoordCount >= count) {
            borrow(mesh->texCoords.items, count * chunkVec2Bytes);
            break;
        }
        // With 10 vertices and 6 texture coordinates, 20 floats are made, the first 12 are copied
        // and the last 8 stay zero.
        std::vector<float> uv(static_cast<size_t>(count) * chunkTexCoordComponents, 0.0f);
        std::copy(mesh->texCoords.items, mesh->texCoords.items + mesh->texCoordCount * chunkTexCoordComponents, uv.begin());
        own(std::move(uv));
        break;
    }
    default:
        initIndices(*mesh);
        // One accessor per face group, all sharing this chunk's bytes.
        accessorCount = static_cast<int>(primitiveCounts.size());
        break;
    }
    // Every length is a multiple of 4 bytes, so an offset that starts at 0 stays aligned for
    // floats and 32-bit indices.
    binSize += static_cast<unsigned>(byteLength);
    accessors += accessorCount;
}

void TGlTfBufferChunk::initIndices(const TRenderData& mesh)
{
    kind = ckIndices;
    bool quads = false;
    // A single quad group makes the whole index array be rebuilt, triangle groups included, since
    // a chunk has one source of bytes.
    for (int i = 0; i < mesh.groupCount(); ++i) quads = quads || mesh.group(i)->kind == rgQuads;
    if (!quads) {
        for (int i = 0; i < mesh.groupCount(); ++i) {
            const TRenderGroup* group = mesh.group(i);
            if (!group->isFace()) continue;
            primitiveOffsets.push_back(static_cast<int>(group->firstIndex) * chunkIndexBytes);
            primitiveCounts.push_back(static_cast<int>(group->indexCount));
        }
        count = mesh.faceIndices.count;
        borrow(mesh.faceIndices.items, count * chunkIndexBytes);
        return;
    }
    // Each quad a, b, c, d becomes the triangles a, b, c and c, d, a.
    std::vector<uint32_t> indices;
    for (int i = 0; i < mesh.groupCount(); ++i) {
        const TRenderGroup* group = mesh.group(i);
        if (!group->isFace()) continue;
        primitiveOffsets.push_back(static_cast<int>(indices.size()) * chunkIndexBytes);
        const uint32_t* first = mesh.faceIndices.items + group->firstIndex;
        if (group->kind == rgTriangles) {
            indices.insert(indices.end(), first, first + group->indexCount);
        } else {
            // Steps over whole quads: 8 indices give 12, and a remainder of fewer than four is
            // dropped.
            for (uint32_t q = 0; q + chunkQuadCorners <= group->indexCount; q += chunkQuadCorners) {
                const uint32_t* c = first + q;
                indices.insert(indices.end(), {c[0], c[1], c[2], c[2], c[3], c[0]});
            }
        }
        // The group's share is what was added since its offset: after 6 earlier indices the offset
        // is 24 bytes, and two quads bring the size to 18, so 18 - 24 / 4 = 12.
        primitiveCounts.push_back(static_cast<int>(indices.size()) - primitiveOffsets.back() / chunkIndexBytes);
    }
    count = static_cast<int>(indices.size());
    own(std::move(indices));
}

void TGlTfBufferChunk::initKeys(const std::vector<float>& keys, TKind chunkKind, int components, unsigned& binSize)
{
    kind = chunkKind;
    byteOffset = binSize;
    accessorCount = 0;
    // Counts elements, not floats: 12 floats of 4 components are 3 keys. The component count must
    // not be zero.
    count = static_cast<int>(keys.size()) / components;
    own(keys);
    binSize += static_cast<unsigned>(byteLength);
}

void TGlTfBufferChunk::getMinMax(int components, unsigned offset, int elements, float* low, float* high) const
{
    std::fill(low, low + components, std::numeric_limits<float>::max());
    // lowest() is the most negative float; min() would be the smallest positive one and hide
    // negative maxima.
    std::fill(high, high + components, std::numeric_limits<float>::lowest());
    // Caps the request at the chunk's end: 1200 bytes from offset 240 with 3 components leave 960
    // / 12 = 80 elements.
    const int available = (byteLength - static_cast<int>(offset)) / (components * chunkFloatBytes);
    const int n = elements <= 0 ? available : std::min(elements, available);
    const unsigned char* start = bytes() + offset;
    for (int e = 0; e < n; ++e) {
        for (int c = 0; c < components; ++c) {
            float value;
            std::memcpy(&value, start + (e * components + c) * chunkFloatBytes, chunkFloatBytes);
            low[c] = std::min(low[c], value);
            high[c] = std::max(high[c], value);
        }
    }
    // Without elements the bounds become zero instead of the extreme start values.
    if (n > 0) return;
    std::fill(low, low + components, 0.0f);
    std::fill(high, high + components, 0.0f);
}

void TGlTfBufferChunk::getIndexMinMax(int primitive, unsigned& low, unsigned& high) const
{
    low = std::numeric_limits<unsigned>::max();
    high = 0;
    const size_t at = static_cast<size_t>(primitive);
    const unsigned char* start = bytes() + primitiveOffsets[at];
    for (int i = 0; i < primitiveCounts[at]; ++i) {
        uint32_t index;
        std::memcpy(&index, start + i * chunkIndexBytes, chunkIndexBytes);
        low = std::min(low, index);
        high = std::max(high, index);
    }
    // An empty primitive reports 0 to 0; high is already 0.
    if (primitiveCounts[at] == 0) low = 0;
}

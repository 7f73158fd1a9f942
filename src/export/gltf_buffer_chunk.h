#pragma once
// TGlTfBufferChunk: one contiguous piece of the ".bin" file, written as one
// buffer view: a mesh's positions, normals, texture coordinates or indices,
// or an animation's key times, translations or rotations. Geometry is
// borrowed from the mesh where its layout is already glTF's; only quads
// (turned into triangles) and texture coordinates that do not cover every
// vertex make a copy.
#include <cstdint>
#include <vector>

class TRenderData;

class TGlTfBufferChunk {
public:
    enum TKind : int {
        ckPositions = 0, ckNormals = 1, ckTexCoords = 2, ckIndices = 3, ckTimes = 4, ckTranslations = 5,
        ckRotations = 6
    };

    // The chunk of the mesh data of the kind (positions to indices) at the
    // running byte offset and accessor number, both advanced past it.
    void initGeometry(TRenderData* mesh, TKind chunkKind, unsigned& binSize, int& accessorCount);
    // A copy of animation keys of components floats each.
    void initKeys(const std::vector<float>& keys, TKind chunkKind, int components, unsigned& binSize);

    // Per-component bounds of count elements of components floats from the
    // byte offset (count <= 0: to the end of the chunk).
    void getMinMax(int components, unsigned offset, int count, float* low, float* high) const;
    // The smallest and largest index of a primitive of an index chunk.
    void getIndexMinMax(int primitive, unsigned& low, unsigned& high) const;

    const unsigned char* bytes() const { return owned.empty() ? data : owned.data(); }

    TRenderData* geometry = nullptr;
    TKind kind = ckPositions;
    unsigned byteOffset = 0;
    int byteLength = 0;
    int count = 0;
    int firstAccessor = 0;
    int accessorCount = 0;
    std::vector<int> primitiveOffsets;   // index chunks: byte offset of each primitive
    std::vector<int> primitiveCounts;    // index chunks: indices of each primitive

private:
    void initIndices(const TRenderData& mesh);
    void borrow(const void* from, int length);
    template <class T>
    void own(std::vector<T> values);

    const unsigned char* data = nullptr;
    std::vector<unsigned char> owned;
};

#pragma once
// TRenderData: the render mesh of a sub-file, built by render preparation on a
// worker and drawn by the views.
class TLDSubFile;

class TRenderData {
public:
    TRenderData(TLDSubFile* owner, int kind) : owner(owner), kind(kind) {}
    TRenderData(const TRenderData&) = delete;
    TRenderData& operator=(const TRenderData&) = delete;
    ~TRenderData();

    // Empties bounds, groups and buffers.
    void clear(TLDSubFile* newOwner);
    // Deletes the main vertex and index buffer objects.
    void releaseBuffers();
    // Deletes every GL buffer object of the mesh.
    void releaseAllBuffers();

    TLDSubFile* owner;
    int kind;
    int vertexCount = 0;
    int triangleCount = 0;
    int quadCount = 0;
    bool buffersUploaded = false;
};

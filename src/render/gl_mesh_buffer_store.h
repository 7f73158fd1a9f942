#pragma once
// TGLMeshBufferStore: the render meshes' buffer objects in OpenGL, the store
// the meshes upload into once it is installed.
#include "ldraw/documents/mesh_buffer_store.h"

class TGLMeshBufferStore final : public TMeshBufferStore {
public:
    // Installs the process's one store (again when called again).
    static void installForProcess();

    // Buffers are used when the render manager found them available, the
    // user's setting asks for them and GLEW has their entry points.
    bool buffersInUse() const override;
    uint32_t makeBuffer(bool indexes, const void* data, size_t bytes) override;
    void deleteBuffer(uint32_t name) override;
};

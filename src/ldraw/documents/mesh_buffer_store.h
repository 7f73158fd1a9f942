#pragma once
// TMeshBufferStore: where a render mesh's arrays go on the graphics card. A
// mesh is model data: the workers that prepare sub-files build it without a
// GL call, and picking, region tests, bounds and the exporters read its client
// arrays. Only copying those arrays into GL buffer objects and deleting the
// buffers again is OpenGL work; the rendering core implements these few calls
// and installs its store at start-up. The calls come once per mesh upload or
// release, never per primitive. While no store is installed no buffers are
// made, and the passes draw from the client arrays.
#include <cstddef>
#include <cstdint>

class TMeshBufferStore {
public:
    TMeshBufferStore() = default;
    TMeshBufferStore(const TMeshBufferStore&) = delete;
    TMeshBufferStore& operator=(const TMeshBufferStore&) = delete;
    virtual ~TMeshBufferStore() = default;

    // The installed store; null while there is none.
    static TMeshBufferStore* installed();
    // The rendering core installs its store, which outlives every mesh (null:
    // none). The one slot of the process is how the meshes, below the
    // rendering core, reach it.
    static void install(TMeshBufferStore* store);

    // Whether meshes are drawn from buffer objects (else from their client arrays).
    virtual bool buffersInUse() const = 0;
    // A static buffer holding the bytes, of vertex data or (indexes set) of
    // indexes; 0 when it could not be made. GUI thread, context current.
    virtual uint32_t makeBuffer(bool indexes, const void* data, size_t bytes) = 0;
    // Deletes the buffer (a name of 0 is none). GUI thread, context current.
    virtual void deleteBuffer(uint32_t name) = 0;
};

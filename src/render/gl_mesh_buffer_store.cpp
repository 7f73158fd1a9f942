#include "render/gl_mesh_buffer_store.h"

#include <GL/glew.h>

#include "render/render_manager.h"

void TGLMeshBufferStore::installForProcess()
{
    // Stateless: it answers through the render manager as it stands at each
    // call, so one store serves every mesh for the whole run.
    static TGLMeshBufferStore store;
    install(&store);
}

bool TGLMeshBufferStore::buffersInUse() const { return renMan && renMan->buffersWanted() && glGenBuffers; }

uint32_t TGLMeshBufferStore::makeBuffer(bool indexes, const void* data, size_t bytes)
{
    const GLenum target = indexes ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    GLuint name = 0;
    glGenBuffers(1, &name);
    if (name == 0) return 0;
    glBindBuffer(target, name);
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
    const bool ok = glGetError() == GL_NO_ERROR;
    glBindBuffer(target, 0);
    if (ok) return name;
    glDeleteBuffers(1, &name);
    return 0;
}

void TGLMeshBufferStore::deleteBuffer(uint32_t name)
{
    if (name != 0 && glDeleteBuffers) glDeleteBuffers(1, &name);
}

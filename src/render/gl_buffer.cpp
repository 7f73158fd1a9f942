/*
 * Creates and fills a GL buffer, leaving no half-made one behind on failure.
 */
#include "render/gl_buffer.h"

#include <GL/glew.h>

bool createGLBuffer(TGLBuffer& buffer, bool index, long byteSize, const void* data, bool unbind)
{
    buffer.target = index ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    buffer.name = 0;
    glGenBuffers(1, &buffer.name);
    if (buffer.name == 0) return false;
    glBindBuffer(buffer.target, buffer.name);
    glBufferData(buffer.target, byteSize, data, GL_STATIC_DRAW);
    // glGetError may hold several flags and gives one per call, so it is read until none is left
    // for later checks to trip over.
    bool failed = false;
    while (glGetError() != GL_NO_ERROR) failed = true;
    if (failed) {
        glBindBuffer(buffer.target, 0);
        glDeleteBuffers(1, &buffer.name);
        buffer.name = 0;
        return false;
    }
    if (unbind) glBindBuffer(buffer.target, 0);
    return true;
}

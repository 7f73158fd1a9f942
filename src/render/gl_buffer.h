#pragma once
// TGLBuffer: a GL buffer object of the mesh code, its name and target.

struct TGLBuffer {
    unsigned name = 0;     // 0 when there is none
    unsigned target = 0;   // GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER
};

// Makes the buffer (an index buffer when index is set) with the data as
// static draw; unbinds it afterwards when asked. Any GL error pending at the
// check counts as a failure: then the buffer is deleted, the name is 0 and
// the answer false. The context must be current and buffers available.
bool createGLBuffer(TGLBuffer& buffer, bool index, long byteSize, const void* data, bool unbind);

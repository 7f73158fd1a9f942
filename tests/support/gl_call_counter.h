#pragma once
// Counts the OpenGL calls the program makes while a counter is active: every
// state query (glGet*, glIsEnabled), buffer binds and indexed draws. The
// GL 1.1 entry points are defined here in front of the GL library's, which
// they call on; the buffer bind is GLEW's pointer, swapped while counting.
// Create the counter after glewInit, with the context current.

namespace vornik::test {

struct TGLCallCounts {
    int stateQueries = 0;   // glGet*, glIsEnabled
    int bufferBinds = 0;    // glBindBuffer
    int drawCalls = 0;      // glDrawElements, glDrawArrays
};

class TGLCallCounter {
public:
    TGLCallCounter();
    ~TGLCallCounter();
    TGLCallCounter(const TGLCallCounter&) = delete;
    TGLCallCounter& operator=(const TGLCallCounter&) = delete;

    // Zeroes the counts.
    void reset();
    TGLCallCounts counts() const;
};

}  // namespace vornik::test

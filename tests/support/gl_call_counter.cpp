/*
 * Keeps one tally of GL calls, which grows only while a counter object lives. Each wrapper counts
 * first and then hands its arguments to the real function, so callers get the same drawing and
 * results as without it. Functions called by name are replaced at link time and find the real one
 * on first use, while glBindBuffer is a pointer that the constructor swaps and the destructor puts
 * back.
 */
#include "support/gl_call_counter.h"

#include <GL/glew.h>
#include <dlfcn.h>

namespace {

// Shared by all counters, so only one may live at a time: the constructor must find GLEW's
// function in glBindBuffer, not countingBindBuffer, which would then call itself.
bool counting = false;
vornik::test::TGLCallCounts tally;
PFNGLBINDBUFFERPROC realBindBuffer = nullptr;

// The GL library's own entry point of the name.
template <class F>
F next(const char* name)
{
    // RTLD_NEXT searches only the objects loaded after this one; an ordinary lookup could return
    // the wrapper itself and recurse without end.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void countQuery()
{
    if (counting) tally.stateQueries++;
}

void GLAPIENTRY countingBindBuffer(GLenum target, GLuint buffer)
{
    if (counting) tally.bufferBinds++;
    realBindBuffer(target, buffer);
}

}  // namespace

// Defined in the test program, these take the place of the GL library's
// functions for every caller linked into it.
extern "C" {

void GLAPIENTRY glGetIntegerv(GLenum name, GLint* data)
{
    countQuery();
    static auto real = next<void(GLAPIENTRY*)(GLenum, GLint*)>("glGetIntegerv");
    real(name, data);
}

void GLAPIENTRY glGetFloatv(GLenum name, GLfloat* data)
{
    countQuery();
    static auto real = next<void(GLAPIENTRY*)(GLenum, GLfloat*)>("glGetFloatv");
    real(name, data);
}

void GLAPIENTRY glGetDoublev(GLenum name, GLdouble* data)
{
    countQuery();
    static auto real = next<void(GLAPIENTRY*)(GLenum, GLdouble*)>("glGetDoublev");
    real(name, data);
}

void GLAPIENTRY glGetBooleanv(GLenum name, GLboolean* data)
{
    countQuery();
    static auto real = next<void(GLAPIENTRY*)(GLenum, GLboolean*)>("glGetBooleanv");
    real(name, data);
}

GLenum GLAPIENTRY glGetError()
{
    countQuery();
    static auto real = next<GLenum(GLAPIENTRY*)()>("glGetError");
    return real();
}

GLboolean GLAPIENTRY glIsEnabled(GLenum cap)
{
    countQuery();
    static auto real = next<GLboolean(GLAPIENTRY*)(GLenum)>("glIsEnabled");
    return real(cap);
}

void GLAPIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    // One call adds one, however many indices it draws.
    if (counting) tally.drawCalls++;
    static auto real = next<void(GLAPIENTRY*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    real(mode, count, type, indices);
}

void GLAPIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    if (counting) tally.drawCalls++;
    static auto real = next<void(GLAPIENTRY*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    real(mode, first, count);
}

}  // extern "C"

namespace vornik::test {

TGLCallCounter::TGLCallCounter()
{
    realBindBuffer = glBindBuffer;
    // The pointer is null when GLEW did not load the function; it is then left alone and
    // bufferBinds stays 0.
    if (realBindBuffer) glBindBuffer = countingBindBuffer;
    reset();
    counting = true;
}

TGLCallCounter::~TGLCallCounter()
{
    counting = false;
    if (realBindBuffer) glBindBuffer = realBindBuffer;
}

void TGLCallCounter::reset() { tally = TGLCallCounts(); }

TGLCallCounts TGLCallCounter::counts() const { return tally; }

}  // namespace vornik::test

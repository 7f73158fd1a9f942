#include "render/gl_context_lock.h"

namespace {

void (*contextMaker)() = nullptr;
thread_local int nesting = 0;

}  // namespace

void setGLContextMaker(void (*makeCurrent)())
{
    contextMaker = makeCurrent;
}

void glContextAcquire()
{
    if (nesting++ == 0 && contextMaker) contextMaker();
}

void glContextRelease()
{
    if (nesting > 0) nesting--;
}

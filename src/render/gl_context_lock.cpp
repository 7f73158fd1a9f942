#include "render/gl_context_lock.h"

#include <GL/glew.h>

#include "render/render_host.h"

namespace {

// A plain counter, not a lock: every GL call happens on the GUI thread.
int holders = 0;

}  // namespace

bool glContextAcquire()
{
    TRenderHost* host = renderHost();
    if (holders != 0 || !host || !host->makeGLCurrent()) return false;
    holders++;
    return true;
}

void glContextRelease(bool token)
{
    if (token && holders > 0) holders--;
}

void glContextEnter()
{
    holders++;
}

void glContextLeave()
{
    if (holders > 0) holders--;
}

int glContextCount()
{
    return holders;
}

bool glCompilingList()
{
    GLint list = 0;
    glGetIntegerv(GL_LIST_INDEX, &list);
    return list != 0;
}

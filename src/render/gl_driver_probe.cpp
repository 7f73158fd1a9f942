/*
 * Answers what the current GL context offers, from GL's own queries and from GLEW's function
 * pointers. A feature group is usable when presentEntryPoints equals entryPointCount for it. For
 * buffers and attribute arrays adoptARB can then redirect the core pointers to the ARB functions,
 * after which code calling the core names works unchanged. The queries need a current context, and
 * the pointers need GLEW to be initialized.
 */
#include "render/gl_driver_probe.h"

#include <GL/glew.h>

#include <initializer_list>
#include <sstream>

namespace {

// These counts must equal the lengths of the lists in presentEntryPoints; a function added there
// but not here would make a full group look wrong.
constexpr int buffersEntryPoints = 4;
constexpr int attribsEntryPoints = 3;
constexpr int coreShaderEntryPoints = 14;
// Three fewer than the core group, because the ARB delete, parameter and info log functions each
// serve shaders and programs alike: 14 - 3 = 11.
constexpr int arbShaderEntryPoints = 11;

int countPresent(std::initializer_list<const void*> entryPoints)
{
    int present = 0;
    for (const void* entryPoint : entryPoints) {
        if (entryPoint) present++;
    }
    return present;
}

// Puts the ARB function where the core one is looked up.
template <class Core, class Arb>
void standIn(Core& core, Arb arb)
{
    // The target is GLEW's global pointer variable, so the change holds for all code that calls
    // through it. The cast is needed because the two function types may differ in their parameter
    // types.
    core = reinterpret_cast<Core>(arb);
}

}  // namespace

std::string TGLDriverProbe::getString(unsigned name)
{
    const GLubyte* text = glGetString(name);
    // glGetString answers null on an error, and a std::string must not be built from null.
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

int TGLDriverProbe::getInteger(unsigned name)
{
    // Errors left by earlier calls are cleared first, so that the check at the end speaks for this
    // query alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint value = 0;
    glGetIntegerv(name, &value);
    // A 0 can thus mean a real zero or a refused query; callers cannot tell them apart.
    return glGetError() == GL_NO_ERROR ? value : 0;
}

bool TGLDriverProbe::hasExtension(const char* name)
{
    // The driver's own list decides: GLEW's flags also turn on for extensions
    // the driver does not name once its experimental mode finds their entry
    // points.
    const std::string wanted(name);
    // The indexed query came with GL 3.0, and core profiles offer no other; its pointer is null on
    // drivers without it.
    if (glGetStringi) {
        GLint count = getInteger(GL_NUM_EXTENSIONS);
        for (GLint i = 0; i < count; i++) {
            const GLubyte* extension = glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i));
            if (extension && wanted == reinterpret_cast<const char*>(extension)) return true;
        }
        // A list that was read in full is final. A count of 0, which a failed query also gives,
        // falls through to the single string.
        if (count > 0) return false;
    }
    std::istringstream extensions(getString(GL_EXTENSIONS));
    std::string extension;
    // Compares whole words, since one name can begin another: a substring search for GL_ARB_shadow
    // would also hit GL_ARB_shadow_ambient.
    while (extensions >> extension) {
        if (extension == wanted) return true;
    }
    return false;
}

// Counts rather than answering yes or no, so a partly present group can be told from an absent
// one: three of the four buffer functions give 3, not 4.
int TGLDriverProbe::presentEntryPoints(TGLEntryGroup group)
{
    // The entry point names are GLEW's pointer variables; null when missing.
    switch (group) {
    case TGLEntryGroup::coreBuffers:
        return countPresent({reinterpret_cast<const void*>(glGenBuffers), reinterpret_cast<const void*>(glBindBuffer),
                             reinterpret_cast<const void*>(glBufferData),
                             reinterpret_cast<const void*>(glDeleteBuffers)});
    case TGLEntryGroup::arbBuffers:
        return countPresent({reinterpret_cast<const void*>(glGenBuffersARB),
                             reinterpret_cast<const void*>(glBindBufferARB),
                             reinterpret_cast<const void*>(glBufferDataARB),
                             reinterpret_cast<const void*>(glDeleteBuffersARB)});
    case TGLEntryGroup::coreAttribs:
        return countPresent({reinterpret_cast<const void*>(glVertexAttribPointer),
                             reinterpret_cast<const void*>(glEnableVertexAttribArray),
                             reinterpret_cast<const void*>(glDisableVertexAttribArray)});
    case TGLEntryGroup::arbAttribs:
        return countPresent({reinterpret_cast<const void*>(glVertexAttribPointerARB),
                             reinterpret_cast<const void*>(glEnableVertexAttribArrayARB),
                             reinterpret_cast<const void*>(glDisableVertexAttribArrayARB)});
    case TGLEntryGroup::coreShaders:
        return countPresent({reinterpret_cast<const void*>(glCreateShader),
                             reinterpret_cast<const void*>(glDeleteShader),
                             reinterpret_cast<const void*>(glShaderSource),
                             reinterpret_cast<const void*>(glCompileShader),
                             reinterpret_cast<const void*>(glGetShaderiv),
                             reinterpret_cast<const void*>(glGetShaderInfoLog),
                             reinterpret_cast<const void*>(glAttachShader),
                             reinterpret_cast<const void*>(glLinkProgram),
                             reinterpret_cast<const void*>(glGetProgramiv),
                             reinterpret_cast<const void*>(glGetProgramInfoLog),
                             reinterpret_cast<const void*>(glCreateProgram),
                             reinterpret_cast<const void*>(glDeleteProgram),
                             reinterpret_cast<const void*>(glGetAttribLocation),
                             reinterpret_cast<const void*>(glUseProgram)});
    case TGLEntryGroup::arbShaders:
        return countPresent({reinterpret_cast<const void*>(glCreateShaderObjectARB),
                             reinterpret_cast<const void*>(glDeleteObjectARB),
                             reinterpret_cast<const void*>(glShaderSourceARB),
                             reinterpret_cast<const void*>(glCompileShaderARB),
                             reinterpret_cast<const void*>(glGetObjectParameterivARB),
                             reinterpret_cast<const void*>(glGetInfoLogARB),
                             reinterpret_cast<const void*>(glAttachObjectARB),
                             reinterpret_cast<const void*>(glLinkProgramARB),
                             reinterpret_cast<const void*>(glCreateProgramObjectARB),
                             reinterpret_cast<const void*>(glGetAttribLocationARB),
                             reinterpret_cast<const void*>(glUseProgramObjectARB)});
    }
    // Reached only by a value outside the enumeration, which counts as having no entry points.
    return 0;
}

// Copies the ARB pointers as they are, null ones included, so the group should be known to be
// complete beforehand.
void TGLDriverProbe::adoptARB(TGLEntryGroup group)
{
    switch (group) {
    case TGLEntryGroup::arbBuffers:
        standIn(glGenBuffers, glGenBuffersARB);
        standIn(glBindBuffer, glBindBufferARB);
        standIn(glBufferData, glBufferDataARB);
        standIn(glDeleteBuffers, glDeleteBuffersARB);
        break;
    case TGLEntryGroup::arbAttribs:
        standIn(glVertexAttribPointer, glVertexAttribPointerARB);
        standIn(glEnableVertexAttribArray, glEnableVertexAttribArrayARB);
        standIn(glDisableVertexAttribArray, glDisableVertexAttribArrayARB);
        break;
    default:
        break;
    }
}

int TGLDriverProbe::entryPointCount(TGLEntryGroup group)
{
    switch (group) {
    case TGLEntryGroup::coreBuffers:
    case TGLEntryGroup::arbBuffers:
        return buffersEntryPoints;
    case TGLEntryGroup::coreAttribs:
    case TGLEntryGroup::arbAttribs:
        return attribsEntryPoints;
    case TGLEntryGroup::coreShaders:
        return coreShaderEntryPoints;
    case TGLEntryGroup::arbShaders:
        return arbShaderEntryPoints;
    }
    return 0;
}

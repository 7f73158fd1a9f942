/*
 * Carries one driver shader object from creation through source, compile and attach to deletion.
 * create stores which function set made the object, and the later methods pick their calls by that
 * flag, so an object is handled by the set it came from. A name of 0 stands for no object: the
 * steps after create then return early, and compile reports failure.
 */
#include "render/gl_shader.h"

#include <GL/glew.h>

#include "base/log_context.h"
#include "base/logger.h"
#include "render/gl_shader_program.h"

namespace {

// Indexed by TGLShaderKind, so the order has to follow that enum: kind 2, skFragmentShader, picks
// GL_FRAGMENT_SHADER.
constexpr GLenum shaderTypes[skShaderKindCount] = {GL_VERTEX_SHADER, GL_GEOMETRY_SHADER, GL_FRAGMENT_SHADER};

}  // namespace

TGLShader::~TGLShader() { destroy(); }

void TGLShader::create(bool core, int kind)
{
    // Must come before useCore is overwritten, because an object left from an earlier create is
    // deleted with the set that made it.
    destroy();
    useCore = core;
    if (kind < 0 || kind >= skShaderKindCount) return;
    // A driver without the functions leaves the entry point null.
    if (core) {
        if (glCreateShader) name = glCreateShader(shaderTypes[kind]);
    } else if (glCreateShaderObjectARB) {
        name = glCreateShaderObjectARB(shaderTypes[kind]);
    }
}

void TGLShader::destroy()
{
    if (name == 0) return;
    if (useCore) {
        glDeleteShader(name);
    } else {
        glDeleteObjectARB(name);
    }
    name = 0;
}

void TGLShader::setSource(const char* const* texts, int count)
{
    if (name == 0) return;
    if (useCore) {
        glShaderSource(name, count, texts, nullptr);
    } else {
        glShaderSourceARB(name, count, const_cast<const GLcharARB**>(texts), nullptr);
    }
}

bool TGLShader::compile(TLogContext* log, const char* label)
{
    if (name == 0) return false;
    GLint compiled = GL_FALSE;
    // Zeroed so that the log line gets an empty string if the driver writes no report.
    char report[infoLogSize] = {};
    if (useCore) {
        glCompileShader(name);
        glGetShaderiv(name, GL_COMPILE_STATUS, &compiled);
        if (!compiled) glGetShaderInfoLog(name, infoLogSize, nullptr, report);
    } else {
        glCompileShaderARB(name);
        glGetObjectParameterivARB(name, GL_OBJECT_COMPILE_STATUS_ARB, &compiled);
        if (!compiled) glGetInfoLogARB(name, infoLogSize, nullptr, report);
    }
    if (compiled) return true;
    if (logAdmits(logLevelError)) {
        logMsg(log, logLevelError, "Compiling of shader \"%s\" failed, driver reports: %s", label, report);
    }
    return false;
}

void TGLShader::attach(const TGLShaderProgram& program)
{
    if (name == 0 || program.name == 0) return;
    if (useCore) {
        glAttachShader(program.name, name);
    } else {
        glAttachObjectARB(program.name, name);
    }
}

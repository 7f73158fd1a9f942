/*
 * Builds a driver program from shader files and switches it, together with its vertex attribute
 * arrays, on and off around drawing. initInSection runs a derived class's build inside a log
 * section; buildFromFiles serves that step and ends in link. findAttribute, which needs a linked
 * program, fills the list of locations that use and unuse walk. The render manager's flags are
 * common to the programs and spare a driver call for an array already in the wanted state.
 */
#include "render/gl_shader_program.h"

#include <GL/glew.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/log_context.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "render/gl_shader.h"
#include "render/render_manager.h"
#include "render/shader_file.h"

namespace {

void setAttribArray(bool core, int index, bool on)
{
    const auto location = static_cast<GLuint>(index);
    if (core) {
        if (on) {
            glEnableVertexAttribArray(location);
        } else {
            glDisableVertexAttribArray(location);
        }
    } else if (on) {
        glEnableVertexAttribArrayARB(location);
    } else {
        glDisableVertexAttribArrayARB(location);
    }
}

// The render manager's record of whether the array of the attribute is on;
// null without a render manager or for an index it does not cover.
uint8_t* attribFlag(int index)
{
    if (!renMan || index < 0 || static_cast<size_t>(index) >= renMan->attribArrayEnabled.size()) return nullptr;
    // Points into the manager's own record, so use and unuse update that record by writing through
    // the pointer.
    return &renMan->attribArrayEnabled[static_cast<size_t>(index)];
}

}  // namespace

TGLShaderProgram::TGLShaderProgram(bool core) : useCore(core)
{
    // A driver without the functions leaves the entry point null.
    if (core) {
        if (glCreateProgram) name = glCreateProgram();
    } else if (glCreateProgramObjectARB) {
        name = glCreateProgramObjectARB();
    }
}

TGLShaderProgram::~TGLShaderProgram()
{
    if (name == 0) return;
    if (useCore) {
        glDeleteProgram(name);
    } else {
        glDeleteObjectARB(name);
    }
}

bool TGLShaderProgram::initInSection(const char* title, const char* withoutIt)
{
    // Lives until the function returns, so the line about what goes missing still falls inside the
    // section.
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "%s", title);
    // The result does not rest on the section alone: a disabled log records no
    // error lines.
    ready = build(&section) && section.success;
    if (!ready) logText(&section, logLevelProgress, withoutIt);
    return ready;
}

bool TGLShaderProgram::buildFromFiles(TLogContext* log, std::initializer_list<TShaderStageSource> stages)
{
    if (name == 0) {
        logText(log, logLevelError, "Creation of program failed.");
        return false;
    }
    // Locals, so a return from any step below also deletes the shaders made up to then.
    std::array<TGLShader, skShaderKindCount> shaders;
    // There is one slot for each kind; a fourth stage would be written past the end of the array.
    if (stages.size() > shaders.size()) return false;
    bool created = true;
    for (size_t i = 0; i < stages.size(); i++) {
        shaders[i].create(useCore, stages.begin()[i].kind);
        created = created && shaders[i].name != 0;
    }
    if (!created) {
        logText(log, logLevelError,
                stages.size() == 1 ? "Creation of shader failed." : "Creation of (one of) the shader(s) failed.");
        return false;
    }
    // Loading, compiling and attaching are separate passes: a file that cannot be loaded ends the
    // build before any shader is compiled, and nothing is attached unless all stages compiled.
    for (size_t i = 0; i < stages.size(); i++) {
        if (!loadShaderFile(shaders[i], stages.begin()[i].fileName, log)) return false;
    }
    for (size_t i = 0; i < stages.size(); i++) {
        if (!shaders[i].compile(log, stages.begin()[i].label)) return false;
    }
    for (size_t i = 0; i < stages.size(); i++) shaders[i].attach(*this);
    return link(log);
}

bool TGLShaderProgram::link(TLogContext* log)
{
    if (name == 0) return false;
    GLint linked = GL_FALSE;
    char report[TGLShader::infoLogSize] = {};
    if (useCore) {
        glLinkProgram(name);
        glGetProgramiv(name, GL_LINK_STATUS, &linked);
        if (!linked) glGetProgramInfoLog(name, TGLShader::infoLogSize, nullptr, report);
    } else {
        glLinkProgramARB(name);
        glGetObjectParameterivARB(name, GL_OBJECT_LINK_STATUS_ARB, &linked);
        if (!linked) glGetInfoLogARB(name, TGLShader::infoLogSize, nullptr, report);
    }
    if (linked) return true;
    if (logAdmits(logLevelError)) {
        logMsg(log, logLevelError, "Linking of shader program failed, driver reports: %s", report);
    }
    return false;
}

void TGLShaderProgram::use()
{
    for (int index : usedAttribs) {
        uint8_t* flag = attribFlag(index);
        // Without a flag the array's state is not known, so the driver call is then made each
        // time.
        if (flag && *flag) continue;
        setAttribArray(useCore, index, true);
        if (flag) *flag = 1;
    }
    if (useCore) {
        glUseProgram(name);
    } else {
        glUseProgramObjectARB(name);
    }
}

void TGLShaderProgram::unuse()
{
    if (useCore) {
        glUseProgram(0);
    } else {
        glUseProgramObjectARB(0);
    }
    // Only this program's own locations are switched off. If a program with locations 0 and 1 is
    // followed by use of one that has just 0, with no unuse between them, array 1 stays on.
    for (int index : usedAttribs) {
        uint8_t* flag = attribFlag(index);
        if (flag && !*flag) continue;
        setAttribArray(useCore, index, false);
        if (flag) *flag = 0;
    }
}

int TGLShaderProgram::findAttribute(const char* attribute)
{
    if (name == 0) return -1;
    const GLint location = useCore ? glGetAttribLocation(name, attribute) : glGetAttribLocationARB(name, attribute);
    if (location < 0) return -1;
    if (renMan) renMan->registerAttribute(location);
    // A program built again finds the same locations.
    if (std::find(usedAttribs.begin(), usedAttribs.end(), location) == usedAttribs.end()) {
        usedAttribs.push_back(location);
    }
    return location;
}

#include "render/con_line_vs_program.h"

#include "base/log_section.h"
#include "base/logger.h"
#include "render/gl_shader.h"
#include "render/shader_file.h"

namespace {

// Writes the error line; answers false so that a failed step can return it.
bool fail(TLogContext* log, const char* text)
{
    logText(log, logLevelError, text);
    return false;
}

}  // namespace

bool TConLineVSProgram::init()
{
    TLogSection section(logLevelProgress, TLogSection::endSuccess,
                        "Initialization of conditional line vertex shader program");
    // The result does not rest on the section alone: a disabled log records no
    // error lines.
    ready = build(&section) && section.success;
    if (!ready) logText(&section, logLevelProgress,
                        "Conditional line rendering using the vertex shader(VS) method, will not be available.");
    return ready;
}

bool TConLineVSProgram::build(TLogContext* log)
{
    if (name == 0) return fail(log, "Creation of program failed.");
    TGLShader shader;
    shader.create(useCore, skVertexShader);
    if (shader.name == 0) return fail(log, "Creation of shader failed.");
    if (!loadShaderFile(shader, conLineVSFileName, log) || !shader.compile(log, "verVS")) return false;
    shader.attach(*this);
    // The shader object goes with `shader` on return; the linked program
    // keeps its code.
    if (!link(log)) return false;
    return readAttributes(log);
}

bool TConLineVSProgram::readAttributes(TLogContext* log)
{
    struct TAttribute {
        const char* name;
        int* location;
    };
    const TAttribute attributes[] = {
        {"in_pnt1", &inPnt1}, {"in_pnt2", &inPnt2}, {"in_ctrl1", &inCtrl1}, {"in_ctrl2", &inCtrl2}};
    bool allFound = true;
    for (const TAttribute& attribute : attributes) {
        *attribute.location = findAttribute(attribute.name);
        if (*attribute.location >= 0) continue;
        // An attribute the shader does not use is dropped by the driver; the
        // line ends then could not be told apart.
        allFound = false;
        if (logAdmits(logLevelError)) {
            logMsg(log, logLevelError, "Invalid attrib index returned by driver for \"%s\".", attribute.name);
        }
    }
    return allFound;
}

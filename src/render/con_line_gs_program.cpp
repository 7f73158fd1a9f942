#include "render/con_line_gs_program.h"

#include "base/log_section.h"
#include "base/logger.h"
#include "render/gl_shader.h"
#include "render/shader_file.h"

bool TConLineGSProgram::init()
{
    TLogSection section(logLevelProgress, TLogSection::endSuccess,
                        "Initialization of conditional line geometry shader program");
    // The result does not rest on the section alone: a disabled log records no
    // error lines.
    ready = build(&section) && section.success;
    if (!ready) logText(&section, logLevelProgress,
                        "Conditional line rendering using the geometry shader(GS) method, will not be available.");
    return ready;
}

bool TConLineGSProgram::build(TLogContext* log)
{
    if (name == 0) {
        logText(log, logLevelError, "Creation of program failed.");
        return false;
    }
    TGLShader vertexShader;
    TGLShader geometryShader;
    vertexShader.create(useCore, skVertexShader);
    geometryShader.create(useCore, skGeometryShader);
    if (vertexShader.name == 0 || geometryShader.name == 0) {
        logText(log, logLevelError, "Creation of (one of) the shader(s) failed.");
        return false;
    }
    if (!loadShaderFile(vertexShader, conLineGSVertexFileName, log) ||
        !loadShaderFile(geometryShader, conLineGSGeometryFileName, log) || !vertexShader.compile(log, "geoVS") ||
        !geometryShader.compile(log, "geoGS")) {
        return false;
    }
    vertexShader.attach(*this);
    geometryShader.attach(*this);
    // The shader objects go with their wrappers on return; the linked program
    // keeps its code.
    return link(log);
}

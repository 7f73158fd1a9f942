/*
 * Builds a program from a single vertex shader file and then looks up the locations of its four
 * line attributes. The lookup runs only after the build has succeeded, and a missing attribute
 * makes the whole build fail.
 */
#include "render/con_line_vs_program.h"

#include "base/logger.h"
#include "render/gl_shader.h"

bool TConLineVSProgram::init()
{
    return initInSection("Initialization of conditional line vertex shader program",
                         "Conditional line rendering using the vertex shader(VS) method, will not be available.");
}

bool TConLineVSProgram::build(TLogContext* log)
{
    return buildFromFiles(log, {{skVertexShader, conLineVSFileName, "verVS"}}) && readAttributes(log);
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
        // Location 0 is valid, so only negative values count as missing. The loop goes on after a
        // miss, so that each field is set and each missing name can be logged.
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

/*
 * Builds a program from a vertex and a geometry shader file; init supplies the log section's title
 * and failure text, build the list of stages.
 */
#include "render/con_line_gs_program.h"

#include "render/gl_shader.h"

bool TConLineGSProgram::init()
{
    return initInSection("Initialization of conditional line geometry shader program",
                         "Conditional line rendering using the geometry shader(GS) method, will not be available.");
}

bool TConLineGSProgram::build(TLogContext* log)
{
    return buildFromFiles(log, {{skVertexShader, conLineGSVertexFileName, "geoVS"},
                                {skGeometryShader, conLineGSGeometryFileName, "geoGS"}});
}

#pragma once
// TConLineGSProgram: decides the visibility of conditional lines in a geometry
// shader. Each conditional line arrives as one lines-with-adjacency primitive
// (first control point, first point, second point, second control point) and
// the line is emitted only when the control points lie on the same side of it
// on screen.
#include "render/gl_shader_program.h"

// The shader sources of the program, in the resources folder.
inline constexpr char conLineGSVertexFileName[] = "conLine_geoMethod.vsl";
inline constexpr char conLineGSGeometryFileName[] = "conLine_geoMethod.gsl";

class TConLineGSProgram : public TGLShaderProgram {
public:
    using TGLShaderProgram::TGLShaderProgram;

    // Builds the program inside its own log section; true when it can be used.
    bool init() override;

private:
    bool build(TLogContext* log) override;
};

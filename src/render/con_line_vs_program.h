#pragma once
// TConLineVSProgram: decides the visibility of conditional lines in the vertex
// shader. Each end of a line carries the line's two points and two control
// points as vertex attributes; the shader hides both ends alike when the
// control points lie on opposite sides of the line on screen.
#include "render/gl_shader_program.h"

// The shader source of the program, in the resources folder.
inline constexpr char conLineVSFileName[] = "conLine_verMethod.vsl";

class TConLineVSProgram : public TGLShaderProgram {
public:
    using TGLShaderProgram::TGLShaderProgram;

    // Builds the program inside its own log section; true when it can be used.
    bool init() override;

    // Attribute locations, -1 when the driver gave none.
    int inPnt1 = -1;
    int inPnt2 = -1;
    int inCtrl1 = -1;
    int inCtrl2 = -1;

private:
    bool build(TLogContext* log) override;
    bool readAttributes(TLogContext* log);
};

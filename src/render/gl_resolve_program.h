#pragma once
// TGLResolveProgram: turns a multisampled colour texture into plain pixels by
// drawing, each pixel the mean of its samples, as a resolving blit does. A
// software driver builds the code of its blits anew in every run, while a
// program's code comes from its shader cache: the first frame is shown that
// much sooner.
#include "render/gl_shader_program.h"

// The shader sources of the program, in the resources folder.
inline constexpr char frameResolveVSFileName[] = "frameResolve.vsl";
inline constexpr char frameResolveFSFileName[] = "frameResolve.fsl";

class TGLResolveProgram : public TGLShaderProgram {
public:
    explicit TGLResolveProgram(bool core);
    // Deletes the vertex array object.
    ~TGLResolveProgram() override;

    // Builds the program inside its own log section; true when it can be used.
    bool init() override;

    // Draws the rectangle of the multisampled texture that starts at (fromX,
    // fromY) into the bound draw frame buffer at (x, y), pixels counted from
    // the bottom. The GL state is left as it was found.
    void resolve(unsigned texture, int samples, int fromX, int fromY, int x, int y, int width, int height) const;

private:
    bool build(TLogContext* log) override;

    unsigned vertexArray = 0;   // holds no arrays: client arrays left on are never read
    int samplesLocation = -1;
    int offsetLocation = -1;
};

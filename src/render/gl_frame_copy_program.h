#pragma once
// TGLFrameCopyProgram: copies a rectangle of a texture into the bound frame
// buffer by drawing it: from a multisampled texture each pixel the mean of its
// samples, as a resolving blit makes it, from a plain one each pixel as it is.
// A software driver builds the code of its blits anew in every run, while a
// program's code comes from its shader cache: the first frame is shown that
// much sooner, and the first picture put back after a menu too.
#include "render/gl_shader_program.h"

// The shader sources of the programs, in the resources folder.
inline constexpr char frameCopyVSFileName[] = "frameCopy.vsl";
inline constexpr char frameCopyFSFileName[] = "frameCopy.fsl";
inline constexpr char frameResolveFSFileName[] = "frameResolve.fsl";

// The texture a program reads.
enum TFrameCopySource : int {
    fcsMultisampled = 0,
    fcsPlain = 1,
};

class TGLFrameCopyProgram : public TGLShaderProgram {
public:
    TGLFrameCopyProgram(bool core, int source);
    // Deletes the vertex array object.
    ~TGLFrameCopyProgram() override;

    // Builds the program inside its own log section; true when it can be used.
    bool init() override;

    // Draws the rectangle of the texture (of the program's source; samples
    // of a multisampled one) that starts at (fromX, fromY) into the bound
    // draw frame buffer at (x, y), pixels counted from the bottom. Into a
    // multisampled frame buffer each pixel's samples all take the value. The
    // GL state is left as it was found.
    void copy(unsigned texture, int samples, int fromX, int fromY, int x, int y, int width, int height) const;

private:
    bool build(TLogContext* log) override;
    unsigned target() const;
    // Whether the program resolves a multisampled picture rather than copying.
    bool resolves() const { return source == fcsMultisampled; }

    int source;
    unsigned vertexArray = 0;   // holds no arrays: client arrays left on are never read
    int samplesLocation = -1;
    int offsetLocation = -1;
};

/*
 * Resolves a rectangle of a multisampled texture into the bound draw frame buffer by drawing one
 * triangle with a shader program. Building fetches the uniform locations, fixes the texture unit
 * and makes an empty vertex array; resolving depends on all of these, so it may run only after a
 * successful build. Each resolve saves the caller's state in two layers, the attribute stack
 * outside and a scoped object inside, and undoes them in reverse.
 */
#include "render/gl_resolve_program.h"

#include <GL/glew.h>

#include "base/logger.h"
#include "render/gl_shader.h"

namespace {

// The texture unit the frame is read from.
constexpr int frameUnit = 0;
// The triangle that covers the viewport.
constexpr int coverVertices = 3;

// The state a resolve changes besides what the attribute groups keep.
class TResolveState {
public:
    TResolveState()
    {
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        // The query below answers for the active unit, so the switch has to come after the
        // caller's unit is saved and before the texture is read.
        glActiveTexture(GL_TEXTURE0 + frameUnit);
        glGetIntegerv(GL_TEXTURE_BINDING_2D_MULTISAMPLE, &texture);
    }
    TResolveState(const TResolveState&) = delete;
    TResolveState& operator=(const TResolveState&) = delete;
    ~TResolveState()
    {
        // Must run before the active unit changes back, since the saved texture belongs to the
        // frame's unit.
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, static_cast<GLuint>(texture));
        glActiveTexture(static_cast<GLenum>(activeTexture));
        glBindVertexArray(static_cast<GLuint>(vertexArray));
        glUseProgram(static_cast<GLuint>(program));
    }

private:
    GLint program = 0;
    GLint vertexArray = 0;
    GLint activeTexture = GL_TEXTURE0;
    GLint texture = 0;
};

// Whatever the frame's drawing left on would change the pixels written: each
// sample's mean goes to its pixel as it is.
void plainWrites()
{
    // The scissor test is not in this list: resolve turns it on itself to limit the drawing to its
    // rectangle.
    for (const GLenum cap : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_BLEND, GL_ALPHA_TEST, GL_CULL_FACE, GL_COLOR_LOGIC_OP,
                             GL_DITHER, GL_POLYGON_STIPPLE, GL_POLYGON_SMOOTH, GL_MULTISAMPLE,
                             GL_SAMPLE_ALPHA_TO_COVERAGE, GL_FRAMEBUFFER_SRGB, GL_RASTERIZER_DISCARD}) {
        glDisable(cap);
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace

TGLResolveProgram::TGLResolveProgram(bool core) : TGLShaderProgram(core) {}

TGLResolveProgram::~TGLResolveProgram()
{
    // The name is still 0 when the build failed before its last step; otherwise the GL context
    // must be current here.
    if (vertexArray != 0) glDeleteVertexArrays(1, &vertexArray);
}

bool TGLResolveProgram::init()
{
    return initInSection("Initialization of frame resolve program", "Frames are resolved by blitting.");
}

bool TGLResolveProgram::build(TLogContext* log)
{
    // The uniforms are set with the GL 2.0 functions.
    if (!useCore || !buildFromFiles(log, {{skVertexShader, frameResolveVSFileName, "resolveVS"},
                                          {skFragmentShader, frameResolveFSFileName, "resolveFS"}})) {
        return false;
    }
    samplesLocation = glGetUniformLocation(name, "samples");
    offsetLocation = glGetUniformLocation(name, "offset");
    const GLint frameLocation = glGetUniformLocation(name, "frame");
    // A location of -1 means the linked program has no such active uniform; setting it would be
    // ignored silently, so the build is refused instead.
    if (samplesLocation < 0 || offsetLocation < 0 || frameLocation < 0) {
        logText(log, logLevelError, "The driver gave no location for a uniform of the program.");
        return false;
    }
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    glUseProgram(name);
    // The unit stays the same for the program's whole life, so it is set once, while the sample
    // count and the offset are set at each resolve.
    glUniform1i(frameLocation, frameUnit);
    glUseProgram(static_cast<GLuint>(current));
    glGenVertexArrays(1, &vertexArray);
    return vertexArray != 0;
}

void TGLResolveProgram::resolve(unsigned texture, int samples, int fromX, int fromY, int x, int y, int width,
                                int height) const
{
    glPushAttrib(GL_ENABLE_BIT | GL_VIEWPORT_BIT | GL_SCISSOR_BIT | GL_POLYGON_BIT | GL_COLOR_BUFFER_BIT);
    {
        // Created after the push and destroyed before the pop; the braces exist to give it that
        // lifetime.
        const TResolveState state;
        plainWrites();
        glEnable(GL_SCISSOR_TEST);
        // Scissor and viewport are the same rectangle, so the triangle that covers the viewport
        // changes no pixel outside the target.
        glScissor(x, y, width, height);
        glViewport(x, y, width, height);
        glUseProgram(name);
        glUniform1i(samplesLocation, samples);
        // With a source corner of (10, 20) and a target corner of (0, 0) the offset is (10, 20):
        // target pixel (5, 5) belongs to texel (15, 25).
        glUniform2i(offsetLocation, fromX - x, fromY - y);
        glBindVertexArray(vertexArray);
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture);
        glDrawArrays(GL_TRIANGLES, 0, coverVertices);
    }
    glPopAttrib();
}

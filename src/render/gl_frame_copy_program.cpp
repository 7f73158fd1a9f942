/*
 * Copies a texture rectangle by drawing one triangle under a scissor box, with a program built for
 * either multisampled or plain textures. The source given at construction picks the texture
 * target, the fragment shader and the way the sample count is set. Building must succeed before a
 * copy, which uses the program, uniform locations and vertex array it leaves behind. During a
 * copy, the attribute stack and a scoped state object together put the caller's state back.
 */
#include "render/gl_frame_copy_program.h"

#include <GL/glew.h>

#include "base/logger.h"
#include "render/gl_shader.h"

namespace {

// The texture unit the picture is read from.
constexpr int pictureUnit = 0;
// The triangle that covers the viewport.
constexpr int coverVertices = 3;

// The state a copy changes besides what the attribute groups keep.
class TCopyState {
public:
    explicit TCopyState(GLenum target) : target(target)
    {
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        // A texture binding belongs to the active unit, so the caller's unit is saved first and
        // the picture's unit made active before its texture is queried.
        glActiveTexture(GL_TEXTURE0 + pictureUnit);
        glGetIntegerv(target == GL_TEXTURE_2D ? GL_TEXTURE_BINDING_2D : GL_TEXTURE_BINDING_2D_MULTISAMPLE, &texture);
    }
    TCopyState(const TCopyState&) = delete;
    TCopyState& operator=(const TCopyState&) = delete;
    ~TCopyState()
    {
        // The texture goes back while the picture's unit is still active. If the caller had unit 3
        // active, swapping these two lines would bind the saved texture to unit 3 instead of unit
        // 0.
        glBindTexture(target, static_cast<GLuint>(texture));
        glActiveTexture(static_cast<GLenum>(activeTexture));
        glBindVertexArray(static_cast<GLuint>(vertexArray));
        glUseProgram(static_cast<GLuint>(program));
    }

private:
    GLenum target;
    GLint program = 0;
    GLint vertexArray = 0;
    GLint activeTexture = GL_TEXTURE0;
    GLint texture = 0;
};

// Whatever the frame's drawing left on would change the pixels written: each
// value read goes to its pixel as it is, to all of a pixel's samples.
void plainWrites()
{
    for (const GLenum cap : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_BLEND, GL_ALPHA_TEST, GL_CULL_FACE, GL_COLOR_LOGIC_OP,
                             GL_DITHER, GL_POLYGON_STIPPLE, GL_POLYGON_SMOOTH, GL_MULTISAMPLE,
                             GL_SAMPLE_ALPHA_TO_COVERAGE, GL_FRAMEBUFFER_SRGB, GL_RASTERIZER_DISCARD}) {
        glDisable(cap);
    }
    // Polygon mode and colour mask belong to attribute groups that copy pushes beforehand, so its
    // pop brings them back.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace

TGLFrameCopyProgram::TGLFrameCopyProgram(bool core, int source) : TGLShaderProgram(core), source(source) {}

TGLFrameCopyProgram::~TGLFrameCopyProgram()
{
    if (vertexArray != 0) glDeleteVertexArrays(1, &vertexArray);
}

bool TGLFrameCopyProgram::init()
{
    if (resolves()) {
        return initInSection("Initialization of frame resolve program", "Frames are resolved by blitting.");
    }
    return initInSection("Initialization of frame copy program", "Frames are copied by blitting.");
}

unsigned TGLFrameCopyProgram::target() const
{
    return resolves() ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D;
}

bool TGLFrameCopyProgram::build(TLogContext* log)
{
    // The uniforms are set with the GL 2.0 functions.
    if (!useCore || !buildFromFiles(log, {{skVertexShader, frameCopyVSFileName, "copyVS"},
                                          {skFragmentShader, resolves() ? frameResolveFSFileName : frameCopyFSFileName,
                                           resolves() ? "resolveFS" : "copyFS"}})) {
        return false;
    }
    samplesLocation = glGetUniformLocation(name, "samples");
    offsetLocation = glGetUniformLocation(name, "offset");
    const GLint pictureLocation = glGetUniformLocation(name, "picture");
    // GL gives -1 for a uniform the linked program does not use. The plain copy shader must
    // therefore use "samples" too, or its build fails here.
    if (samplesLocation < 0 || offsetLocation < 0 || pictureLocation < 0) {
        logText(log, logLevelError, "The driver gave no location for a uniform of the program.");
        return false;
    }
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    // glUniform calls act on the program in use, so this one is made current for a moment and the
    // earlier one put back.
    glUseProgram(name);
    glUniform1i(pictureLocation, pictureUnit);
    // A plain picture has one sample per pixel.
    if (!resolves()) glUniform1i(samplesLocation, 1);
    glUseProgram(static_cast<GLuint>(current));
    glGenVertexArrays(1, &vertexArray);
    return vertexArray != 0;
}

void TGLFrameCopyProgram::copy(unsigned texture, int samples, int fromX, int fromY, int x, int y, int width,
                               int height) const
{
    glPushAttrib(GL_ENABLE_BIT | GL_VIEWPORT_BIT | GL_SCISSOR_BIT | GL_POLYGON_BIT | GL_COLOR_BUFFER_BIT);
    {
        // The inner block ends the life of this object before glPopAttrib, so the two restores
        // nest in the reverse order of the saves.
        const TCopyState state(target());
        plainWrites();
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, width, height);
        glViewport(x, y, width, height);
        glUseProgram(name);
        if (resolves()) glUniform1i(samplesLocation, samples);
        // The offset leads from a target pixel to its source texel: copying from (0, 0) to (100,
        // 50) gives (-100, -50), which takes pixel (100, 50) to texel (0, 0).
        glUniform2i(offsetLocation, fromX - x, fromY - y);
        glBindVertexArray(vertexArray);
        glBindTexture(target(), texture);
        // The vertex array supplies no positions, so the vertex shader has to make the three
        // corners itself.
        glDrawArrays(GL_TRIANGLES, 0, coverVertices);
    }
    glPopAttrib();
}

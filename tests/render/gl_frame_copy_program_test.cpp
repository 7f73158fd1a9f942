// The programs that copy frames by drawing: the pixels they draw are the ones
// a blit gives, resolving a multisampled frame, copying a plain one and
// putting a picture back into a multisampled frame, whatever state the
// frame's drawing left on, and that state is as it was afterwards; without
// their sources they are not built and frames are blitted.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "render/gl_frame_buffer.h"
#include "render/gl_frame_copy_program.h"
#include "shader_fixture.h"

namespace {

// The side of the multisampled frame.
constexpr int side = 64;
constexpr int samples = 4;
// The rectangle copied, away from the frame's corner so that a wrong offset
// shows.
constexpr int fromX = 9;
constexpr int fromY = 5;
constexpr int copyWidth = 40;
constexpr int copyHeight = 33;
constexpr int fanTriangles = 12;

class FrameCopyProgramTest : public vornik::test::ShaderFixture {
protected:
    void SetUp() override
    {
        ShaderFixture::SetUp();
        manager.frameBuffersAvailable = true;
        glGetIntegerv(GL_MAX_SAMPLES, &manager.maxMSAASamples);
        ASSERT_GE(manager.maxMSAASamples, samples);
    }
    void TearDown() override
    {
        frame.release();
        for (TGLFrameBuffer& target : targets) target.release();
    }

    // A fan of triangles in colours that are part transparent, drawn with
    // multisampling: their slanted edges leave pixels of mixed samples.
    void drawFan()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, frame.frameBufferName);
        glViewport(0, 0, side, side);
        glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_MULTISAMPLE);
        glBegin(GL_TRIANGLES);
        for (int i = 0; i < fanTriangles; i++) {
            const float from = 6.2831853f * static_cast<float>(i) / fanTriangles;
            const float to = 6.2831853f * static_cast<float>(i + 1) / fanTriangles;
            glColor4f(static_cast<float>(i % 3) / 2.0f, static_cast<float>(i % 4) / 3.0f, 0.7f,
                      0.25f + static_cast<float>(i % 2) * 0.5f);
            glVertex2f(0.05f, -0.1f);
            glVertex2f(0.9f * std::cos(from), 0.9f * std::sin(from));
            glVertex2f(0.9f * std::cos(to), 0.9f * std::sin(to));
        }
        glEnd();
        glDisable(GL_MULTISAMPLE);
    }
    // The plain copy's pixels, RGBA from the bottom row.
    static std::vector<uint8_t> pixelsOf(const TGLFrameBuffer& target)
    {
        std::vector<uint8_t> pixels(static_cast<size_t>(copyWidth) * copyHeight * 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.frameBufferName);
        glReadPixels(0, 0, copyWidth, copyHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
    // Blits the copied rectangle of the frame into the target's corner.
    void blitOut(const TGLFrameBuffer& target) const
    {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.frameBufferName);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.frameBufferName);
        glBlitFramebuffer(fromX, fromY, fromX + copyWidth, fromY + copyHeight, 0, 0, copyWidth, copyHeight,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // The rectangle copied out of the frame by a blit into the first target
    // (a texture with blitIntoTexture) and by the program into the second,
    // with the state of a frame's drawing left on.
    void copyOut(const TGLFrameCopyProgram& program, bool blitIntoTexture)
    {
        ASSERT_TRUE(targets[0].init(copyWidth, copyHeight, 0, blitIntoTexture));
        ASSERT_TRUE(targets[1].init(copyWidth, copyHeight, 0));
        blitOut(targets[0]);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets[1].frameBufferName);
        leaveDrawingState();
        program.copy(frame.colourTextureName, frame.colourSamples, fromX, fromY, 0, 0, copyWidth, copyHeight);
    }
    // Makes the state a frame's drawing may leave behind.
    static void leaveDrawingState()
    {
        for (const GLenum cap : {GL_DEPTH_TEST, GL_BLEND, GL_ALPHA_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) {
            glEnable(cap);
        }
        glBlendFunc(GL_ONE, GL_ONE);
        glAlphaFunc(GL_GREATER, 0.9f);
        glCullFace(GL_FRONT_AND_BACK);
        glScissor(1, 2, 3, 4);
        glViewport(5, 6, 7, 8);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
        glActiveTexture(GL_TEXTURE1);
    }

    TGLFrameBuffer frame;
    TGLFrameBuffer targets[2];
};

TEST_F(FrameCopyProgramTest, PixelsAreTheResolvingBlitsAndTheStateIsLeftAsFound)
{
    TGLFrameCopyProgram program(true, fcsMultisampled);
    ASSERT_TRUE(program.init());
    ASSERT_TRUE(frame.init(side, side, samples, true));
    ASSERT_NE(frame.colourTextureName, 0u);
    EXPECT_EQ(frame.colourSamples, samples);
    drawFan();
    ASSERT_NO_FATAL_FAILURE(copyOut(program, false));

    for (const GLenum cap : {GL_DEPTH_TEST, GL_BLEND, GL_ALPHA_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) {
        EXPECT_TRUE(glIsEnabled(cap)) << cap;
    }
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(box[0] + box[1] + box[2] + box[3], 1 + 2 + 3 + 4);
    glGetIntegerv(GL_VIEWPORT, box);
    EXPECT_EQ(box[0], 5);
    EXPECT_EQ(box[3], 8);
    GLint mode[2] = {};
    glGetIntegerv(GL_POLYGON_MODE, mode);
    EXPECT_EQ(mode[0], GL_LINE);
    GLboolean mask[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_FALSE(mask[1]);
    GLint value = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &value);
    EXPECT_EQ(value, GL_TEXTURE1);
    glGetIntegerv(GL_CURRENT_PROGRAM, &value);
    EXPECT_EQ(value, 0);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &value);
    EXPECT_EQ(value, 0);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D_MULTISAMPLE, &value);
    EXPECT_EQ(value, 0);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    const std::vector<uint8_t> expected = pixelsOf(targets[0]);
    EXPECT_EQ(pixelsOf(targets[1]), expected);
    // The copy holds edges whose samples were mixed, not only the fan's own
    // colours and the background.
    std::set<uint32_t> colours;
    for (size_t i = 0; i < expected.size(); i += 4) {
        colours.insert(expected[i] | expected[i + 1] << 8 | expected[i + 2] << 16 | uint32_t(expected[i + 3]) << 24);
    }
    EXPECT_GT(colours.size(), static_cast<size_t>(fanTriangles + 1));
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());
}

TEST_F(FrameCopyProgramTest, APlainPictureCopiedOrPutBackIntoAMultisampledFrameIsTheBlits)
{
    TGLFrameCopyProgram program(true, fcsPlain);
    ASSERT_TRUE(program.init());
    // The fan drawn plain: copied out of the frame, by the program and by a blit.
    ASSERT_TRUE(frame.init(side, side, 0, true));
    ASSERT_NE(frame.colourTextureName, 0u);
    drawFan();
    ASSERT_NO_FATAL_FAILURE(copyOut(program, true));
    const TGLFrameBuffer& blitted = targets[0];
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    const std::vector<uint8_t> picture = pixelsOf(blitted);
    EXPECT_EQ(pixelsOf(targets[1]), picture);

    // The copy put back where it came from into a multisampled frame of
    // another colour: every sample of its pixels takes the value, so that the
    // frame resolves to the copy there.
    frame.release();
    ASSERT_TRUE(frame.init(side, side, samples, true));
    TGLFrameBuffer putBack[2];
    for (TGLFrameBuffer& target : putBack) ASSERT_TRUE(target.init(copyWidth, copyHeight, 0));
    for (int way = 0; way < 2; way++) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame.frameBufferName);
        glClearColor(0.9f, 0.1f, 0.4f, 0.5f);
        glClear(GL_COLOR_BUFFER_BIT);
        if (way == 0) {
            program.copy(blitted.colourTextureName, 0, 0, 0, fromX, fromY, copyWidth, copyHeight);
        } else {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, blitted.frameBufferName);
            glBlitFramebuffer(0, 0, copyWidth, copyHeight, fromX, fromY, fromX + copyWidth, fromY + copyHeight,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        blitOut(putBack[way]);
    }
    EXPECT_EQ(pixelsOf(putBack[0]), picture);
    EXPECT_EQ(pixelsOf(putBack[1]), picture);
    for (TGLFrameBuffer& target : putBack) target.release();
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());
}

TEST_F(FrameCopyProgramTest, AFrameAskedForItKeepsItsColourInATexture)
{
    struct TCase {
        int samples;
        bool sampledColour;
        bool texture;
    };
    for (const TCase& c : {TCase{samples, true, true}, TCase{0, true, true}, TCase{samples, false, false}}) {
        SCOPED_TRACE(c.samples * 10 + c.sampledColour);
        ASSERT_TRUE(frame.init(8, 8, c.samples, c.sampledColour));
        EXPECT_EQ(frame.colourTextureName != 0, c.texture);
        GLint type = 0;
        glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
        EXPECT_EQ(type, c.texture ? GL_TEXTURE : GL_RENDERBUFFER);
        EXPECT_EQ(frame.colourSamples, c.texture ? c.samples : 0);
        frame.release();
        EXPECT_EQ(frame.colourTextureName, 0u);
        EXPECT_EQ(frame.colourSamples, 0);
    }
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());
}

TEST_F(FrameCopyProgramTest, MissingSourceLeavesTheFramesToTheBlit)
{
    useScratchResources();
    removeResource(frameResolveFSFileName);
    TGLFrameCopyProgram program(true, fcsMultisampled);
    EXPECT_FALSE(program.init());
    EXPECT_FALSE(program.ready);
    EXPECT_TRUE(logHas("Could not open shader file"));
    EXPECT_TRUE(logHas("Frames are resolved by blitting."));
}

}  // namespace

// Frame buffers: built plain or multisampled, released without leftovers,
// exported as PNG with the top row first and the transparent colour cut out;
// and the frames the render manager draws through one, with the fall-back to
// drawing straight when the buffer cannot be built.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/images/png_image.h"
#include "render/gl_frame_buffer.h"
#include "render/gl_texture.h"
#include "render/image.h"
#include "render_test_fixture.h"
#include "support/gl_test_context.h"

namespace {

using vornik::test::GLRenderManagerFixture;
using vornik::test::TGLTestContext;

struct TPixel {
    int r;
    int g;
    int b;
    int a;
    bool operator==(const TPixel&) const = default;
};

class FrameBufferTest : public GLRenderManagerFixture {
protected:
    FrameBufferTest() : GLRenderManagerFixture(32) {}
    void SetUp() override
    {
        GLRenderManagerFixture::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, but TearDown still runs.
        ASSERT_TRUE(render.checkPlatform());
    }
    void TearDown() override
    {
        // This buffer is separate from render.frameBuffer, so it is released here, before the
        // manager shuts down. The call also comes after tests that never built it or released it
        // already.
        buffer.release();
        render.shutdown();
    }

    // Fills one row (0 at the bottom, as GL counts) of the bound draw buffer.
    static void fillRow(int row, int width, float r, float g, float b)
    {
        // glClear ignores the viewport but obeys the scissor box, which limits it to one row. The
        // test is left enabled, so callers switch it off once their rows are filled.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, row, width, 1);
        glClearColor(r, g, b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // Rows are packed without padding and y = 0 is the top one. In a 3 pixel wide RGB image, pixel
    // (1, 1) starts at byte (1 * 3 + 1) * 3 = 12. Without an alpha channel the pixel is reported
    // as opaque, 255.
    TPixel pngPixel(const TPNGImage& image, int x, int y) const
    {
        const int bytes = image.bytesPerPixel();
        const unsigned char* p = image.pixels.data + (static_cast<size_t>(y) * image.width + x) * bytes;
        return {p[0], p[1], p[2], bytes == 4 ? p[3] : 255};
    }

    TGLFrameBuffer buffer;
};

TEST_F(FrameBufferTest, PlainAndMultisampledBuffersAreComplete)
{
    for (int samples : {0, 4}) {
        SCOPED_TRACE(samples);
        // The second pass calls init on a buffer that is still built, so init must replace the old
        // one.
        ASSERT_TRUE(buffer.init(8, 6, samples));
        EXPECT_NE(buffer.frameBufferName, 0u);
        GLint bound = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        // init leaves the new buffer bound for drawing; fillRow relies on that in the export
        // tests.
        EXPECT_EQ(static_cast<unsigned>(bound), buffer.frameBufferName);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.colourBufferName);
        GLint got = -1;
        glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &got);
        // A plain buffer even though the driver could multisample.
        if (samples == 0) {
            EXPECT_EQ(got, 0);
        } else {
            // Not compared with 4, because GL may give more samples than were asked for.
            EXPECT_GT(got, 0);
        }
        // GL starts with multisampling enabled, so this holds only if it has been switched off by
        // now.
        EXPECT_FALSE(glIsEnabled(GL_MULTISAMPLE));
    }
    buffer.release();
    EXPECT_EQ(buffer.frameBufferName, 0u);
    EXPECT_EQ(buffer.depthBufferName, 0u);
    EXPECT_EQ(buffer.colourBufferName, 0u);
    // Release clears the GL names but keeps the last size, so a width alone does not mean that a
    // buffer exists.
    EXPECT_EQ(buffer.width, 8);
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(FrameBufferTest, RefusedStorageLeavesNothingBehind)
{
    // Larger than any render buffer the driver takes.
    ASSERT_FALSE(buffer.init(1 << 20, 1, 0));
    EXPECT_EQ(buffer.frameBufferName, 0u);
    EXPECT_EQ(buffer.depthBufferName, 0u);
    EXPECT_EQ(buffer.colourBufferName, 0u);
    EXPECT_TRUE(logHas("while setting up the depth buffer component."));
    EXPECT_TRUE(logHas("Frame Buffer Object init | done (failed)."));
}

TEST_F(FrameBufferTest, RefusedMultisamplingFallsBackOnlyForTheDepthBuffer)
{
    // More samples than the driver has: the depth buffer is retried plain,
    // the colour buffer is not, so the build fails with the colour's error.
    ASSERT_FALSE(buffer.init(8, 8, 1024));
    // No message about the depth buffer means its plain retry worked; the build then fails one
    // step later.
    EXPECT_FALSE(logHas("while setting up the depth buffer component."));
    EXPECT_TRUE(logHas("while setting up the colour buffer component."));
    EXPECT_EQ(buffer.frameBufferName, 0u);
    EXPECT_EQ(buffer.depthBufferName, 0u);
    EXPECT_EQ(buffer.colourBufferName, 0u);
    // The refused requests raised GL errors, and init must have taken them all, or they would
    // surface in later checks.
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(FrameBufferTest, WithoutFrameBufferSupportNothingIsBuilt)
{
    // With this flag off, init has to give up before it creates any name.
    render.frameBuffersAvailable = false;
    EXPECT_FALSE(buffer.init(4, 4, 0));
    EXPECT_EQ(buffer.frameBufferName, 0u);
    EXPECT_TRUE(logHas("Frame Buffer Objects are not supported, related features will not be used."));
}

TEST_F(FrameBufferTest, ExportWritesTheTopRowFirst)
{
    ASSERT_TRUE(buffer.init(3, 2, 0));
    fillRow(0, 3, 1.0f, 0.0f, 0.0f);   // bottom: red
    fillRow(1, 3, 0.0f, 0.0f, 1.0f);   // top: blue
    glDisable(GL_SCISSOR_TEST);
    const std::filesystem::path file = dir / "frame.png";
    ASSERT_TRUE(buffer.exportPNG(file.string(), false, 0));
    TPNGImage image(TWideString("frame"));
    ASSERT_TRUE(image.loadFromFile(TWideString(file.string().c_str())));
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    EXPECT_FALSE(image.alpha);
    for (int x = 0; x < 3; x++) {
        // GL row 1, filled blue, is the top and so becomes PNG row 0; the red row 0 becomes PNG
        // row 1.
        EXPECT_EQ(pngPixel(image, x, 0), (TPixel{0, 0, 255, 255}));
        EXPECT_EQ(pngPixel(image, x, 1), (TPixel{255, 0, 0, 255}));
    }
    EXPECT_TRUE(logHas("successfully created and saved to disk."));
}

TEST_F(FrameBufferTest, TransparentColourGetsAlphaZero)
{
    ASSERT_TRUE(buffer.init(3, 2, 0));
    fillRow(0, 3, 1.0f, 1.0f, 1.0f);   // white
    fillRow(1, 3, 0.0f, 1.0f, 0.0f);
    glDisable(GL_SCISSOR_TEST);
    const std::filesystem::path file = dir / "cut.png";
    // White is the same whichever end red is stored at, so the result does not depend on the
    // channel order of the key.
    ASSERT_TRUE(buffer.exportPNG(file.string(), true, 0xFFFFFF));
    TPNGImage image(TWideString("cut"));
    ASSERT_TRUE(image.loadFromFile(TWideString(file.string().c_str())));
    ASSERT_TRUE(image.alpha);
    EXPECT_EQ(pngPixel(image, 1, 0), (TPixel{0, 255, 0, 255}));
    // Only alpha is checked: the colour under a fully transparent pixel does not matter.
    EXPECT_EQ(pngPixel(image, 1, 1).a, 0);
}

TEST_F(FrameBufferTest, ExportWithoutBufferOrToABadPathFails)
{
    const std::filesystem::path file = dir / "none.png";
    EXPECT_FALSE(buffer.exportPNG(file.string(), false, 0));
    // The failure must come before the file is opened, or an empty file would be left on disk.
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_TRUE(buffer.init(2, 2, 0));
    // The parent folder does not exist, and the export does not create it.
    const std::filesystem::path unwritable = dir / "missing" / "frame.png";
    EXPECT_FALSE(buffer.exportPNG(unwritable.string(), false, 0));
    EXPECT_TRUE(logHas("Could not create or write png file \"" + unwritable.string() + "\""));
}

TEST_F(FrameBufferTest, FramesGoThroughTheFrameBufferToTheWindow)
{
    ASSERT_EQ(render.frameRenderMethod, frmFBO);
    render.renderFrame(16, 8);
    EXPECT_EQ(render.frameBuffer.width, 16);
    EXPECT_EQ(env.redrawAllCalls, 1);   // a new buffer is drawn whole
    render.renderFrame(16, 8);
    EXPECT_EQ(env.drawCalls, 2);
    EXPECT_EQ(env.redrawAllCalls, 1);   // then only what was flagged
    // A resized canvas rebuilds the buffer at its size.
    render.renderFrame(32, 32);
    // The second frame kept the buffer because its size was unchanged; a new size cannot reuse the
    // old storage.
    EXPECT_EQ(render.frameBuffer.width, 32);
    EXPECT_EQ(render.frameBuffer.height, 32);
    gl.capture();
    EXPECT_EQ(gl.pixel(31, 31).g, 255);
    EXPECT_EQ(gl.pixel(0, 0).r, 0);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_TRUE(env.messages.empty());
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(FrameBufferTest, FailedBufferSwitchesToTheBasicMethodAndStillDraws)
{
    // Red makes the fallback visible: if nothing were drawn after the failure, the window would
    // not show it.
    env.clearColour[0] = 1.0f;
    render.renderFrame(1 << 20, 32);
    EXPECT_EQ(render.frameRenderMethod, frmBasic);
    ASSERT_EQ(env.messages.size(), 1u);
    // rfind with position 0 only tries the start of the text, so this is a test for how the
    // message begins.
    EXPECT_EQ(env.messages[0].rfind("FBO initialization failed, option disabled.", 0), 0u);
    EXPECT_EQ(env.drawCalls, 1);
    gl.capture();
    EXPECT_EQ(gl.pixel(5, 5).r, 255);
    // From now on frames are drawn straight, every window each time.
    render.renderFrame(32, 32);
    // One full redraw for the frame that failed and one for this one. The message count stays at 1
    // because the basic method no longer tries to build a buffer.
    EXPECT_EQ(env.redrawAllCalls, 2);
    EXPECT_EQ(env.messages.size(), 1u);
}

TEST_F(FrameBufferTest, SampleCountChangeDropsTheBufferForTheNextFrame)
{
    render.renderFrame(16, 16);
    ASSERT_NE(render.frameBuffer.frameBufferName, 0u);
    // The request must differ from the count in use, or there might be no change to react to: a
    // count of 2 asks for 2, any other for 1.
    int other = render.msaaSampleCnt == 2 ? 2 : 1;
    ASSERT_TRUE(render.setMSAAPower(other));
    EXPECT_EQ(render.frameBuffer.frameBufferName, 0u);
    render.renderFrame(16, 16);
    EXPECT_NE(render.frameBuffer.frameBufferName, 0u);
    // Leaving the frame buffer method drops the buffer as well, as basic frames have no use for
    // it.
    ASSERT_TRUE(render.setFrameRenderMethod(frmBasic));
    EXPECT_EQ(render.frameBuffer.frameBufferName, 0u);
}

TEST_F(FrameBufferTest, ShutdownReleasesTheGLSide)
{
    TImage image(TWideString("image"));
    // Puts an entry into the texture cache, so that finding it empty after the shutdown means
    // something.
    render.getImageTexture(&image);
    render.renderFrame(8, 8);
    ASSERT_NE(render.frameBuffer.frameBufferName, 0u);
    // TearDown calls shutdown a second time, so it has to cope with being repeated.
    render.shutdown();
    EXPECT_FALSE(render.platformUsable);
    EXPECT_EQ(render.frameBuffer.frameBufferName, 0u);
    EXPECT_TRUE(render.textures.empty());
    EXPECT_EQ(env.windowReleases, 1);
    EXPECT_TRUE(logHas("Deinitializing render manager | done."));
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

}  // namespace

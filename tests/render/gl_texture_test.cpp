// Textures: the texture size under the driver's limits (power-of-two sides,
// largest size), the padded or scaled upload with its warning, creation on the
// first draw that allows it, failed creation not retried until released, the
// upload of a changed region, the fitted and plain drawing, and the image
// resize behind the padding.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/rect.h"
#include "render/gl_texture.h"
#include "render/image.h"
#include "support/gl_test_context.h"
#include "text_test_support.h"

namespace {

using vornik::test::TGLTestContext;

// An RGB image whose left half is red and right half blue.
std::unique_ptr<TImage> halvesImage(int width, int height)
{
    // The third argument of alloc picks the layout: false gives three bytes a pixel, as the stride
    // below expects, and true, used in the resize test, gives four.
    auto image = std::make_unique<TImage>(TWideString("halves"));
    image->alloc(width, height, false);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            unsigned char* p = image->pixels.data + (y * width + x) * 3;
            // The division rounds down, so an odd width makes the red part the smaller one: at
            // width 5, columns 0 and 1 are red and 2 to 4 blue. The region test repeats this
            // expression for its expected colours, so both must change together.
            const bool left = x < width / 2;
            p[0] = left ? 255 : 0;
            p[1] = 0;
            p[2] = left ? 0 : 255;
        }
    }
    // Callers pass the image to a texture's init through release(), so from then on the unique_ptr
    // no longer frees it.
    return image;
}

std::unique_ptr<TImage> whiteImage(int width, int height)
{
    auto image = std::make_unique<TImage>(TWideString("white"));
    image->alloc(width, height, false);
    // The size counts bytes, not pixels, so one flat loop sets every channel.
    for (int i = 0; i < image->pixels.size; i++) image->pixels.data[i] = 255;
    return image;
}

// The bound texture's level 0 as RGB bytes.
std::vector<unsigned char> readBoundTexture(int width, int height)
{
    // The buffer holds rows without padding, so width and height must be those of the bound
    // texture's level 0: glGetTexImage writes the whole level whatever the buffer's size.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
    // With GL's default pack alignment of 4, a row of 5 RGB pixels (15 bytes) would take 16, which
    // would shift the later rows and run past the end of the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Returns ints rather than bytes so that a failed comparison prints readable numbers. The width
// must be the one the pixels were read with, since it sets the row stride; x and y are not
// checked.
std::vector<int> rgbAt(const std::vector<unsigned char>& pixels, int width, int x, int y)
{
    const unsigned char* p = pixels.data() + (static_cast<size_t>(y) * width + x) * 3;
    return {p[0], p[1], p[2]};
}

const std::vector<int> red{255, 0, 0};
const std::vector<int> blue{0, 0, 255};
const std::vector<int> black{0, 0, 0};

// Adds nothing to its base. The limits that drive the texture size live in the shared
// renderManager, so a test that depends on one sets it before init or bind.
class GLTextureTest : public vornik::test::TextTestBase {};

TEST_F(GLTextureTest, TextureSizeFollowsTheDriverLimits)
{
    struct Case {
        const char* name;
        int imageWidth, imageHeight;
        bool powerOfTwo;
        int maxSize;
        int texWidth, texHeight;
        // The part of the texture the image covers: 100 of 128 columns give 0.78125 and 60 of 64
        // rows 0.9375. An image that is scaled down instead of padded fills its side, so its value
        // is 1.
        float u, v;
    } cases[] = {
        {"non-power-of-two sides allowed", 100, 60, false, 4096, 100, 60, 1.0f, 1.0f},
        {"padded to powers of two", 100, 60, true, 4096, 128, 64, 0.78125f, 0.9375f},
        {"already powers of two", 64, 32, true, 4096, 64, 32, 1.0f, 1.0f},
        {"one pixel gets the smallest texture", 1, 1, true, 4096, 2, 2, 0.5f, 0.5f},
        {"wider than the largest texture", 5000, 100, false, 4096, 4096, 100, 1.0f, 1.0f},
        {"padded, then clamped", 5000, 100, true, 4096, 4096, 128, 1.0f, 0.78125f},
        {"largest size not yet known", 5000, 100, false, 0, 5000, 100, 1.0f, 1.0f},
    };
    // No GL context exists here, so init has to work out the size without calling GL. In the
    // padded and clamped case 5000 is first rounded up to 8192 and then cut to 4096, while 100
    // becomes 128 and leaves v at 100 / 128.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderManager.powerOfTwoTextures = c.powerOfTwo;
        renderManager.maxTextureSize = c.maxSize;
        TGLTexture texture;
        texture.init(halvesImage(c.imageWidth, c.imageHeight).release(), false, false, true);
        EXPECT_EQ(texture.imageWidth, c.imageWidth);
        EXPECT_EQ(texture.texWidth, c.texWidth);
        EXPECT_EQ(texture.texHeight, c.texHeight);
        EXPECT_FLOAT_EQ(texture.uScale, c.u);
        EXPECT_FLOAT_EQ(texture.vScale, c.v);
        EXPECT_EQ(texture.wrapS, GL_CLAMP_TO_BORDER);
        EXPECT_EQ(texture.glName, 0u);
    }
    // Without an image the size is 0 and the scales stay at 1 instead of coming from a division of
    // 0 by 0.
    TGLTexture empty;
    empty.init(nullptr, false, false, false);
    EXPECT_EQ(empty.texWidth, 0);
    EXPECT_FLOAT_EQ(empty.uScale, 1.0f);
}

TEST_F(GLTextureTest, ResizeShrinksToNearestPixelsAndPadsWithOpaqueBlack)
{
    TImage image(TWideString("source"));
    image.alloc(4, 2, true);
    // Red is ten times the pixel's index, so a value in a result names the source pixel it came
    // from: 70 is index 7, row 1 and column 3.
    for (int i = 0; i < 8; i++) {
        unsigned char* p = image.pixels.data + i * 4;
        p[0] = static_cast<unsigned char>(i * 10);
        p[1] = p[2] = 0;
        p[3] = 100;
    }
    TImage grown(TWideString("grown"));
    ASSERT_TRUE(image.resizeInto(grown, 5, 3));
    // Column 4 and row 2 are new: black, opaque.
    const unsigned char* corner = grown.pixels.data + (2 * 5 + 4) * 4;
    EXPECT_EQ(std::vector<int>(corner, corner + 4), (std::vector<int>{0, 0, 0, 255}));
    const unsigned char* kept = grown.pixels.data + (1 * 5 + 3) * 4;
    EXPECT_EQ(kept[0], 70);
    EXPECT_EQ(kept[3], 100);

    TImage shrunk(TWideString("shrunk"));
    // The width halves while the height grows from 2 to 3. Target column 1 takes source column 2,
    // so row 0 shows 20 and row 1 shows 60, from index 1 * 4 + 2.
    ASSERT_TRUE(image.resizeInto(shrunk, 2, 3));
    // Columns 0 and 2 of the source; rows grow.
    EXPECT_EQ(shrunk.pixels.data[4], 20);
    EXPECT_EQ(shrunk.pixels.data[(1 * 2 + 1) * 4], 60);
    // A side of 0 is refused, and the target loses the pixels it held from the call before.
    EXPECT_FALSE(image.resizeInto(shrunk, 0, 3));
    EXPECT_TRUE(shrunk.isEmpty());
}

TEST_F(GLTextureTest, PaddedUploadKeepsTheImageInTheCorner)
{
    TGLTestContext gl(8, 8);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    renderManager.powerOfTwoTextures = true;
    TGLTexture texture;
    texture.init(halvesImage(100, 60).release(), false, false, true);
    ASSERT_TRUE(texture.bind(true));
    EXPECT_EQ(logCount("Can't use image size 100x60 as is due to driver limitations, will compensate by using a "
                       "128x64 texture. Render quality might be affected."),
              1);
    GLint width = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, 128);
    const std::vector<unsigned char> pixels = readBoundTexture(128, 64);
    EXPECT_EQ(rgbAt(pixels, 128, 0, 0), red);
    // The last image pixel is at (99, 59); column 100 and row 60, checked next, are the first of
    // the padding.
    EXPECT_EQ(rgbAt(pixels, 128, 99, 59), blue);
    EXPECT_EQ(rgbAt(pixels, 128, 100, 0), black);
    EXPECT_EQ(rgbAt(pixels, 128, 0, 60), black);
    // Limits found after the texture was made are applied when it is created.
    renderManager.powerOfTwoTextures = false;
    // The size from this init is still 100x60, as the limit changes only afterwards; bind has to
    // work it out again before the upload.
    TGLTexture early;
    early.init(halvesImage(100, 60).release(), false, false, true);
    renderManager.powerOfTwoTextures = true;
    ASSERT_TRUE(early.bind(true));
    EXPECT_EQ(early.texWidth, 128);
    EXPECT_FLOAT_EQ(early.vScale, 0.9375f);
    // The count runs over the whole test: one warning for the first texture and one for this one.
    EXPECT_EQ(logCount("Can't use image size 100x60"), 2);
    // Bound again without a second upload or warning.
    ASSERT_TRUE(texture.bind(true));
    EXPECT_EQ(logCount("Can't use image size"), 2);
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(GLTextureTest, RegionUploadSendsOnlyTheRectangleAndRestoresTheAlignment)
{
    TGLTestContext gl(8, 8);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    renderManager.powerOfTwoTextures = false;
    // Five RGB pixels make rows that GL's default alignment would pad.
    constexpr int width = 5;
    constexpr int height = 4;
    TGLTexture texture;
    texture.init(halvesImage(width, height).release(), false, false, true);
    texture.uploadRegion(0, 0, width, height);   // no GL object yet: nothing happens
    ASSERT_TRUE(texture.bind(true));
    for (int y = 1; y <= 2; y++) {
        for (int x = 1; x <= 3; x++) {
            // This changes only the image in memory. The GL texture keeps the old colours until
            // uploadRegion sends them.
            std::fill_n(texture.image->pixels.data + (y * width + x) * 3, 3, 255);
        }
    }
    // Set on purpose to a value that does not suit 15-byte rows. The upload has to read the rows
    // as tightly packed and still leave the caller's 4 in place.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    texture.uploadRegion(1, 1, 3, 2);
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 4);
    const std::vector<unsigned char> pixels = readBoundTexture(width, height);
    const std::vector<int> white{255, 255, 255};
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const bool inside = x >= 1 && x <= 3 && y >= 1 && y <= 2;
            // Checking the pixels around the rectangle as well shows a wrong offset or row stride,
            // which would put white outside it or leave old colours inside.
            EXPECT_EQ(rgbAt(pixels, width, x, y), inside ? white : x < width / 2 ? red : blue);
        }
    }
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(GLTextureTest, ImageWiderThanTheLargestTextureIsScaledDown)
{
    TGLTestContext gl(8, 8);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    TGLTexture texture;
    // No limit is set here, so the test counts on a largest texture of 4096; the buffer read back
    // below is sized for exactly that.
    texture.init(halvesImage(5000, 100).release(), false, false, true);
    ASSERT_TRUE(texture.bind(true));
    const std::vector<unsigned char> pixels = readBoundTexture(4096, 100);
    // Texture column x shows source column x * 5000 / 4096, and blue starts at 2500. Column 2047
    // maps to about 2498.8 and 2049 to about 2501.2; column 2048 falls on the border itself and is
    // left out.
    EXPECT_EQ(rgbAt(pixels, 4096, 2047, 50), red);
    EXPECT_EQ(rgbAt(pixels, 4096, 2049, 50), blue);
    EXPECT_EQ(rgbAt(pixels, 4096, 4095, 99), blue);
    EXPECT_TRUE(logHas("Can't use image size 5000x100 as is"));
}

TEST_F(GLTextureTest, CreatedOnlyByADrawThatAllowsIt)
{
    TGLTestContext gl(8, 8);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    TGLTexture texture;
    texture.init(whiteImage(4, 4).release(), true, false, true);
    texture.drawAt(false, 0.0f, 0.0f, true);
    EXPECT_EQ(texture.glName, 0u);
    texture.drawAt(true, 0.0f, 0.0f, true);
    EXPECT_NE(texture.glName, 0u);
    // Kept aside because release sets glName to 0, and the old name is needed to ask GL whether
    // the texture is gone.
    const unsigned name = texture.glName;
    texture.release();
    EXPECT_EQ(texture.glName, 0u);
    EXPECT_EQ(texture.image, nullptr);
    EXPECT_FALSE(glIsTexture(name));
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(GLTextureTest, FailedCreationIsNotRetriedUntilReleased)
{
    TGLTestContext gl(8, 8);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    GLint realMax = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &realMax);
    // A driver that claims more than it takes: GL refuses the upload.
    renderManager.maxTextureSize = realMax * 2;
    TGLTexture texture;
    // With the limit doubled, the size calculation lets this width through unscaled, so it is GL
    // that turns it down, with error 1281, GL_INVALID_VALUE.
    texture.init(whiteImage(realMax * 2, 1).release(), false, false, true);
    EXPECT_FALSE(texture.bind(true));
    EXPECT_TRUE(texture.creationFailed);
    EXPECT_EQ(logCount("Loading of texture data failed (glTexImage2D -> 1281)."), 1);
    // Both draws allow creation, yet the failed flag keeps them from trying, so the log count
    // stays at 1 instead of growing with each redraw.
    texture.drawAt(true, 0.0f, 0.0f, false);
    texture.drawFitted(true, 0.0f, 0.0f, 4.0f, 4.0f, 1.0f, false);
    EXPECT_EQ(logCount("Loading of texture data failed"), 1);

    // Once released, the next creating draw tries again, here with a size GL takes.
    texture.releaseGL();
    EXPECT_FALSE(texture.creationFailed);
    renderManager.maxTextureSize = realMax;
    // The size still comes from the doubled limit. Working it out again with the real one brings
    // the width down to realMax. The image is still there, since releaseGL, unlike release, keeps
    // it.
    texture.calcSize();
    EXPECT_TRUE(texture.bind(true));
    // Emptied without a check, because this test provokes a GL error on purpose.
    TGLTestContext::takeErrors();

    TGLTexture noImage;
    noImage.init(nullptr, false, false, false);
    EXPECT_FALSE(noImage.bind(true));
    EXPECT_TRUE(noImage.creationFailed);
}

TEST_F(GLTextureTest, MipmapsAreMadeWhenAsked)
{
    TGLTestContext gl(8, 8);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    ASSERT_TRUE(vornik::test::startGlew());
    TGLTexture texture;
    texture.init(whiteImage(16, 16).release(), true, true, true);
    ASSERT_TRUE(texture.bind(true));
    GLint width = 0;
    // The widths halve from level to level, 16, 8, 4, 2, 1, so level 4 is the last. It reports a
    // width of 1 only if the whole chain was made.
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 4, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, 1);
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

// The drawn white pixels' bounds, in window coordinates with y down.
struct TBounds {
    // The bounds include their last pixel, and they start inside out so that the first white pixel
    // sets all four. If nothing was drawn, left stays huge and right stays -1, which matches no
    // expected case.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

TBounds whiteBounds(const TGLTestContext& gl)
{
    TBounds bounds;
    for (int y = 0; y < gl.height(); y++) {
        for (int x = 0; x < gl.width(); x++) {
            // Captured rows count from the bottom, so y is flipped to match the projection's
            // downward y. Half brightness decides whether a pixel counts as drawn.
            if (gl.pixel(x, gl.height() - 1 - y).r < 128) continue;
            bounds.left = std::min(bounds.left, x);
            bounds.right = std::max(bounds.right, x);
            bounds.top = std::min(bounds.top, y);
            bounds.bottom = std::max(bounds.bottom, y);
        }
    }
    return bounds;
}

TEST_F(GLTextureTest, DrawnAtItsSizeOrFittedAndCentred)
{
    constexpr int side = 128;
    TGLTestContext gl(side, side);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    enum TDraw { drawAt, drawFitted, drawRect, drawQuad };
    struct Case {
        const char* name;
        TDraw how;
        // Used by drawFitted alone. The scale is the smallest of 100 / 64, 100 / 32 and this cap:
        // a cap of 1 leaves 64 x 32 with margins of 18 and 34, and a cap of 4 gives 1.5625, so 100
        // x 50 with 25 above.
        float maxScale;
        TBounds expected;
    } cases[] = {
        // 64 x 32 into a 100 x 100 rect at (10, 5): at most its own size, centred.
        {"fitted, scale capped at 1", drawFitted, 1.0f, {10 + 18, 5 + 34, 10 + 18 + 63, 5 + 34 + 31}},
        // Scaled to the rect's width: 100 x 50, centred vertically.
        {"fitted, free to grow", drawFitted, 4.0f, {10, 5 + 25, 10 + 99, 5 + 25 + 49}},
        {"at its own size", drawAt, 0.0f, {10, 5, 10 + 63, 5 + 31}},
        // Drawn half a pixel shifted, so that no edge lies on a pixel centre.
        {"into a rect", drawRect, 0.0f, {10, 5, 10 + 19, 5 + 29}},
        {"as a quad", drawQuad, 0.0f, {10, 5, 10 + 39, 5 + 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vornik::test::setPixelProjection(side, side);
        TGLTexture texture;
        texture.init(whiteImage(64, 32).release(), false, false, true);
        // The corners run top left, bottom left, bottom right, top right with y down, and span 40
        // x 10 pixels.
        const float corners[4][3] = {{10, 5, 0}, {10, 15, 0}, {50, 15, 0}, {50, 5, 0}};
        const float normal[3] = {0, 0, -1};
        // The push and pop keep the half-pixel shift to the one draw that needs it.
        glPushMatrix();
        if (c.how == drawRect || c.how == drawQuad) glTranslatef(-0.5f, -0.5f, 0.0f);
        switch (c.how) {
        case drawAt: texture.drawAt(true, 10.0f, 5.0f, true); break;
        case drawFitted: texture.drawFitted(true, 10.0f, 5.0f, 100.0f, 100.0f, c.maxScale, true); break;
        // The last two numbers of the rect are its width and height, so the expected right edge is
        // 10 + 19 and not 20.
        case drawRect: texture.drawRect(true, TRect(10, 5, 20, 30), true, 0.0f); break;
        case drawQuad:
            glColor3f(1.0f, 1.0f, 1.0f);
            texture.drawQuad(true, corners, normal);
            break;
        }
        glPopMatrix();
        // The frame has to be captured before whiteBounds reads its pixels.
        gl.capture();
        const TBounds bounds = whiteBounds(gl);
        EXPECT_EQ(bounds.left, c.expected.left);
        EXPECT_EQ(bounds.top, c.expected.top);
        EXPECT_EQ(bounds.right, c.expected.right);
        EXPECT_EQ(bounds.bottom, c.expected.bottom);
    }
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST(FindSamplerIndexTest, SharesOneSamplerPerWrapPair)
{
    TGLTexture clampA;
    TGLTexture clampB;
    TGLTexture repeat;
    // A null image is enough here: only the wrap modes that init sets are compared, and no GL
    // context is needed.
    for (TGLTexture* texture : {&clampA, &clampB, &repeat}) texture->init(nullptr, false, false, false);
    repeat.wrapS = GL_REPEAT;
    const std::vector<const TGLTexture*> list{&clampA, &repeat};
    // clampB is not in the list itself; it matches clampA because the wrap modes are compared, not
    // the pointers.
    EXPECT_EQ(findSamplerIndex(list, &clampB), 0);
    EXPECT_EQ(findSamplerIndex(list, &repeat), 1);
    // The list holds pointers, so this also changes the entry in it. With both directions
    // repeating, it becomes the match for repeatBoth in the last check.
    repeat.wrapT = GL_REPEAT;
    TGLTexture repeatBoth;
    repeatBoth.init(nullptr, false, false, false);
    repeatBoth.wrapS = repeatBoth.wrapT = GL_REPEAT;
    // With no equal pair in the list, or an empty list, the result is -1, so callers must check it
    // before using it as an index.
    EXPECT_EQ(findSamplerIndex({&clampA}, &repeatBoth), -1);
    EXPECT_EQ(findSamplerIndex({}, &clampA), -1);
    EXPECT_EQ(findSamplerIndex({&clampA, &repeat}, &repeatBoth), 1);
}

}  // namespace

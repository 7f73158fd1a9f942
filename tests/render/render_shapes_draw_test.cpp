// Render shapes drawn into an offscreen GL context: boxes through the vertex
// array of their corners, spheres as triangles, and textured box faces that
// are made only when the caller allows it.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include "base/bounding_box.h"
#include "base/frustum.h"
#include "base/matrix.h"
#include "base/wide_string.h"
#include "render/gl_texture.h"
#include "render/image.h"
#include "render/render_sphere.h"
#include "support/gl_test_context.h"

namespace {

using vornik::test::TGLTestContext;
using vornik::test::TRgb;

constexpr int side = 64;

// World x and y -32..32 on the 64 x 64 pixels, looking down -Z.
void startFrame()
{
    TMatrix projection;
    TFrustum(-32, 32, -32, 32, -100, 100).getOrtho(projection);
    glViewport(0, 0, side, side);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(projection.m);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The pixel over world (x, y).
TRgb at(const TGLTestContext& gl, int x, int y) { return gl.pixel(x + side / 2, y + side / 2); }

TEST(RenderShapesDraw, BoxesAndSpheres)
{
    TGLTestContext gl(side, side);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    startFrame();
    glEnableClientState(GL_VERTEX_ARRAY);
    TBoundingBox empty;
    glColor3f(1, 0, 0);
    empty.draw();                      // nothing for an empty box
    TBoundingBox box;
    box.addPoint(TVec3d(2, 2, -5));
    box.addPoint(TVec3d(12, 8, 5));
    glColor3f(0, 1, 0);
    box.draw();
    glDisableClientState(GL_VERTEX_ARRAY);
    TRenderSphere sphere;
    sphere.setup(TVec3f(-16, -16, 0), 8, 6);
    glColor3f(0, 0, 1);
    sphere.draw();
    gl.capture();
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());

    EXPECT_EQ(at(gl, 0, 0).r, 0);       // where the empty box would be
    EXPECT_EQ(at(gl, 6, 5).g, 255);
    EXPECT_EQ(at(gl, 14, 5).g, 0);
    EXPECT_EQ(at(gl, 6, 10).g, 0);
    EXPECT_EQ(at(gl, -16, -16).b, 255);
    EXPECT_EQ(at(gl, -12, -13).b, 255);
    EXPECT_EQ(at(gl, -16, -8).b, 0);
    EXPECT_EQ(at(gl, -9, -16).b, 0);
}

TEST(RenderShapesDraw, TexturedFacesAreMadeOnlyWhenAllowed)
{
    TGLTestContext gl(side, side);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    auto* image = new TImage(TWideString(L"red"));
    ASSERT_TRUE(image->alloc(4, 4, false));
    for (int p = 0; p < 16; p++) {
        image->pixels.data[3 * p] = 255;
        image->pixels.data[3 * p + 1] = 0;
        image->pixels.data[3 * p + 2] = 0;
    }
    TGLTexture texture;
    texture.init(image, false, false, true);
    // Only the face towards the viewer (+Z, face 5) has a texture.
    TGLTexture* textures[TRenderBox::faceCount] = {nullptr, nullptr, nullptr, nullptr, nullptr, &texture};
    const float colours[TRenderBox::faceCount][4] = {
        {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
    TRenderBox box;
    box.faceNormals = true;
    box.setHalfSize(10);

    startFrame();
    glEnable(GL_TEXTURE_2D);
    box.drawTextured(textures, colours, false);
    gl.capture();
    EXPECT_EQ(texture.glName, 0u);      // not made
    EXPECT_EQ(at(gl, 0, 0).r, 0);

    box.drawTextured(textures, colours, true);
    gl.capture();
    EXPECT_NE(texture.glName, 0u);
    const TRgb inside = at(gl, 3, -4);
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(inside.g, 0);
    EXPECT_EQ(at(gl, 15, 0).r, 0);
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());
    texture.release();
}

}  // namespace

// Drawing the handles of a PATH_POINT with OpenGL in an offscreen context
// (Mesa's software renderer under Xvfb): the frame is read back and checked
// for the circle, the cross, the radius handles in their colours, the hot
// handle, the highlight and the lifetime of the display lists.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "flex/vnk_path_point_meta_line.h"
#include "render/render_manager.h"
#include "support/gl_test_context.h"
#include "support/scoped_global.h"

// Named: the test files share unity files, whose anonymous namespaces are one.
namespace path_point_draw_test {

using vornik::test::TGLTestContext;
using vornik::test::TRgb;
using vornik::test::nearRgb;
using vornik::test::rgbText;

constexpr int frameSize = 128;   // one unit a pixel, the origin in the middle

constexpr TRgb red{255, 0, 0}, green{0, 255, 0}, white{255, 255, 255}, black{0, 0, 0}, partHot{255, 0, 255};

// A lit sphere: its faces do not all face the light fully, so its theme
// colour shows scaled.
bool litWhite(const TRgb& c) { return c.r > 150 && std::abs(c.r - c.b) < 15 && std::abs(c.r - c.g) < 15; }
bool litLightYellow(const TRgb& c) { return c.r > 150 && std::abs(c.r - c.g) < 15 && c.b < c.r * 0.7; }

class PathPointDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gl = std::make_unique<TGLTestContext>(frameSize, frameSize);
        ASSERT_TRUE(gl->isValid()) << gl->error();
        const double half = frameSize / 2.0;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-half, half, -half, half, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        vornik::test::setUpViewerLight();
        point.props.type = pptCircle;
        point.props.cirR = 20;
        ASSERT_TRUE(TGLTestContext::takeErrors().empty());
    }

    void draw(int highlight = 0)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        point.drawGL(highlight, false, nullptr, true);
        gl->capture();
        EXPECT_TRUE(TGLTestContext::takeErrors().empty());
    }
    TRgb at(double x, double y) const
    {
        return gl->pixel(int(std::floor(x)) + frameSize / 2, int(std::floor(y)) + frameSize / 2);
    }
    void expectAt(double x, double y, const TRgb& colour, int tolerance = 3) const
    {
        EXPECT_TRUE(nearRgb(at(x, y), colour, tolerance))
            << "at " << x << "," << y << ": " << rgbText(at(x, y)) << " wanted " << rgbText(colour);
    }

    std::unique_ptr<TGLTestContext> gl;
    TRenderManager renderManager;
    vornik::test::TScopedGlobal<TRenderManager> useRenderManager{renMan, &renderManager};
    TVNKPathPointMetaLine point{nullptr, TWideString(), nullptr};
};

TEST_F(PathPointDrawTest, CircleCrossAndRadiusHandlesInTheirColours)
{
    draw();
    expectAt(8, 0, red);            // the cross's X arm
    expectAt(0, 8, green);          // its Y arm
    expectAt(10, 17.3, white);      // the circle at 30 degrees
    expectAt(0, 27, white);         // the radius handle stem on +Y
    expectAt(8, 8, black);          // inside the circle, off the arms
    // The radius handles' spheres: lit, in their own light yellow.
    EXPECT_TRUE(litLightYellow(at(35, 0))) << rgbText(at(35, 0));
    EXPECT_TRUE(litLightYellow(at(-35, 0))) << rgbText(at(-35, 0));
}

TEST_F(PathPointDrawTest, TheHotHandleAndTheHighlightRebuildTheLists)
{
    draw();
    const unsigned lines = point.lineList;
    ASSERT_NE(lines, 0u);
    point.hotHandle = pphRadiusFirst + 2;   // +X
    draw();
    EXPECT_TRUE(litWhite(at(35, 0))) << "the hot handle: " << rgbText(at(35, 0));
    EXPECT_TRUE(litLightYellow(at(-35, 0))) << rgbText(at(-35, 0));
    EXPECT_EQ(point.lineList, lines) << "the lists are rebuilt in place";
    draw(-1);
    expectAt(8, 0, partHot);         // the cross takes the highlight
    expectAt(10, 17.3, partHot);     // and so does the circle
    // A bigger circle is drawn anew.
    point.props.cirR = 30;
    point.geometryDirty = true;
    draw();
    expectAt(15, 26, white);
    point.freeRenderData();
    EXPECT_EQ(point.lineList, 0u);
    EXPECT_EQ(point.sphereList, 0u);
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

}  // namespace path_point_draw_test

// Drawing the MARKER with OpenGL in an offscreen context (Mesa's software
// renderer under Xvfb): the frame is read back and its pixels are checked for
// the colours of heads, handles and body, the hover and selection highlights,
// the placement, GL errors and the lifetime of the display list.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "edit/ld_sub_file_render_helper.h"
#include "ldraw/lines/vnk_marker_meta_line.h"
#include "render/render_manager.h"
#include "support/gl_test_context.h"
#include "support/scoped_global.h"

using vornik::test::TGLTestContext;
using vornik::test::TRgb;
using vornik::test::nearRgb;
using vornik::test::rgbText;

namespace {

constexpr int frameSize = 128;   // the origin in the middle

// The lit colours of faces that face the light: the theme colour itself.
constexpr TRgb red{255, 0, 0}, green{0, 255, 0}, white{255, 255, 255}, black{0, 0, 0};
constexpr TRgb xScale{204, 0, 0}, xScaleAll{153, 0, 0}, frameStat{102, 0, 102}, frameTemp{0, 102, 102};
constexpr TRgb partSel{0, 255, 255}, partHot{255, 0, 255};

class MarkerDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gl = std::make_unique<TGLTestContext>(frameSize, frameSize);
        ASSERT_TRUE(gl->isValid()) << gl->error();
        // The fixed state the render manager sets up once: depth test, colour
        // material, culling, one light shining along the view direction.
        zoom(1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        vornik::test::setUpViewerLight();
        glFrontFace(GL_CCW);
        glEnable(GL_CULL_FACE);
        ASSERT_TRUE(TGLTestContext::takeErrors().empty());
    }

    // Looks down -Z at the XY plane with the given pixels per LDraw unit.
    void zoom(int pixels)
    {
        pixelsPerUnit = pixels;
        const double half = frameSize / 2.0 / pixels;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-half, half, -half, half, -100, 100);
        glMatrixMode(GL_MODELVIEW);
    }

    // Clears, draws the marker and reads the frame back.
    void draw(TVNKMarkerMetaLine& m, int highlight = 0, bool selected = false, bool applyPosOri = false)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        m.drawGL(highlight, selected, nullptr, applyPosOri);
        gl->capture();
        EXPECT_TRUE(TGLTestContext::takeErrors().empty());
    }
    // The pixel whose lower-left corner is the world point (x, y) of the XY plane.
    TRgb at(double x, double y) const
    {
        return gl->pixel(int(x * pixelsPerUnit) + frameSize / 2, int(y * pixelsPerUnit) + frameSize / 2);
    }
    void expectAt(double x, double y, const TRgb& colour) const
    {
        EXPECT_TRUE(nearRgb(at(x, y), colour)) << "at " << x << "," << y << ": " << rgbText(at(x, y)) << " wanted "
                                            << rgbText(colour);
    }

    std::unique_ptr<TGLTestContext> gl;
    TRenderManager renderManager;
    int pixelsPerUnit = 1;
    vornik::test::TScopedGlobal<TRenderManager> useRenderManager{renMan, &renderManager};
};

TEST_F(MarkerDrawTest, HeadsHandlesAndBodyInTheirColours)
{
    TVNKMarkerMetaLine m(nullptr, TWideString(), nullptr);
    draw(m);
    expectAt(26, 0, red);         // +X arrow head
    expectAt(-23, 0, red);        // -X swallowtail
    expectAt(0, 26, green);       // +Y arrow head
    expectAt(20, 1, xScale);      // +X outer segment
    expectAt(16, -2, xScaleAll);  // +X inner segment
    expectAt(-1, 1, frameStat);   // centre square
    expectAt(8, -2, frameStat);   // +X inner shaft
    expectAt(-28, 0, black);      // the swallowtail's notch
    expectAt(31, 0, black);       // beyond the tip
    expectAt(10, 10, black);      // between the arms
}

TEST_F(MarkerDrawTest, TemporaryMarkerHasItsOwnFrameColour)
{
    TVNKMarkerMetaLine m(nullptr, TWideString(), nullptr, true);
    draw(m);
    expectAt(-1, 1, frameTemp);
    expectAt(26, 0, red);
}

TEST_F(MarkerDrawTest, HotHandleIsWhite)
{
    TVNKMarkerMetaLine m(nullptr, TWideString(), nullptr);
    draw(m);
    const unsigned list = m.displayList;
    m.hotHandle = 6001;
    m.listDirty = true;
    draw(m);
    expectAt(26, 0, white);
    expectAt(-23, 0, red);
    m.hotHandle = 6102;   // the +X outer segment
    m.listDirty = true;
    draw(m);
    expectAt(26, 0, red);
    expectAt(20, 1, white);
    expectAt(16, -2, xScaleAll);
    EXPECT_EQ(m.displayList, list);   // rebuilt in place
}

TEST_F(MarkerDrawTest, SelectedMarkerShowsItsOutline)
{
    // Close enough that the 3 pixel wide outlines leave room inside the faces.
    zoom(4);
    TVNKMarkerMetaLine m(nullptr, TWideString(), nullptr);
    draw(m, 1, true);
    expectAt(8, 2, partSel);         // on the upper edge of the +X shaft
    expectAt(12, -2.25, partSel);    // and its lower edge
    expectAt(1, 1, frameStat);       // inside, the faces stay
    expectAt(8, 1, frameStat);
    draw(m, -1, true);
    expectAt(8, 2, partHot);
    expectAt(1, 1, frameStat);
    // Only a selected marker shows an outline.
    draw(m, -1, false);
    expectAt(8, 2.25, black);
    expectAt(8, 1.75, frameStat);
    draw(m, 0, true);
    expectAt(8, 2.25, black);
    // The list leaves lighting on and lines thin for whatever is drawn next.
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 1.0f);
}

TEST_F(MarkerDrawTest, DrawsWithLightingTwoSidedAndUnculled)
{
    TVNKMarkerMetaLine m(nullptr, TWideString(), nullptr);
    draw(m);
    EXPECT_TRUE(renderManager.glLighting);
    EXPECT_TRUE(renderManager.glTwoSided);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    GLint twoSided = 0;
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSided);
    EXPECT_EQ(twoSided, GL_TRUE);
    // Seen from behind (the view turned half about Y) the faces are as bright.
    glLoadIdentity();
    glRotated(180, 0, 1, 0);
    draw(m);
    expectAt(-26, 0, red);
    expectAt(1, 1, frameStat);
}

TEST_F(MarkerDrawTest, PlacementAndLengthsMoveTheDrawing)
{
    TVNKMarkerMetaLine m(nullptr, TWideString(), nullptr);
    TMatrix placement;
    placement.set(20, 0, 0, 0, -1, 0, 1, 0, 0, 0, 0, 1);   // +X turned to +Y, then moved
    m.setPosOri(placement);
    draw(m, 0, false, true);
    expectAt(20, 26, red);
    expectAt(46, 0, black);
    draw(m, 0, false, false);   // the caller applied the placement itself
    expectAt(26, 0, red);
    m.setLength(mdPosX, 40);
    draw(m);
    expectAt(36, 0, red);
    expectAt(26, 1, xScaleAll);
}

TEST_F(MarkerDrawTest, DisplayListIsReleasedAndNeverLeaked)
{
    auto m = std::make_unique<TVNKMarkerMetaLine>(nullptr, TWideString(), nullptr);
    TVNKMarkerMetaLine other(nullptr, TWideString(), nullptr);
    draw(*m);
    draw(other);
    const unsigned first = m->displayList;
    ASSERT_NE(first, 0u);
    EXPECT_NE(other.displayList, first);
    EXPECT_TRUE(glIsList(first));
    for (int i = 0; i < 3; i++) {
        m->listDirty = true;
        draw(*m, i % 2, true);
        EXPECT_EQ(m->displayList, first);
    }
    m->freeRenderData();
    EXPECT_EQ(m->displayList, 0u);
    EXPECT_TRUE(m->listDirty);
    EXPECT_FALSE(glIsList(first));
    draw(*m);
    const unsigned second = m->displayList;
    EXPECT_TRUE(glIsList(second));
    m.reset();
    EXPECT_FALSE(glIsList(second));
    EXPECT_TRUE(glIsList(other.displayList));
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(MarkerDrawTest, RenderQueuesTheMarkerToDrawItself)
{
    TVNKMarkerMetaLine m(nullptr, TWideString(), nullptr);
    TLDSubFileRenderHelper helper;
    TMatrix placement;
    EXPECT_TRUE(m.render(&helper, placement, nullptr));
    ASSERT_EQ(helper.customItems.count, 1);
    EXPECT_EQ(helper.customItems[0]->customObject, &m);
    EXPECT_EQ(m.displayList, 0u);   // nothing is drawn before the helper draws
}

}  // namespace

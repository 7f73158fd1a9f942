// The crosses of the end points of paths and springs, drawn in an offscreen
// context (Mesa's software renderer under Xvfb): each kind in its theme
// colour, a hot or selected one in the editor's.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include "app/theme/gui_theme.h"
#include "flex/vnk_point_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "support/gl_test_context.h"

namespace point_cross_draw_test {

using vornik::test::TGLTestContext;
using vornik::test::TRgb;

constexpr int frameSize = 64;   // one pixel per unit, the origin in the middle
// A point of the cross's X arm, clear of where the arms meet.
constexpr int armX = frameSize / 2 + 3;

TRgb rgbOf(const TVec4f& colour)
{
    return {static_cast<int>(colour.x * 255 + 0.5f), static_cast<int>(colour.y * 255 + 0.5f),
            static_cast<int>(colour.z * 255 + 0.5f)};
}

// The first pixel of the column that is not the black background, around
// the middle row the X arm is drawn on; black when none is.
TRgb armPixel(const TGLTestContext& gl)
{
    for (int y = frameSize / 2 - 2; y <= frameSize / 2 + 2; ++y) {
        const TRgb pixel = gl.pixel(armX, y);
        if (pixel.r || pixel.g || pixel.b) return pixel;
    }
    return {0, 0, 0};
}

TEST(PointCrossDraw, EachKindHasItsThemeColourAndAHotOrSelectedOneTheEditors)
{
    TGLTestContext gl(frameSize, frameSize);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-frameSize / 2, frameSize / 2, -frameSize / 2, frameSize / 2, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const TGuiColors& colours = currentGuiColors();
    struct Case {
        int metaId;
        int highlight;   // hot below 0, selected above
        const TVec4f& colour;
    };
    const Case cases[] = {
        {miPathAnchor, 0, colours.pathAnchor_crossNor},   {miSpringPoint, 0, colours.springPoint_crossNor},
        {miSpringAnchor, 0, colours.springAnchor_crossNor}, {miSpringPoint, -1, colours.editor_partHot},
        {miSpringAnchor, 1, colours.editor_partSel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "meta " << c.metaId << ", highlight " << c.highlight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        TVNKPointMetaLine point(nullptr, TWideString(), nullptr, c.metaId);
        point.drawGL(c.highlight, c.highlight > 0, nullptr, true);
        gl.capture();
        EXPECT_TRUE(vornik::test::nearRgb(armPixel(gl), rgbOf(c.colour))) << vornik::test::rgbText(armPixel(gl));
    }
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

}  // namespace point_cross_draw_test

// What a snap meta's figure puts on screen: run A in its own colours in every
// state, run B in its own colours when plain, in "editor_partHot" when hot
// and in "editor_partSel" when selected.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include "app/theme/gui_theme.h"
#include "render/render_manager.h"
#include "snap/render_vertex_array.h"
#include "support/gl_test_context.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::TGLTestContext;
using vornik::test::TRgb;
using vornik::test::TScopedGlobal;

// Exact comparison is enough because the colours used have only channels of 0 or 1, which land on
// 0 or 255 without rounding.
bool same(const TRgb& a, const TRgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Blue and yellow differ from each other and from the red and green of the two runs, so a pixel
// tells which colour was used.
class THighlightTheme : public TGuiTheme {
public:
    THighlightTheme()
    {
        colors.editor_partHot = TVec4f(0, 0, 1, 1);
        colors.editor_partSel = TVec4f(1, 1, 0, 1);
    }
};

// Lays a horizontal line from x = 2 to x = 28. Both ends get the same colour, so interpolation
// gives that colour along the whole line.
void setSegment(TRenderVertexArray& mesh, int index, float y, float r, float g, float b)
{
    TSnapMeshVertex* ends = mesh.segment(index);
    ends[0] = {2, y, 0, r, g, b};
    ends[1] = {28, y, 0, r, g, b};
}

TEST(SnapFigure, RunBTakesTheHighlightColourOfTheState)
{
    THighlightTheme theme;
    // Theme and render manager are reached through globals, so both are in place before the first
    // draw and stay until the test ends.
    TScopedGlobal<TGuiTheme> useTheme(guiTheme, &theme);
    TGLTestContext gl(32, 24);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    TRenderManager render;
    TScopedGlobal<TRenderManager> useRender(renMan, &render);
    TRenderVertexArray mesh;
    // One segment for each run; segment 0 belongs to run A and segment 1 to run B.
    mesh.resize(1, 1);
    setSegment(mesh, 0, 6, 1, 0, 0);    // run A: red
    setSegment(mesh, 1, 16, 0, 1, 0);   // run B: green
    struct Case {
        int state;
        TRgb runA;
        TRgb runB;
    };
    const Case cases[] = {
        {TRenderVertexArray::statePlain, {255, 0, 0}, {0, 255, 0}},
        {TRenderVertexArray::stateHot, {255, 0, 0}, {0, 0, 255}},
        {TRenderVertexArray::stateSelected, {255, 0, 0}, {255, 255, 0}},
    };
    for (const Case& c : cases) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Puts integer coordinates on pixel centres: x spans -0.5 to 31.5 over 32 pixels, so a
        // line at y = 6 falls on row 6 and not between two rows.
        glOrtho(-0.5, gl.width() - 0.5, -0.5, gl.height() - 0.5, -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0, 0, 0, 1);
        // Without clearing, a run that failed to draw would still show the pixels of the previous
        // state.
        glClear(GL_COLOR_BUFFER_BIT);
        mesh.draw(c.state);
        // The pixels read below come from this capture, so it has to follow the draw.
        gl.capture();
        const TRgb a = gl.pixel(15, 6);
        const TRgb b = gl.pixel(15, 16);
        EXPECT_TRUE(same(a, c.runA)) << "state " << c.state << ": run A " << a.r << " " << a.g << " " << a.b;
        EXPECT_TRUE(same(b, c.runB)) << "state " << c.state << ": run B " << b.r << " " << b.g << " " << b.b;
        // Row 11 lies midway between the lines at 6 and 16; it stays black when the two runs are
        // not joined or filled.
        EXPECT_TRUE(same(gl.pixel(15, 11), {0, 0, 0})) << "state " << c.state;
    }
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

}  // namespace

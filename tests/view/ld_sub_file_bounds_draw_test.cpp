// Drawing the boxes of sub-files and of the selection with OpenGL in an
// offscreen context (Mesa's software renderer under Xvfb): the theme colours
// by mode and by highlight, the placement of the boxes, and the GL state left
// as it was found.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ldraw/documents/document_fixture.h"
#include "edit/item_group.h"
#include "edit/ld_sub_file_render_helper.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "ldraw/lines/line_path.h"
#include "support/gl_test_context.h"

using vornik::test::TGLTestContext;
using vornik::test::TRgb;

namespace {

constexpr int boundsFrameSize = 128;   // one pixel per unit, the origin in the middle
constexpr TRgb blackRgb{0, 0, 0}, white{255, 255, 255}, partSel{0, 255, 255}, partHot{255, 0, 255};

bool closeTo(const TRgb& a, const TRgb& b)
{
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

std::string refAt(int x, int y, const char* name)
{
    return "1 16 " + std::to_string(x) + " " + std::to_string(y) + " 0 1 0 0 0 1 0 0 0 1 " + name;
}

class BoundsDrawTest : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        gl = std::make_unique<TGLTestContext>(boundsFrameSize, boundsFrameSize);
        ASSERT_TRUE(gl->isValid()) << gl->error();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-64, 64, -64, 64, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_LIGHTING);
        glEnable(GL_CULL_FACE);
        ASSERT_TRUE(TGLTestContext::takeErrors().empty());
    }

    // A model with cubes of half size 5 at the given places.
    TLDSubFile* model(const std::vector<std::pair<int, int>>& places)
    {
        std::vector<std::string> all = {"0 FILE main.ldr", "0 Main"};
        for (const auto& [x, y] : places) all.push_back(refAt(x, y, "cube.dat"));
        for (const char* line : {"0 FILE cube.dat", "0 Cube", "0 Name: cube.dat", "0 !LDRAW_ORG Part"}) all.push_back(line);
        TLDFile* file = loadText("model.mpd", all);
        cube = file->subFiles[1];
        cube->renderData = std::make_unique<TRenderData>(cube, 0);
        TRenderData* mesh = cube->renderData.get();
        for (int i = 0; i < 8; i++) {
            mesh->positions.add(TVec3f(i & 1 ? 5.0f : -5.0f, i & 2 ? 5.0f : -5.0f, i & 4 ? 5.0f : -5.0f));
        }
        mesh->calcBoundingBox(mesh->boundingBox, nullptr);
        cube->state = sfReady;
        return file->subFiles[0];
    }
    void clear()
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Whether a pixel of the world rectangle has the colour (after capture).
    bool anyIn(int x0, int x1, int y0, int y1, const TRgb& colour) const
    {
        for (int x = x0; x <= x1; x++) {
            for (int y = y0; y <= y1; y++) {
                if (closeTo(gl->pixel(x + boundsFrameSize / 2, y + boundsFrameSize / 2), colour)) return true;
            }
        }
        return false;
    }
    // The GL state every drawing must hand back unchanged.
    struct TState {
        GLfloat lineWidth;
        GLint polygonMode[2];
        GLint twoSided;
        bool lighting, culling, blending;
        GLint matrixDepth;
        bool operator==(const TState&) const = default;
    };
    static TState state()
    {
        TState s{};
        glGetFloatv(GL_LINE_WIDTH, &s.lineWidth);
        glGetIntegerv(GL_POLYGON_MODE, s.polygonMode);
        glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &s.twoSided);
        s.lighting = glIsEnabled(GL_LIGHTING);
        s.culling = glIsEnabled(GL_CULL_FACE);
        s.blending = glIsEnabled(GL_BLEND);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.matrixDepth);
        return s;
    }

    std::unique_ptr<TGLTestContext> gl;
    TLDSubFile* cube = nullptr;
};

TEST_F(BoundsDrawTest, SubFileBoxTakesTheColourOfItsMode)
{
    struct Case {
        int mode;
        TRgb colour;
    };
    for (const Case& c : std::vector<Case>{{1, partSel}, {-1, partHot}, {0, white}}) {
        SCOPED_TRACE(c.mode);
        model({{20, 0}});
        glDisable(GL_LIGHTING);
        glDisable(GL_CULL_FACE);
        clear();
        glColor3f(1, 1, 1);
        cube->drawBounds(c.mode);
        gl->capture();
        EXPECT_TRUE(TGLTestContext::takeErrors().empty());
        EXPECT_TRUE(anyIn(-1, 1, -1, 1, c.colour));   // the box around the cube's own origin
        EXPECT_TRUE(anyIn(6, 10, 6, 10, blackRgb));
        EXPECT_FALSE(cube->pickCacheDirty);
    }
}

TEST_F(BoundsDrawTest, SelectionBoxesMarkTheHighlightAndLeaveTheStateAsFound)
{
    // Two cubes, both selected; the left one is the highlight line.
    TLDSubFile* main = model({{-30, -20}, {30, 20}});
    TItemGroup selection;
    for (int k : {2, 3}) {
        TLinePath path;
        path.add(main->getLine(k));
        selection.addItem(std::make_unique<TGroupItem>(path), false, false);
    }
    TLDSubFileRenderHelper helper;
    helper.subFile = main;
    helper.selection = &selection;
    for (bool highlightOn : {true, false}) {
        SCOPED_TRACE(highlightOn);
        clear();
        const TState before = state();
        helper.drawSelectionBoxes(main->getLine(2), highlightOn, true);
        EXPECT_TRUE(before == state());
        gl->capture();
        EXPECT_TRUE(TGLTestContext::takeErrors().empty());
        // Left cube: x -35.25..-24.75, y -25.25..-14.75 after the 5 % growth.
        EXPECT_EQ(anyIn(-26, -23, -21, -19, partHot), highlightOn);
        EXPECT_EQ(anyIn(-26, -23, -21, -19, partSel), !highlightOn);
        // Right cube: never the highlight.
        EXPECT_TRUE(anyIn(23, 26, 19, 21, partSel));
        EXPECT_FALSE(anyIn(23, 26, 19, 21, partHot));
        // Wire boxes only: the inside stays empty.
        EXPECT_TRUE(anyIn(-31, -29, -21, -19, blackRgb));
        // The whole model, x -35..35 grown to 36.75, in the hot colour.
        EXPECT_TRUE(anyIn(35, 38, -2, 2, partHot));
    }
}

}  // namespace

// What the frames of OpenGL windows put on screen: the bevel's two rings in
// its four colours, its display list following the size, and a panel's
// floating title bar and docked bevel.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <memory>

#include "app/gl/gl_bevel.h"
#include "app/gl/gl_dock_win.h"
#include "app/shell/env_manager.h"
#include "app/theme/gui_theme.h"
#include "support/gl_test_context.h"
#include "support/scoped_global.h"

// Pixel comparisons, found by argument lookup beside the pixel type.
namespace vornik::test {

bool operator==(const TRgb& a, const TRgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// gtest uses this operator in its failure messages, so a mismatched pixel is reported by its
// channels.
std::ostream& operator<<(std::ostream& out, const TRgb& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

}  // namespace vornik::test

namespace {

using vornik::test::TGLTestContext;
using vornik::test::TRgb;
using vornik::test::TScopedGlobal;

const TRgb black{0, 0, 0};
const TRgb red{255, 0, 0};
const TRgb green{0, 255, 0};
const TRgb blue{0, 0, 255};
const TRgb yellow{255, 255, 0};
const TRgb magenta{255, 0, 255};
const TRgb cyan{0, 255, 255};
const TRgb white{255, 255, 255};
// 127 / 255 lands on a whole step of an 8 bit channel, so it reads back exactly. A plain 0.5 would
// fall between 127 and 128.
const TRgb grey{127, 127, 127};

// GL takes channels in 0..1. Here 0 and 255 become exactly 0 and 1, which is what lets the tests
// compare pixels for equality.
TVec4f vec(const TRgb& c) { return TVec4f(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f); }

// A theme whose frame colours are told apart easily.
class TFrameTheme : public TGuiTheme {
public:
    TFrameTheme()
    {
        // On an upright bevel these four are, in order: outer bottom and left, outer top and
        // right, inner bottom and left, inner top and right. No two are alike, so a swapped edge
        // or ring shows.
        colors.bevel0 = vec(red);
        colors.bevel1 = vec(green);
        colors.bevel2 = vec(blue);
        colors.bevel3 = vec(yellow);
        colors.dockWinCap_BG = vec(grey);
        colors.dockWinCap_Details = vec(cyan);
        colors.dockWinCap_CloseBtn = vec(white);
        colors.dockWinCap_CloseBtnHot = vec(magenta);
        colors.dockWin_Frame = vec(green);
    }
};

// Integer coordinates at pixel centres; y upwards, or downwards from the top.
void pixelProjection(int width, int height, bool yDown)
{
    // The half pixel shift puts coordinate n at n + 0.5 in the window, the middle of pixel n. For
    // a width of 32 the range is -0.5 to 31.5, so lines drawn at 0 and 31 hit the first and last
    // column without rounding doubts.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (yDown) {
        // Bottom and top change places, so y = 0 is the top row and height - 1 the bottom one.
        glOrtho(-0.5, width - 0.5, height - 0.5, -0.5, -1.0, 1.0);
    } else {
        glOrtho(-0.5, width - 0.5, -0.5, height - 0.5, -1.0, 1.0);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Clearing here means pixels left by an earlier draw cannot satisfy the checks of the next
    // one.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

struct TBevelPixel {
    const char* where;
    int x, y;  // from the frame's size: negative counts back from w or h
    TRgb colour;
};

// With a size of 10, -1 becomes 9, the last column or row, and -2 becomes 8. Zero and above are
// kept as they are.
int resolve(int value, int size) { return value < 0 ? size + value : value; }

TEST(GLBevel, TwoRingsInFourColours)
{
    TFrameTheme theme;
    TScopedGlobal<TGuiTheme> useTheme(guiTheme, &theme);
    // One pixel larger each way than the biggest bevel, 31 x 23, so column w and row h just
    // outside it can still be read.
    TGLTestContext gl(32, 24);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    // At a height of 5, rows 0 and 1 are the bottom rings and 3 and 4 the top ones, which leaves
    // row 2 as the only one inside. That is why the side and inside samples use y = 2.
    const TBevelPixel pixels[] = {
        {"outer bottom", 4, 0, red},       {"outer left", 0, 2, red},
        {"outer top", 4, -1, green},       {"outer right", -1, 2, green},
        {"inner bottom", 4, 1, blue},      {"inner left", 1, 2, blue},
        {"inner top", 4, -2, yellow},      {"inner right", -2, 2, yellow},
        {"inside", 4, 2, black},
    };
    const int sizes[][2] = {{10, 5}, {20, 12}, {31, 23}};
    for (const auto& size : sizes) {
        const int w = size[0];
        const int h = size[1];
        pixelProjection(gl.width(), gl.height(), false);
        drawBevel(w, h);
        gl.capture();
        for (const TBevelPixel& p : pixels) {
            const int x = resolve(p.x, w);
            const int y = resolve(p.y, h);
            EXPECT_EQ(gl.pixel(x, y), p.colour) << w << " x " << h << ", " << p.where << " at " << x << ", " << y;
        }
        // A bevel drawn one pixel too large would pass the ring checks at some edges but colour
        // these neighbours.
        EXPECT_EQ(gl.pixel(4, h), black) << "above " << w << " x " << h;
        EXPECT_EQ(gl.pixel(w, 2), black) << "right of " << w << " x " << h;
    }
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST(GLBevel, DisplayListFollowsTheSizeAndIsReleased)
{
    TFrameTheme theme;
    TScopedGlobal<TGuiTheme> useTheme(guiTheme, &theme);
    TGLTestContext gl(32, 24);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    TGLBevel bevel;
    EXPECT_TRUE(bevel.needsBuild(10, 5));

    pixelProjection(gl.width(), gl.height(), false);
    bevel.draw(10, 5);
    // Kept to show below that a rebuild reuses the name, and that release really frees it in GL.
    const uint32_t list = bevel.displayList;
    ASSERT_NE(list, 0u);
    EXPECT_FALSE(bevel.dirty);
    EXPECT_FALSE(bevel.needsBuild(10, 5));

    // A new size compiles the same list again.
    pixelProjection(gl.width(), gl.height(), false);
    bevel.draw(20, 12);
    EXPECT_EQ(bevel.displayList, list);
    gl.capture();
    // Column 19 is the outer right edge at the new width. Column 9 was that edge at width 10 and
    // is now inside, so black there proves the old drawing is gone.
    EXPECT_EQ(gl.pixel(19, 6), green);
    EXPECT_EQ(gl.pixel(9, 2), black);

    bevel.release();
    EXPECT_EQ(bevel.displayList, 0u);
    EXPECT_TRUE(bevel.dirty);
    // Zeroing the member alone would leak the list; GL itself must no longer know the name.
    EXPECT_FALSE(glIsList(list));
    pixelProjection(gl.width(), gl.height(), false);
    bevel.draw(20, 12);
    // Only checked against 0, because GL may hand out the freed name again.
    EXPECT_NE(bevel.displayList, 0u);
    gl.capture();
    EXPECT_EQ(gl.pixel(19, 6), green);
    bevel.release();
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

// The draw has to return before any GL call. Staying dirty matters: a later draw with a context
// then still builds the list.
TEST(GLBevel, WithoutAContextNothingIsCompiled)
{
    // No context is current outside a TGLTestContext's lifetime.
    TGLBevel bevel;
    bevel.draw(10, 5);
    EXPECT_EQ(bevel.displayList, 0u);
    EXPECT_TRUE(bevel.dirty);
}

// The empty render leaves the frame list as the only source of pixels, and releaseGL is made
// callable from the tests.
class TFramePanel : public TGLDockWin {
public:
    explicit TFramePanel(bool docked) : TGLDockWin(docked) {}
    void releaseGL() override { TGLDockWin::releaseGL(); }
    void render() override {}
};

// Draws the panel's frame list into a w x h frame, y downwards from the top,
// and reads it back; pixel() below takes y from the top too.
class PanelFrame : public ::testing::Test {
protected:
    static constexpr int w = 40;
    static constexpr int h = 30;

    // Builds the list anew on every call, whatever frameDirty says. A failed ASSERT_NE returns
    // from this helper only, not from the test that called it.
    void drawFrame(TFramePanel& panel)
    {
        pixelProjection(w, h, true);
        panel.buildFrameList();
        ASSERT_NE(panel.frameList, 0u);
        glCallList(panel.frameList);
        gl.capture();
    }
    // GL counts rows from the bottom: with h = 30, row 0 from the top is GL row 29.
    TRgb at(int x, int yFromTop) const { return gl.pixel(x, h - 1 - yFromTop); }

    // The declaration order matters: theme must exist before useTheme takes its address, and
    // members are destroyed in reverse, so the global is let go before the theme is.
    TFrameTheme theme;
    TScopedGlobal<TGuiTheme> useTheme{guiTheme, &theme};
    TScopedGlobal<TEnvManager> noEnv{envMan, nullptr};
    TGLTestContext gl{w, h};
};

TEST_F(PanelFrame, FloatingPanelsDrawTheirTitleBar)
{
    ASSERT_TRUE(gl.isValid()) << gl.error();
    TFramePanel panel(false);
    // The rectangle starts at 0, 0 and fills the frame, so the panel's coordinates are also those
    // passed to at().
    panel.setRect({0, 0, w, h}, true);
    drawFrame(panel);
    EXPECT_FALSE(panel.frameDirty);
    // With w = 40 the grip lines stop at x = 18, so x = 19 already shows the title background. The
    // cross is sampled at its centre, x = 28, and at its left corner, x = 22.
    const TBevelPixel pixels[] = {
        {"title background", 10, 2, grey},     {"grip line", 10, 3, cyan},
        {"last grip line", 10, 13, cyan},      {"grip ends at w - 22", w - 21, 3, grey},
        {"close cross", w - 12, 9, white},     {"cross corner", w - 18, 3, white},
        {"separator", 10, 16, green},          {"left outline", 0, 20, green},
        {"right outline", w - 1, 20, green},   {"bottom outline", 10, h - 1, green},
        {"panel inside", 10, 22, black},
    };
    for (const TBevelPixel& p : pixels) EXPECT_EQ(at(p.x, p.y), p.colour) << p.where;

    // The hot flag is read while the list is compiled, so the list has to be rebuilt before the
    // cross changes colour.
    panel.closeBtnHot = true;
    drawFrame(panel);
    EXPECT_EQ(at(w - 12, 9), magenta);
    panel.releaseGL();
    EXPECT_EQ(panel.frameList, 0u);
    EXPECT_TRUE(panel.frameDirty);
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

// With y downwards the bevel's y = 0 edges lie at the top, so red and blue, the bottom colours of
// an upright bevel, appear there. Row 16, where a floating panel has its separator, must stay
// black.
TEST_F(PanelFrame, DockedPanelsDrawABevel)
{
    ASSERT_TRUE(gl.isValid()) << gl.error();
    TFramePanel panel(true);
    panel.setRect({0, 0, w, h}, true);
    drawFrame(panel);
    EXPECT_EQ(at(10, 0), red);
    EXPECT_EQ(at(10, 1), blue);
    EXPECT_EQ(at(10, 2), black);
    EXPECT_EQ(at(10, 16), black);
    panel.releaseGL();
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

}  // namespace

// The session panel drawn into an offscreen context: label boxes, the tab
// bar's box and its tab outline land where their rects say, in the theme's
// colours.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cmath>

#include "app/theme/gui_colors.h"
#include "app/theme/gui_theme.h"
#include "support/gl_test_context.h"
#include "view/edit_ses_panel.h"
#include "view/edit_ses_panel_item.h"
#include "view/ses_panel_fixture.h"
#include "view/ses_panel_state.h"
#include "view/ses_tab_bar.h"

namespace {

class SesPanelDrawTest : public vornik::test::SesPanelFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gl.isValid()) << gl.error();
        ASSERT_EQ(glewInit(), GLEW_OK);
        SesPanelFixture::SetUp();
        glEnable(GL_SCISSOR_TEST);
        // As the render manager sets it up when OpenGL starts.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glScissor(0, 0, canvasWidth, canvasHeight);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    static bool near(const vornik::test::TRgb& pixel, const TVec4f& colour)
    {
        const auto close = [](int channel, float wanted) { return std::abs(channel - wanted * 255.0f) <= 3.0f; };
        return close(pixel.r, colour.x) && close(pixel.g, colour.y) && close(pixel.b, colour.z);
    }
    // The canvas pixel of a panel-local point (y downward from the area's top).
    vornik::test::TRgb localPixel(int x, int y) const { return gl.pixel(area.x + x, area.y + area.height - 1 - y); }
    // A colour drawn over the black background with its own alpha.
    static TVec4f overBlack(const TVec4f& colour)
    {
        const float a = colour.w < 1.0f ? colour.w : 1.0f;
        return TVec4f(colour.x * a, colour.y * a, colour.z * a, 1.0f);
    }

    // The whole canvas: the test font is wide, and the bar must not cover the
    // step label.
    const TRect area{0, 0, canvasWidth, canvasHeight};
    vornik::test::TGLTestContext gl{canvasWidth, canvasHeight};
};

TEST_F(SesPanelDrawTest, LabelAndCollapsedBarAreBoxedAtTheirAnchors)
{
    const TGuiColors& colours = currentGuiColors();
    TEditSesPanel panel;
    panel.setArea(area);
    session->curStep = 2;
    makeCurrent(session);
    panel.layoutAll();
    panel.prepRender();
    gl.capture();
    const TRect& step = panel.items[0]->localRect;
    ASSERT_EQ(step.x, 10);
    ASSERT_EQ(step.y, 10);
    EXPECT_TRUE(near(localPixel(step.x, step.y + step.height / 2), colours.editor_infoPanelBorder));
    const vornik::test::TRgb inside = localPixel(step.x + 1, step.y + step.height - 2);
    EXPECT_TRUE(near(inside, overBlack(colours.editor_infoPanelBG)))
        << inside.r << " " << inside.g << " " << inside.b;
    const TRect& bar = panel.items[1]->localRect;
    EXPECT_EQ(bar.x + bar.width, area.width - 10);
    ASSERT_GT(bar.x, step.x + step.width) << "the two boxes lie apart";
    EXPECT_TRUE(near(localPixel(bar.x + bar.width - 1, bar.y + bar.height / 2), colours.editor_infoPanelBorder));
    EXPECT_TRUE(near(localPixel(area.width / 2, area.height / 2), TVec4f(0, 0, 0, 1))) << "nothing in between";
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());
    panel.clear();
}

TEST_F(SesPanelDrawTest, ExpandedBarDrawsItsTabOutline)
{
    const TGuiColors& colours = currentGuiColors();
    TEditSesPanel panel;
    panel.setArea(area);
    session->interactionMode = spmEditNorm;
    makeCurrent(session);
    panel.layoutAll();
    auto* bar = static_cast<TSesTabBar*>(panel.items[1].get());
    bar->expanded = true;
    bar->setDirty();
    panel.prepRender();
    gl.capture();
    ASSERT_GE(bar->loopCount, 4);
    // The loop's bottom edge runs below the toggles, inside the box.
    const int bottom = static_cast<int>(bar->outline[3 * (bar->loopCount - 1) + 1]);
    const int middle = bar->localRect.x + bar->localRect.width / 2;
    EXPECT_EQ(bottom, bar->localRect.y + bar->localRect.height - 4);
    EXPECT_TRUE(near(localPixel(middle, bottom), colours.editor_sesPanelTabCur));
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());
    panel.clear();
}

}  // namespace

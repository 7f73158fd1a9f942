// The session panel drawn over an edit view's frame, as the program paints
// the edit area: the view's frame switches GL state on its own, and the
// panel's texts painted after it must still reach the picture.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdlib>
#include <memory>

#include "app/theme/gui_theme.h"
#include "render/render_manager.h"
#include "support/gl_test_context.h"
#include "view/edit_ses_panel.h"
#include "view/edit_ses_panel_item.h"
#include "view/edit_view.h"
#include "view/edit_win.h"
#include "view/ses_panel_fixture.h"

namespace {

using vornik::test::TGLTestContext;
using vornik::test::TRgb;

// Channel distance within which an antialiased glyph pixel counts as the
// text's colour.
constexpr int textTolerance = 40;

class SesPanelOverViewTest : public vornik::test::SesPanelFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gl.isValid()) << gl.error();
        ASSERT_EQ(glewInit(), static_cast<GLenum>(GLEW_OK));
        SesPanelFixture::SetUp();
        ASSERT_TRUE(render.checkPlatform());
        glEnable(GL_SCISSOR_TEST);
        win.setRect(area, true);
        view = std::make_unique<TEditView>(&win, session);
        session->curStep = 2;
        makeCurrent(session);
        panel.setArea(area);
        panel.layoutAll();
    }
    void TearDown() override
    {
        panel.clear();
        view.reset();
        render.shutdown();
        SesPanelFixture::TearDown();
    }
    // One paint of the edit area: cleared, the view's frame, the panel over it.
    void paintEditArea()
    {
        glViewport(0, 0, canvasWidth, canvasHeight);
        glScissor(0, 0, canvasWidth, canvasHeight);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        bool another = false;
        view->render(another);
        panel.invalidate(true);
        panel.prepRender();
        gl.capture();
    }
    // Pixels of the text's colour inside the item's box (y downward from the area's top).
    int textPixels(const TRect& box) const
    {
        const TVec4f& c = currentGuiColors().editor_infoPanelText;
        const TRgb text{int(c.x * 255.0f), int(c.y * 255.0f), int(c.z * 255.0f)};
        int n = 0;
        for (int y = box.y + 1; y < box.y + box.height - 1; ++y) {
            for (int x = box.x + 1; x < box.x + box.width - 1; ++x) {
                const TRgb p = gl.pixel(area.x + x, area.y + area.height - 1 - y);
                n += std::abs(p.r - text.r) <= textTolerance && std::abs(p.g - text.g) <= textTolerance &&
                             std::abs(p.b - text.b) <= textTolerance
                         ? 1
                         : 0;
            }
        }
        return n;
    }

    const TRect area{0, 0, canvasWidth, canvasHeight};
    TGLTestContext gl{canvasWidth, canvasHeight};
    TEditWin win;
    std::unique_ptr<TEditView> view;
    TEditSesPanel panel;
};

// The program paints the edit area frame after frame; the panel's own state
// set-up of one frame must hold against the view's frame of the next.
TEST_F(SesPanelOverViewTest, TheStepLabelsTextShowsOverTheViewFrameAfterFrame)
{
    for (int frame = 0; frame < 2; ++frame) {
        paintEditArea();
        const TRect& step = panel.items[0]->localRect;
        ASSERT_GT(step.width, 0);
        EXPECT_GT(textPixels(step), 0) << "frame " << frame;
        EXPECT_TRUE(TGLTestContext::takeErrors().empty()) << "frame " << frame;
    }
}

}  // namespace

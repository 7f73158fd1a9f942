// The selection measurement in a drawn edit view: two selected bricks give
// one segment drawn over the scene and one length label; the labels follow
// selection changes and the view's switch, and a camera change drops them.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdlib>
#include <memory>

#include "app/app_environment.h"
#include "app/gui_theme.h"
#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/lines/line_path.h"
#include "render/render_manager.h"
#include "support/gl_test_context.h"
#include "support/scoped_global.h"
#include "view/edit_view.h"
#include "view/edit_view_event.h"
#include "view/edit_win.h"

using vornik::test::TGLTestContext;

namespace {

constexpr int measureWidth = 240;
constexpr int measureHeight = 180;

class EditViewSelInfoTest : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        gl = std::make_unique<TGLTestContext>(measureWidth, measureHeight);
        ASSERT_TRUE(gl->isValid()) << gl->error();
        ASSERT_EQ(glewInit(), static_cast<GLenum>(GLEW_OK));
        ASSERT_TRUE(render.checkPlatform());
        TLDFile* file = loadText("model.mpd", {"0 FILE main.ldr", "0 Main",
                                               "1 4 -60 0 0 1 0 0 0 1 0 0 0 1 brick.dat",
                                               "1 1 60 0 0 1 0 0 0 1 0 0 0 1 brick.dat",
                                               "0 FILE brick.dat", "0 Brick", "0 Name: brick.dat",
                                               "0 !LDRAW_ORG Part", "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10"});
        for (TLDSubFile* sub : file->subFiles) {
            if (sub->isPartLevel) ASSERT_TRUE(sub->prepData());
            sub->state = sfReady;
        }
        main = file->subFiles[0];
        session = edits.newSession(main, false);
        win.setRect(TRect(0, 0, measureWidth, measureHeight), true);
        view = std::make_unique<TEditView>(&win, session);
    }
    void TearDown() override
    {
        view.reset();
        while (edits.sessions.count > 0) edits.closeSession(edits.sessions[0]);
        render.shutdown();
        DocumentFixture::TearDown();
    }
    void select(int line, bool add)
    {
        TLinePath path;
        path.add(main->getLine(line));
        session->selection.selectItem(path, nullptr, add, 0, !add);
    }
    void frame()
    {
        glViewport(0, 0, measureWidth, measureHeight);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        bool another = false;
        view->render(another);
        gl->capture();
        EXPECT_TRUE(TGLTestContext::takeErrors().empty());
    }

    std::unique_ptr<TGLTestContext> gl;
    TAppEnvironment environment{TWideString("/nowhere/")};
    vornik::test::TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    TRenderManager render;
    vornik::test::TScopedGlobal<TRenderManager> useRender{renMan, &render};
    TEditManager edits;
    vornik::test::TScopedGlobal<TEditManager> useEdits{editMan, &edits};
    TLDSubFile* main = nullptr;
    TEditManagerSession* session = nullptr;
    TEditWin win;
    std::unique_ptr<TEditView> view;
};

TEST_F(EditViewSelInfoTest, TwoSelectedPartsGiveOneMeasuredSegment)
{
    select(2, false);
    select(3, true);
    frame();
    EXPECT_TRUE(view->selInfo.labels.empty()) << "hidden until switched on";

    view->selInfoFlags |= sifShown;
    frame();
    ASSERT_EQ(view->selInfo.labels.size(), 1u);
    EXPECT_EQ(view->selInfo.labels[0].text.toUTF8(), "120");
    EXPECT_EQ(view->selInfo.vertices.size(), 6u);
    // The label stands over the segment's middle, the world origin.
    int x = 0;
    int y = 0;
    ASSERT_TRUE(view->viewTransform.projectToWindow(x, y, false, TVec3d()));
    EXPECT_NEAR(view->selInfo.labels[0].x, x, 1.0);
    EXPECT_NEAR(view->selInfo.labels[0].y, measureHeight - y, 1.0);
    // The segment is drawn in the line colour, over the bricks.
    const TVec4f& line = currentGuiColors().editor_selInfoLine;
    const vornik::test::TRgb wanted{int(line.x * 255), int(line.y * 255), int(line.z * 255)};
    bool seen = false;
    for (int dx = -30; dx <= 30 && !seen; dx++) {
        for (int dy = -3; dy <= 3 && !seen; dy++) {
            const vornik::test::TRgb p = gl->pixel(x + dx, y + dy);
            seen = std::abs(p.r - wanted.r) < 8 && std::abs(p.g - wanted.g) < 8 && std::abs(p.b - wanted.b) < 8;
        }
    }
    EXPECT_TRUE(seen);

    // A smaller selection is measured again at the next frame.
    select(2, false);
    EXPECT_TRUE(view->selInfo.dirty);
    frame();
    EXPECT_TRUE(view->selInfo.labels.empty()) << "one part makes no segment";
    EXPECT_FALSE(view->selInfo.dirty);

    // A camera change drops the labels until the next frame.
    select(3, true);
    frame();
    ASSERT_EQ(view->selInfo.labels.size(), 1u);
    view->setSize(800.0);
    view->setupProjection();
    EXPECT_TRUE(view->selInfo.labels.empty());
    frame();
    EXPECT_EQ(view->selInfo.labels.size(), 1u);
}

}  // namespace

#pragma once
// An edit view over a small model of bricks, drawn in an offscreen OpenGL
// context and read back: the fixture of the tests that look at its frames.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/app_environment.h"
#include "app/theme/gui_theme.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/lines/line_path.h"
#include "render/render_manager.h"
#include "support/gl_test_context.h"
#include "support/scoped_global.h"
#include "view/edit_view.h"
#include "view/edit_win.h"

namespace vornik::test {

// A colour of the theme as the frame holds it.
inline TRgb rgbOf(const TVec4f& c)
{
    return {int(c.x * 255.0f + 0.5f), int(c.y * 255.0f + 0.5f), int(c.z * 255.0f + 0.5f)};
}

inline bool sameRgb(const TRgb& a, const TRgb& b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class DrawnEditViewFixture : public DocumentFixture {
protected:
    // The context, the render manager, and a session on the model's first
    // sub-file with a view of width x height; part sub-files are prepared
    // and every sub-file is ready.
    void openView(int width, int height, const std::vector<std::string>& model)
    {
        viewWidth = width;
        viewHeight = height;
        gl = std::make_unique<TGLTestContext>(width, height);
        ASSERT_TRUE(gl->isValid()) << gl->error();
        ASSERT_EQ(glewInit(), static_cast<GLenum>(GLEW_OK));
        ASSERT_TRUE(render.checkPlatform());
        file = loadText("model.mpd", model);
        ASSERT_NE(file, nullptr);
        for (TLDSubFile* sub : file->subFiles) {
            if (sub->isPartLevel) { ASSERT_TRUE(sub->prepData()); }
            sub->state = sfReady;
        }
        main = file->subFiles[0];
        // As reading the settings does: XOR grid lines only on black.
        edits.checkXorGridLines();
        session = edits.newSession(main, false);
        win.setRect(TRect(0, 0, width, height), true);
        view = std::make_unique<TEditView>(&win, session);
    }
    void TearDown() override
    {
        edits.activeEditWin = nullptr;
        win.currentView = nullptr;
        view.reset();
        // Sessions go before the documents they edit.
        while (edits.sessions.count > 0) edits.closeSession(edits.sessions[0]);
        render.shutdown();
        DocumentFixture::TearDown();
    }
    // A red brick left and a blue one right of the origin, each spanning
    // x -20..20, y -24..0, z -10..10 around its own place.
    static std::vector<std::string> twoBricks()
    {
        return {"0 FILE main.ldr", "0 Main", "1 4 -60 0 0 1 0 0 0 1 0 0 0 1 brick.dat",
                "1 1 60 0 0 1 0 0 0 1 0 0 0 1 brick.dat", "0 FILE brick.dat", "0 Brick",
                "0 Name: brick.dat", "0 !LDRAW_ORG Part", "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10"};
    }
    // Selects the main sub-file's line, adding it to the selection or alone.
    void select(int line, bool add)
    {
        TLinePath path;
        path.add(main->getLine(line));
        session->selection.selectItem(path, nullptr, add, 0, !add);
    }
    // Clears to the colour (black without one), draws one frame and reads it back.
    void frame(const TVec4f* clear = nullptr)
    {
        glViewport(0, 0, viewWidth, viewHeight);
        if (clear) glClearColor(clear->x, clear->y, clear->z, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        bool another = false;
        view->render(another);
        gl->capture();
        EXPECT_TRUE(TGLTestContext::takeErrors().empty());
    }

    int viewWidth = 0;
    int viewHeight = 0;
    std::unique_ptr<TGLTestContext> gl;
    TAppEnvironment environment{TWideString("/nowhere/")};
    TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    TRenderManager render;
    TScopedGlobal<TRenderManager> useRender{renMan, &render};
    TEditManager edits;
    TScopedGlobal<TEditManager> useEdits{editMan, &edits};
    TLDFile* file = nullptr;
    TLDSubFile* main = nullptr;
    TEditManagerSession* session = nullptr;
    TEditWin win;
    std::unique_ptr<TEditView> view;
};

}  // namespace vornik::test

#pragma once
// A large model in an edit view, made once by the benchmarks that draw it:
// the model opened against the zipped official library and drawn in an
// offscreen context (Mesa under Xvfb, so the times are only indicative) until
// every part is prepared. The view draws where the program draws its windows:
// into the frame buffer of the frame-buffer method, multisampled as the
// default anti-aliasing asks. opened is false when the data, the model or the
// OpenGL context is missing.
#include <GL/glew.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "render/render_manager.h"
#include "support/bench_data.h"
#include "support/bench_library.h"
#include "support/gl_test_context.h"
#include "support/shipped_shaders.h"
#include "view/edit_view.h"
#include "view/edit_win.h"

namespace vornik::bench {

// The side of the square frame the scenes draw, in pixels.
inline constexpr int sceneFrameSize = 512;

struct TEditViewScene {
    // With a shadow archive the library's files take its snap metas.
    explicit TEditViewScene(const char* modelName, const std::string& shadowArchive = std::string(),
                            int width = sceneFrameSize, int height = sceneFrameSize)
        : width(width), height(height)
    {
        const auto dir = benchDataDir();
        if (!dir) return;
        gl = std::make_unique<vornik::test::TGLTestContext>(width, height);
        if (!gl->isValid() || glewInit() != GLEW_OK) return;
        renMan = &render;
        render.checkPlatform();
        libMan = &library;
        startLibrary(library, (*dir / "ldraw" / "complete.zip").string(), workerCount, shadowArchive);
        bindProgramFrame();
        main = library.openFilePath(TWideString((*dir / "models" / modelName).string(), true), false);
        if (!main) return;
        editMan = &edits;
        session = edits.newSession(main, false);
        win.setRect(TRect(0, 0, width, height), true);
        view = std::make_unique<TEditView>(&win, session);
        while (frame()) std::this_thread::sleep_for(frameWait);
        opened = true;
    }
    ~TEditViewScene()
    {
        view.reset();
        if (main) main->session = nullptr;
        library.threadManager->stop();
        render.shutdown();
        editMan = nullptr;
        libMan = nullptr;
        renMan = nullptr;
    }
    TEditViewScene(const TEditViewScene&) = delete;
    TEditViewScene& operator=(const TEditViewScene&) = delete;

    // The program falls back to the window's own buffer where the frame
    // buffer cannot be built, and so does the scene.
    void bindProgramFrame()
    {
        bool rebuilt = false;
        if (render.frameRenderMethod == frmFBO && !render.bindFrameBuffer(width, height, rebuilt)) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
    }

    // The samples of the buffer the view draws into, 0 for a plain one.
    static int samples()
    {
        GLint count = 0;
        glGetIntegerv(GL_SAMPLES, &count);
        return count;
    }

    // One frame after the finished loads are taken in; true when another is
    // needed.
    bool frame()
    {
        library.processJobResults();
        glViewport(0, 0, width, height);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        bool another = false;
        view->render(another);
        glFinish();
        return another;
    }

    const int width;
    const int height;
    static constexpr int workerCount = 8;
    static constexpr auto frameWait = std::chrono::milliseconds(1);

    TShippedShaders shaders;
    std::unique_ptr<vornik::test::TGLTestContext> gl;
    TRenderManager render;
    TLDLibraryManager library;
    TEditManager edits;
    TLDSubFile* main = nullptr;
    TEditManagerSession* session = nullptr;
    TEditWin win;
    std::unique_ptr<TEditView> view;
    bool opened = false;
};

}  // namespace vornik::bench

// Real models exported as POV-Ray scenes from an edit view: POV-Ray renders
// each scene without a warning or an error about it, and the picture's
// silhouette agrees with the program's own picture export of the same view
// (intersection over union of at least 0.95). The walker, the car and a
// model with transparent and printed parts.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "app/shell/app_environment.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "export/opengl_export_options.h"
#include "export/opengl_exporter.h"
#include "export/povray_export_options.h"
#include "export/povray_exporter.h"
#include "ldraw/documents/document_fixture.h"
#include "render/render_manager.h"
#include "support/export_job_fakes.h"
#include "support/gl_test_context.h"
#include "support/picture_overlap.h"
#include "support/povray_render.h"
#include "support/scoped_global.h"
#include "view/edit_view.h"
#include "view/edit_win.h"
#include "view/view_export_source.h"

namespace povray_export_real_data_test {

namespace fs = std::filesystem;

constexpr int pictureWidth = 320;
constexpr int pictureHeight = 240;
constexpr double minimumOverlap = 0.95;
constexpr auto frameWait = std::chrono::milliseconds(2);
constexpr int maxFrames = 20000;
// A colour no part is drawn in, behind both pictures.
constexpr vornik::test::TRgbColour background{0, 255, 254};
constexpr unsigned backgroundRgb = 0x00FFFE;

class PovRayRealExport : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        gl = std::make_unique<vornik::test::TGLTestContext>(pictureWidth, pictureHeight);
        ASSERT_TRUE(gl->isValid()) << gl->error();
        ASSERT_EQ(glewInit(), static_cast<GLenum>(GLEW_OK));
        ASSERT_TRUE(render.checkPlatform());
        environment.userFolders[ufPovray] =
            TWideString((fs::path(VORNIK_SOURCE_DIR) / "resources/povray/").string(), true);
    }
    void TearDown() override
    {
        view.reset();
        while (edits.sessions.count > 0) edits.closeSession(edits.sessions[0]);
        render.shutdown();
        DocumentFixture::TearDown();
    }

    // A view of the model, drawn until every part it uses is there, then
    // fitted to the whole model.
    bool openView(const fs::path& model)
    {
        TLDSubFile* main = openLoaded(model);
        if (!main) return false;
        TEditManagerSession* session = edits.newSession(main, false);
        win.setRect(TRect(0, 0, pictureWidth, pictureHeight), true);
        view = std::make_unique<TEditView>(&win, session);
        TExportPicture readiness;
        readiness.width = pictureWidth;
        readiness.height = pictureHeight;
        readiness.background = backgroundRgb;
        for (int frame = 0; frame < maxFrames; frame++) {
            manager.runColourIdleWork();
            manager.processJobResults();
            const bool coloured = manager.ldConfigSubFiles && !manager.ldConfigApplyPending;
            if (view->renderOffscreen(readiness) && coloured) {
                view->fitModel(false);
                return true;
            }
            std::this_thread::sleep_for(frameWait);
        }
        return false;
    }

    std::unique_ptr<vornik::test::TGLTestContext> gl;
    TAppEnvironment environment{TWideString("/nowhere/")};
    vornik::test::TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    TRenderManager render;
    vornik::test::TScopedGlobal<TRenderManager> useRender{renMan, &render};
    TEditManager edits;
    vornik::test::TScopedGlobal<TEditManager> useEdits{editMan, &edits};
    TEditWin win;
    std::unique_ptr<TEditView> view;
};

TEST_F(PovRayRealExport, TheRenderedSceneShowsTheSilhouetteOfTheProgramsPicture)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    if (!vornik::test::povrayInstalled()) {
        if (vornik::test::runningInCI()) FAIL() << "POV-Ray is missing under CI";
        GTEST_SKIP() << "POV-Ray is not installed";
    }
    useSearchPaths({"off -> " + (dataDir / "ldraw" / "complete.zip").string()}, 8);
    // The colours of the library's own table, transparent ones among them.
    manager.ldConfigEntries.add(TWideString("auto->LDConfig.ldr"));
    // The walker, the car, and a model with transparent and printed parts.
    for (const char* name : {"10174-1-ImperialAT-ST-UCS.mpd", "car.mpd", "7140-1-X-wingFighter.mpd"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(openView(dataDir / "models" / name));
        const fs::path out = dir / fs::path(name).stem();
        vornik::test::TFakeExportFeedback feedback;
        TViewExportSource source(*view);

        TOpenGLExportOptions image(false);
        image.width = pictureWidth;
        image.height = pictureHeight;
        image.bgColor = backgroundRgb;
        // The scene has faces only: the picture it is held against shows no
        // edge lines either; and POV-Ray renders without anti-aliasing here:
        // blended borders would widen one silhouette only.
        image.renEdges = TOpenGLExportDlgRecord::edgesNone;
        image.aaKind = TOpenGLExportDlgRecord::aaNone;
        TOpenGLExporter picture(image, false);
        ASSERT_TRUE(picture.run(source, feedback, TWideString((out / "view.png").string(), true)));

        TPovRayExportOptions scene(false);
        scene.doRadiosity = false;
        scene.doFloor = false;
        scene.doSeams = false;
        fs::create_directories(out);
        // The user's include file gives the scene the picture's background.
        std::ofstream(out / "background.inc") << "background { color rgb <0, 1, 0.996> }\n";
        scene.addInclude(TWideString("background.inc"), pipBottom);
        TPovRayExporter exporter(scene, false);
        ASSERT_TRUE(exporter.run(source, feedback, TWideString((out / "view.pov").string(), true)));
        EXPECT_EQ(feedback.messages,
                  (std::vector<std::string>{"Export has completed successfully.", "Export has completed successfully."}));

        const vornik::test::TPovRender rendered =
            vornik::test::povrayRender(out / "view.pov", out / "pov.png", pictureWidth, pictureHeight);
        EXPECT_TRUE(rendered.clean()) << rendered.output;
        const double iou = vornik::test::pictureOverlap(out / "view.png", out / "pov.png", background);
        EXPECT_GE(iou, minimumOverlap);
        std::printf("%s IoU %.3f\n", name, iou);
        view.reset();
        while (edits.sessions.count > 0) edits.closeSession(edits.sessions[0]);
    }
}

}  // namespace povray_export_real_data_test

// Scrolling a part bin group of 1,000 previews: the first 1,000 parts of the
// zipped official library's inventory in one group, shown four cells a line
// in a part bin window of an offscreen context (Mesa under Xvfb, so the times
// are only indicative). Every part is loaded and prepared before the timing.
//
// Figures: the time of a frame that scrolls one line on (the cells of the new
// line fit their cameras, the others reuse theirs), and of a still frame.
#include <benchmark/benchmark.h>

#include <GL/glew.h>

#include <filesystem>
#include <memory>

#include "app/shell/app_environment.h"
#include "app/shell/library_texture_maker.h"
#include "bins/part_bin_basic_group.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_entry.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_state.h"
#include "bins/part_bin_vocabulary.h"
#include "library/ld_inventory.h"
#include "library/ld_library_manager.h"
#include "render/render_manager.h"
#include "support/bench_data.h"
#include "support/gl_test_context.h"
#include "support/inventory_run.h"
#include "support/shipped_shaders.h"

namespace {

constexpr int frameWidth = 4 * 96 + 31;
constexpr int frameHeight = 600;
constexpr int previewCount = 1000;
constexpr int cellsPerLine = 4;
constexpr int workerThreads = 8;
// A part that never finishes preparing does not hold the set-up for ever.
constexpr int maxRoundsALine = 200;

struct TPartBinScene {
    TPartBinScene()
    {
        const auto dir = vornik::bench::benchDataDir();
        if (!dir) return;
        gl = std::make_unique<vornik::test::TGLTestContext>(frameWidth, frameHeight);
        if (!gl->isValid() || glewInit() != GLEW_OK) return;
        std::filesystem::remove_all(config);
        std::filesystem::create_directories(config / "bins");
        environment.cfgDir = TWideString(config.string() + "/", true);
        vornik::bench::useShippedShaders(environment);
        appEnv = &environment;
        renMan = &render;
        render.checkPlatform();
        libMan = &library;
        TLibraryTextureMaker::install();
        library.defThreadCount = workerThreads;
        vornik::test::installArchiveLibrary(library, *dir / "ldraw" / "complete.zip");
        vornik::test::runInventories(library, false);
        partBinMan = &bin;
        bin.setFolders(TWideString((config / "bins").string() + "/", true), environment.cfgDir);
        auto group = std::make_unique<TPartBinBasicGroup>(TWideString("previews"), TWideString("bench"), pbgkBasic);
        const TLDInventory& parts = *library.getInventory(pbsiParts);
        for (int i = 0; i < parts.count() && group->itemCount() < previewCount; i++) {
            group->appendItem(std::make_unique<TPartBinPartItem>(group.get(), TPartBinEntry(*parts.getEntry(i)),
                                                                 partBinNoColorCode, pbsiParts));
        }
        TPartBinGroup* shown = bin.adoptGroup(std::move(group));
        bin.ready = true;
        bin.syncState = pbssIdle;
        view = std::make_unique<TPartBinView>(true);
        view->setRect(TRect(0, 0, frameWidth, frameHeight), true);
        view->localRect = TRect(0, 0, frameWidth, frameHeight);
        view->zoom = cellsPerLine;
        view->currentView().pushGroup(shown);
        // Every line once until nothing loads any more, then back to the top.
        frame();
        for (int line = 0; line <= view->scrollBar.maxPosition; line++) {
            view->scrollBar.scroll(line, false, false);
            for (int round = 0; round < maxRoundsALine && frame(); round++) library.threadManager->waitUntilIdle();
        }
        view->scrollBar.scroll(0, false, false);
        ready = shown->itemCount() == previewCount;
    }
    ~TPartBinScene()
    {
        view.reset();
        library.threadManager->stop();
        render.shutdown();
        partBinMan = nullptr;
        libMan = nullptr;
        renMan = nullptr;
        appEnv = nullptr;
    }

    // One frame after the finished loads are taken in; true when another is needed.
    bool frame()
    {
        library.processJobResults();
        view->redrawPending = true;
        glViewport(0, 0, frameWidth, frameHeight);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        view->render();
        glFinish();
        return view->previewsPending;
    }

    std::filesystem::path config = std::filesystem::temp_directory_path() / "vornik-part-bin-scroll-bench";
    std::unique_ptr<vornik::test::TGLTestContext> gl;
    TAppEnvironment environment{TWideString("/inst")};
    TRenderManager render;
    TLDLibraryManager library;
    TPartBinManager bin;
    std::unique_ptr<TPartBinView> view;
    bool ready = false;
};

TPartBinScene& scene()
{
    static TPartBinScene s;
    return s;
}

bool skipWithoutScene(benchmark::State& state)
{
    if (scene().ready) return false;
    state.SkipWithError("no library or no OpenGL context (VORNIK_TEST_DATA, Xvfb)");
    return true;
}

void BM_ScrollOneLineAFrame(benchmark::State& state)
{
    if (skipWithoutScene(state)) return;
    TPartBinScene& s = scene();
    TGLScrollBar& bar = s.view->scrollBar;
    for (auto _ : state) {
        if (!bar.scroll(1, true, false)) bar.scroll(0, false, false);
        s.frame();
    }
    state.counters["previews"] = previewCount;
    state.counters["lines"] = bar.total;
    state.counters["linesShown"] = bar.pageSize;
}
BENCHMARK(BM_ScrollOneLineAFrame)->Unit(benchmark::kMillisecond);

void BM_StillFrame(benchmark::State& state)
{
    if (skipWithoutScene(state)) return;
    for (auto _ : state) scene().frame();
}
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMillisecond);

}  // namespace

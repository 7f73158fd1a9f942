// Placing on a large model: scale-10x-atst.mpd opened against the zipped
// official library and drawn in an offscreen context (Mesa under Xvfb, so
// the times are only indicative) until every part is prepared, with one part
// selected.
//
// Figures: the time of a still frame; of a frame while a copy of the part
// (Ctrl+D) floats with the pointer, the pointer moving between two places
// every frame, so that each frame has a new drag target; of a frame while
// the work part being inserted follows the pointer the same way; and of the
// pointer move alone, which finds the new drag target. A frame of this model
// takes seconds under Mesa's software renderer: each figure is taken over a
// few frames.
#include <benchmark/benchmark.h>

#include <GL/glew.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/input_state.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "render/render_manager.h"
#include "support/bench_data.h"
#include "support/bench_library.h"
#include "support/gl_test_context.h"
#include "view/edit_view.h"
#include "view/edit_win.h"

namespace {

constexpr int frameSize = 512;
constexpr auto frameWait = std::chrono::milliseconds(1);
const char* const modelName = "scale-10x-atst.mpd";
constexpr int framesTimed = 4;
// The two places the pointer moves between, in pixels of the view.
constexpr int firstPlace = frameSize / 3;
constexpr int secondPlace = 2 * frameSize / 3;

struct TPlacementScene {
    TPlacementScene()
    {
        const auto dir = vornik::bench::benchDataDir();
        if (!dir) return;
        gl = std::make_unique<vornik::test::TGLTestContext>(frameSize, frameSize);
        if (!gl->isValid() || glewInit() != GLEW_OK) return;
        renMan = &render;
        render.checkPlatform();
        libMan = &library;
        vornik::bench::startLibrary(library, (*dir / "ldraw" / "complete.zip").string(), 8);
        main = library.openFilePath(TWideString((*dir / "models" / modelName).string(), true), false);
        if (!main) return;
        editMan = &edits;
        session = edits.newSession(main, false);
        win.setRect(TRect(0, 0, frameSize, frameSize), true);
        view = std::make_unique<TEditView>(&win, session);
        while (frame()) std::this_thread::sleep_for(frameWait);
        ready = selectOnePart();
    }
    ~TPlacementScene()
    {
        view.reset();
        if (main) main->session = nullptr;
        library.threadManager->stop();
        render.shutdown();
        editMan = nullptr;
        libMan = nullptr;
        renMan = nullptr;
    }
    // One frame; true when another is needed.
    bool frame()
    {
        library.processJobResults();
        glViewport(0, 0, frameSize, frameSize);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        bool another = false;
        view->render(another);
        glFinish();
        return another;
    }
    bool selectOnePart()
    {
        for (int i = 0; i < main->lineCount; i++) {
            TLDLine* line = main->getLine(i);
            if (line->lineType != ltRef) continue;
            TLinePath path;
            path.add(line);
            session->selection.selectItem(path, nullptr, false, 0, true);
            return true;
        }
        return false;
    }
    void movePointer(int x)
    {
        TInputState move;
        move.kind = ptrMotion;
        move.x = x;
        move.y = frameSize / 2;
        view->mouseInput(move);
    }
    // Frames with the pointer going back and forth.
    void followingFrames(benchmark::State& state)
    {
        bool first = true;
        for (auto _ : state) {
            movePointer(first ? firstPlace : secondPlace);
            first = !first;
            frame();
        }
        state.counters["modelLines"] = main->lineCount;
        state.counters["hasTarget"] = view->hasDragTarget ? 1 : 0;
    }

    std::unique_ptr<vornik::test::TGLTestContext> gl;
    TRenderManager render;
    TLDLibraryManager library;
    TEditManager edits;
    TLDSubFile* main = nullptr;
    TEditManagerSession* session = nullptr;
    TEditWin win;
    std::unique_ptr<TEditView> view;
    bool ready = false;
};

TPlacementScene& scene()
{
    static TPlacementScene s;
    return s;
}

bool skipWithoutScene(benchmark::State& state)
{
    if (scene().ready) return false;
    state.SkipWithError("no model or no OpenGL context (VORNIK_TEST_DATA, Xvfb)");
    return true;
}

void BM_PlacementStillFrame(benchmark::State& state)
{
    if (skipWithoutScene(state)) return;
    TPlacementScene& s = scene();
    for (auto _ : state) s.frame();
}
BENCHMARK(BM_PlacementStillFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(framesTimed);

void BM_PlacementFloatingCopyFrame(benchmark::State& state)
{
    if (skipWithoutScene(state)) return;
    TPlacementScene& s = scene();
    s.selectOnePart();
    if (!s.session->duplicateSel(nullptr) || s.session->pickMode != pmFloatCopies) {
        state.SkipWithError("no floating copy");
        return;
    }
    s.followingFrames(state);
    // The copy leaves again.
    s.session->cancelAction();
}
BENCHMARK(BM_PlacementFloatingCopyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(framesTimed);

void BM_PlacementWorkPartFrame(benchmark::State& state)
{
    if (skipWithoutScene(state)) return;
    TPlacementScene& s = scene();
    if (!s.session->setPickMode(pmPlacePartClick)) {
        state.SkipWithError("no insertion");
        return;
    }
    s.followingFrames(state);
    s.session->setPickMode(pmNone);
}
BENCHMARK(BM_PlacementWorkPartFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(framesTimed);

void BM_PlacementPointerMove(benchmark::State& state)
{
    if (skipWithoutScene(state)) return;
    TPlacementScene& s = scene();
    s.selectOnePart();
    if (!s.session->duplicateSel(nullptr) || s.session->pickMode != pmFloatCopies) {
        state.SkipWithError("no floating copy");
        return;
    }
    bool first = true;
    for (auto _ : state) {
        s.movePointer(first ? firstPlace : secondPlace);
        first = !first;
        benchmark::DoNotOptimize(s.view->dragTarget);
    }
    s.session->cancelAction();
}
BENCHMARK(BM_PlacementPointerMove)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

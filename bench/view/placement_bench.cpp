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

#include "app/shell/input_state.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "support/edit_view_scene.h"

namespace {

constexpr int frameSize = vornik::bench::sceneFrameSize;
const char* const modelName = "scale-10x-atst.mpd";
constexpr int framesTimed = 4;
// The two places the pointer moves between, in pixels of the view.
constexpr int firstPlace = frameSize / 3;
constexpr int secondPlace = 2 * frameSize / 3;

struct TPlacementScene : vornik::bench::TEditViewScene {
    TPlacementScene() : TEditViewScene(modelName) { ready = opened && selectOnePart(); }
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

// A copy of one part (Ctrl+D) floating with the pointer; false, with the
// benchmark skipped, when there is none.
bool floatCopyOfOnePart(benchmark::State& state)
{
    if (skipWithoutScene(state)) return false;
    TPlacementScene& s = scene();
    s.selectOnePart();
    if (s.session->duplicateSel(nullptr) && s.session->pickMode == pmFloatCopies) return true;
    state.SkipWithError("no floating copy");
    return false;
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
    if (!floatCopyOfOnePart(state)) return;
    TPlacementScene& s = scene();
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
    if (!floatCopyOfOnePart(state)) return;
    TPlacementScene& s = scene();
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

// One frame of a part dragged with snapping over the Imperial AT-ST (the
// scene of support/snap_scene.h): per iteration the pointer moves to the next
// place, the snap search finds where the floating 2 x 4 brick lands, the
// brick takes its new placement and the edit view draws the AT-ST with it
// (finished on the GPU, Mesa under Xvfb, so the times are only indicative).
//
// Figures: the frame with part snapping on; the same frame with the grid
// alone, which leaves out the snap search; and, as the floor, the frame of
// the same view without the drag (no floating part, the pointer still).
// Aim: a dragged frame within 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "support/gl_call_counter.h"
#include "support/snap_scene.h"

namespace {

struct TDragScene : vornik::bench::TSnapScene {
    void drawFrame()
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        bool another = false;
        view->render(another);
        glFinish();
    }
    // The draw calls of one more frame, as it stands.
    void countDrawCalls(benchmark::State& state)
    {
        vornik::test::TGLCallCounter counter;
        drawFrame();
        state.counters["drawCalls"] = counter.counts().drawCalls;
        state.counters["modelLines"] = main->lineCount;
    }
    void dragFrames(benchmark::State& state, bool partSnapping)
    {
        if (!placing(true)) {
            state.SkipWithError("the work part could not be placed with the pointer");
            return;
        }
        view->partSnapping = partSnapping;
        int place = 0;
        int snapped = 0;
        for (auto _ : state) {
            movePointer(place++);
            drawFrame();
            snapped += view->snapped ? 1 : 0;
        }
        state.counters["snappedShare"] = double(snapped) / double(std::max(place, 1));
        countDrawCalls(state);
    }
};

TDragScene& scene()
{
    static TDragScene s;
    return s;
}

void BM_DragSnapFrame(benchmark::State& state)
{
    if (scene().skipWithoutScene(state)) return;
    scene().dragFrames(state, true);
}
BENCHMARK(BM_DragSnapFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DragGridFrame(benchmark::State& state)
{
    if (scene().skipWithoutScene(state)) return;
    scene().dragFrames(state, false);
}
BENCHMARK(BM_DragGridFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StillFrameWithoutDrag(benchmark::State& state)
{
    TDragScene& s = scene();
    if (s.skipWithoutScene(state)) return;
    if (!s.placing(false)) {
        state.SkipWithError("the placing of the work part could not be ended");
        return;
    }
    for (auto _ : state) s.drawFrame();
    s.countDrawCalls(state);
}
BENCHMARK(BM_StillFrameWithoutDrag)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
